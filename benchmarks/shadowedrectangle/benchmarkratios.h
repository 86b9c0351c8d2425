// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// Runs a benchmark executable's own test functions again under QtTest's
// callgrind backend and prints, for each pair of data rows, the ratio of
// their instruction counts: the library's row against its Qt Quick
// equivalent.
#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTextStream>

#include <utility>

namespace PlicoraBenchmark
{
struct Pair {
    QString function;
    QString ours;
    QString theirs;
};

// Instruction counts of every data row of the functions, "function:row".
inline QHash<QString, double> callgrindCounts(const QStringList &functions)
{
    QHash<QString, double> counts;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("-callgrind"), QStringLiteral("-o"), QStringLiteral("-,csv")} + functions);
    child.waitForFinished(-1);
    // Lines of the form "function","row","InstructionReads",value,...
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 4 || !fields.at(2).contains("InstructionReads")) {
            continue;
        }
        const auto unquoted = [](QByteArray field) {
            return QString::fromUtf8(field.replace('"', QByteArray()));
        };
        counts.insert(unquoted(fields.at(0)) + u':' + unquoted(fields.at(1)), fields.at(3).toDouble());
    }
    return counts;
}

// Prints "ours / theirs" for every pair; 0 when every count was found.
inline int printRatios(const QList<Pair> &pairs)
{
    QStringList functions;
    for (const Pair &pair : pairs) {
        if (!functions.contains(pair.function)) {
            functions.append(pair.function);
        }
    }
    const QHash<QString, double> counts = callgrindCounts(functions);
    QTextStream out(stdout);
    int missing = 0;
    for (const Pair &pair : pairs) {
        const double ours = counts.value(pair.function + u':' + pair.ours);
        const double theirs = counts.value(pair.function + u':' + pair.theirs);
        if (ours <= 0 || theirs <= 0) {
            out << pair.function << ": no instruction count of \"" << pair.ours << "\" or \"" << pair.theirs << "\"\n";
            ++missing;
            continue;
        }
        out << pair.function << ": " << pair.ours << " / " << pair.theirs << " = " << QString::number(ours / theirs, 'f', 2)
            << "x (" << QString::number(ours, 'f', 0) << " / " << QString::number(theirs, 'f', 0)
            << " instructions per iteration)\n";
    }
    return missing == 0 ? 0 : 1;
}
}
