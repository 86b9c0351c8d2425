// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace PlicoraAddonsCalendar
{
// The first moment of a calendar date in the system's time zone: local
// midnight, or the moment the clock resumes where a change skips midnight.
// The zone's own rules answer in a few microseconds at most, where Qt's local
// time asks the C library anew for every conversion and takes tens of them;
// a page asks 42 times. The zone is looked up on every call, so that a new
// system zone (a phone that has travelled) applies at once.
inline QDateTime startOfLocalDay(const QDate &date)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? date.startOfDay(zone) : date.startOfDay();
}
}
