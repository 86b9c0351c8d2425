// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "messagedialoghelper.h"
#include "nameutils.h"

#include <QtQmlIntegration/qqmlintegration.h>

// The QML names of the native singletons that the plugin registers in
// registerTypes. Only the build reads them, to describe the types in the
// module's type information for qmllint, the QML compiler and code models;
// nothing registers a type from here.

struct NameUtilsTypeInfo {
    Q_GADGET
    QML_FOREIGN(NameUtils)
    QML_NAMED_ELEMENT(NameUtils)
    QML_SINGLETON
};

struct MessageDialogHelperTypeInfo {
    Q_GADGET
    QML_FOREIGN(MessageDialogHelper)
    QML_NAMED_ELEMENT(MessageDialogHelper)
    QML_SINGLETON
};
