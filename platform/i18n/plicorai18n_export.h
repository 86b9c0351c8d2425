// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(PLICORAI18N_BUILDING)
// The library's own build exports the marked symbols; its users import them.
#define PLICORAI18N_EXPORT Q_DECL_EXPORT
#else
#define PLICORAI18N_EXPORT Q_DECL_IMPORT
#endif
