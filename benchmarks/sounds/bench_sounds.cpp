// SPDX-License-Identifier: LGPL-2.1-or-later
// The scan of a sound theme against find(1) over the same tree: 10,000 files
// in 100 folders. The model walks the theme when its theme changes; find
// lists the same files (type f) and includes the start of its process, as
// the model's figure includes the building of its list.
//
//   tools/qtenv run build/benchmarks/sounds/bench_sounds
#include "soundspickermodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr int Folders = 100;
constexpr int FilesPerFolder = 100;
constexpr int Rounds = 31;

qint64 median(QList<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}
}

class SoundsBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scan();
    void scanAgainstFind();

private:
    QTemporaryDir m_root;
    QString m_theme;
};

void SoundsBenchmark::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("XDG_DATA_HOME", m_root.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_root.filePath(u"none"_s).toLocal8Bit());
    m_theme = m_root.filePath(u"sounds/bench/stereo/ringtone"_s);
    for (int folder = 0; folder < Folders; ++folder) {
        const QString path = m_theme + u"/folder%1"_s.arg(folder);
        QVERIFY(QDir().mkpath(path));
        for (int file = 0; file < FilesPerFolder; ++file) {
            QFile sound(path + u"/sound%1.oga"_s.arg(file));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
    }
}

// The model's scan alone, as QtTest measures it.
void SoundsBenchmark::scan()
{
    SoundsPickerModel model;
    bool bench = false;
    QBENCHMARK {
        model.setTheme(bench ? u"bench"_s : u"elsewhere"_s);
        bench = !bench;
        model.setTheme(bench ? u"bench"_s : u"elsewhere"_s);
    }
    QCOMPARE(model.rowCount() % (Folders * FilesPerFolder), 0);
}

// Medians of many rounds of each, and their ratio.
void SoundsBenchmark::scanAgainstFind()
{
    if (QStandardPaths::findExecutable(u"find"_s).isEmpty()) {
        QSKIP("find is not installed");
    }
    QList<qint64> modelTimes;
    QList<qint64> findTimes;
    SoundsPickerModel model;
    for (int round = 0; round < Rounds; ++round) {
        model.setTheme(u"elsewhere"_s);
        QElapsedTimer timer;
        timer.start();
        model.setTheme(u"bench"_s);
        modelTimes.append(timer.nsecsElapsed());
        QCOMPARE(model.rowCount(), Folders * FilesPerFolder);

        QProcess find;
        timer.restart();
        find.start(u"find"_s, {m_theme, u"-type"_s, u"f"_s});
        QVERIFY(find.waitForFinished());
        const QByteArray listed = find.readAllStandardOutput();
        findTimes.append(timer.nsecsElapsed());
        QCOMPARE(listed.count('\n'), Folders * FilesPerFolder);
    }
    const double modelMs = median(modelTimes) / 1e6;
    const double findMs = median(findTimes) / 1e6;
    qInfo("scan of %d files in %d folders: model %.2f ms, find -type f %.2f ms, ratio %.2f",
          Folders * FilesPerFolder, Folders, modelMs, findMs, modelMs / findMs);
}

QTEST_GUILESS_MAIN(SoundsBenchmark)

#include "bench_sounds.moc"
