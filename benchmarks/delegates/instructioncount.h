// SPDX-License-Identifier: LGPL-2.1-or-later
// Instruction counts of one piece of work, measured by callgrind, for
// benchmarks that compare the library's components with their Qt Quick
// Controls equivalents in one program.
//
// The benchmark runs itself again under callgrind, once for each variant,
// with instrumentation off at the start; the child prepares the variant
// (compiles it, creates it once), counts only the section between
// `startCounting()` and `stopCounting()`, and the parent reads the total of
// instructions from callgrind's output.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PLICORA_HAVE_CALLGRIND 1
#endif

namespace InstructionCount
{
inline void startCounting()
{
#ifdef PLICORA_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
#endif
}

inline void stopCounting()
{
#ifdef PLICORA_HAVE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

// Whether this process runs under valgrind, so that counting means something.
inline bool underValgrind()
{
#ifdef PLICORA_HAVE_CALLGRIND
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}

// Runs this program again under callgrind with `arguments` and returns the
// instructions counted between startCounting() and stopCounting(), or -1 with
// `error` set.
inline qint64 measure(const QStringList &arguments, QString *error)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        *error = QStringLiteral("valgrind is not installed");
        return -1;
    }
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("callgrind.out"));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList valgrindArguments{QStringLiteral("--tool=callgrind"), QStringLiteral("--quiet"), QStringLiteral("--instr-atstart=no"),
                                  QStringLiteral("--callgrind-out-file=") + output, QCoreApplication::applicationFilePath()};
    process.start(valgrind, valgrindArguments + arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("the measuring run failed: ") + QString::fromLocal8Bit(process.readAllStandardOutput());
        return -1;
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("callgrind wrote no output");
        return -1;
    }
    // "summary: <Ir>" (or "totals:") holds the instructions of the whole run,
    // which is the counted section only.
    qint64 total = -1;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("summary:") || line.startsWith("totals:")) {
            total = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
    if (total < 0) {
        *error = QStringLiteral("no instruction total in callgrind's output");
    }
    return total;
}
}
