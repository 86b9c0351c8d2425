// SPDX-License-Identifier: LGPL-2.1-or-later
#include "colormath.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace
{
int toByte(double channel)
{
    // Halves round away from zero, so 0.5 gives 127.5 and then 128. The clamp catches sums that
    // floating point pushes just outside the range.
    return std::clamp(static_cast<int>(std::lround(channel * 255.0)), 0, 255);
}

double clampUnit(double value)
{
    // std::clamp hands a NaN back unchanged, because both of its comparisons are false, so it has
    // to be caught first.
    if (std::isnan(value)) {
        return 0.0;
    }
    return std::clamp(value, 0.0, 1.0);
}
}

QColor PlicoraColorMath::tintWithAlpha(const QColor &target, const QColor &tint, double alpha)
{
    const QColor base = target.toRgb();
    const QColor over = tint.toRgb();
    const double tintAlpha = over.alphaF() * clampUnit(alpha);
    const double baseAlpha = base.alphaF();
    const double outAlpha = tintAlpha + baseAlpha * (1.0 - tintAlpha);
    // Both colours contribute nothing here; returning early keeps channel() from dividing by zero.
    if (outAlpha <= 0.0) {
        return QColor(0, 0, 0, 0);
    }
    // QColor channels are not premultiplied, so the weighted sum is divided by the result's alpha.
    // Opaque red at 0.5 over opaque white: outAlpha is 1, green is 0.5, stored as 128.
    const auto channel = [&](double t, double b) {
        return (t * tintAlpha + b * baseAlpha * (1.0 - tintAlpha)) / outAlpha;
    };
    return QColor(toByte(channel(over.redF(), base.redF())),
                  toByte(channel(over.greenF(), base.greenF())),
                  toByte(channel(over.blueF(), base.blueF())),
                  toByte(outAlpha));
}

QColor PlicoraColorMath::linearInterpolation(const QColor &one, const QColor &two, double balance)
{
    QColor from = one.toRgb();
    QColor to = two.toRgb();
    // A fully transparent end has no colour of its own: fading from
    // "transparent" to white must not pass through grey.
    if (from.alpha() == 0) {
        from = QColor(to.red(), to.green(), to.blue(), 0);
    }
    // With both ends transparent, from already holds the colour of to, so this changes no colour.
    if (to.alpha() == 0) {
        to = QColor(from.red(), from.green(), from.blue(), 0);
    }
    const double t = clampUnit(balance);
    const auto mix = [t](double a, double b) {
        return a + (b - a) * t;
    };
    return QColor(toByte(mix(from.redF(), to.redF())),
                  toByte(mix(from.greenF(), to.greenF())),
                  toByte(mix(from.blueF(), to.blueF())),
                  toByte(mix(from.alphaF(), to.alphaF())));
}

double PlicoraColorMath::luma(const QColor &color)
{
    const QColor c = color.toRgb();
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

bool PlicoraColorMath::isDark(const QColor &color)
{
    // The threshold lies between two greys: 127 is dark, 128 is not.
    return luma(color) < 127.5;
}
