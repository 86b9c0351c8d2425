// SPDX-License-Identifier: LGPL-2.1-or-later
#include "softwareshadow.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>

// The software renderer keeps the pixels of its textures in pixmaps; there is
// no public way to reach them, nor to make a layer of one's own.
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>
#include <private/qsgsoftwarelayer_p.h>
#include <private/qsgsoftwarepixmaptexture_p.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Draws the rounded shape, its border and its shadow on the CPU, as a render node for the software
// renderer. update() stores the resolved parameters, marks the cached images stale when they no
// longer fit, and keeps the private layer in step with its source. preprocess() refreshes the
// texture's pixels ahead of the drawing, and render() rebuilds stale images and paints them with
// the renderer's own QPainter. Without a texture provider one cached image holds the whole
// picture; with one it holds the shadow alone, and the shape is put together from the texture and
// cached masks at each render.
Q_LOGGING_CATEGORY(lcPlicoraShadow, "org.vexal.plicora.shadowedrectangle")

namespace
{
// A colour whose channels are already multiplied by its alpha, so that blending is plain adding
// and scaling: red at alpha 0.5 is (0.5, 0, 0, 0.5).
struct Premultiplied {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static Premultiplied from(const QColor &c)
    {
        const float a = float(c.alphaF());
        return {float(c.redF()) * a, float(c.greenF()) * a, float(c.blueF()) * a, a};
    }
    Premultiplied operator*(float f) const
    {
        return {r * f, g * f, b * f, a * f};
    }
    Premultiplied operator+(const Premultiplied &o) const
    {
        return {r + o.r, g + o.g, b + o.b, a + o.a};
    }
    QRgb toRgb() const
    {
        // Each channel is capped at the alpha, since a premultiplied pixel may not hold a channel
        // above it: a red of 0.51 at alpha 0.5 rounds to 130 over 128 and is stored as 128.
        const auto byte = [](float v) {
            return std::clamp(int(std::lround(v * 255.0f)), 0, 255);
        };
        const int alpha = byte(a);
        return qRgba(std::min(byte(r), alpha), std::min(byte(g), alpha), std::min(byte(b), alpha), alpha);
    }
};

Premultiplied mix(const Premultiplied &x, const Premultiplied &y, float t)
{
    return x * (1.0f - t) + y * t;
}

float smoothstep(float edge0, float edge1, float x)
{
    // The two edges must differ, or this divides by zero; callers pass -w and w with w at least
    // half a pixel.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The same distance function as the shader's.
float roundedBox(float px, float py, float bx, float by, const float radii[4])
{
    // y grows downwards, so a positive px and py mean the bottom-right quadrant, which is
    // radii[0]. The point is relative to the shape's centre.
    const float radius = px > 0 ? (py > 0 ? radii[0] : radii[1]) : (py > 0 ? radii[2] : radii[3]);
    const float qx = std::abs(px) - bx + radius;
    const float qy = std::abs(py) - by + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Negative inside, 0 on the edge, positive outside. With half sizes of 50 and a radius of 10,
    // the point (50, 0) has qx 10 and qy -40, which gives 0 + 10 - 10 = 0; the centre gives -40 +
    // 0 - 10 = -50.
    return std::min(std::max(qx, qy), 0.0f) + outside - radius;
}

// Per-pixel evaluation over an image covering `area` (item coordinates) at
// the device-pixel ratio; `pixel(x, y, interior)` receives the pixel centre
// relative to the shape's centre.
template<typename Pixel>
void forEachPixel(const QSize &pixels, const QRectF &area, const ShadowParams &p, qreal dpr, qreal margin, Pixel &&pixel)
{
    const float bx = float(p.size.width() / 2);
    const float by = float(p.size.height() / 2);
    // Points farther than `margin` inside the straight edges are all alike.
    const float ix = bx - float(margin);
    // A margin larger than half the side makes this limit negative; no pixel then counts as
    // interior, and each one is computed in full.
    const float iy = by - float(margin);
    for (int y = 0; y < pixels.height(); ++y) {
        // The half steps to the pixel's centre: at a ratio of 2, row 0 of an area starting at -1
        // lies at -0.75 in item coordinates.
        const float cy = float(area.top() + (y + 0.5) / dpr) - by;
        for (int x = 0; x < pixels.width(); ++x) {
            const float cx = float(area.left() + (x + 0.5) / dpr) - bx;
            pixel(x, y, cx, cy, std::abs(cx) < ix && std::abs(cy) < iy);
        }
    }
}

// The pixels of a software texture, or null for other kinds. The sanitizer's
// vptr check would need the type information of these classes, which Qt does
// not export; their names are checked instead.
__attribute__((no_sanitize("vptr"))) QPixmap *softwarePixmap(QSGTexture *texture, bool *isLayer)
{
    const char *kind = texture->metaObject()->className();
    *isLayer = qstrcmp(kind, "QSGSoftwareLayer") == 0;
    if (*isLayer) {
        // The pointer leads into the texture itself and is valid only as long as that is. The
        // const is cast away because preprocess() fills a layer's pixmap in place.
        return const_cast<QPixmap *>(&static_cast<QSGSoftwareLayer *>(texture)->pixmap());
    }
    if (qstrcmp(kind, "QSGSoftwarePixmapTexture") == 0) {
        return const_cast<QPixmap *>(&static_cast<QSGSoftwarePixmapTexture *>(texture)->pixmap());
    }
    return nullptr;
}

float maxRadius(const ShadowParams &p)
{
    return *std::max_element(std::begin(p.radii), std::end(p.radii));
}
}

SoftwareShadowNode::SoftwareShadowNode(QQuickWindow *window, QSGRenderContext *context)
    : m_window(window)
    , m_context(context)
{
    // Without this flag the scene graph would not call preprocess(), and the layer would not be
    // grabbed.
    setFlag(UsePreprocess);
}

SoftwareShadowNode::~SoftwareShadowNode() = default;

void SoftwareShadowNode::update(const ShadowParams &params, qreal devicePixelRatio, QSGTextureProvider *provider,
                                const SoftwareLayerSource *layerSource, QQuickItem *owner)
{
    // The cached images depend on whether there is a provider, not on which one, so exchanging one
    // for another needs no rebuild. The test must come before m_provider is replaced below.
    if (!(params == m_params) || devicePixelRatio != m_dpr || (provider != nullptr) != (m_provider != nullptr)) {
        m_params = params;
        m_dpr = devicePixelRatio;
        m_dirty = true;
    }
    m_provider = provider;
    updateLayer(layerSource, owner);
    // Marked even when the images still fit, since the texture painted with them may be another.
    markDirty(DirtyMaterial);
}

void SoftwareShadowNode::updateLayer(const SoftwareLayerSource *source, QQuickItem *owner)
{
    // Stays true when no layer can be made below: texturedShape() then finds no texture and draws
    // the plain fill, rather than turning to the provider's texture.
    m_ownLayer = source != nullptr;
    // Without an item the layer must not keep the node of one that may be
    // gone by the next frame.
    if (!source || !source->itemNode || source->pixelSize.isEmpty() || !m_context) {
        m_layer.reset();
        m_layerSource = {};
        return;
    }
    if (!m_layer) {
        m_layer.reset(m_context->sceneGraphContext()->createLayer(m_context));
        // The comparisons below must start from the defaults, not from what an earlier layer was
        // given.
        m_layerSource = {};
        // A layer at its true ratio draws nothing here; one at 1 with as many
        // pixels draws the same picture.
        m_layer->setDevicePixelRatio(1.0);
        m_layer->setHasMipmaps(false);
        m_layer->setMirrorHorizontal(false);
        m_layer->setMirrorVertical(false);
        // Asked for on the render thread, the repaint happens on the item's.
        QObject::connect(m_layer.get(), &QSGLayer::updateRequested, owner, &QQuickItem::update, Qt::QueuedConnection);
        m_layer->scheduleUpdate();
    }
    // Set only what changed: each change asks for a new grab and a frame.
    const SoftwareLayerSource &old = m_layerSource;
    if (old.itemNode != source->itemNode) {
        m_layer->setItem(source->itemNode);
    }
    if (old.rect != source->rect) {
        m_layer->setRect(source->rect);
    }
    if (old.pixelSize != source->pixelSize) {
        m_layer->setSize(source->pixelSize);
    }
    if (old.live != source->live) {
        m_layer->setLive(source->live);
    }
    if (old.recursive != source->recursive) {
        m_layer->setRecursive(source->recursive);
    }
    // Comes last because `old` refers to this member; assigned earlier, it would make each
    // comparison find nothing changed.
    m_layerSource = *source;
}

QImage SoftwareShadowNode::renderRectangle(const ShadowParams &p, qreal dpr)
{
    const QRectF area = p.drawnRect();
    // Rounded up so that a partly covered pixel is kept: a width of 100 with a shadow size of 8
    // and no offset gives an area 118 wide, which at a ratio of 1.25 is 147.5, so 148 pixels.
    const QSize pixels(std::max(1, int(std::ceil(area.width() * dpr))), std::max(1, int(std::ceil(area.height() * dpr))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);

    // Half a device pixel in item units, 0.25 at a ratio of 2; the edge fades from -aa to aa, over
    // one device pixel.
    const float aa = float(0.5 / dpr);
    const float bw = float(p.borderWidth);
    const bool shadow = p.hasShadow();
    // Never below aa, so a shadow of size 0 still gets an antialiased edge and smoothstep() a
    // range to divide by.
    const float spread = std::max(float(p.shadowSize), aa);
    const float ox = float(p.shadowOffset.x());
    const float oy = float(p.shadowOffset.y());
    const Premultiplied fill = Premultiplied::from(p.color);
    const Premultiplied border = Premultiplied::from(p.borderColor);
    const Premultiplied shade = Premultiplied::from(shadow ? p.shadowColor : QColor(0, 0, 0, 0));
    const float bx = float(p.size.width() / 2);
    const float by = float(p.size.height() / 2);

    const auto compose = [&](float cx, float cy) {
        Premultiplied result;
        if (shadow) {
            // Moving the point back by the offset is the same as moving the shape forward by it.
            const float ds = roundedBox(cx - ox, cy - oy, bx, by, p.radii);
            result = shade * (1.0f - smoothstep(-spread, spread, ds));
        }
        const float d = roundedBox(cx, cy, bx, by, p.radii);
        const float coverage = 1.0f - smoothstep(-aa, aa, d);
        Premultiplied colour = fill;
        if (bw > 0) {
            // Adding the border width moves the zero line inwards. With a border of 2 at a ratio
            // of 1, a point at d = -1 gives 1 and takes the border colour; one at d = -3 gives -1
            // and takes the fill.
            colour = mix(border, fill, 1.0f - smoothstep(-aa, aa, d + bw));
        }
        const Premultiplied shape = colour * coverage;
        // The shape over the shadow: a translucent fill lets the shadow show through.
        return shape + result * (1.0f - shape.a);
    };
    const Premultiplied inside = fill + shade * (1.0f - fill.a);
    const QRgb insideRgb = inside.toRgb();
    // Beyond this depth the corners, the border and the fading part of the shadow are all passed,
    // so one colour fits each pixel. The offset is added because the shadow's far edge moves
    // inwards by it. Radius 8, border 1, spread 10 and a y offset of 2 at a ratio of 1 give max(8,
    // 1.5, 12) + 1 = 13.
    const qreal margin = std::max({qreal(maxRadius(p)), p.borderWidth + aa,
                                   shadow ? std::max(qreal(maxRadius(p)), qreal(spread)) + std::max(std::abs(ox), std::abs(oy)) : 0.0})
        + 1.0 / dpr;

    forEachPixel(pixels, area, p, dpr, margin, [&](int x, int y, float cx, float cy, bool interior) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        line[x] = interior ? insideRgb : compose(cx, cy).toRgb();
    });
    return image;
}

void SoftwareShadowNode::rebuild()
{
    m_dirty = false;
    // A null m_inner later tells texturedShape() that there is no border.
    m_inner = QImage();
    m_borderRing = QImage();
    m_coverage = QImage();
    if (!m_provider) {
        m_image = renderRectangle(m_params, m_dpr);
        return;
    }
    // The shadow alone: the shape is drawn over it from the texture.
    ShadowParams shadowOnly = m_params;
    shadowOnly.color = QColor(0, 0, 0, 0);
    shadowOnly.borderWidth = 0;
    m_image = renderRectangle(shadowOnly, m_dpr);

    const QSize pixels(std::max(1, int(std::ceil(m_params.size.width() * m_dpr))), std::max(1, int(std::ceil(m_params.size.height() * m_dpr))));
    // The masks cover the item's own bounds only, without the room for the shadow that m_image
    // has.
    const QRectF area(QPointF(0, 0), m_params.size);
    const float aa = float(0.5 / m_dpr);
    const float bw = float(m_params.borderWidth);
    const float bx = float(m_params.size.width() / 2);
    const float by = float(m_params.size.height() / 2);
    const Premultiplied border = Premultiplied::from(m_params.borderColor);
    m_coverage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    if (bw > 0) {
        m_inner = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_borderRing = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    }
    // The shadow plays no part here, since the masks do not hold it.
    const qreal margin = std::max(qreal(maxRadius(m_params)), m_params.borderWidth + aa) + 1.0 / m_dpr;
    forEachPixel(pixels, area, m_params, m_dpr, margin, [&](int x, int y, float cx, float cy, bool interior) {
        // Any distance far inside will do: both masks become full and the ring empty.
        const float d = interior ? -1e6f : roundedBox(cx, cy, bx, by, m_params.radii);
        const float coverage = 1.0f - smoothstep(-aa, aa, d);
        reinterpret_cast<QRgb *>(m_coverage.scanLine(y))[x] = Premultiplied{coverage, coverage, coverage, coverage}.toRgb();
        if (bw > 0) {
            const float inner = 1.0f - smoothstep(-aa, aa, d + bw);
            reinterpret_cast<QRgb *>(m_inner.scanLine(y))[x] = Premultiplied{inner, inner, inner, inner}.toRgb();
            // Not cut along the outer edge here; the coverage mask does that for texture and
            // border together.
            reinterpret_cast<QRgb *>(m_borderRing.scanLine(y))[x] = (border * (1.0f - inner)).toRgb();
        }
    });
}

QImage SoftwareShadowNode::texturedShape()
{
    // Relies on rebuild() having made the masks for the current parameters, as render() sees to.
    QSGTexture *texture = m_ownLayer ? m_layer.get() : m_provider ? m_provider->texture() : nullptr;
    QPixmap pixmap;
    if (texture) {
        bool isLayer = false;
        if (const QPixmap *pixels = softwarePixmap(texture, &isLayer)) {
            pixmap = *pixels;
        } else {
            // One warning for the whole process, as this runs at each render.
            static bool warned = false;
            if (!warned) {
                warned = true;
                qCWarning(lcPlicoraShadow) << "ShadowedTexture: cannot read a texture of kind" << texture->metaObject()->className()
                                           << "on the software renderer";
            }
        }
    }
    const QSize pixels = m_coverage.size();
    QImage shape(pixels, QImage::Format_ARGB32_Premultiplied);
    shape.fill(m_params.color.isValid() ? m_params.color : QColor(Qt::transparent));
    QPainter painter(&shape);
    if (!pixmap.isNull()) {
        QRectF source(QPointF(0, 0), pixmap.size());
        if (texture) {
            const QRectF sub = texture->normalizedTextureSubRect();
            // The sub-rectangle is in fractions of the texture: (0.5, 0, 0.5, 1) of a 64 by 32
            // pixmap is its right half, (32, 0, 32, 32).
            source = QRectF(sub.x() * pixmap.width(), sub.y() * pixmap.height(), sub.width() * pixmap.width(), sub.height() * pixmap.height());
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(QPointF(0, 0), pixels), pixmap, source);
    }
    if (!m_inner.isNull()) {
        // The picture is scaled by the inner mask and the ring, weighted by the rest, is added.
        // Where the mask is 0.25 this gives a quarter picture and three quarters border, the same
        // mix as in renderRectangle().
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, m_inner);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.drawImage(0, 0, m_borderRing);
    }
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, m_coverage);
    painter.end();
    // Set only after painting: a painter on an image with a ratio would scale the pixel
    // coordinates used above.
    shape.setDevicePixelRatio(m_dpr);
    return shape;
}

void SoftwareShadowNode::preprocess()
{
    auto *dynamic = qobject_cast<QSGDynamicTexture *>(m_provider ? m_provider->texture() : nullptr);
    bool updated = false;
    if (!m_ownLayer) {
        updated = dynamic && dynamic->updateTexture();
    } else if (m_layer) {
        // A source that is not live grabs when the application asks it to;
        // its own grab tells when. Live sources are left alone: nothing else
        // draws their texture, and grabbing twice would cost twice.
        if (!m_layerSource.live && dynamic && dynamic->updateTexture()) {
            m_layer->scheduleUpdate();
        }
        updated = m_layer->updateTexture();
        bool isLayer = false;
        QPixmap *pixmap = softwarePixmap(m_layer.get(), &isLayer);
        if (pixmap && !pixmap->isNull() && !pixmap->hasAlphaChannel()) {
            // Layers start as opaque pixmaps, which would paint what is
            // transparent in the source black over our fill. Given an alpha
            // channel, a layer keeps it until it changes size; it is then
            // grabbed again at once.
            pixmap->fill(Qt::transparent);
            m_layer->markDirtyTexture();
            m_layer->scheduleUpdate();
            // The call stands first so that it is made even when `updated` is already true.
            updated = m_layer->updateTexture() || updated;
        }
    }
    // The software renderer paints only what changed: new layer content
    // must mark this node.
    if (updated) {
        markDirty(DirtyMaterial);
    }
}

void SoftwareShadowNode::render(const RenderState *state)
{
    auto *painter = static_cast<QPainter *>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter) {
        return;
    }
    if (m_dirty) {
        rebuild();
    }
    if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty()) {
        // Set before the transform, because QPainter reads a clip region in the coordinates in
        // force at that moment.
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = m_params.drawnRect();
    // The target size comes from the pixel count, not from the area: 148 pixels at a ratio of 1.25
    // are 118.4 wide, and squeezing them into 118 would blur the image.
    painter->drawImage(QRectF(area.topLeft(), QSizeF(m_image.width() / m_dpr, m_image.height() / m_dpr)), m_image);
    if (m_provider) {
        const QImage shape = texturedShape();
        painter->drawImage(QRectF(QPointF(0, 0), QSizeF(shape.width() / m_dpr, shape.height() / m_dpr)), shape);
    }
}

void SoftwareShadowNode::releaseResources()
{
    m_image = QImage();
    m_inner = QImage();
    m_borderRing = QImage();
    m_coverage = QImage();
    // The parameters are kept, so the next render() can rebuild the images from them.
    m_dirty = true;
}

QSGRenderNode::StateFlags SoftwareShadowNode::changedStates() const
{
    return {};
}

QSGRenderNode::RenderingFlags SoftwareShadowNode::flags() const
{
    // The scene graph takes rect() as the bounds of the drawing, so that must take in the shadow
    // too.
    return BoundedRectRendering;
}

QRectF SoftwareShadowNode::rect() const
{
    // Reaches beyond the item: 200 by 120 with a shadow size of 8 and a y offset of 2 has an
    // extent of 11 and gives (-11, -11, 222, 142).
    return m_params.drawnRect();
}
