// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "soundspickermodel.h"

#include <QtQmlIntegration/qqmlintegration.h>

// The QML name of the native model that the plugin registers in
// registerTypes. Only the build reads it, to describe the type in the
// module's type information for qmllint, the QML compiler and code models;
// nothing registers a type from here.

struct SoundsPickerModelTypeInfo {
    Q_GADGET
    QML_FOREIGN(SoundsPickerModel)
    QML_NAMED_ELEMENT(SoundsModel)
    QML_ADDED_IN_VERSION(0, 1)
};
