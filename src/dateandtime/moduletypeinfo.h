// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "androidintegration.h"
#include "infinitecalendarviewmodel.h"
#include "localdates.h"
#include "monthmodel.h"
#include "yearmodel.h"

#include <QtQmlIntegration/qqmlintegration.h>

// The QML names of the native types and the singleton that the plugin registers in
// registerTypes. Only the build reads them, to describe the types in the
// module's type information for qmllint, the QML compiler and code models;
// nothing registers a type from here.

struct YearModelTypeInfo {
    Q_GADGET
    QML_FOREIGN(YearModel)
    QML_NAMED_ELEMENT(YearModel)
};

struct MonthModelTypeInfo {
    Q_GADGET
    QML_FOREIGN(MonthModel)
    QML_NAMED_ELEMENT(MonthModel)
};

struct InfiniteCalendarViewModelTypeInfo {
    Q_GADGET
    QML_FOREIGN(InfiniteCalendarViewModel)
    QML_NAMED_ELEMENT(InfiniteCalendarViewModel)
};

struct AndroidIntegrationTypeInfo {
    Q_GADGET
    QML_FOREIGN(PlicoraAddonsDateAndTime::AndroidIntegration)
    QML_NAMED_ELEMENT(AndroidIntegration)
    QML_SINGLETON
};

struct LocalDatesTypeInfo {
    Q_GADGET
    QML_FOREIGN(LocalDates)
    QML_NAMED_ELEMENT(LocalDates)
    QML_SINGLETON
};
