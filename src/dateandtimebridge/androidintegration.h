// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>

#if defined(PLICORADATEANDTIME_BUILDING)
#define PLICORADATEANDTIME_EXPORT Q_DECL_EXPORT
#else
#define PLICORADATEANDTIME_EXPORT Q_DECL_IMPORT
#endif

namespace PlicoraAddonsDateAndTime
{
/*
 * The bridge to the platform's native date and time pickers: one object for
 * the whole process, shared by every QML engine.
 */
class PLICORADATEANDTIME_EXPORT AndroidIntegration : public QObject
{
    Q_OBJECT

public:
    static AndroidIntegration &instance();

private:
    AndroidIntegration();
};
}
