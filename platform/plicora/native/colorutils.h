// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

/*!
 * ColorUtils (singleton): colour arithmetic for components that derive
 * colours from the theme. Channels are taken on the 0..1 scale and the
 * results rounded to the nearest of 0..255 per channel.
 *
 * - `tintWithAlpha(target, tint, alpha)`: paints `tint`, its own alpha
 *   multiplied by `alpha` (clamped to 0..1), over `target` ("source over"):
 *   with a = tint.a × alpha, the result's alpha is
 *   A = a + target.a × (1 − a) and each colour channel is
 *   (tint.c × a + target.c × target.a × (1 − a)) / A; fully transparent when
 *   A is 0. Over an opaque target this is target + (tint − target) × a.
 * - `linearInterpolation(one, two, balance)`: the colour `balance` (clamped
 *   to 0..1) of the way from `one` to `two`, every channel and the alpha
 *   alike: one.c + (two.c − one.c) × balance. A fully transparent end takes
 *   the other end's colour first, so that fading from "transparent" does not
 *   pass through black.
 * - `brightnessForColor(color)`: `ColorUtils.Dark` when the luma
 *   0.299 R + 0.587 G + 0.114 B (0..255) is below 127.5, else
 *   `ColorUtils.Light`; alpha is ignored.
 *
 * An invalid colour argument is reported as a warning and counts as
 * transparent.
 *
 * Accessibility: arithmetic only; components that pick text colours with
 * `brightnessForColor` keep text legible on any background.
 */
class PlicoraColorUtils : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorUtils)
    QML_SINGLETON

public:
    enum Brightness {
        Dark,
        Light,
    };
    Q_ENUM(Brightness)

    explicit PlicoraColorUtils(QObject *parent = nullptr);

    Q_INVOKABLE QColor tintWithAlpha(const QColor &target, const QColor &tint, double alpha) const;
    Q_INVOKABLE QColor linearInterpolation(const QColor &one, const QColor &two, double balance) const;
    Q_INVOKABLE PlicoraColorUtils::Brightness brightnessForColor(const QColor &color) const;
};
