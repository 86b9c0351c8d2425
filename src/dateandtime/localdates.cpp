// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localdates.h"

#include <QLocale>

/*!
    \qmltype LocalDates
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \nativetype LocalDates
    \internal
    \brief The calendar fields of moments in local time.

    A singleton for the pickers' own QML: the year, month (0 to 11), day,
    hours, minutes, seconds, milliseconds and time-zone offset (minutes west
    of UTC, with their fractions) of a date as a script's date methods give them, as functions with
    types that code compiled ahead of time calls directly. An invalid date
    gives 0 for every field, what a script's NaN becomes in an int. The
    texts use the default locale, as Qt.locale() does.
*/

namespace
{
// The moment in local time; an invalid one stays invalid.
QDateTime local(const QDateTime &moment)
{
    return moment.isValid() ? moment.toLocalTime() : QDateTime();
}

// A script counts years as astronomers do, 0 for 1 BC; the Gregorian
// calendar of QDate has no year 0 and counts 1 BC as -1.
int scriptYear(const QDate &date)
{
    return date.year() < 0 ? date.year() + 1 : date.year();
}
}

LocalDates::LocalDates(QObject *parent)
    : QObject(parent)
{
}

int LocalDates::fullYear(const QDateTime &moment) const
{
    return moment.isValid() ? scriptYear(local(moment).date()) : 0;
}

int LocalDates::month(const QDateTime &moment) const
{
    return moment.isValid() ? local(moment).date().month() - 1 : 0;
}

int LocalDates::day(const QDateTime &moment) const
{
    return moment.isValid() ? local(moment).date().day() : 0;
}

int LocalDates::hours(const QDateTime &moment) const
{
    return moment.isValid() ? local(moment).time().hour() : 0;
}

int LocalDates::minutes(const QDateTime &moment) const
{
    return moment.isValid() ? local(moment).time().minute() : 0;
}

int LocalDates::seconds(const QDateTime &moment) const
{
    return moment.isValid() ? local(moment).time().second() : 0;
}

int LocalDates::milliseconds(const QDateTime &moment) const
{
    return moment.isValid() ? local(moment).time().msec() : 0;
}

double LocalDates::timezoneOffset(const QDateTime &moment) const
{
    // West of UTC is positive, as getTimezoneOffset() counts, and in
    // fractions of a minute where a zone's old local mean time had seconds.
    return moment.isValid() ? -local(moment).offsetFromUtc() / 60.0 : 0;
}

int LocalDates::dayKey(const QDateTime &moment) const
{
    if (!moment.isValid()) {
        return 0;
    }
    const QDate date = local(moment).date();
    return scriptYear(date) * 10000 + date.month() * 100 + date.day();
}

QString LocalDates::format(const QDateTime &moment, const QString &format) const
{
    return moment.isValid() ? QLocale().toString(local(moment).date(), format) : QString();
}

QString LocalDates::shortDate(const QDateTime &moment) const
{
    return moment.isValid() ? QLocale().toString(local(moment).date(), QLocale::ShortFormat) : QString();
}

QString LocalDates::standaloneMonthName(int month) const
{
    return QLocale().standaloneMonthName(month + 1, QLocale::LongFormat);
}
