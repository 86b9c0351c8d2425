// SPDX-License-Identifier: LGPL-2.1-or-later
#include "testcolors.h"

#include <algorithm>
#include <cmath>

// Gives tests fixed colours to draw with and numbers to judge the result by. The two palettes are
// built afresh on each call, and no function here keeps state. contrast() rests on luminance(),
// while changedShare() compares raw pixels and knows nothing of colour perception.
QPalette PlicoraTest::darkPalette()
{
    // setColor() without a group sets the active, inactive and disabled colours alike. Roles not
    // named here keep what a default QPalette holds.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x22, 0x26));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe8, 0xeb));
    p.setColor(QPalette::Base, QColor(0x14, 0x16, 0x19));
    p.setColor(QPalette::AlternateBase, QColor(0x20, 0x22, 0x26));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe8, 0xeb));
    p.setColor(QPalette::Button, QColor(0x2b, 0x2e, 0x33));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe8, 0xeb));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x2b, 0x2e, 0x33));
    p.setColor(QPalette::ToolTipText, QColor(0xe6, 0xe8, 0xeb));
    p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    p.setColor(QPalette::Mid, QColor(0x26, 0x28, 0x2d));
    p.setColor(QPalette::Dark, QColor(0x10, 0x11, 0x13));
    return p;
}

QPalette PlicoraTest::lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xef, 0xf0, 0xf1));
    p.setColor(QPalette::WindowText, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Button, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::ButtonText, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

double PlicoraTest::luminance(const QColor &color)
{
    // Undoes the sRGB encoding, since the weights below apply to linear light. They add up to 1,
    // so white gives 1.
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double PlicoraTest::contrast(const QColor &one, const QColor &two)
{
    const double a = luminance(one);
    const double b = luminance(two);
    // Taking the larger value first makes the order of the arguments irrelevant. Black and white
    // give 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double PlicoraTest::changedShare(const QImage &one, const QImage &two, const QRect &rect)
{
    // Also keeps the division at the end from dividing by zero.
    if (rect.isEmpty()) {
        return 0;
    }
    int changed = 0;
    // QRect's bottom and right are the last pixels inside it, hence "<=". The rectangle must lie
    // within both pictures. Two changed pixels in a 10 by 10 rectangle give 0.02.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (one.pixel(x, y) != two.pixel(x, y)) {
                ++changed;
            }
        }
    }
    return double(changed) / (rect.width() * rect.height());
}
