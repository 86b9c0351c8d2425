// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// The calendar fields of moments in local time, as a script's date reads
// them, for the pickers' QML (documented in localdates.cpp).
class LocalDates : public QObject
{
    Q_OBJECT

public:
    explicit LocalDates(QObject *parent = nullptr);

    Q_INVOKABLE int fullYear(const QDateTime &moment) const;
    Q_INVOKABLE int month(const QDateTime &moment) const;
    Q_INVOKABLE int day(const QDateTime &moment) const;
    Q_INVOKABLE int hours(const QDateTime &moment) const;
    Q_INVOKABLE int minutes(const QDateTime &moment) const;
    Q_INVOKABLE int seconds(const QDateTime &moment) const;
    Q_INVOKABLE int milliseconds(const QDateTime &moment) const;
    Q_INVOKABLE double timezoneOffset(const QDateTime &moment) const;
    Q_INVOKABLE int dayKey(const QDateTime &moment) const;
    Q_INVOKABLE QString format(const QDateTime &moment, const QString &format) const;
    Q_INVOKABLE QString shortDate(const QDateTime &moment) const;
    Q_INVOKABLE QString standaloneMonthName(int month) const;
};
