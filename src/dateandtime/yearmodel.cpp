// SPDX-License-Identifier: LGPL-2.1-or-later
#include "yearmodel.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

YearModel::YearModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_year(QDate::currentDate().year())
{
}

int YearModel::year() const
{
    return m_year;
}

void YearModel::setYear(int year)
{
    if (year == m_year) {
        return;
    }
    const QCalendar calendar;
    // The Gregorian year 0 does not exist and has no months.
    if (calendar.monthsInYear(year) == calendar.monthsInYear(m_year)) {
        m_year = year;
    } else {
        beginResetModel();
        m_year = year;
        endResetModel();
    }
    Q_EMIT yearChanged();
}

int YearModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : QCalendar().monthsInYear(m_year);
}

QVariant YearModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.model() != this || index.parent().isValid()
        || index.column() != 0 || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    return QLocale().monthName(index.row() + 1, QLocale::ShortFormat);
}
