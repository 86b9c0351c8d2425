// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shadowedrectangle.h"

#include "shadowedmaterial.h"
#include "softwareshadow.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <private/qquickitem_p.h>

#include <algorithm>
#include <cmath>
#include <iterator>

/*!
    \qmltype ShadowedRectangle
    \inqmlmodule org.vexal.plicora
    \nativetype ShadowedRectangle
    \inherits Item
    \brief A rectangle with rounded corners, a border and a soft drop shadow,
    drawn in one pass.

    ShadowedRectangle is the background of cards, dialogs and buttons: a
    rectangle of \l color with rounded corners (\l radius, or one radius per
    corner in \l corners), an optional \l border and an optional soft
    \l shadow, antialiased at any device-pixel ratio.

    \qml
    import org.vexal.plicora as Plicora

    Plicora.ShadowedRectangle {
        width: 200
        height: 120
        color: Plicora.Theme.backgroundColor
        radius: Plicora.Units.smallSpacing
        border.width: 1
        border.color: Qt.alpha(Plicora.Theme.textColor, Plicora.Theme.frameContrast)
        shadow.size: Plicora.Units.largeSpacing
        shadow.yOffset: 2
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
    }
    \endqml

    Radii are limited to half the shorter side, so a radius of half the side
    (or \c Infinity) gives a circle or a pill. The border is drawn inside the
    rectangle's bounds. The shadow is drawn outside the item's bounds, so it
    never changes the layout.

    It renders through a shader material, or with the software renderer
    through the same formulas on the CPU; \l softwareRendering tells which.
    \l ShadowedTexture draws the same shape filled with a texture.

    Accessibility: decoration only, never announced.
*/

/*!
    \qmlproperty color ShadowedRectangle::color
    The colour that fills the shape; white by default. An invalid colour
    fills nothing.
*/

/*!
    \qmlproperty real ShadowedRectangle::radius
    The radius of every corner whose own radius in \l corners is not set;
    0 by default. Limited to half the shorter side; negative values count as
    0.
*/

/*!
    \qmlpropertygroup ShadowedRectangle::corners
    \qmlproperty real ShadowedRectangle::corners.topLeftRadius
    \qmlproperty real ShadowedRectangle::corners.topRightRadius
    \qmlproperty real ShadowedRectangle::corners.bottomLeftRadius
    \qmlproperty real ShadowedRectangle::corners.bottomRightRadius

    One radius per corner, limited like \l radius. A negative value, -1 by
    default, takes \l radius.
*/

/*!
    \qmlpropertygroup ShadowedRectangle::border
    \qmlproperty real ShadowedRectangle::border.width
    \qmlproperty color ShadowedRectangle::border.color

    The border along the edge of the shape, inside the rectangle's bounds.
    \c width is 0, no border, by default, and at most half the shorter side;
    \c color is black by default.
*/

/*!
    \qmlpropertygroup ShadowedRectangle::shadow
    \qmlproperty real ShadowedRectangle::shadow.size
    \qmlproperty real ShadowedRectangle::shadow.xOffset
    \qmlproperty real ShadowedRectangle::shadow.yOffset
    \qmlproperty color ShadowedRectangle::shadow.color

    The drop shadow: the shape moved by \c xOffset and \c yOffset, blurred by
    \c size. The shadow reaches \c size beyond the moved shape and is half as
    strong on its edge; a \c size of 0 gives a hard edge. Nothing is drawn
    while the size and both offsets are 0 (the default) or \c color
    (opaque black by default) is transparent.
*/

/*!
    \qmlproperty bool ShadowedRectangle::softwareRendering
    \readonly
    Whether the window draws with Qt Quick's software renderer, on which the
    rectangle is computed on the CPU rather than by a shader.
*/

namespace
{
// Sets a group's member and repaints its rectangle when it changes; no
// connection per rectangle is needed for that.
template<typename Owner, typename Value>
void assign(Owner *owner, QQuickItem *item, Value &member, const Value &value, void (Owner::*changed)())
{
    if (member != value) {
        member = value;
        item->update();
        Q_EMIT(owner->*changed)();
    }
}

// NaN and negative lengths count as 0.
qreal length(qreal value)
{
    return std::isnan(value) || value < 0 ? 0 : value;
}

qreal finiteOrZero(qreal value)
{
    return std::isfinite(value) ? value : 0;
}
}

ShadowedBorderGroup::ShadowedBorderGroup(QQuickItem *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void ShadowedBorderGroup::setWidth(qreal width)
{
    assign(this, m_owner, m_width, width, &ShadowedBorderGroup::widthChanged);
}

void ShadowedBorderGroup::setColor(const QColor &color)
{
    assign(this, m_owner, m_color, color, &ShadowedBorderGroup::colorChanged);
}

ShadowedShadowGroup::ShadowedShadowGroup(QQuickItem *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void ShadowedShadowGroup::setSize(qreal size)
{
    assign(this, m_owner, m_size, size, &ShadowedShadowGroup::sizeChanged);
}

void ShadowedShadowGroup::setXOffset(qreal offset)
{
    assign(this, m_owner, m_xOffset, offset, &ShadowedShadowGroup::xOffsetChanged);
}

void ShadowedShadowGroup::setYOffset(qreal offset)
{
    assign(this, m_owner, m_yOffset, offset, &ShadowedShadowGroup::yOffsetChanged);
}

void ShadowedShadowGroup::setColor(const QColor &color)
{
    assign(this, m_owner, m_color, color, &ShadowedShadowGroup::colorChanged);
}

ShadowedCornersGroup::ShadowedCornersGroup(QQuickItem *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void ShadowedCornersGroup::setTopLeft(qreal radius)
{
    assign(this, m_owner, m_topLeft, radius, &ShadowedCornersGroup::topLeftRadiusChanged);
}

void ShadowedCornersGroup::setTopRight(qreal radius)
{
    assign(this, m_owner, m_topRight, radius, &ShadowedCornersGroup::topRightRadiusChanged);
}

void ShadowedCornersGroup::setBottomLeft(qreal radius)
{
    assign(this, m_owner, m_bottomLeft, radius, &ShadowedCornersGroup::bottomLeftRadiusChanged);
}

void ShadowedCornersGroup::setBottomRight(qreal radius)
{
    assign(this, m_owner, m_bottomRight, radius, &ShadowedCornersGroup::bottomRightRadiusChanged);
}

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

ShadowedCornersGroup *ShadowedRectangle::corners()
{
    if (!m_corners) {
        m_corners = new ShadowedCornersGroup(this);
    }
    return m_corners;
}

ShadowedBorderGroup *ShadowedRectangle::border()
{
    if (!m_border) {
        m_border = new ShadowedBorderGroup(this);
    }
    return m_border;
}

ShadowedShadowGroup *ShadowedRectangle::shadow()
{
    if (!m_shadow) {
        m_shadow = new ShadowedShadowGroup(this);
    }
    return m_shadow;
}

ShadowedRectangle::~ShadowedRectangle() = default;

void ShadowedRectangle::setColor(const QColor &color)
{
    if (m_color != color) {
        m_color = color;
        update();
        Q_EMIT colorChanged();
    }
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (m_radius != radius) {
        m_radius = radius;
        update();
        Q_EMIT radiusChanged();
    }
}

ShadowParams ShadowedRectangle::params() const
{
    ShadowParams p;
    p.size = QSizeF(std::max(0.0, width()), std::max(0.0, height()));
    const qreal limit = std::min(p.size.width(), p.size.height()) / 2;
    const auto radius = [&](qreal corner) {
        const qreal r = corner >= 0 ? corner : m_radius;
        // Infinity asks for the roundest shape: half the shorter side.
        return float(std::min(limit, std::isnan(r) || r < 0 ? 0.0 : r));
    };
    // A group never made holds its defaults: every corner takes `radius`,
    // no border, no shadow.
    if (m_corners) {
        p.radii[0] = radius(m_corners->bottomRight());
        p.radii[1] = radius(m_corners->topRight());
        p.radii[2] = radius(m_corners->bottomLeft());
        p.radii[3] = radius(m_corners->topLeft());
    } else {
        std::fill(std::begin(p.radii), std::end(p.radii), radius(-1));
    }
    p.color = m_color.isValid() ? m_color : QColor(Qt::transparent);
    if (m_border) {
        p.borderWidth = std::min(limit, length(m_border->width()));
        p.borderColor = m_border->color().isValid() ? m_border->color() : QColor(Qt::transparent);
    } else {
        p.borderColor = QColor(Qt::black);
    }
    if (m_shadow) {
        p.shadowColor = m_shadow->color().isValid() ? m_shadow->color() : QColor(Qt::transparent);
        p.shadowSize = std::isfinite(m_shadow->size()) ? length(m_shadow->size()) : 0;
        p.shadowOffset = QPointF(finiteOrZero(m_shadow->xOffset()), finiteOrZero(m_shadow->yOffset()));
    } else {
        p.shadowColor = QColor(0, 0, 0, 255);
    }
    return p;
}

void ShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        updateRendering();
    }
    if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
    QQuickItem::itemChange(change, data);
}

void ShadowedRectangle::updateRendering()
{
    QQuickWindow *w = window();
    const bool software = w && w->rendererInterface() && w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (software != m_softwareRendering) {
        m_softwareRendering = software;
        Q_EMIT softwareRenderingChanged();
    }
}

QSGTextureProvider *ShadowedRectangle::sourceTexture(bool *wanted)
{
    *wanted = false;
    return nullptr;
}

std::optional<SoftwareLayerSource> ShadowedRectangle::softwareLayerSource(qreal)
{
    return std::nullopt;
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const ShadowParams p = params();
    if (p.size.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    bool wantsTexture = false;
    QSGTextureProvider *provider = sourceTexture(&wantsTexture);
    QQuickWindow *w = window();
    const qreal dpr = w->effectiveDevicePixelRatio();

    if (w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *node = dynamic_cast<SoftwareShadowNode *>(oldNode);
        if (!node) {
            delete oldNode;
            node = new SoftwareShadowNode(w, QQuickItemPrivate::get(this)->sceneGraphRenderContext());
        }
        const std::optional<SoftwareLayerSource> layer = provider ? softwareLayerSource(dpr) : std::nullopt;
        node->update(p, dpr, provider, layer ? &*layer : nullptr, this);
        return node;
    }

    // The textured shader needs a texture to sample: until the source has
    // one, the plain shape is drawn.
    const bool textured = provider && provider->texture();
    auto *node = dynamic_cast<ShadowedNode *>(oldNode);
    if (!node || node->textured() != textured) {
        delete oldNode;
        node = new ShadowedNode(textured);
    }
    node->update(p, dpr, textured ? provider : nullptr);
    return node;
}
