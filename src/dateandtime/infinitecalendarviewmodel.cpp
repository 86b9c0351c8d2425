// SPDX-License-Identifier: LGPL-2.1-or-later
#include "infinitecalendarviewmodel.h"
#include "localday.h"

#include <QLoggingCategory>
#include <QMetaEnum>

#include <limits>

namespace
{
Q_LOGGING_CATEGORY(lcCalendarView, "org.vexal.plicoraaddons.dateandtime.infinitecalendarviewmodel", QtWarningMsg)

// Steps of a whole batch can leave the range of int for absurd batch sizes;
// such a date is outside the calendar, not a wrapped-around one.
QDate addYears(const QDate &date, qint64 years)
{
    if (years < std::numeric_limits<int>::min() || years > std::numeric_limits<int>::max()) {
        return {};
    }
    return date.addYears(int(years));
}

QDate addMonths(const QDate &date, qint64 months)
{
    if (months < std::numeric_limits<int>::min() || months > std::numeric_limits<int>::max()) {
        return {};
    }
    return date.addMonths(int(months));
}
}

/*!
    \qmltype InfiniteCalendarViewModel
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \nativetype InfiniteCalendarViewModel
    \brief The pages of an endlessly scrolling calendar strip.

    The model has one row per page of a calendar strip: a week, a month, a
    year or a decade, as \l scale says. Once the QML engine has created it,
    it starts with \l datesToAdd pages around \l currentDate, and grows at
    either end through addDates() as the view comes near one.

    Each row has the roles:

    \table
    \header \li Role \li Type \li Value
    \row \li \c startDate \li date \li The first day the page shows: on
        the week scale a first day of the week; on the month scale the last
        day before the 1st of the month that falls on the first day of the
        week, one to seven days before it; on the year scale the 1st of the
        month that \l currentDate had when the pages were built, in the
        page's year; on the decade scale the same day in the first year of
        the page.
    \row \li \c firstDay \li date \li Month scale only: the 1st of the page's
        month.
    \row \li \c selectedMonth \li int \li The month of the page, 1 to 12 (the
        month of \c firstDay on the month scale, else of \c startDate).
    \row \li \c selectedYear \li int \li The year of the page, likewise.
    \endtable

    Dates are the first moment of the day in the system's time zone. The
    enumeration \c InfiniteCalendarViewModel.Roles names the roles:
    \c StartDateRole, \c FirstDayOfMonthRole, \c SelectedMonthRole and
    \c SelectedYearRole.

    \qml
    import QtQuick
    import org.vexal.plicoraaddons.dateandtime

    ListView {
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        model: InfiniteCalendarViewModel {
            id: pages
            scale: InfiniteCalendarViewModel.MonthScale
            currentDate: new Date()
        }
        onAtXEndChanged: if (atXEnd) pages.addDates(true)
        delegate: Text {
            required property int selectedMonth
            required property int selectedYear
            text: selectedMonth + "/" + selectedYear
        }
    }
    \endqml

    Accessibility: the model has no presentation of its own; the grids built
    from its rows name their cells.
*/

/*!
    \qmlproperty int InfiniteCalendarViewModel::datesToAdd
    How many pages the model starts with and each addDates() adds; 10 by
    default. Negative values are reported and taken as 0.
*/

/*!
    \qmlproperty int InfiniteCalendarViewModel::scale
    What one page shows; \c InfiniteCalendarViewModel.MonthScale by default.
    Setting it, even to the same value, builds the pages afresh around
    \l currentDate: that is how a view returns to it. Other values are
    reported and ignored.

    \value InfiniteCalendarViewModel.WeekScale   One week per page.
    \value InfiniteCalendarViewModel.MonthScale  One month per page.
    \value InfiniteCalendarViewModel.YearScale   One year per page.
    \value InfiniteCalendarViewModel.DecadeScale One decade per page, with a
           year on either side: the page of 2024 starts in 2019.
*/

/*!
    \qmlproperty date InfiniteCalendarViewModel::currentDate
    The date the pages are built around, when the model is complete and when
    \l scale is set. It is read then only: a new value takes effect at the
    next build, and its change signal is never emitted. Until it is set the
    model has no rows.
*/

/*!
    \qmlproperty date InfiniteCalendarViewModel::minimumDate
    The earliest date of the strip, kept for the view that shows the model;
    the model does not read it, and addDates() prepends pages before it
    too.
*/

/*!
    \qmlproperty date InfiniteCalendarViewModel::maximumDate
    The latest date of the strip: on the month scale, addDates() appends no
    page that would start after it. Other scales do not read it.
*/

InfiniteCalendarViewModel::InfiniteCalendarViewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int InfiniteCalendarViewModel::datesToAdd() const
{
    return m_datesToAdd;
}

void InfiniteCalendarViewModel::setDatesToAdd(int datesToAdd)
{
    if (datesToAdd < 0) {
        qCWarning(lcCalendarView) << "InfiniteCalendarViewModel: datesToAdd cannot be negative, using 0 instead of"
                                  << datesToAdd;
        datesToAdd = 0;
    }
    m_datesToAdd = datesToAdd;
    Q_EMIT datesToAddChanged();
}

int InfiniteCalendarViewModel::scale() const
{
    return m_scale;
}

void InfiniteCalendarViewModel::setScale(int scale)
{
    if (scale < WeekScale || scale > DecadeScale) {
        qCWarning(lcCalendarView) << "InfiniteCalendarViewModel: unknown scale" << scale << "ignored, keeping"
                                  << QMetaEnum::fromType<Scale>().valueToKey(m_scale);
        return;
    }
    // The rows of one scale mean nothing in another, so even the same scale
    // starts afresh from currentDate: that is how a view returns to it.
    beginResetModel();
    m_startDates.clear();
    m_firstDays.clear();
    m_scale = scale;
    build(Announce::Silently);
    Q_EMIT scaleChanged();
    endResetModel();
}

QDateTime InfiniteCalendarViewModel::currentDate() const
{
    return m_currentDate;
}

void InfiniteCalendarViewModel::setCurrentDate(const QDateTime &currentDate)
{
    m_currentDate = currentDate;
}

QDateTime InfiniteCalendarViewModel::minimumDate() const
{
    return m_minimumDate;
}

void InfiniteCalendarViewModel::setMinimumDate(const QDateTime &minimumDate)
{
    if (minimumDate == m_minimumDate) {
        return;
    }
    m_minimumDate = minimumDate;
    Q_EMIT minimumDateChanged();
}

QDateTime InfiniteCalendarViewModel::maximumDate() const
{
    return m_maximumDate;
}

void InfiniteCalendarViewModel::setMaximumDate(const QDateTime &maximumDate)
{
    if (maximumDate == m_maximumDate) {
        return;
    }
    m_maximumDate = maximumDate;
    Q_EMIT maximumDateChanged();
}

/*!
    \qmlmethod void InfiniteCalendarViewModel::addDates(bool atEnd, date startFrom)
    Adds \l datesToAdd pages after the last row when \a atEnd is true, else
    before the first. When \a startFrom is given, the pages begin with the
    page of \a startFrom and go on from there. On the month scale, pages
    that would start after \l maximumDate are not appended. Pages beyond the
    dates of the calendar are not added.
*/
void InfiniteCalendarViewModel::addDates(bool atEnd, const QDateTime &startFrom)
{
    addRows(atEnd, startFrom.date(), Announce::Insertion);
}

int InfiniteCalendarViewModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children, or a tree view would descend forever.
    return parent.isValid() ? 0 : int(m_startDates.size());
}

QVariant InfiniteCalendarViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0
        || index.row() >= m_startDates.size()) {
        return {};
    }
    if (role == StartDateRole || m_scale != MonthScale) {
        const QDate start = m_startDates.at(index.row());
        switch (role) {
        case SelectedYearRole:
            return start.year();
        case SelectedMonthRole:
            return start.month();
        case StartDateRole:
            return PlicoraAddonsCalendar::startOfLocalDay(start);
        default:
            break;
        }
    } else {
        const QDate firstDay = m_firstDays.at(index.row());
        switch (role) {
        case SelectedYearRole:
            return firstDay.year();
        case SelectedMonthRole:
            return firstDay.month();
        case FirstDayOfMonthRole:
            return PlicoraAddonsCalendar::startOfLocalDay(firstDay);
        default:
            break;
        }
    }
    if (const char *name = QMetaEnum::fromType<Roles>().valueToKey(role)) {
        qCWarning(lcCalendarView, "Unknown role for startdate: %s", name);
    } else {
        qCWarning(lcCalendarView, "Unknown role for startdate:");
    }
    return {};
}

QHash<int, QByteArray> InfiniteCalendarViewModel::roleNames() const
{
    return {
        {StartDateRole, QByteArrayLiteral("startDate")},
        {FirstDayOfMonthRole, QByteArrayLiteral("firstDay")},
        {SelectedMonthRole, QByteArrayLiteral("selectedMonth")},
        {SelectedYearRole, QByteArrayLiteral("selectedYear")},
    };
}

void InfiniteCalendarViewModel::classBegin()
{
}

void InfiniteCalendarViewModel::componentComplete()
{
    m_complete = true;
    build(Announce::Insertion);
}

void InfiniteCalendarViewModel::build(Announce announce)
{
    if (!m_complete || !m_currentDate.isValid()) {
        return;
    }
    const QDate current = m_currentDate.date();
    const QDate firstOfMonth(current.year(), current.month(), 1);
    const qint64 count = m_datesToAdd;
    QDate start;
    switch (m_scale) {
    case WeekScale:
        start = current.addDays(m_locale.firstDayOfWeek() - current.dayOfWeek()).addDays((-7 * count) / 2);
        break;
    case MonthScale:
        start = addMonths(firstOfMonth, -(count / 2));
        break;
    case YearScale:
        start = addYears(firstOfMonth, -(count / 2));
        break;
    case DecadeScale: {
        // Each page shows a decade with one year on either side, so it starts
        // in the last year of the decade before; 2024 belongs to the page of 2019.
        const int baseYear = (current.year() / 10) * 10 - 1;
        start = addYears(QDate(baseYear, current.month(), 1), (-12 * count) / 2 + 10);
        break;
    }
    }
    if (start.isValid()) {
        addRows(true, start, announce);
    }
}

void InfiniteCalendarViewModel::addRows(bool atEnd, const QDate &startFrom, Announce announce)
{
    const int firstWeekDay = m_locale.firstDayOfWeek();
    const int step = atEnd ? 1 : -1;
    const bool monthScale = m_scale == MonthScale;
    // The row next to which the new ones go; rows built in this call count too.
    QDate neighbour;
    if (!m_startDates.isEmpty()) {
        const QList<QDate> &dates = monthScale ? m_firstDays : m_startDates;
        neighbour = atEnd ? dates.constLast() : dates.constFirst();
    }

    QList<QDate> newStarts;
    QList<QDate> newFirstDays;
    newStarts.reserve(m_datesToAdd);
    if (monthScale) {
        newFirstDays.reserve(m_datesToAdd);
    }
    for (int i = 0; i < m_datesToAdd; ++i) {
        QDate candidate;
        if (i == 0 && startFrom.isValid()) {
            candidate = monthScale ? QDate(startFrom.year(), startFrom.month(), 1) : startFrom;
        } else if (neighbour.isValid()) {
            switch (m_scale) {
            case WeekScale:
                candidate = neighbour.addDays(7 * step);
                break;
            case MonthScale:
                candidate = neighbour.addMonths(step);
                break;
            case YearScale:
                candidate = neighbour.addYears(step);
                break;
            case DecadeScale:
                candidate = neighbour.addYears(10 * step);
                break;
            }
        }
        if (!candidate.isValid()) {
            break;
        }

        if (monthScale) {
            // The page starts on the last first-week-day before the 1st.
            QDate start = candidate.addDays(firstWeekDay - candidate.dayOfWeek());
            if (start >= candidate) {
                start = start.addDays(-7);
            }
            if (atEnd && m_maximumDate.isValid() && PlicoraAddonsCalendar::startOfLocalDay(start) > m_maximumDate) {
                break;
            }
            newFirstDays << candidate;
            newStarts << start;
        } else {
            if (m_scale == WeekScale && candidate.dayOfWeek() != firstWeekDay) {
                candidate = candidate.addDays(firstWeekDay - candidate.dayOfWeek());
            }
            newStarts << candidate;
        }
        neighbour = candidate;
    }

    if (newStarts.isEmpty()) {
        return;
    }
    const int first = atEnd ? int(m_startDates.size()) : 0;
    if (announce == Announce::Insertion) {
        beginInsertRows(QModelIndex(), first, first + int(newStarts.size()) - 1);
    }
    // Both lists change inside the insertion, so that a view that reads the
    // model while the insertion is announced sees the old rows whole.
    if (atEnd) {
        m_startDates.append(newStarts);
        m_firstDays.append(newFirstDays);
    } else {
        // Built outward from the first row, so each one goes in front of the last.
        for (const QDate &date : std::as_const(newStarts)) {
            m_startDates.prepend(date);
        }
        for (const QDate &date : std::as_const(newFirstDays)) {
            m_firstDays.prepend(date);
        }
    }
    if (announce == Announce::Insertion) {
        endInsertRows();
    }
}
