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
