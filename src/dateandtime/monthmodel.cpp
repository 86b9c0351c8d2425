// SPDX-License-Identifier: LGPL-2.1-or-later
#include "monthmodel.h"
#include "localday.h"

#include <QCalendar>
#include <QLoggingCategory>

namespace
{
Q_LOGGING_CATEGORY(lcMonthModel, "org.vexal.plicoraaddons.dateandtime.monthmodel", QtWarningMsg)

// The Gregorian calendar has no year 0, and the dates of a page must reach QML.
bool isUsableYear(int year)
{
    return PlicoraAddonsCalendar::isRepresentableYear(year);
}

// The same day of the month in another month, clamped to that month's length.
QDate clampedDate(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return first.isValid() ? QDate(year, month, qMin(day, first.daysInMonth())) : QDate();
}
}

/*!
    \qmltype MonthModel
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \nativetype MonthModel
    \brief The 42 day cells of one month page of a calendar, and the names of
    the week days.

    The model has 42 rows, six weeks of seven days, for the page of
    \l month in \l year, with the names of the week days for the page's
    header row in \l weekDays. Every page shows its month after one to eight
    days of the month before, so that the month's first day sits in its
    week-day column: a month that begins on the first day of the week follows
    seven days of the month before, one that begins on the day after it
    eight, a whole week and a day, rather than one lone day. With Sunday as
    the first day of the week, one to seven days lead. The first day of the
    week is that of the default locale when the model is created; the days
    after the month fill the page.

    Each row has the roles:

    \table
    \header \li Role \li Type \li Value
    \row \li \c display, \c dayNumber \li int \li The day of the month.
    \row \li \c sameMonth \li bool \li Whether the day belongs to the page's
        month rather than to a month around it.
    \row \li \c date \li date \li The start of the cell's day in the system's
        time zone: local midnight, or the moment the clock resumes where a
        clock change skips midnight.
    \row \li \c isSelected \li bool \li Whether the day is \l selected.
    \row \li \c isToday \li bool \li Whether the day is today.
    \endtable

    The enumeration \c MonthModel.Roles names the roles but \c display:
    \c MonthModel.DayNumberRole, \c MonthModel.SameMonthRole,
    \c MonthModel.DateRole, \c MonthModel.IsSelectedRole and
    \c MonthModel.IsTodayRole.

    \qml
    import QtQuick
    import org.vexal.plicoraaddons.dateandtime

    GridView {
        cellWidth: width / 7
        model: MonthModel { id: month }
        delegate: Text {
            required property int dayNumber
            required property bool sameMonth
            required property date date
            text: dayNumber
            opacity: sameMonth ? 1 : 0.5
            Accessible.name: date.toLocaleDateString(Qt.locale())
        }
    }
    \endqml

    Years and months outside the calendar, and years beyond the dates QML
    can represent, are refused with a warning and the page stays as it was.

    Accessibility: the model has no presentation of its own; the views that
    show the cells give each one its date as accessible name.
*/

/*!
    \qmlproperty int MonthModel::year
    The year of the page; the current year when the model is created. Year 0
    and years whose pages QML dates cannot show are refused with a warning.
    A change moves \l selected to the same day of the new year, clamped to
    the month's length.
*/

/*!
    \qmlproperty int MonthModel::month
    The month of the page, 1 (January) to 12; the current month when the
    model is created. Other values are refused with a warning. A change
    moves \l selected to the same day of the new month, clamped to its
    length.
*/

/*!
    \qmlproperty date MonthModel::selected
    The selected calendar date, today when the model is created; the cell of
    that day has \c isSelected set.
*/

/*!
    \qmlproperty list<string> MonthModel::weekDays
    \readonly
    The seven narrow standalone names of the week days ("M", "T", ...) of the
    default locale, starting with its first day of the week, for the header
    row above the cells.
*/

MonthModel::MonthModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_year(QDate::currentDate().year())
    , m_month(QDate::currentDate().month())
    , m_selected(QDate::currentDate())
{
    updateFirstCell();
}

int MonthModel::year() const
{
    return m_year;
}

void MonthModel::setYear(int year)
{
    if (year == m_year) {
        return;
    }
    if (year == 0) {
        qCWarning(lcMonthModel) << "MonthModel: year" << year << "is not a year of the calendar; keeping" << m_year;
        return;
    }
    if (!isUsableYear(year)) {
        qCWarning(lcMonthModel).nospace() << "MonthModel: year " << year << " is outside the years QML dates reach ("
                                          << PlicoraAddonsCalendar::firstRepresentableYear << " to "
                                          << PlicoraAddonsCalendar::lastRepresentableYear << "); keeping " << m_year;
        return;
    }
    m_year = year;
    updateFirstCell();
    Q_EMIT yearChanged();
    announceAllCells({});
    if (m_selected.isValid()) {
        setSelected(clampedDate(year, m_selected.month(), m_selected.day()));
    }
}

int MonthModel::month() const
{
    return m_month;
}

void MonthModel::setMonth(int month)
{
    if (month == m_month) {
        return;
    }
    if (month < 1 || month > QCalendar().monthsInYear(m_year)) {
        qCWarning(lcMonthModel) << "MonthModel: month" << month << "is out of range 1 to 12; keeping" << m_month;
        return;
    }
    m_month = month;
    updateFirstCell();
    Q_EMIT monthChanged();
    announceAllCells({});
    if (m_selected.isValid()) {
        setSelected(clampedDate(m_selected.year(), month, m_selected.day()));
    }
}

QDate MonthModel::selected() const
{
    return m_selected;
}

void MonthModel::setSelected(const QDate &selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    Q_EMIT selectedChanged();
    announceAllCells({IsSelectedRole});
}

QStringList MonthModel::weekDays() const
{
    const QLocale locale;
    QStringList names;
    names.reserve(7);
    int day = locale.firstDayOfWeek();
    for (int i = 0; i < 7; ++i) {
        names << locale.standaloneDayName(day, QLocale::NarrowFormat);
        day = day % 7 + 1;
    }
    return names;
}

QDate MonthModel::cellDate(int row) const
{
    return m_firstCell.addDays(row);
}

/*!
    \qmlmethod void MonthModel::next()
    Turns the page to the following month, into the next year after December.
*/
void MonthModel::next()
{
    if (m_month >= QCalendar().monthsInYear(m_year)) {
        // QDate knows that the year after 1 BC is AD 1, and where its range ends.
        const QDate following = QDate(m_year, m_month, 1).addMonths(1);
        if (!following.isValid() || !isUsableYear(following.year())) {
            qCWarning(lcMonthModel) << "MonthModel: no month after" << m_month << m_year;
            return;
        }
        setMonth(1);
        setYear(following.year());
    } else {
        setMonth(m_month + 1);
    }
}

/*!
    \qmlmethod void MonthModel::previous()
    Turns the page to the preceding month, into the year before after
    January.
*/
void MonthModel::previous()
{
    if (m_month <= 1) {
        const QDate preceding = QDate(m_year, 1, 1).addMonths(-1);
        if (!preceding.isValid() || !isUsableYear(preceding.year())) {
            qCWarning(lcMonthModel) << "MonthModel: no month before" << m_month << m_year;
            return;
        }
        setYear(preceding.year());
        setMonth(QCalendar().monthsInYear(preceding.year()));
    } else {
        setMonth(m_month - 1);
    }
}

/*!
    \qmlmethod void MonthModel::goToday()
    Turns the page to the current month; \l selected keeps its day.
*/
void MonthModel::goToday()
{
    const QDate today = QDate::currentDate();
    setMonth(today.month());
    setYear(today.year());
}

int MonthModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : CellCount;
}

QVariant MonthModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.parent().isValid() || index.column() != 0 || index.row() < 0
        || index.row() >= CellCount) {
        return {};
    }
    const QDate date = cellDate(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DayNumberRole:
        return date.day();
    case SameMonthRole:
        return date.year() == m_year && date.month() == m_month;
    case DateRole:
        // The cell stands for a calendar date; only here does it become a moment,
        // the first one of that day, which is not midnight where a clock change
        // skips midnight.
        return PlicoraAddonsCalendar::startOfLocalDay(date);
    case IsSelectedRole:
        return date == m_selected;
    case IsTodayRole:
        return date == PlicoraAddonsCalendar::today();
    default:
        return {};
    }
}

QHash<int, QByteArray> MonthModel::roleNames() const
{
    return {
        {Qt::DisplayRole, QByteArrayLiteral("display")},
        {DayNumberRole, QByteArrayLiteral("dayNumber")},
        {SameMonthRole, QByteArrayLiteral("sameMonth")},
        {DateRole, QByteArrayLiteral("date")},
        {IsSelectedRole, QByteArrayLiteral("isSelected")},
        {IsTodayRole, QByteArrayLiteral("isToday")},
    };
}

void MonthModel::updateFirstCell()
{
    const QDate first(m_year, m_month, 1);
    const int offset = first.dayOfWeek() - m_locale.firstDayOfWeek();
    // A month that starts on the first day of the week, or on the day after it,
    // follows a whole week of the month before instead of none or one lone day.
    // With Sunday first the offset never exceeds 0, so one to seven days lead.
    const int leading = offset < 2 ? offset + 7 : offset;
    m_firstCell = first.addDays(-leading);
}

void MonthModel::announceAllCells(const QList<int> &roles)
{
    Q_EMIT dataChanged(index(0), index(CellCount - 1), roles);
}
