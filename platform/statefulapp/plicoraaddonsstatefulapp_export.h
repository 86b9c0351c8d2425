// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(PLICORAADDONSSTATEFULAPP_BUILDING)
// Exports the marked symbols while the library is built; users import them.
#define PLICORAADDONSSTATEFULAPP_EXPORT Q_DECL_EXPORT
#else
#define PLICORAADDONSSTATEFULAPP_EXPORT Q_DECL_IMPORT
#endif
