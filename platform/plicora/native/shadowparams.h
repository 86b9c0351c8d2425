// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

// What a shadowed rectangle draws, resolved from the item's properties: the
// radii clamped to the shape, the shadow dropped when it could not show.
struct ShadowParams {
    QSizeF size;
    // Bottom-right, top-right, bottom-left, top-left: the order in which the
    // distance function picks them by quadrant.
    float radii[4] = {0, 0, 0, 0};
    QColor color;
    QColor borderColor;
    qreal borderWidth = 0;
    QColor shadowColor = QColor(0, 0, 0, 0);
    qreal shadowSize = 0;
    QPointF shadowOffset;

    bool hasShadow() const
    {
        return shadowColor.alpha() > 0 && (shadowSize > 0 || !shadowOffset.isNull());
    }

    // How far beyond the item the drawing reaches, plus a pixel for the
    // antialiased edge.
    qreal extent() const
    {
        if (!hasShadow()) {
            return 1;
        }
        return std::ceil(shadowSize + std::max(std::abs(shadowOffset.x()), std::abs(shadowOffset.y()))) + 1;
    }

    QRectF drawnRect() const
    {
        const qreal e = extent();
        return QRectF(-e, -e, size.width() + 2 * e, size.height() + 2 * e);
    }

    bool operator==(const ShadowParams &other) const = default;
};
