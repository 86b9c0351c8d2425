// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <chrono>

namespace PlicoraAddonsCalendar
{
// The years each of whose month pages a QML date can show: JavaScript dates
// end 100,000,000 days either side of 1970 (in April 271822 BC and September
// AD 275760), and a page reaches a few days into the months around it.
constexpr int firstRepresentableYear = -271820;
constexpr int lastRepresentableYear = 275759;

inline bool isRepresentableYear(int year)
{
    return year != 0 && year >= firstRepresentableYear && year <= lastRepresentableYear;
}

// The system's time zone, looked up again at most once a second: a lookup
// costs microseconds and a page asks for 42 dates, yet a new system zone (a
// phone that has travelled) applies within the second.
inline QTimeZone systemTimeZone()
{
    using Clock = std::chrono::steady_clock;
    thread_local QTimeZone zone;
    thread_local Clock::time_point lookedUp;
    thread_local bool known = false;
    const Clock::time_point now = Clock::now();
    if (!known || now - lookedUp >= std::chrono::seconds(1)) {
        zone = QTimeZone::systemTimeZone();
        lookedUp = now;
        known = true;
    }
    return zone;
}

// The first moment of a calendar date in the system's time zone: local
// midnight, or the moment the clock resumes where a change skips midnight.
// The zone's own rules answer in a few microseconds at most, where Qt's local
// time asks the C library anew for every conversion and takes tens of them.
inline QDateTime startOfLocalDay(const QDate &date)
{
    const QTimeZone zone = systemTimeZone();
    return zone.isValid() ? date.startOfDay(zone) : date.startOfDay();
}

// Today's date in the system's time zone, without asking the C library.
inline QDate today()
{
    const QTimeZone zone = systemTimeZone();
    return zone.isValid() ? QDateTime::currentDateTime(zone).date() : QDate::currentDate();
}
}
