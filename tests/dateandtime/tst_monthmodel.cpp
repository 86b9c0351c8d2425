// SPDX-License-Identifier: LGPL-2.1-or-later
// MonthModel: month pages against an independent calendar program, with
// Monday, Sunday and Saturday as first week day and in zones whose clocks
// skip midnight; the setters' clamping and announcements; navigation.
#include "calendarfixtures.h"
#include "monthmodel.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// One month as ncal prints it: its length and where each day stands.
struct NcalMonth {
    // Days accepted so far while the page is parsed; equals the size of columns at each step, so
    // it ends as the number of days in the month.
    int length = 0;
    // Columns run from 0 to 6 in the order of the layout asked for and are not week day numbers.
    // The 1st of June 2021, a Tuesday, stands in column 1 of the Monday layout and in column 2 of
    // the Sunday layout.
    QList<int> columns; // of day d at d - 1
};

// The weeks of ncal's two layouts begin on Monday (-M) or Sunday (-S).
std::optional<NcalMonth> runNcal(int year, int month, bool mondayFirst, QString *error)
{
    const QString program = QStandardPaths::findExecutable(u"ncal"_s);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The header is checked below against the English names Mo and Su, so the child process must
    // not inherit the user's locale. Only the child's copy of the environment changes; the test's
    // own locale stays as it is.
    environment.insert(u"LC_ALL"_s, u"C"_s);
    process.setProcessEnvironment(environment);
    process.start(program,
                  {u"-b"_s, u"-h"_s, mondayFirst ? u"-M"_s : u"-S"_s, u"-m"_s, QString::number(month), QString::number(year)});
    // A program that could not be started, one that runs longer than ten seconds, a crash and a
    // non-zero exit code all end here, so only the output of a completed run is parsed.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = u"ncal failed for %1-%2: %3"_s.arg(year).arg(month).arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return std::nullopt;
    }
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    if (lines.size() < 3 || !lines.at(1).startsWith(mondayFirst ? u"Mo"_s : u"Su"_s)) {
        *error = u"unexpected ncal layout for %1-%2: %3"_s.arg(year).arg(month).arg(lines.join(u'|'));
        return std::nullopt;
    }
    NcalMonth result;
    // Each day takes three characters: two for the number, right aligned, and a space.
    for (int row = 2; row < lines.size(); ++row) {
        const QString &line = lines.at(row);
        for (int column = 0; column < 7; ++column) {
            // mid() past the end of a short line gives an empty string, so blanks before the 1st,
            // a short last week and empty trailing lines all pass as empty fields. Column 1 is
            // read from characters 3 and 4.
            const QString field = line.mid(column * 3, 2).trimmed();
            if (field.isEmpty()) {
                continue;
            }
            bool ok = false;
            const int day = field.toInt(&ok);
            // Days have to come as 1, 2, 3 and so on without a gap. A shifted field or stray text
            // breaks the sequence at once, and the caller gets an error instead of a wrong month
            // length.
            if (!ok || day != result.length + 1) {
                *error = u"unexpected ncal day '%1' in %2-%3"_s.arg(field).arg(year).arg(month);
                return std::nullopt;
            }
            result.columns << column;
            ++result.length;
        }
    }
    return result;
}

// A copy, since a later insertion may move the cache's entries.
std::optional<NcalMonth> ncalMonth(int year, int month, bool mondayFirst, QString *error)
{
    // Kept for the whole process, because the same months are asked for again: each page also
    // needs the month before it, and the Saturday-first run reads the same Sunday layout as the
    // Sunday-first run. This saves starting the program for each request.
    static QHash<QString, NcalMonth> cache;
    // The layout belongs in the key, since the same month has different columns in the Monday and
    // the Sunday layout.
    const QString key = u"%1-%2-%3"_s.arg(year).arg(month).arg(int(mondayFirst));
    const auto it = cache.constFind(key);
    if (it != cache.cend()) {
        return *it;
    }
    const std::optional<NcalMonth> fetched = runNcal(year, month, mondayFirst, error);
    // A failure is not stored, so a later request for the same month runs the program again and
    // fills in the error text anew.
    if (fetched) {
        cache.insert(key, *fetched);
    }
    return fetched;
}

// Records the model's change signals in the order they arrive.
class EventLog
{
public:
    // The lambdas hold a pointer to this log while the connections belong to the model, so the log
    // must stay alive and in place as long as the model may still emit. The tests create it after
    // their setup calls, which keeps the setup's signals out of the record.
    explicit EventLog(MonthModel *model)
    {
        QObject::connect(model, &MonthModel::yearChanged, model, [this] {
            events << u"year"_s;
        });
        QObject::connect(model, &MonthModel::monthChanged, model, [this] {
            events << u"month"_s;
        });
        QObject::connect(model, &MonthModel::selectedChanged, model, [this] {
            events << u"selected"_s;
        });
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                             QString event = u"cells %1-%2"_s.arg(topLeft.row()).arg(bottomRight.row());
                             // The list must hold exactly this one role. An empty list is Qt's way
                             // of saying that any role may have changed, which is what a new page
                             // announces; a changed selection names only its own role.
                             if (roles == QList<int>{MonthModel::IsSelectedRole}) {
                                 event += u" isSelected"_s;
                             } else if (roles.isEmpty()) {
                                 event += u" all roles"_s;
                             } else {
                                 event += u" other roles"_s;
                             }
                             events << event;
                         });
    }

    QStringList events;
};

// Reads the date through data(), as a view would, so that the role itself is tested and not only
// cellDate().
QDate cellDateFromRole(const MonthModel &model, int row)
{
    return model.data(model.index(row), MonthModel::DateRole).toDateTime().date();
}
}

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the test of the same name, which then runs once per row, with init()
// before each run.
class MonthModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void zoneUnderTest();
    void defaults();

    void workedPages_data();
    void workedPages();
    void matchesNcal_data();
    void matchesNcal();
    void pagesAcrossClockChanges_data();
    void pagesAcrossClockChanges();

    void weekDays_data();
    void weekDays();
    void weekDaysFollowTheDefaultLocale();

    void settersAnnounceInOrder_data();
    void settersAnnounceInOrder();
    void selectedFollowsTheSettersClamped();
    void selectedComparesDatesOnly();
    void invalidSelectionStaysInvalid();
    void badValuesAreRefused_data();
    void badValuesAreRefused();

    void navigation_data();
    void navigation();
    void endsOfTheRange_data();
    void endsOfTheRange();
    void goToday();

    void outsideTheModel();
    void modelTester();
};

void MonthModelTest::init()
{
    // The pattern matches any text, so an unexpected warning fails the test that caused it. Qt
    // Test clears these patterns after each test function, which is why they are set here and not
    // once at the start. Tests that expect a warning announce it with ignoreMessage(), which takes
    // precedence.
    QTest::failOnWarning(QRegularExpression(u".?"_s));
}

void MonthModelTest::zoneUnderTest()
{
    verifyZoneUnderTest();
}

void MonthModelTest::defaults()
{
    const QDate today = QDate::currentDate();
    MonthModel model;
    QCOMPARE(model.year(), today.year());
    QCOMPARE(model.month(), today.month());
    QCOMPARE(model.selected(), today);
    QCOMPARE(model.rowCount(), 42);
    // A flat list: a cell has no children, so asking for the rows below a valid index must give 0
    // and not 42 again.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    // The role numbers are written out instead of taken from the enum, so reordering the enum or
    // renaming a role shows up here. Delegates find the values by these names.
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray>{{Qt::DisplayRole, "display"},
                                     {256, "dayNumber"},
                                     {257, "sameMonth"},
                                     {258, "date"},
                                     {259, "isSelected"},
                                     {260, "isToday"}}));
}

void MonthModelTest::workedPages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    // The number of cells before the 1st, which is also the row of the 1st. It runs from 1 to 8: a
    // page always opens with at least one day of the month before, and eight days plus a month of
    // 31 still leave three cells of the next month.
    QTest::addColumn<int>("leading");
    QTest::addColumn<QDate>("firstCell");
    QTest::addColumn<QDate>("lastCell");

    // February 2021 begins on a Monday, June 2021 on a Tuesday, August 2021 on a Sunday.
    QTest::newRow("February 2021, Monday first: a whole week before") << u"de_DE"_s << 2021 << 2 << 7 << QDate(2021, 1, 25) << QDate(2021, 3, 7);
    QTest::newRow("June 2021, Monday first: eight days before") << u"de_DE"_s << 2021 << 6 << 8 << QDate(2021, 5, 24) << QDate(2021, 7, 4);
    QTest::newRow("June 2021, Sunday first") << u"en_US"_s << 2021 << 6 << 2 << QDate(2021, 5, 30) << QDate(2021, 7, 10);
    QTest::newRow("February 2021, Sunday first: one day before") << u"en_US"_s << 2021 << 2 << 1 << QDate(2021, 1, 31) << QDate(2021, 3, 13);
    QTest::newRow("August 2021, Sunday first: a whole week before") << u"en_US"_s << 2021 << 8 << 7 << QDate(2021, 7, 25) << QDate(2021, 9, 4);
    // May 2021 begins on a Saturday.
    QTest::newRow("May 2021, Saturday first: a whole week before") << u"ar_EG"_s << 2021 << 5 << 7 << QDate(2021, 4, 24) << QDate(2021, 6, 4);
    QTest::newRow("August 2021, Saturday first: eight days before") << u"ar_EG"_s << 2021 << 8 << 8 << QDate(2021, 7, 24) << QDate(2021, 9, 3);
    QTest::newRow("February 2021, Saturday first") << u"ar_EG"_s << 2021 << 2 << 2 << QDate(2021, 1, 30) << QDate(2021, 3, 12);
    QTest::newRow("February 2024, leap year") << u"de_DE"_s << 2024 << 2 << 3 << QDate(2024, 1, 29) << QDate(2024, 3, 10);
}

void MonthModelTest::workedPages()
{
    QFETCH(QString, locale);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, leading);
    QFETCH(QDate, firstCell);
    QFETCH(QDate, lastCell);

    // Has to come before the model, which takes its first week day from the default locale when it
    // is created.
    const DefaultLocale scope(locale);
    MonthModel model;
    model.setYear(year);
    model.setMonth(month);
    const int length = QDate(year, month, 1).daysInMonth();

    for (int row = 0; row < 42; ++row) {
        const QModelIndex index = model.index(row);
        // Cells are consecutive dates, so the whole page follows from its first cell. For February
        // 2021 with Monday first, row 0 is 25 January, row 7 is 1 February and row 41 is 7 March.
        const QDate expected = firstCell.addDays(row);
        QCOMPARE(cellDateFromRole(model, row), expected);
        QCOMPARE(index.data(Qt::DisplayRole).toInt(), expected.day());
        QCOMPARE(index.data(MonthModel::DayNumberRole).toInt(), expected.day());
        // For February 2021 with Monday first, lead 7 and length 28 make rows 7 to 34 the month's
        // own; the rows on both sides belong to its neighbours.
        QCOMPARE(index.data(MonthModel::SameMonthRole).toBool(), row >= leading && row < leading + length);
        QCOMPARE(index.data(MonthModel::IsTodayRole).toBool(), expected == QDate::currentDate());
    }
    QCOMPARE(cellDateFromRole(model, 41), lastCell);
}

void MonthModelTest::matchesNcal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("firstWeekDay");

    QTest::newRow("Monday first") << u"de_DE"_s << int(Qt::Monday);
    QTest::newRow("Sunday first") << u"en_US"_s << int(Qt::Sunday);
    QTest::newRow("Saturday first") << u"ar_EG"_s << int(Qt::Saturday);
}

void MonthModelTest::matchesNcal()
{
    QFETCH(QString, locale);
    QFETCH(int, firstWeekDay);

    // Asked before anything else, so that a machine without the program reports a skipped test and
    // not a failure from runNcal().
    if (QStandardPaths::findExecutable(u"ncal"_s).isEmpty()) {
        QSKIP("ncal is not installed: the month pages cannot be checked against it");
    }
    const DefaultLocale scope(locale);
    // The column shift and the lead below are worked out from the table's week day. If the locale
    // data named another one, each page would fail with a misleading message, so the assumption is
    // checked first.
    QCOMPARE(int(QLocale().firstDayOfWeek()), firstWeekDay);

    // Every month of 27 years, and the Februaries and Marches of century years,
    // all long after the switch from the Julian calendar.
    QList<std::pair<int, int>> months;
    for (int year = 2000; year <= 2026; ++year) {
        for (int month = 1; month <= 12; ++month) {
            months.append({year, month});
        }
    }
    // Of these only 2400 is a leap year. March is included because its page shows the end of
    // February, and so depends on February's length twice: for the leading days and for the week
    // day of the 1st.
    for (int year : {1800, 1900, 2100, 2400}) {
        months.append({year, 2});
        months.append({year, 3});
    }

    // Saturday-first pages are read off the Sunday layout, one column to the right.
    const bool mondayLayout = firstWeekDay == Qt::Monday;
    // Saturday is column 6 in the Sunday layout and becomes (6 + 1) % 7 = 0; Sunday moves from 0
    // to 1.
    const int columnShift = firstWeekDay == Qt::Saturday ? 1 : 0;
    MonthModel model;
    for (const auto &[year, month] : std::as_const(months)) {
        QString error;
        const std::optional<NcalMonth> page = ncalMonth(year, month, mondayLayout, &error);
        // The leading cells count down from the end of the month before, whose length is therefore
        // needed too; for January that is December of the year before.
        const int previousYear = month == 1 ? year - 1 : year;
        const int previousMonth = month == 1 ? 12 : month - 1;
        const std::optional<NcalMonth> previous = ncalMonth(previousYear, previousMonth, mondayLayout, &error);
        QVERIFY2(page && previous, qPrintable(error));

        model.setYear(year);
        model.setMonth(month);
        const QString where = u"%1-%2"_s.arg(year).arg(month);

        // Where ncal puts the 1st, and so its week day, decides the lead.
        const int firstColumn = (page->columns.at(0) + columnShift) % 7;
        // Turns the column back into Qt's numbering, 1 for Monday to 7 for Sunday. With Saturday
        // (6) first and column 3 this gives (5 + 3) % 7 + 1 = 2, a Tuesday.
        const int firstDayOfWeek = (firstWeekDay - 1 + firstColumn) % 7 + 1;
        const int offset = firstDayOfWeek - firstWeekDay;
        // Offsets 0 and 1 get a whole extra week, giving leads of 7 and 8; negative ones wrap
        // round to the same week. For Monday first, a Tuesday start has offset 1 and lead 8. For
        // Saturday first it has offset 2 - 6 = -4 and lead 3. For Sunday first, a Monday start has
        // offset -6 and lead 1.
        const int leading = offset < 2 ? offset + 7 : offset;

        for (int row = 0; row < 42; ++row) {
            const QModelIndex index = model.index(row);
            // Counts from the 1st and runs past both ends of the month. June 2021 with lead 8: row
            // 0 gives -7, plus May's 31 days is 24 May; row 41 gives 34, minus June's 30 days is 4
            // July.
            int day = row - leading + 1;
            bool sameMonth = true;
            if (day < 1) {
                day += previous->length;
                sameMonth = false;
            } else if (day > page->length) {
                day -= page->length;
                sameMonth = false;
            }
            QVERIFY2(index.data(MonthModel::DayNumberRole).toInt() == day,
                     qPrintable(u"%1, cell %2: day %3, ncal %4"_s.arg(where).arg(row).arg(index.data(MonthModel::DayNumberRole).toInt()).arg(day)));
            QVERIFY2(index.data(MonthModel::SameMonthRole).toBool() == sameMonth, qPrintable(u"%1, cell %2"_s.arg(where).arg(row)));
            // The page read from ncal holds only its own month's days, so the neighbours' cells
            // are checked by number alone.
            if (sameMonth) {
                // The cell stands in the week-day column in which ncal prints the day.
                QVERIFY2(row % 7 == (page->columns.at(day - 1) + columnShift) % 7,
                         qPrintable(u"%1, day %2 in column %3"_s.arg(where).arg(day).arg(row % 7)));
            }
        }
    }
}

void MonthModelTest::pagesAcrossClockChanges_data()
{
    QTest::addColumn<QString>("locale");

    QTest::newRow("Monday first") << u"de_DE"_s;
    QTest::newRow("Sunday first") << u"en_US"_s;
    QTest::newRow("Saturday first") << u"ar_EG"_s;
}

void MonthModelTest::pagesAcrossClockChanges()
{
    QFETCH(QString, locale);
    const DefaultLocale scope(locale);

    MonthModel model;
    for (int year = 2015; year <= 2025; ++year) {
        model.setYear(year);
        for (int month = 1; month <= 12; ++month) {
            model.setMonth(month);
            // Starts afresh on each page, because the first cell of a page does not follow the
            // last cell of the page before; row 0 is left out of the comparison below for that
            // reason.
            QDateTime previousStart;
            for (int row = 0; row < 42; ++row) {
                // The role carries a moment and cellDate() a plain date. Where the clock skips
                // midnight the day begins at a later hour, so the two are compared by date and the
                // moment is tested separately.
                const QDateTime start = model.index(row).data(MonthModel::DateRole).toDateTime();
                const QDate date = model.cellDate(row);
                const QString where = u"%1-%2, cell %3"_s.arg(year).arg(month).arg(row);
                QVERIFY2(start.isValid(), qPrintable(where));
                QVERIFY2(start.date() == date, qPrintable(where + u": "_s + start.toString(Qt::ISODate)));
                // The first moment of the day, whether or not the clock shows midnight.
                QVERIFY2(start.addMSecs(-1).date() == date.addDays(-1), qPrintable(where + u": "_s + start.toString(Qt::ISODate)));
                QVERIFY2(model.index(row).data(MonthModel::DayNumberRole).toInt() == date.day(), qPrintable(where));
                if (row > 0) {
                    QVERIFY2(date == previousStart.date().addDays(1), qPrintable(where));
                }
                previousStart = start;
            }
        }
    }
}

void MonthModelTest::weekDays_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("de_DE, Monday first") << u"de_DE"_s << QStringList{u"M"_s, u"D"_s, u"M"_s, u"D"_s, u"F"_s, u"S"_s, u"S"_s};
    QTest::newRow("en_US, Sunday first") << u"en_US"_s << QStringList{u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s};
    // The letters are not pinned for this locale; an empty list leaves only the comparison with
    // QLocale's own names.
    QTest::newRow("ar_EG, Saturday first") << u"ar_EG"_s << QStringList{};
}

void MonthModelTest::weekDays()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);

    const DefaultLocale scope(locale);
    MonthModel model;
    const QStringList weekDays = model.weekDays();
    QCOMPARE(weekDays.size(), 7);
    if (!names.isEmpty()) {
        QCOMPARE(weekDays, names);
    }
    // The header's columns are the cells' columns, page after page.
    const QLocale defaultLocale;
    // Twenty-four pages from the current month on meet different leads, including both sides of a
    // year's end, while the header list read once before the loop must still fit.
    for (int page = 0; page < 24; ++page, model.next()) {
        for (int row = 0; row < 42; ++row) {
            const int dayOfWeek = model.cellDate(row).dayOfWeek();
            // Column to Qt's week day: with Sunday (7) first, column 0 gives (6 + 0) % 7 + 1 = 7
            // and column 1 gives (6 + 1) % 7 + 1 = 1, Monday.
            QCOMPARE(dayOfWeek, (defaultLocale.firstDayOfWeek() - 1 + row % 7) % 7 + 1);
            QCOMPARE(weekDays.at(row % 7), defaultLocale.standaloneDayName(dayOfWeek, QLocale::NarrowFormat));
        }
    }
}

void MonthModelTest::weekDaysFollowTheDefaultLocale()
{
    const DefaultLocale scope(u"de_DE"_s);
    MonthModel model;
    QCOMPARE(model.weekDays().constFirst(), u"M"_s);
    // Changed while the model exists, which separates the two uses of the locale: weekDays() asks
    // for it at each call, the cells do not.
    QLocale::setDefault(QLocale(u"en_US"_s));
    QCOMPARE(model.weekDays(), (QStringList{u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s}));
    // The cells keep the week of the locale that the model was created with.
    QCOMPARE(model.cellDate(0).dayOfWeek(), int(Qt::Monday));
}

void MonthModelTest::settersAnnounceInOrder_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QDate>("selected");
    // The page is announced first, property and then cells, and the selection after it in the same
    // way. The cells are announced twice because the second signal covers only the selected role.
    QTest::addColumn<QStringList>("events");

    // The model starts on February 2024 with 29 February 2024 selected.
    QTest::newRow("year, selection clamped") << u"year"_s << 2023 << QDate(2023, 2, 28)
                                             << QStringList{u"year"_s, u"cells 0-41 all roles"_s, u"selected"_s, u"cells 0-41 isSelected"_s};
    // The day needs no clamping here, but the selection's year still moves, so the selection is
    // announced all the same.
    QTest::newRow("year, leap to leap") << u"year"_s << 2028 << QDate(2028, 2, 29)
                                        << QStringList{u"year"_s, u"cells 0-41 all roles"_s, u"selected"_s, u"cells 0-41 isSelected"_s};
    // Setting the value already held must be silent, or a two-way binding would keep being
    // triggered.
    QTest::newRow("year unchanged") << u"year"_s << 2024 << QDate(2024, 2, 29) << QStringList{};
    QTest::newRow("month") << u"month"_s << 3 << QDate(2024, 3, 29)
                           << QStringList{u"month"_s, u"cells 0-41 all roles"_s, u"selected"_s, u"cells 0-41 isSelected"_s};
    QTest::newRow("month unchanged") << u"month"_s << 2 << QDate(2024, 2, 29) << QStringList{};
}

void MonthModelTest::settersAnnounceInOrder()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QDate, selected);
    QFETCH(QStringList, events);

    MonthModel model;
    model.setYear(2024);
    model.setMonth(2);
    model.setSelected(QDate(2024, 2, 29));
    // Attached only after the start state is set, so that the list holds nothing but the signals
    // of the one call under test.
    EventLog log(&model);
    if (property == u"year"_s) {
        model.setYear(value);
    } else {
        model.setMonth(value);
    }
    QCOMPARE(log.events, events);
    QCOMPARE(model.selected(), selected);
}

void MonthModelTest::selectedFollowsTheSettersClamped()
{
    MonthModel model;
    model.setYear(2024);
    model.setMonth(1);
    model.setSelected(QDate(2024, 1, 31));
    model.setMonth(2);
    QCOMPARE(model.selected(), QDate(2024, 2, 29));
    // Clamping is not undone later: the selection is now the 29th and no longer remembers the
    // 31st, and 2023 cuts it to the 28th.
    model.setYear(2023);
    QCOMPARE(model.selected(), QDate(2023, 2, 28));

    // The month setter keeps the selection's own year, the year setter its month.
    model.setSelected(QDate(2020, 5, 31));
    model.setMonth(6);
    QCOMPARE(model.selected(), QDate(2020, 6, 30));
    model.setYear(2025);
    QCOMPARE(model.selected(), QDate(2025, 6, 30));
}

void MonthModelTest::selectedComparesDatesOnly()
{
    // 4 November 2018 began at 01:00 in São Paulo: its cell's moment is not midnight.
    MonthModel model;
    model.setYear(2018);
    model.setMonth(11);
    EventLog log(&model);
    model.setSelected(QDate(2018, 11, 4));
    // No year, month or all-roles event may appear: a new selection leaves the page alone.
    QCOMPARE(log.events, (QStringList{u"selected"_s, u"cells 0-41 isSelected"_s}));
    int selectedCells = 0;
    for (int row = 0; row < 42; ++row) {
        const QModelIndex index = model.index(row);
        const bool isSelected = index.data(MonthModel::IsSelectedRole).toBool();
        QCOMPARE(isSelected, index.data(MonthModel::DateRole).toDateTime().date() == QDate(2018, 11, 4));
        // Counted as well as compared, since the comparison in the loop would also pass on a page
        // that did not contain the date at all.
        selectedCells += isSelected;
    }
    QCOMPARE(selectedCells, 1);

    log.events.clear();
    // The same date again is no change and must stay silent, even where the cell's moment is not
    // midnight.
    model.setSelected(QDate(2018, 11, 4));
    QCOMPARE(log.events, QStringList{});
}

void MonthModelTest::invalidSelectionStaysInvalid()
{
    MonthModel model;
    model.setYear(2024);
    model.setSelected(QDate());
    for (int row = 0; row < 42; ++row) {
        QCOMPARE(model.index(row).data(MonthModel::IsSelectedRole).toBool(), false);
    }
    model.setYear(2025);
    // Gives another valid month whatever today is: 12 becomes 1, 5 becomes 6. The setter therefore
    // really takes its path for a changed value, where an invalid selection must not be clamped
    // into a valid date.
    model.setMonth(model.month() % 12 + 1);
    QVERIFY(!model.selected().isValid());
}

void MonthModelTest::badValuesAreRefused_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    // The full text, compared literally. The values after "keeping" are those of the start state
    // in the test below, May 2024, and must change with it.
    QTest::addColumn<QString>("warning");

    QTest::newRow("month 0") << u"month"_s << 0 << u"MonthModel: month 0 is out of range 1 to 12; keeping 5"_s;
    QTest::newRow("month 13") << u"month"_s << 13 << u"MonthModel: month 13 is out of range 1 to 12; keeping 5"_s;
    // QDate goes from year -1 straight to year 1, so 0 lies inside the range by number but names
    // no year; it has a message of its own.
    QTest::newRow("year 0") << u"year"_s << 0 << u"MonthModel: year 0 is not a year of the calendar; keeping 2024"_s;
    QTest::newRow("year past QML dates") << u"year"_s << 275760
                                         << u"MonthModel: year 275760 is outside the years QML dates reach (-271820 to "
                                            u"275759); keeping 2024"_s;
    QTest::newRow("year before QML dates") << u"year"_s << -271821
                                           << u"MonthModel: year -271821 is outside the years QML dates reach (-271820 "
                                              u"to 275759); keeping 2024"_s;
    // The extreme value must meet the same refusal as 275760, without overflowing in the check.
    QTest::newRow("largest int") << u"year"_s << std::numeric_limits<int>::max()
                                 << u"MonthModel: year 2147483647 is outside the years QML dates reach (-271820 to "
                                    u"275759); keeping 2024"_s;
}

void MonthModelTest::badValuesAreRefused()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QString, warning);

    MonthModel model;
    model.setYear(2024);
    model.setMonth(5);
    // The 31st is the day most easily lost to clamping, so a refused value that touched the
    // selection on its way would show.
    model.setSelected(QDate(2024, 5, 31));
    EventLog log(&model);
    // Has to be registered before the call. It exempts this one text from init()'s rule, and the
    // test fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (property == u"year"_s) {
        model.setYear(value);
    } else {
        model.setMonth(value);
    }
    QCOMPARE(log.events, QStringList{});
    QCOMPARE(model.year(), 2024);
    QCOMPARE(model.month(), 5);
    QCOMPARE(model.selected(), QDate(2024, 5, 31));
}

void MonthModelTest::navigation_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QDate>("page");
    QTest::addColumn<QDate>("selected");
    // Only year and month events, in order. Going back over a year's end announces the year first,
    // going forward the month first; within a year the year stays silent.
    QTest::addColumn<QStringList>("expectedSignals");

    // The model starts on the page of the date given, with that date selected.
    QTest::newRow("previous from January") << QDate(2024, 1, 31) << false << QDate(2023, 12, 1) << QDate(2023, 12, 31)
                                           << QStringList{u"year"_s, u"month"_s};
    QTest::newRow("next from December") << QDate(2023, 12, 31) << true << QDate(2024, 1, 1) << QDate(2024, 1, 31)
                                        << QStringList{u"month"_s, u"year"_s};
    // January's 31st does not exist in February and becomes the 29th, the same clamping as in the
    // setters.
    QTest::newRow("next into a leap February") << QDate(2024, 1, 31) << true << QDate(2024, 2, 1) << QDate(2024, 2, 29)
                                               << QStringList{u"month"_s};
    QTest::newRow("previous from March") << QDate(2023, 3, 31) << false << QDate(2023, 2, 1) << QDate(2023, 2, 28)
                                         << QStringList{u"month"_s};
    // The calendar has no year 0: 1 BC (year -1) comes before AD 1.
    QTest::newRow("previous from January AD 1") << QDate(1, 1, 15) << false << QDate(-1, 12, 1) << QDate(-1, 12, 15)
                                                << QStringList{u"year"_s, u"month"_s};
    QTest::newRow("next from December 1 BC") << QDate(-1, 12, 15) << true << QDate(1, 1, 1) << QDate(1, 1, 15)
                                             << QStringList{u"month"_s, u"year"_s};
}

// Paging stops at the first and last months whose every date reaches QML,
// with a warning, instead of wrapping round or showing invalid dates.
void MonthModelTest::endsOfTheRange_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("warning");
    // The warning names the month first and then the year.
    QTest::newRow("after December of the last year") << 275759 << 12 << true
                                                     << u"MonthModel: no month after 12 275759"_s;
    QTest::newRow("before January of the first year") << -271820 << 1 << false
                                                      << u"MonthModel: no month before 1 -271820"_s;
}

void MonthModelTest::endsOfTheRange()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, forward);
    QFETCH(QString, warning);

    MonthModel model;
    model.setYear(year);
    model.setMonth(month);
    // Makes sure that the year was accepted, so that the stop tested below happens at the end of
    // the range and not on some other page.
    QCOMPARE(model.year(), year);
    // Every date of the last and first pages is a date QML shows.
    for (int row = 0; row < MonthModel::CellCount; ++row) {
        const QDateTime date = model.index(row).data(MonthModel::DateRole).toDateTime();
        QVERIFY2(date.isValid(), qPrintable(QString::number(row)));
        // ECMAScript dates reach this many milliseconds, a hundred million days, to either side of
        // the epoch. The absolute value covers both ends of the range with one test.
        QVERIFY(qAbs(date.toMSecsSinceEpoch()) <= 8'640'000'000'000'000LL);
    }
    EventLog log(&model);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (forward) {
        model.next();
    } else {
        model.previous();
    }
    // A refused step has to leave everything as it was: no signal, and the same page as before.
    QCOMPARE(log.events, QStringList{});
    QCOMPARE(model.year(), year);
    QCOMPARE(model.month(), month);
}

void MonthModelTest::navigation()
{
    QFETCH(QDate, start);
    QFETCH(bool, forward);
    QFETCH(QDate, page);
    QFETCH(QDate, selected);
    QFETCH(QStringList, expectedSignals);

    MonthModel model;
    model.setYear(start.year());
    model.setMonth(start.month());
    model.setSelected(start);

    // Own connections instead of EventLog, which would mix in the cell and selection events that
    // this table does not list.
    QStringList events;
    connect(&model, &MonthModel::yearChanged, this, [&] {
        events << u"year"_s;
    });
    connect(&model, &MonthModel::monthChanged, this, [&] {
        events << u"month"_s;
    });
    if (forward) {
        model.next();
    } else {
        model.previous();
    }
    QCOMPARE(QDate(model.year(), model.month(), 1), page);
    QCOMPARE(model.selected(), selected);
    QCOMPARE(events, expectedSignals);
    // The distance from the first cell to the 1st is the row of the 1st, found without knowing the
    // locale's first week day. That cell has to count as part of the new page.
    QCOMPARE(model.index(model.cellDate(0).daysTo(page)).data(MonthModel::SameMonthRole).toBool(), true);
}

void MonthModelTest::goToday()
{
    const QDate today = QDate::currentDate();
    // A month of 31 days other than today's, in a leap year.
    const int month = today.month() == 1 ? 3 : 1;
    MonthModel model;
    model.setYear(2000);
    model.setMonth(month);
    model.setSelected(QDate(2000, month, 31));

    model.goToday();
    QCOMPARE(model.year(), today.year());
    QCOMPARE(model.month(), today.month());
    // The selection keeps its day, clamped, rather than becoming today.
    QCOMPARE(model.selected(), QDate(today.year(), today.month(), today.daysInMonth()));

    int todayCells = 0;
    for (int row = 0; row < 42; ++row) {
        const QModelIndex index = model.index(row);
        if (index.data(MonthModel::IsTodayRole).toBool()) {
            ++todayCells;
            QCOMPARE(model.cellDate(row), today);
            // Today may also appear among the neighbours' days on an adjacent page; after
            // goToday() it must stand in the page's own month.
            QVERIFY(index.data(MonthModel::SameMonthRole).toBool());
        }
    }
    QCOMPARE(todayCells, 1);
}

void MonthModelTest::outsideTheModel()
{
    MonthModel model;
    MonthModel other;
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // Row 3 exists in both models, so only the index's owner tells them apart. A row number alone
    // must not be enough to get data.
    QVERIFY(!model.data(other.index(3), Qt::DisplayRole).isValid());
    QVERIFY(!model.index(42).isValid());
    QVERIFY(!model.index(0).data(Qt::DecorationRole).isValid());
    // One past the last role, next to the role Qt defines but this model does not supply. Both
    // must give an invalid value, and no warning, since init() would turn one into a failure.
    QVERIFY(!model.index(0).data(MonthModel::IsTodayRole + 1).isValid());
}

void MonthModelTest::modelTester()
{
    MonthModel model;
    // Checks the model's consistency now and again whenever it signals a change. In this mode a
    // broken rule stops the program at once, so the calls below matter for the signals they cause
    // as much as for their results.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setYear(2023);
    model.setMonth(12);
    model.setSelected(QDate(2023, 12, 31));
    // Fourteen months from December 2023 cross two year ends and reach February 2025.
    for (int i = 0; i < 14; ++i) {
        model.next();
    }
    QCOMPARE(QDate(model.year(), model.month(), 1), QDate(2025, 2, 1));
    // The 31st became the 29th in February 2024, stayed the 29th through the following months and
    // is cut to the 28th here.
    QCOMPARE(model.selected(), QDate(2025, 2, 28));
    for (int i = 0; i < 14; ++i) {
        model.previous();
    }
    QCOMPARE(QDate(model.year(), model.month(), 1), QDate(2023, 12, 1));
    model.goToday();
    // An invalid selection followed by a page change takes the tester through the path on which no
    // cell is selected; the values themselves are checked in invalidSelectionStaysInvalid().
    model.setSelected(QDate());
    model.setYear(2030);
}

// The test class with its Q_OBJECT is defined in this source and not in a header, so moc's output
// has to be included below, after the class.
QTEST_MAIN(MonthModelTest)

#include "tst_monthmodel.moc"
