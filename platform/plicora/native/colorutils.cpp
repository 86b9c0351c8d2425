// SPDX-License-Identifier: LGPL-2.1-or-later
#include "colorutils.h"

#include "colormath.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcPlicoraColorUtils, "org.vexal.plicora.colorutils")

namespace
{
QColor checked(const char *function, const QColor &color)
{
    if (!color.isValid()) {
        qCWarning(lcPlicoraColorUtils, "ColorUtils.%s: invalid colour, taken as transparent", function);
        return QColor(0, 0, 0, 0);
    }
    return color;
}

double checkedFactor(const char *function, double value)
{
    if (std::isnan(value)) {
        qCWarning(lcPlicoraColorUtils, "ColorUtils.%s: the factor is not a number, taken as 0", function);
        return 0.0;
    }
    return value;
}
}

PlicoraColorUtils::PlicoraColorUtils(QObject *parent)
    : QObject(parent)
{
}

QColor PlicoraColorUtils::tintWithAlpha(const QColor &target, const QColor &tint, double alpha) const
{
    return PlicoraColorMath::tintWithAlpha(checked("tintWithAlpha", target), checked("tintWithAlpha", tint), checkedFactor("tintWithAlpha", alpha));
}

QColor PlicoraColorUtils::linearInterpolation(const QColor &one, const QColor &two, double balance) const
{
    return PlicoraColorMath::linearInterpolation(checked("linearInterpolation", one),
                                                 checked("linearInterpolation", two),
                                                 checkedFactor("linearInterpolation", balance));
}

PlicoraColorUtils::Brightness PlicoraColorUtils::brightnessForColor(const QColor &color) const
{
    return PlicoraColorMath::isDark(checked("brightnessForColor", color)) ? Dark : Light;
}
