// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QTime>
#include <QTimeZone>
#include <QTest>

// Days on which the local clock jumps from 23:59:59 to 01:00 in the zones that
// the CTest entries of these tests set: a calendar built from moments instead
// of dates repeats or drops a day there.
struct MidnightGap {
    QByteArray zone;
    QDate day;
};

inline QList<MidnightGap> midnightGaps()
{
    return {
        {QByteArrayLiteral("America/Sao_Paulo"), QDate(2018, 11, 4)},
        {QByteArrayLiteral("America/Santiago"), QDate(2019, 9, 8)},
        {QByteArrayLiteral("America/Santiago"), QDate(2022, 9, 11)},
        {QByteArrayLiteral("Asia/Beirut"), QDate(2019, 3, 31)},
    };
}

// Proves that the process runs in the zone its test entry chose: without the
// gap the zone tests would pass without exercising anything.
inline void verifyZoneUnderTest()
{
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    bool gapZone = false;
    for (const MidnightGap &gap : midnightGaps()) {
        if (gap.zone == zone) {
            gapZone = true;
            QVERIFY2(gap.day.startOfDay().time() != QTime(0, 0),
                     qPrintable(QStringLiteral("%1 should skip midnight on %2").arg(QString::fromUtf8(zone), gap.day.toString(Qt::ISODate))));
        }
    }
    if (!gapZone) {
        for (const MidnightGap &gap : midnightGaps()) {
            QCOMPARE(gap.day.startOfDay().time(), QTime(0, 0));
        }
    }
    const QByteArray requested = qgetenv("TZ");
    if (!requested.isEmpty()) {
        QCOMPARE(zone, requested);
    }
}

// Restores the default locale when a test function ends; each model copies the
// default locale when it is created.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QString &name)
    {
        QLocale::setDefault(QLocale(name));
    }
    ~DefaultLocale()
    {
        QLocale::setDefault(m_previous);
    }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    const QLocale m_previous;
};
