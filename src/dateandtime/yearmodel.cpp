// SPDX-License-Identifier: LGPL-2.1-or-later
#include "yearmodel.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

/*!
    \qmltype YearModel
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \nativetype YearModel
    \brief The months of one year, one row each, for a grid of months.

    The model has one row per month of \l year, in the Gregorian calendar,
    and one role, \c display: the default locale's abbreviated name of the
    row's month ("Jan", "Feb", ...). The row's index plus one is the month's
    number.

    \qml
    import QtQuick
    import org.vexal.plicoraaddons.dateandtime

    GridView {
        model: YearModel { year: 2026 }
        delegate: Text {
            required property int index
            required property string display
            text: display
            Accessible.name: Qt.locale().standaloneMonthName(index)
        }
    }
    \endqml

    Accessibility: the model has no presentation of its own; a view that
    shows the short names should give each cell the full month name as its
    accessible name.
*/

/*!
    \qmlproperty int YearModel::year
    The year whose months are listed; the current year when the model is
    created. The Gregorian calendar has no year 0: that year has no rows.
*/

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
