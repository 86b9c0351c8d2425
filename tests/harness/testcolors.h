// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>

namespace PlicoraTest
{
// A dark application palette like a desktop's, whose frame roles (Mid,
// Dark) are as dark as the window, as careless dark palettes leave them.
QPalette darkPalette();
// A light application palette like a desktop's.
QPalette lightPalette();
// The relative luminance of a colour, 0 for black to 1 for white.
double luminance(const QColor &color);
// The contrast ratio of two colours, 1 to 21.
double contrast(const QColor &one, const QColor &two);
// The share of the pixels of a rectangle that differ between two pictures of
// one size, 0 to 1.
double changedShare(const QImage &one, const QImage &two, const QRect &rect);
}
