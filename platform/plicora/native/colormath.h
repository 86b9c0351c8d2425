// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>

// The colour arithmetic shared by ColorUtils and the theme. Each function is
// documented, with its formula, on PlicoraColorUtils.
namespace PlicoraColorMath
{
QColor tintWithAlpha(const QColor &target, const QColor &tint, double alpha);
QColor linearInterpolation(const QColor &one, const QColor &two, double balance);
// 0.299 R + 0.587 G + 0.114 B on the 0..255 scale.
double luma(const QColor &color);
bool isDark(const QColor &color);
}
