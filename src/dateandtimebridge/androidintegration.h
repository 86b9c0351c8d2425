// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QDateTime>
#include <QObject>

#if defined(PLICORADATEANDTIME_BUILDING)
#define PLICORADATEANDTIME_EXPORT Q_DECL_EXPORT
#else
#define PLICORADATEANDTIME_EXPORT Q_DECL_IMPORT
#endif

namespace PlicoraAddonsDateAndTime
{
// Turns a show call into a later signal: the show methods return nothing, and the matching
// finished signal carries the outcome, so connect to it before calling.
class PLICORADATEANDTIME_EXPORT AndroidIntegration : public QObject
{
    Q_OBJECT

public:
    static AndroidIntegration &instance();

    Q_INVOKABLE void showDatePicker(qint64 initialDate);
    Q_INVOKABLE void showTimePicker(qint64 initialTime);

Q_SIGNALS:
    void datePickerFinished(bool accepted, const QDateTime &date);
    void timePickerFinished(bool accepted, const QDateTime &time);

private:
    // Private, so that instance() alone can create the object.
    AndroidIntegration();
};
}
