// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(PLICORACONFIG_BUILDING)
// Exports the library's symbols while it is built; users import them.
#define PLICORACONFIG_EXPORT Q_DECL_EXPORT
#else
#define PLICORACONFIG_EXPORT Q_DECL_IMPORT
#endif
