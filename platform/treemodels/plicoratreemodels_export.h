// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(PLICORATREEMODELS_BUILDING)
#define PLICORATREEMODELS_EXPORT Q_DECL_EXPORT
#else
// Code that uses the library imports the symbols its build exports.
#define PLICORATREEMODELS_EXPORT Q_DECL_IMPORT
#endif
