// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(PLICORAGUIADDONS_BUILDING)
// Marks symbols exported when building the library, imported when using it.
#define PLICORAGUIADDONS_EXPORT Q_DECL_EXPORT
#else
#define PLICORAGUIADDONS_EXPORT Q_DECL_IMPORT
#endif
