// SPDX-License-Identifier: LGPL-2.1-or-later
#include "colorutils.h"

#include "colormath.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcPlicoraColorUtils, "org.vexal.plicora.colorutils")

/*!
    \qmltype ColorUtils
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraColorUtils
    \brief Colour arithmetic for components that derive colours from the theme.

    A singleton of colour functions: tintWithAlpha() paints one colour over
    another, linearInterpolation() mixes two colours, brightnessForColor()
    tells whether a colour is dark or light. withAlpha(), darker(),
    lighter(), rgba() and hsla() give the same colours as \c Qt.alpha(),
    \c Qt.darker(), \c Qt.lighter(), \c Qt.rgba() and \c Qt.hsla(), but
    typed as \c color, so that bindings that use them compile ahead of time
    where the untyped ones do not.

    \qml
    import org.vexal.plicora as Plicora

    Rectangle {
        color: Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor,
                                                Plicora.Theme.highlightColor, 0.2)
    }
    \endqml

    Channels are taken on the 0 to 1 scale and the results rounded to the
    nearest of 0 to 255 per channel. An invalid colour argument is reported
    as a warning and counts as transparent; a factor that is not a number is
    reported and counts as 0.

    Accessibility: arithmetic only; components that pick text colours with
    brightnessForColor() keep text legible on any background.
*/

/*!
    \qmlmethod color ColorUtils::tintWithAlpha(color target, color tint, real alpha)
    Returns \a tint, its own alpha multiplied by \a alpha (clamped to 0 to
    1), painted over \a target ("source over"). With a = tint.a × alpha,
    the result's alpha is A = a + target.a × (1 - a) and each colour
    channel is (tint.c × a + target.c × target.a × (1 - a)) / A;
    the result is fully transparent when A is 0. Over an opaque target this
    is target + (tint - target) × a.
*/

/*!
    \qmlmethod color ColorUtils::linearInterpolation(color one, color two, real balance)
    Returns the colour \a balance (clamped to 0 to 1) of the way from \a one
    to \a two, every channel and the alpha alike:
    one.c + (two.c - one.c) × balance. A fully transparent end takes the
    other end's colour first, so that fading from \c "transparent" does not
    pass through black.
*/

/*!
    \qmlmethod enumeration ColorUtils::brightnessForColor(color color)
    Returns \c ColorUtils.Dark when the luma of \a color,
    0.299 R + 0.587 G + 0.114 B on the 0 to 255 scale, is below 127.5, else
    \c ColorUtils.Light. The alpha is ignored.

    \value ColorUtils.Dark  A dark colour: light text reads well on it.
    \value ColorUtils.Light A light colour: dark text reads well on it.
*/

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

QColor PlicoraColorUtils::withAlpha(const QColor &color, double alpha) const
{
    // The same call as Qt.alpha(): the value arrives as a float, clamped
    // (with a warning) by QColor itself.
    QColor result = color;
    result.setAlphaF(float(alpha));
    return result;
}

QColor PlicoraColorUtils::darker(const QColor &color, double factor) const
{
    // Qt.darker() rounds the factor to a whole percentage the same way.
    return color.darker(int(qRound(factor * 100.0)));
}

QColor PlicoraColorUtils::lighter(const QColor &color, double factor) const
{
    return color.lighter(int(qRound(factor * 100.0)));
}

QColor PlicoraColorUtils::rgba(double red, double green, double blue, double alpha) const
{
    return QColor::fromRgbF(float(qBound(0.0, red, 1.0)), float(qBound(0.0, green, 1.0)), float(qBound(0.0, blue, 1.0)),
                            float(qBound(0.0, alpha, 1.0)));
}

QColor PlicoraColorUtils::hsla(double hue, double saturation, double lightness, double alpha) const
{
    // A hue of exactly -1 (the hslHue of a grey) stays: it means no hue.
    const float h = hue == -1.0 ? -1.0f : float(qBound(0.0, hue, 1.0));
    return QColor::fromHslF(h, float(qBound(0.0, saturation, 1.0)),
                            float(qBound(0.0, lightness, 1.0)), float(qBound(0.0, alpha, 1.0)));
}
