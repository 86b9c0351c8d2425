// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(PLICORAABOUTDATA_BUILDING)
#define PLICORAABOUTDATA_EXPORT Q_DECL_EXPORT
#else
// Sources compiled without PLICORAABOUTDATA_BUILDING see AboutData as imported from the shared
// library.
#define PLICORAABOUTDATA_EXPORT Q_DECL_IMPORT
#endif
