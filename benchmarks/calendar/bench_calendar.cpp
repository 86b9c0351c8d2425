// SPDX-License-Identifier: LGPL-2.1-or-later
// What a date picker asks of the calendar models: month pages read cell by
// cell as the user pages through them, and an endless strip that keeps
// growing at its ends.
#include "infinitecalendarviewmodel.h"
#include "monthmodel.h"

#include <QTest>

class CalendarBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monthPages_data();
    void monthPages();
    void endlessRows_data();
    void endlessRows();
};

void CalendarBenchmark::monthPages_data()
{
    QTest::addColumn<QList<int>>("roles");

    QTest::newRow("every role") << QList<int>{MonthModel::DayNumberRole, MonthModel::SameMonthRole, MonthModel::DateRole,
                                              MonthModel::IsSelectedRole, MonthModel::IsTodayRole};
    QTest::newRow("day numbers") << QList<int>{MonthModel::DayNumberRole};
    QTest::newRow("dates") << QList<int>{MonthModel::DateRole};
    QTest::newRow("today") << QList<int>{MonthModel::IsTodayRole};
}

// 1,000 month pages, each cell read as a grid delegate reads it.
void CalendarBenchmark::monthPages()
{
    QFETCH(QList<int>, roles);

    MonthModel model;
    model.setYear(2000);
    model.setMonth(1);
    qint64 checksum = 0;
    QBENCHMARK {
        for (int page = 0; page < 1000; ++page) {
            model.next();
            for (int row = 0; row < MonthModel::CellCount; ++row) {
                const QModelIndex index = model.index(row);
                for (int role : std::as_const(roles)) {
                    const QVariant value = index.data(role);
                    checksum += value.metaType() == QMetaType::fromType<QDateTime>() ? value.toDateTime().date().day()
                                                                                      : value.toInt();
                }
            }
        }
    }
    QVERIFY(checksum >= 0);
}

void CalendarBenchmark::endlessRows_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("atEnd");

    QTest::newRow("months appended") << int(InfiniteCalendarViewModel::MonthScale) << true;
    QTest::newRow("months prepended") << int(InfiniteCalendarViewModel::MonthScale) << false;
    QTest::newRow("weeks appended") << int(InfiniteCalendarViewModel::WeekScale) << true;
}

// 10,000 rows in the view's steps of ten, as a strip grows while it is flicked.
void CalendarBenchmark::endlessRows()
{
    QFETCH(int, scale);
    QFETCH(bool, atEnd);

    int rows = 0;
    QBENCHMARK {
        InfiniteCalendarViewModel model;
        model.setScale(scale);
        model.setCurrentDate(QDate(2024, 6, 15).startOfDay());
        model.classBegin();
        model.componentComplete();
        while (model.rowCount() < 10000) {
            model.addDates(atEnd);
        }
        rows = model.rowCount();
    }
    QCOMPARE(rows, 10000);
}

QTEST_GUILESS_MAIN(CalendarBenchmark)

#include "bench_calendar.moc"
