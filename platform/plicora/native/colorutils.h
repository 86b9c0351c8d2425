// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

// The singleton ColorUtils: colour arithmetic (documented in colorutils.cpp).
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
    // An invalid colour becomes transparent black, whose luma of 0 makes the answer Dark.
    Q_INVOKABLE PlicoraColorUtils::Brightness brightnessForColor(const QColor &color) const;
    Q_INVOKABLE QColor withAlpha(const QColor &color, double alpha) const;
    // The factor becomes a whole percentage for QColor: the default 2.0 passes 200, which halves
    // the HSV value, and 1.234 passes 123.
    Q_INVOKABLE QColor darker(const QColor &color, double factor = 2.0) const;
    Q_INVOKABLE QColor lighter(const QColor &color, double factor = 1.5) const;
    // Each argument is clamped first, so a red of 1.2 gives 1.0 rather than an extended RGB
    // colour.
    Q_INVOKABLE QColor rgba(double red, double green, double blue, double alpha = 1.0) const;
    // Only a hue of exactly -1 escapes the clamp; -0.5 becomes 0, which is red.
    Q_INVOKABLE QColor hsla(double hue, double saturation, double lightness, double alpha) const;
};
