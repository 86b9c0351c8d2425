// SPDX-License-Identifier: LGPL-2.1-or-later
// What a date picker asks of the calendar models: month pages read cell by
// cell as the user pages through them, next to the model of Qt Quick
// Controls' MonthGrid, and an endless strip that keeps growing at its ends.
//
//   bench_calendar            QBENCHMARK figures
//   bench_calendar ratios     instructions (callgrind) of a month page with
//                             every role read, against MonthGrid's
#include "benchmarkratios.h"
#include "infinitecalendarviewmodel.h"
#include "monthmodel.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Reads every role of every cell of 12 pages, a year paged through month by
// month, as the grid's delegates read them.
qint64 readPages(QAbstractItemModel *model, const std::function<void(int)> &showMonth)
{
    const QList<int> roles = model->roleNames().keys();
    qint64 checksum = 0;
    for (int month = 1; month <= 12; ++month) {
        showMonth(month);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            for (int role : roles) {
                const QVariant value = index.data(role);
                checksum += value.metaType() == QMetaType::fromType<QDateTime>() ? value.toDateTime().date().day()
                    : value.metaType() == QMetaType::fromType<QDate>()         ? value.toDate().day()
                                                                               : value.toInt();
            }
        }
    }
    return checksum;
}
}

class CalendarBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monthPageAgainstMonthGrid_data();
    void monthPageAgainstMonthGrid();
    void monthPages_data();
    void monthPages();
    void endlessRows_data();
    void endlessRows();
};

void CalendarBenchmark::monthPageAgainstMonthGrid_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("MonthModel") << true;
    QTest::newRow("MonthGrid") << false;
}

void CalendarBenchmark::monthPageAgainstMonthGrid()
{
    QFETCH(bool, ours);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls\nMonthGrid { year: 2024; month: 0 }", QUrl(u"file:///monthgrid.qml"_s));
    std::unique_ptr<QObject> grid(component.create());
    QVERIFY2(grid, qPrintable(component.errorString()));
    QAbstractItemModel *theirs = qobject_cast<QAbstractItemModel *>(grid->property("source").value<QObject *>());
    QVERIFY(theirs);
    MonthModel model;
    model.setYear(2024);

    qint64 checksum = 0;
    QBENCHMARK {
        if (ours) {
            checksum += readPages(&model, [&model](int month) { model.setMonth(month); });
        } else {
            // MonthGrid counts its months from 0, as JavaScript dates do.
            checksum += readPages(theirs, [&grid](int month) { grid->setProperty("month", month - 1); });
        }
    }
    QVERIFY(checksum > 0);
}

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

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "ratios") == 0) {
        return PlicoraBenchmark::printRatios({{u"monthPageAgainstMonthGrid"_s, u"MonthModel"_s, u"MonthGrid"_s}});
    }
    CalendarBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_calendar.moc"
