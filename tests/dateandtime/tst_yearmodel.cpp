// SPDX-License-Identifier: LGPL-2.1-or-later
// YearModel: the abbreviated month names of the default locale, and the year
// setter's announcements, including the year without months.
#include "calendarfixtures.h"
#include "yearmodel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Goes through rowCount() and index() as a view would, so a model without rows gives an empty
// list.
QStringList names(const YearModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        result << model.index(row).data(Qt::DisplayRole).toString();
    }
    return result;
}

// Appends one word per signal, in the order the signals arrive, so a test can compare the whole
// sequence in one go. The lambdas hold the bare list pointer, so the list has to be alive whenever
// the model emits.
void recordChanges(YearModel *model, QObject *context, QStringList *events)
{
    QObject::connect(model, &YearModel::yearChanged, context, [events] {
        *events << u"year"_s;
    });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, context, [events] {
        *events << u"about to reset"_s;
    });
    QObject::connect(model, &QAbstractItemModel::modelReset, context, [events] {
        *events << u"reset"_s;
    });
    // None of the rows in setYear_data() expects "data", "inserted" or "removed". They are
    // recorded so that a change announced in one of these ways shows up as an extra entry and
    // fails the comparison.
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, [events] {
        *events << u"data"_s;
    });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, [events] {
        *events << u"inserted"_s;
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, [events] {
        *events << u"removed"_s;
    });
}
}

class YearModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaults();
    void monthNames_data();
    void monthNames();
    void namesFollowTheDefaultLocale();
    void otherRolesAndIndexes();
    void setYear_data();
    void setYear();
    void modelTester();
};

void YearModelTest::init()
{
    // The pattern matches every message, even an empty one, so any warning fails the running test.
    // Qt Test drops the setting after each test function, hence its place in init().
    QTest::failOnWarning(QRegularExpression(u".?"_s));
}

void YearModelTest::defaults()
{
    YearModel model;
    QCOMPARE(model.year(), QDate::currentDate().year());
    QCOMPARE(model.rowCount(), 12);
    // The list is flat: a month used as parent has no rows of its own.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
}

void YearModelTest::monthNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("en_US") << u"en_US"_s
                           << QStringList{u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                          u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    // The French names differ in length, and some have no full stop, so names cut to a fixed width
    // would not pass.
    QTest::newRow("fr_FR") << u"fr_FR"_s
                           << QStringList{u"janv."_s, u"févr."_s, u"mars"_s, u"avr."_s, u"mai"_s, u"juin"_s,
                                          u"juil."_s, u"août"_s, u"sept."_s, u"oct."_s, u"nov."_s, u"déc."_s};
}

void YearModelTest::monthNames()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);

    const DefaultLocale scope(locale);
    YearModel model;
    model.setYear(2024);
    // The fetched column hides the helper of the same name, so the call needs the leading colons.
    QCOMPARE(::names(model), names);
}

void YearModelTest::namesFollowTheDefaultLocale()
{
    const DefaultLocale scope(u"en_US"_s);
    YearModel model;
    QCOMPARE(model.index(0).data().toString(), u"Jan"_s);
    // The model is not touched between the two reads. The same row has to follow the new default
    // at once, so names stored when the model was made would fail here.
    QLocale::setDefault(QLocale(u"fr_FR"_s));
    QCOMPARE(model.index(0).data().toString(), u"janv."_s);
}

void YearModelTest::otherRolesAndIndexes()
{
    YearModel model;
    YearModel other;
    QVERIFY(!model.index(0).data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(0).data(Qt::UserRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // This index has a valid row and column but belongs to the other model, so checking the row
    // alone is not enough to reject it.
    QVERIFY(!model.data(other.index(0), Qt::DisplayRole).isValid());
    // Rows run from 0 to 11, so 12 is the first one past the end.
    QVERIFY(!model.index(12).isValid());
}

void YearModelTest::setYear_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("unchanged") << 2024 << 2024 << 12 << QStringList{};
    // The row count stays at twelve, so the year is announced without a reset.
    QTest::newRow("another year of twelve months") << 2024 << 1999 << 12 << QStringList{u"year"_s};
    QTest::newRow("before the common era") << 2024 << -44 << 12 << QStringList{u"year"_s};
    // The Gregorian calendar has no year 0; it has no months either.
    QTest::newRow("into the year without months") << 2024 << 0 << 0
                                                  << QStringList{u"about to reset"_s, u"reset"_s, u"year"_s};
    QTest::newRow("out of the year without months") << 0 << 2024 << 12
                                                    << QStringList{u"about to reset"_s, u"reset"_s, u"year"_s};
}

void YearModelTest::setYear()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, rows);
    QFETCH(QStringList, events);

    YearModel model;
    // The starting year is set before anything is connected, so this first change leaves no entry
    // in the recorded list.
    model.setYear(from);
    QStringList recorded;
    recordChanges(&model, this, &recorded);
    // The year is already stored when the reset ends and the signal arrives.
    connect(&model, &YearModel::yearChanged, this, [&] {
        // A failed comparison here leaves the lambda, not the test function, but the test is still
        // marked as failed.
        QCOMPARE(model.year(), to);
        QCOMPARE(model.rowCount(), rows);
    });
    model.setYear(to);
    QCOMPARE(recorded, events);
    QCOMPARE(model.year(), to);
    QCOMPARE(model.rowCount(), rows);
}

void YearModelTest::modelTester()
{
    const DefaultLocale scope(u"en_US"_s);
    YearModel model;
    // Attached before the year changes, so it watches each of them; in fatal mode the first broken
    // model rule ends the program.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setYear(2024);
    model.setYear(2025);
    // From here the rows go from twelve to none and, with year -1, back to twelve, which takes the
    // tester through a reset in both directions.
    model.setYear(0);
    QCOMPARE(model.rowCount(), 0);
    model.setYear(-1);
    QCOMPARE(model.rowCount(), 12);
    model.setYear(2024);
    QCOMPARE(model.index(11).data().toString(), u"Dec"_s);
}

QTEST_MAIN(YearModelTest)

#include "tst_yearmodel.moc"
