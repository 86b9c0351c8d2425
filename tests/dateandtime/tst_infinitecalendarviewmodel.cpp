// SPDX-License-Identifier: LGPL-2.1-or-later
// InfiniteCalendarViewModel: the first build at completion in every scale,
// additions at both ends with and without a start, the maximum that only the
// month scale honours when appending, rebuilds on a new scale, unknown roles,
// and start dates in zones whose clocks skip midnight.
#include "calendarfixtures.h"
#include "infinitecalendarviewmodel.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

using Model = InfiniteCalendarViewModel;

namespace
{
// Makes the two calls that the QML engine makes around setting an object's properties. The second
// one triggers the first build.
void complete(Model &model)
{
    model.classBegin();
    model.componentComplete();
}

// Reads one role of every row from top to bottom and keeps only the date. A row without a valid
// value gives a null date, so it shows up as a difference and not as a shorter list.
QList<QDate> roleDates(const Model &model, int role)
{
    QList<QDate> dates;
    for (int row = 0; row < model.rowCount(); ++row) {
        dates << model.index(row).data(role).toDateTime().date();
    }
    return dates;
}

// Each date is computed from the first one, not from the one before it, so a shortened month does
// not carry over: monthly steps from 31 January 2024 give 29 February and then 31 March.
QList<QDate> series(const QDate &first, int count, const std::function<QDate(const QDate &, int)> &step)
{
    QList<QDate> dates;
    for (int i = 0; i < count; ++i) {
        dates << step(first, i);
    }
    return dates;
}

// Steps by calendar days and not by 168 hours, so clock changes do not matter. Ten weeks from 6
// May 2024 end with 8 July.
QList<QDate> weeks(const QDate &first, int count)
{
    return series(first, count, [](const QDate &date, int i) {
        return date.addDays(7 * i);
    });
}

QList<QDate> months(const QDate &first, int count)
{
    return series(first, count, [](const QDate &date, int i) {
        return date.addMonths(i);
    });
}

// With a step of 10 this lists decades: ten of them from 1969 end with 2059.
QList<QDate> years(const QDate &first, int count, int step = 1)
{
    return series(first, count, [step](const QDate &date, int i) {
        return date.addYears(step * i);
    });
}

// The model's structural and property signals, in the order they arrive.
class EventLog
{
public:
    // The connections belong to the model but write into this log, so the log has to live for as
    // long as the model may emit. It must also be created before the call whose signals are
    // wanted.
    explicit EventLog(Model *model)
    {
        // Builds a slot that appends a fixed text. It takes no arguments, which Qt permits for any
        // signal, so one helper serves all signals whose arguments do not matter here.
        auto record = [this](const QString &event) {
            return [this, event] {
                events << event;
            };
        };
        // Insertions are logged with their row range, since the range tells an append from a
        // prepend and shows how many rows were really added.
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, model, [this](const QModelIndex &, int first, int last) {
            events << u"about to insert %1-%2"_s.arg(first).arg(last);
        });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this](const QModelIndex &, int first, int last) {
            events << u"inserted %1-%2"_s.arg(first).arg(last);
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, record(u"removed"_s));
        QObject::connect(model, &QAbstractItemModel::dataChanged, model, record(u"data"_s));
        QObject::connect(model, &QAbstractItemModel::layoutChanged, model, record(u"layout"_s));
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, record(u"about to reset"_s));
        QObject::connect(model, &QAbstractItemModel::modelReset, model, record(u"reset"_s));
        QObject::connect(model, &Model::scaleChanged, model, record(u"scale"_s));
        QObject::connect(model, &Model::datesToAddChanged, model, record(u"datesToAdd"_s));
        QObject::connect(model, &Model::currentDateChanged, model, record(u"currentDate"_s));
        QObject::connect(model, &Model::minimumDateChanged, model, record(u"minimumDate"_s));
        QObject::connect(model, &Model::maximumDateChanged, model, record(u"maximumDate"_s));
    }

    // Returns what has been logged and empties the log, so each comparison covers only the calls
    // made since the previous one.
    QStringList take()
    {
        return std::exchange(events, {});
    }

    QStringList events;
};

// A model completed as the engine would complete it, around 15 June 2024.
void buildAroundJune2024(Model &model, int scale)
{
    // Scale and date are set before completion, so the build happens once, with both in place.
    // Setting the scale still resets the empty model, which a log attached earlier will record.
    model.setScale(scale);
    model.setCurrentDate(QDateTime(QDate(2024, 6, 15), QTime(13, 45)));
    complete(model);
}

// Every month row starts on the last first week day before the 1st.
void verifyMonthStarts(const Model &model)
{
    // Read from the default locale, so the caller must still hold the locale under which the model
    // was created.
    const int firstWeekDay = QLocale().firstDayOfWeek();
    const QList<QDate> starts = roleDates(model, Model::StartDateRole);
    const QList<QDate> firstDays = roleDates(model, Model::FirstDayOfMonthRole);
    QCOMPARE(starts.size(), firstDays.size());
    for (qsizetype row = 0; row < starts.size(); ++row) {
        QCOMPARE(firstDays.at(row).day(), 1);
        QCOMPARE(starts.at(row).dayOfWeek(), firstWeekDay);
        // The lead is never 0: a month whose 1st falls on the first week day gets a whole week
        // before it. With Monday first, January 2024 starts on 25 December, a lead of 7, and June
        // 2024 on 27 May, a lead of 5.
        const qint64 lead = starts.at(row).daysTo(firstDays.at(row));
        QVERIFY2(lead >= 1 && lead <= 7, qPrintable(starts.at(row).toString(Qt::ISODate)));
    }
}
}

class InfiniteCalendarViewModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void zoneUnderTest();
    void emptyUntilComplete();
    void buildAtCompletion_data();
    void buildAtCompletion();
    void invalidCurrentDateLeavesTheModelEmpty();

    void addDates_data();
    void addDates();
    void addDatesFrom_data();
    void addDatesFrom();
    void addDatesFromOnAFullModel();

    void maximumStopsMonthAppends();
    void prependingIgnoresTheLimits();
    void maximumOnlyLimitsTheMonthScale_data();
    void maximumOnlyLimitsTheMonthScale();

    void scaleRebuilds();
    void currentDateIsReadAtTheNextBuild();
    void badScaleIsRefused_data();
    void badScaleIsRefused();
    void properties();

    void unknownRoles_data();
    void unknownRoles();
    void outsideTheModel();

    void startsAcrossClockChanges_data();
    void startsAcrossClockChanges();

    void modelTester();
};

void InfiniteCalendarViewModelTest::init()
{
    // Any warning that a function has not announced with ignoreMessage() fails it. The setting
    // lasts for one test function, hence the call in init().
    QTest::failOnWarning(QRegularExpression(u".?"_s));
}

void InfiniteCalendarViewModelTest::cleanup()
{
    // Removes the logging rule that modelTester() sets, even if that function stops early on a
    // failure.
    QLoggingCategory::setFilterRules(QString());
}

void InfiniteCalendarViewModelTest::zoneUnderTest()
{
    verifyZoneUnderTest();
}

void InfiniteCalendarViewModelTest::emptyUntilComplete()
{
    // The locale must be in place before the model is constructed, because the model copies it
    // then; setting it later would not change the first week day.
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    QCOMPARE(model.scale(), int(Model::MonthScale));
    QCOMPARE(model.datesToAdd(), 10);
    QVERIFY(!model.currentDate().isValid());
    EventLog log(&model);
    model.setCurrentDate(QDate(2024, 6, 15).startOfDay());
    model.classBegin();
    QCOMPARE(model.rowCount(), 0);
    // Setting the current date before completion only stores it: no row is built and no signal is
    // sent.
    QCOMPARE(log.take(), QStringList{});
    model.componentComplete();
    // The first build is one insertion of datesToAdd rows, ten by default, and not ten single
    // ones.
    QCOMPARE(log.take(), (QStringList{u"about to insert 0-9"_s, u"inserted 0-9"_s}));
    QCOMPARE(model.rowCount(), 10);
}

void InfiniteCalendarViewModelTest::buildAtCompletion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QList<QDate>>("starts");
    QTest::addColumn<QList<QDate>>("firstDays");

    // 15 June 2024 is a Saturday; its page is row 5 in the month, year and
    // decade scales.
    QTest::newRow("weeks, Monday first") << u"de_DE"_s << int(Model::WeekScale) << weeks(QDate(2024, 5, 6), 10) << QList<QDate>{};
    // The week rule moves the Saturday forward to the Sunday after it.
    QTest::newRow("weeks, Sunday first") << u"en_US"_s << int(Model::WeekScale) << weeks(QDate(2024, 5, 12), 10) << QList<QDate>{};
    // 1 January, 1 April and 1 July 2024 are Mondays, so their pages start a full week earlier, on
    // 25 December, 25 March and 24 June.
    QTest::newRow("months, Monday first")
        << u"de_DE"_s << int(Model::MonthScale)
        << QList<QDate>{QDate(2023, 12, 25), QDate(2024, 1, 29), QDate(2024, 2, 26), QDate(2024, 3, 25), QDate(2024, 4, 29),
                        QDate(2024, 5, 27), QDate(2024, 6, 24), QDate(2024, 7, 29), QDate(2024, 8, 26), QDate(2024, 9, 30)}
        << months(QDate(2024, 1, 1), 10);
    // With Sunday first, the full week goes to September, whose 1st is a Sunday and whose page
    // starts on 25 August. 1 January, a Monday, has a lead of a single day.
    QTest::newRow("months, Sunday first")
        << u"en_US"_s << int(Model::MonthScale)
        << QList<QDate>{QDate(2023, 12, 31), QDate(2024, 1, 28), QDate(2024, 2, 25), QDate(2024, 3, 31), QDate(2024, 4, 28),
                        QDate(2024, 5, 26), QDate(2024, 6, 30), QDate(2024, 7, 28), QDate(2024, 8, 25), QDate(2024, 9, 29)}
        << months(QDate(2024, 1, 1), 10);
    // Year rows start on the first of the current date's month, so 15 June becomes 1 June, and
    // five years before 2024 is 2019.
    QTest::newRow("years") << u"de_DE"_s << int(Model::YearScale) << years(QDate(2019, 6, 1), 10) << QList<QDate>{};
    // The decade strip begins another 50 years before the year strip: 2019 - 50 = 1969, which puts
    // 1 June 2019 in row 5.
    QTest::newRow("decades") << u"de_DE"_s << int(Model::DecadeScale) << years(QDate(1969, 6, 1), 10, 10) << QList<QDate>{};
}

void InfiniteCalendarViewModelTest::buildAtCompletion()
{
    QFETCH(QString, locale);
    QFETCH(int, scale);
    QFETCH(QList<QDate>, starts);
    QFETCH(QList<QDate>, firstDays);

    const DefaultLocale scope(locale);
    Model model;
    model.setScale(scale);
    model.setCurrentDate(QDateTime(QDate(2024, 6, 15), QTime(13, 45)));
    // Attached after the setters, so that the log holds nothing but the build.
    EventLog log(&model);
    complete(model);
    QCOMPARE(log.take(), (QStringList{u"about to insert 0-9"_s, u"inserted 0-9"_s}));
    QCOMPARE(roleDates(model, Model::StartDateRole), starts);

    // The month scale answers year and month from the month, every other scale
    // from the start date.
    const QList<QDate> &source = firstDays.isEmpty() ? starts : firstDays;
    for (int row = 0; row < 10; ++row) {
        const QModelIndex index = model.index(row);
        // The difference shows in row 0 of the month scale with Monday first: the page starts on
        // 25 December 2023, but the row must answer 2024 and month 1.
        QCOMPARE(index.data(Model::SelectedYearRole).toInt(), source.at(row).year());
        QCOMPARE(index.data(Model::SelectedMonthRole).toInt(), source.at(row).month());
        const QDateTime start = index.data(Model::StartDateRole).toDateTime();
        // Compares the whole moment and not just the date: the 13:45 of the current date must be
        // gone.
        QCOMPARE(start, starts.at(row).startOfDay());
    }
    if (scale == Model::MonthScale) {
        QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), firstDays);
        QCOMPARE(model.index(0).data(Model::FirstDayOfMonthRole).toDateTime(), firstDays.at(0).startOfDay());
        verifyMonthStarts(model);
    }
}

void InfiniteCalendarViewModelTest::invalidCurrentDateLeavesTheModelEmpty()
{
    Model model;
    EventLog log(&model);
    complete(model);
    // Without a valid current date, completion has nothing to build around and announces no
    // insertion.
    QCOMPARE(model.rowCount(), 0);
    // With no row to continue from, only a start can begin the strip.
    model.addDates(true);
    model.addDates(false);
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(model.rowCount(), 0);
    // A start is enough to fill an empty model, even when the rows are asked for at the front.
    model.addDates(false, QDate(2024, 3, 1).startOfDay());
    QCOMPARE(log.take(), (QStringList{u"about to insert 0-9"_s, u"inserted 0-9"_s}));
}

void InfiniteCalendarViewModelTest::addDates_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QList<QDate>>("expected");

    // Twenty rows are the ten built ones and ten more. Prepending moves the first row back by ten
    // steps: 6 May less 70 days is 26 February, January 2024 less ten months is March 2023, and
    // 1969 less ten decades is 1869.
    QTest::newRow("weeks appended") << int(Model::WeekScale) << true << weeks(QDate(2024, 5, 6), 20);
    QTest::newRow("weeks prepended") << int(Model::WeekScale) << false << weeks(QDate(2024, 2, 26), 20);
    QTest::newRow("months appended") << int(Model::MonthScale) << true << months(QDate(2024, 1, 1), 20);
    QTest::newRow("months prepended") << int(Model::MonthScale) << false << months(QDate(2023, 3, 1), 20);
    QTest::newRow("years appended") << int(Model::YearScale) << true << years(QDate(2019, 6, 1), 20);
    QTest::newRow("years prepended") << int(Model::YearScale) << false << years(QDate(2009, 6, 1), 20);
    QTest::newRow("decades appended") << int(Model::DecadeScale) << true << years(QDate(1969, 6, 1), 20, 10);
    QTest::newRow("decades prepended") << int(Model::DecadeScale) << false << years(QDate(1869, 6, 1), 20, 10);
}

void InfiniteCalendarViewModelTest::addDates()
{
    QFETCH(int, scale);
    QFETCH(bool, atEnd);
    QFETCH(QList<QDate>, expected);

    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    buildAroundJune2024(model, scale);
    EventLog log(&model);
    model.addDates(atEnd);
    // Prepended rows take the numbers 0 to 9 and push the existing ones down, so the same range as
    // for a first build is announced.
    const QStringList insertion = atEnd ? QStringList{u"about to insert 10-19"_s, u"inserted 10-19"_s}
                                        : QStringList{u"about to insert 0-9"_s, u"inserted 0-9"_s};
    QCOMPARE(log.take(), insertion);
    // Month pages start at irregular distances, so the regular first days are compared instead and
    // the page starts are checked against them.
    if (scale == Model::MonthScale) {
        QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), expected);
        verifyMonthStarts(model);
    } else {
        QCOMPARE(roleDates(model, Model::StartDateRole), expected);
    }
}

void InfiniteCalendarViewModelTest::addDatesFrom_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QDate>("startFrom");
    QTest::addColumn<QList<QDate>>("starts");
    QTest::addColumn<QList<QDate>>("firstDays");

    // 12 June 2024 is a Wednesday.
    QTest::newRow("weeks, Monday first: back to the Monday") << u"de_DE"_s << int(Model::WeekScale) << true << QDate(2024, 6, 12)
                                                             << weeks(QDate(2024, 6, 10), 3) << QList<QDate>{};
    // The two week rules differ in direction as well as in day: from Wednesday 12 June, Monday
    // first goes back two days to the 10th, Sunday first goes on four days to the 16th.
    QTest::newRow("weeks, Sunday first: on to the Sunday") << u"en_US"_s << int(Model::WeekScale) << true << QDate(2024, 6, 12)
                                                           << weeks(QDate(2024, 6, 16), 3) << QList<QDate>{};
    // With a start, prepending ends with the start's own page: the rows are 27 May, 3 June and 10
    // June, the last being the week of the 12th. Without a start, the new rows end one step before
    // the present first row.
    QTest::newRow("weeks prepended") << u"de_DE"_s << int(Model::WeekScale) << false << QDate(2024, 6, 12)
                                     << weeks(QDate(2024, 5, 27), 3) << QList<QDate>{};
    QTest::newRow("months from the middle of one") << u"de_DE"_s << int(Model::MonthScale) << true << QDate(2024, 6, 15)
                                                   << QList<QDate>{QDate(2024, 5, 27), QDate(2024, 6, 24), QDate(2024, 7, 29)}
                                                   << months(QDate(2024, 6, 1), 3);
    // June, the month of the start, is again the last row, after April and May.
    QTest::newRow("months prepended") << u"de_DE"_s << int(Model::MonthScale) << false << QDate(2024, 6, 1)
                                      << QList<QDate>{QDate(2024, 3, 25), QDate(2024, 4, 29), QDate(2024, 5, 27)}
                                      << months(QDate(2024, 4, 1), 3);
    // The given day is kept: 10 March in 2024, 2025 and 2026. Only the build from the current date
    // moves to the first of the month.
    QTest::newRow("years") << u"de_DE"_s << int(Model::YearScale) << true << QDate(2024, 3, 10) << years(QDate(2024, 3, 10), 3)
                           << QList<QDate>{};
    QTest::newRow("decades prepended") << u"de_DE"_s << int(Model::DecadeScale) << false << QDate(2019, 6, 1)
                                       << years(QDate(1999, 6, 1), 3, 10) << QList<QDate>{};
}

void InfiniteCalendarViewModelTest::addDatesFrom()
{
    QFETCH(QString, locale);
    QFETCH(int, scale);
    QFETCH(bool, atEnd);
    QFETCH(QDate, startFrom);
    QFETCH(QList<QDate>, starts);
    QFETCH(QList<QDate>, firstDays);

    const DefaultLocale scope(locale);
    Model model;
    model.setScale(scale);
    model.setDatesToAdd(3);
    // No current date is set, so the model is still empty here and every row checked below comes
    // from the given start.
    complete(model);
    EventLog log(&model);
    // The time of day is arbitrary and must not move any row to another date.
    model.addDates(atEnd, QDateTime(startFrom, QTime(18, 30)));
    QCOMPARE(log.take(), (QStringList{u"about to insert 0-2"_s, u"inserted 0-2"_s}));
    QCOMPARE(roleDates(model, Model::StartDateRole), starts);
    if (!firstDays.isEmpty()) {
        QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), firstDays);
    }
}

void InfiniteCalendarViewModelTest::addDatesFromOnAFullModel()
{
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    buildAroundJune2024(model, Model::MonthScale);
    // A start does not have to continue the existing rows. The strip jumps from October 2024
    // straight to January 2030, and the months between are not filled in.
    model.addDates(true, QDate(2030, 1, 1).startOfDay());
    QCOMPARE(model.rowCount(), 20);
    QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), months(QDate(2024, 1, 1), 10) + months(QDate(2030, 1, 1), 10));
}

void InfiniteCalendarViewModelTest::maximumStopsMonthAppends()
{
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    model.setMaximumDate(QDate(2024, 12, 31).startOfDay());
    buildAroundJune2024(model, Model::MonthScale);
    // The maximum does not shorten this build: its last page, October, starts on 30 September.
    QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), months(QDate(2024, 1, 1), 10));

    EventLog log(&model);
    model.addDates(true);
    // The announced range covers just the three rows that fit, November, December and January, and
    // not the ten that were asked for.
    QCOMPARE(log.take(), (QStringList{u"about to insert 10-12"_s, u"inserted 10-12"_s}));
    QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), months(QDate(2024, 1, 1), 13));
    // January 2025's page starts on Monday 30 December 2024, before the
    // maximum; February's on 27 January 2025, after it.
    QCOMPARE(model.index(12).data(Model::StartDateRole).toDateTime().date(), QDate(2024, 12, 30));

    // The next page would be February, which is past the maximum, so not even an empty insertion
    // may be announced.
    model.addDates(true);
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(model.rowCount(), 13);
}

void InfiniteCalendarViewModelTest::prependingIgnoresTheLimits()
{
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    // The build does not heed this minimum: its first row is January 2024, five months earlier.
    model.setMinimumDate(QDate(2024, 6, 1).startOfDay());
    model.setMaximumDate(QDate(2024, 6, 30).startOfDay());
    buildAroundJune2024(model, Model::MonthScale);
    // The build appends, so the maximum ends it with July, whose page starts on 24 June.
    QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), months(QDate(2024, 1, 1), 7));

    EventLog log(&model);
    model.addDates(false);
    QCOMPARE(log.take(), (QStringList{u"about to insert 0-9"_s, u"inserted 0-9"_s}));
    // Ten months before January 2024 is March 2023. All ten new rows lie before the minimum and
    // are added nevertheless, giving 17 with the seven built ones.
    QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), months(QDate(2023, 3, 1), 17));
    verifyMonthStarts(model);
}

void InfiniteCalendarViewModelTest::maximumOnlyLimitsTheMonthScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("built");
    QTest::addColumn<int>("appended");

    QTest::newRow("weeks") << int(Model::WeekScale) << 10 << 10;
    // The first page to build, January 2024, already starts long after the maximum of 1 January
    // 2000, so the month scale stays empty.
    QTest::newRow("months") << int(Model::MonthScale) << 0 << 0;
    QTest::newRow("years") << int(Model::YearScale) << 10 << 10;
    QTest::newRow("decades") << int(Model::DecadeScale) << 10 << 10;
}

void InfiniteCalendarViewModelTest::maximumOnlyLimitsTheMonthScale()
{
    QFETCH(int, scale);
    QFETCH(int, built);
    QFETCH(int, appended);

    Model model;
    model.setMaximumDate(QDate(2000, 1, 1).startOfDay());
    // Attached before the build, so the reset caused by setScale() is in the log as well.
    EventLog log(&model);
    buildAroundJune2024(model, scale);
    QCOMPARE(model.rowCount(), built);
    if (built == 0) {
        // Nothing built, nothing announced.
        QCOMPARE(log.take(), (QStringList{u"about to reset"_s, u"scale"_s, u"reset"_s}));
    }
    model.addDates(true);
    // In the month scale the append finds no row to continue from, so the count stays 0; the other
    // scales grow from 10 to 20.
    QCOMPARE(model.rowCount(), built + appended);
}

void InfiniteCalendarViewModelTest::scaleRebuilds()
{
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    EventLog log(&model);
    // Before completion the reset has nothing to build.
    model.setScale(Model::YearScale);
    // scaleChanged is sent between the two reset signals, not after them.
    QCOMPARE(log.take(), (QStringList{u"about to reset"_s, u"scale"_s, u"reset"_s}));
    QCOMPARE(model.rowCount(), 0);

    buildAroundJune2024(model, Model::MonthScale);
    model.addDates(true);
    // Discards the events of the build and the append; only the following scale change is of
    // interest.
    log.take();
    QCOMPARE(model.rowCount(), 20);

    // The rows are built inside the reset, so no insertion is announced.
    QStringList rowsAtScaleChange;
    // Records how many rows exist at the moment the signal arrives, to show that the new rows are
    // in place before the change is announced.
    connect(&model, &Model::scaleChanged, this, [&] {
        rowsAtScaleChange << QString::number(model.rowCount());
    });
    model.setScale(Model::YearScale);
    QCOMPARE(log.take(), (QStringList{u"about to reset"_s, u"scale"_s, u"reset"_s}));
    QCOMPARE(roleDates(model, Model::StartDateRole), years(QDate(2019, 6, 1), 10));

    // The same scale again starts afresh.
    model.addDates(false);
    // Drops the events of the prepend, which brought the model to 20 rows. The rebuild below must
    // return to ten.
    log.take();
    model.setScale(Model::YearScale);
    QCOMPARE(log.take(), (QStringList{u"about to reset"_s, u"scale"_s, u"reset"_s}));
    QCOMPARE(roleDates(model, Model::StartDateRole), years(QDate(2019, 6, 1), 10));

    model.setScale(Model::MonthScale);
    QCOMPARE(roleDates(model, Model::FirstDayOfMonthRole), months(QDate(2024, 1, 1), 10));
    // One entry for each of the three scale changes since the connection was made; each found the
    // ten rebuilt rows.
    QCOMPARE(rowsAtScaleChange, (QStringList{u"10"_s, u"10"_s, u"10"_s}));
}

void InfiniteCalendarViewModelTest::currentDateIsReadAtTheNextBuild()
{
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    buildAroundJune2024(model, Model::YearScale);
    EventLog log(&model);
    model.setCurrentDate(QDate(2031, 2, 3).startOfDay());
    // After completion, too, a new current date is stored without a signal and leaves the rows
    // alone.
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(model.currentDate(), QDate(2031, 2, 3).startOfDay());
    QCOMPARE(roleDates(model, Model::StartDateRole), years(QDate(2019, 6, 1), 10));
    // Setting the scale it already has is enough to rebuild, and only now is the new date used:
    // 2031 less five years is 2026, and 3 February becomes 1 February.
    model.setScale(Model::YearScale);
    QCOMPARE(roleDates(model, Model::StartDateRole), years(QDate(2026, 2, 1), 10));
}

void InfiniteCalendarViewModelTest::badScaleIsRefused_data()
{
    QTest::addColumn<int>("scale");

    QTest::newRow("below") << -1;
    QTest::newRow("above") << 4;
}

void InfiniteCalendarViewModelTest::badScaleIsRefused()
{
    QFETCH(int, scale);

    Model model;
    buildAroundJune2024(model, Model::MonthScale);
    EventLog log(&model);
    // Has to come before the call that warns. The announced message is taken out of the reach of
    // the failOnWarning() in init(), and its absence would fail the function.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(u"InfiniteCalendarViewModel: unknown scale %1 ignored, keeping MonthScale"_s.arg(scale)));
    model.setScale(scale);
    // A refused scale must not cause a reset, so the rows and their order stay as they were.
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(model.scale(), int(Model::MonthScale));
    QCOMPARE(model.rowCount(), 10);
}

void InfiniteCalendarViewModelTest::properties()
{
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    buildAroundJune2024(model, Model::WeekScale);
    EventLog log(&model);

    // Ten is already the value, yet the signal is sent again. The two limits below behave
    // differently and stay silent when set to an equal date.
    model.setDatesToAdd(10);
    QCOMPARE(log.take(), QStringList{u"datesToAdd"_s});
    model.setDatesToAdd(3);
    QCOMPARE(log.take(), QStringList{u"datesToAdd"_s});
    // A new count applies from the next addition on; the ten existing rows are untouched.
    model.addDates(true);
    QCOMPARE(log.take(), (QStringList{u"about to insert 10-12"_s, u"inserted 10-12"_s}));

    QTest::ignoreMessage(QtWarningMsg, "InfiniteCalendarViewModel: datesToAdd cannot be negative, using 0 instead of -4");
    model.setDatesToAdd(-4);
    QCOMPARE(model.datesToAdd(), 0);
    QCOMPARE(log.take(), QStringList{u"datesToAdd"_s});
    // With a count of 0, neither end adds rows or announces an empty insertion.
    model.addDates(true);
    model.addDates(false);
    QCOMPARE(log.take(), QStringList{});

    const QDateTime day = QDate(2024, 1, 1).startOfDay();
    model.setMinimumDate(day);
    model.setMinimumDate(day);
    model.setMaximumDate(day);
    model.setMaximumDate(day);
    // Four calls but two signals: the repeated dates change nothing.
    QCOMPARE(log.take(), (QStringList{u"minimumDate"_s, u"maximumDate"_s}));
    // An invalid date is accepted as a value of its own, takes the limit away and counts as a
    // change.
    model.setMinimumDate(QDateTime());
    model.setMaximumDate(QDateTime());
    QCOMPARE(log.take(), (QStringList{u"minimumDate"_s, u"maximumDate"_s}));
    QVERIFY(!model.minimumDate().isValid());
    QVERIFY(!model.maximumDate().isValid());
}

void InfiniteCalendarViewModelTest::unknownRoles_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("warning");

    // The role for the first day of the month has an answer only in the month scale. Elsewhere it
    // yields an invalid value and a warning that names it.
    QTest::newRow("first day in the year scale") << int(Model::YearScale) << int(Model::FirstDayOfMonthRole)
                                                 << u"Unknown role for startdate: FirstDayOfMonthRole"_s;
    QTest::newRow("first day in the week scale") << int(Model::WeekScale) << int(Model::FirstDayOfMonthRole)
                                                 << u"Unknown role for startdate: FirstDayOfMonthRole"_s;
    QTest::newRow("first day in the decade scale") << int(Model::DecadeScale) << int(Model::FirstDayOfMonthRole)
                                                   << u"Unknown role for startdate: FirstDayOfMonthRole"_s;
    // This role is not among the model's own, so the warning has no name to put after the colon.
    // The same goes for the next row, one past the highest role.
    QTest::newRow("display role in the month scale") << int(Model::MonthScale) << int(Qt::DisplayRole) << u"Unknown role for startdate:"_s;
    QTest::newRow("a role beyond the list") << int(Model::YearScale) << int(Model::SelectedYearRole) + 1 << u"Unknown role for startdate:"_s;
}

void InfiniteCalendarViewModelTest::unknownRoles()
{
    QFETCH(int, scale);
    QFETCH(int, role);
    QFETCH(QString, warning);

    Model model;
    buildAroundJune2024(model, scale);
    EventLog log(&model);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Row 4 exists, so the role alone is the reason for the invalid answer.
    QVERIFY(!model.index(4).data(role).isValid());
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(model.rowCount(), 10);
}

void InfiniteCalendarViewModelTest::outsideTheModel()
{
    Model model;
    buildAroundJune2024(model, Model::MonthScale);
    Model longer;
    buildAroundJune2024(longer, Model::MonthScale);
    longer.addDates(true);

    QVERIFY(!model.data(QModelIndex(), Model::StartDateRole).isValid());
    // This index is valid, but it comes from the longer model and its row 15 is past the ten rows
    // here; the model must answer with an invalid value and not read beyond its list.
    QVERIFY(!model.data(longer.index(15), Model::StartDateRole).isValid());
    // Row 10 is the first one past the end, and column 1 is past the single column.
    QVERIFY(!model.index(10).isValid());
    QVERIFY(!model.index(0, 1).isValid());
    // The list is flat: an item has no rows beneath it.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    // The numbers begin at Qt::UserRole + 1, which is 257. QML delegates refer to the names, so a
    // changed name breaks them.
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray>{{257, "startDate"}, {258, "firstDay"}, {259, "selectedMonth"}, {260, "selectedYear"}}));
}

void InfiniteCalendarViewModelTest::startsAcrossClockChanges_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QDate>("startFrom");
    QTest::addColumn<int>("rows");

    // Weeks that begin on Sunday include every day on which the zones under
    // test skip midnight.
    QTest::newRow("weeks") << int(Model::WeekScale) << QDate(2018, 1, 7) << 300;
    // 132 months from January 2015 run to December 2025. The 300 weeks above run from 7 January
    // 2018 to 1 October 2023.
    QTest::newRow("months") << int(Model::MonthScale) << QDate(2015, 1, 1) << 132;
}

void InfiniteCalendarViewModelTest::startsAcrossClockChanges()
{
    QFETCH(int, scale);
    QFETCH(QDate, startFrom);
    QFETCH(int, rows);

    const DefaultLocale scope(u"en_US"_s);
    Model model;
    model.setScale(scale);
    // The whole range comes from a single addition, so an error at one clock change would be
    // carried into the rows after it.
    model.setDatesToAdd(rows);
    complete(model);
    model.addDates(true, startFrom.startOfDay());
    QCOMPARE(model.rowCount(), rows);

    const int role = scale == Model::MonthScale ? int(Model::FirstDayOfMonthRole) : int(Model::StartDateRole);
    const QList<QDate> expected = scale == Model::MonthScale ? months(startFrom, rows) : weeks(startFrom, rows);
    for (int row = 0; row < rows; ++row) {
        // In the month scale this checks the page's start and the first of the month; in the week
        // scale both entries are the same role.
        for (int r : {int(Model::StartDateRole), role}) {
            const QDateTime start = model.index(row).data(r).toDateTime();
            const QString where = u"row %1: %2"_s.arg(row).arg(start.toString(Qt::ISODate));
            QVERIFY2(start.isValid(), qPrintable(where));
            // One millisecond earlier must be the day before, which holds only for the first
            // moment of a day, even if that is 01:00. In São Paulo, 4 November 2018 begins at
            // 01:00, and the moment before it is 23:59:59.999 on the 3rd.
            QVERIFY2(start.addMSecs(-1).date() == start.date().addDays(-1), qPrintable(where));
        }
        // Comparing row by row shows a repeated or dropped date at the row where it first happens.
        QCOMPARE(model.index(row).data(role).toDateTime().date(), expected.at(row));
    }
    if (scale == Model::MonthScale) {
        verifyMonthStarts(model);
    }
}

void InfiniteCalendarViewModelTest::modelTester()
{
    // The tester asks for every standard role, which this model answers with a warning.
    QLoggingCategory::setFilterRules(u"org.vexal.plicoraaddons.dateandtime.infinitecalendarviewmodel.warning=false"_s);
    const DefaultLocale scope(u"de_DE"_s);
    Model model;
    // Attached before the first build, so it follows every insertion and reset below. An
    // inconsistency ends the process at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setMaximumDate(QDate(2025, 3, 31).startOfDay());
    buildAroundJune2024(model, Model::MonthScale);
    model.addDates(true);
    model.addDates(true);
    model.addDates(false);
    model.setDatesToAdd(4);
    model.addDates(false, QDate(2001, 9, 9).startOfDay());
    // Past the maximum: nothing.
    model.addDates(true, QDate(2040, 2, 1).startOfDay());
    // Ten rows built, six appended, ten prepended and four ending with September 2001. The six run
    // from November 2024 to April 2025, whose page starts on 31 March, the maximum itself, which
    // still counts as inside. The second append adds none.
    QCOMPARE(model.rowCount(), 30);
    // Every change of scale replaces the rows within a reset, and each end then grows, so the
    // tester sees both kinds of change in all four scales.
    for (int scale : {Model::WeekScale, Model::YearScale, Model::DecadeScale, Model::MonthScale}) {
        model.setScale(scale);
        model.addDates(true);
        model.addDates(false);
    }
    model.setCurrentDate(QDateTime());
    model.setScale(Model::WeekScale);
    // A rebuild without a valid current date leaves the model empty, even if it had rows before.
    QCOMPARE(model.rowCount(), 0);
    model.addDates(true);
    model.addDates(false, QDate(2024, 2, 29).startOfDay());
    // The append had nothing to continue from; the four rows come from the prepend with a start.
    QCOMPARE(model.rowCount(), 4);
}

QTEST_MAIN(InfiniteCalendarViewModelTest)

#include "tst_infinitecalendarviewmodel.moc"
