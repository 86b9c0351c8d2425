// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "shadowparams.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSGRenderNode>
#include <QSGTextureProvider>
#include <QSize>

#include <memory>

class QQuickItem;
class QQuickWindow;
class QSGLayer;
class QSGRenderContext;

// What a ShadowedTexture on the software renderer draws from a
// ShaderEffectSource or a layered item: the item's scene-graph subtree,
// rendered by the node itself. The renderer's own layers draw nothing at
// device-pixel ratios other than 1 and keep no alpha channel, so their
// pixels are not used.
struct SoftwareLayerSource {
    QSGNode *itemNode = nullptr; // null: the item is gone, nothing is drawn
    QRectF rect;                 // the part of the item, in its coordinates
    QSize pixelSize;
    bool live = true;
    bool recursive = false;
};

// The software renderer's ShadowedRectangle and ShadowedTexture: the shader's
// formulas evaluated per device pixel into cached images, painted with the
// renderer's QPainter. Only the edge bands are computed pixel by pixel; the
// inside is one colour.
class SoftwareShadowNode : public QSGRenderNode
{
public:
    SoftwareShadowNode(QQuickWindow *window, QSGRenderContext *context);
    ~SoftwareShadowNode() override;

    // layerSource: set when the texture is to be rendered from an item's
    // subtree rather than read from the provider; owner is repainted when that
    // subtree changes. Called while the scene graph synchronises.
    void update(const ShadowParams &params, qreal devicePixelRatio, QSGTextureProvider *provider,
                const SoftwareLayerSource *layerSource, QQuickItem *owner);

    void preprocess() override;
    void render(const RenderState *state) override;
    void releaseResources() override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    QRectF rect() const override;

    // The shape with its shadow over a transparent background, as drawn.
    static QImage renderRectangle(const ShadowParams &params, qreal devicePixelRatio);

private:
    void rebuild();
    void updateLayer(const SoftwareLayerSource *source, QQuickItem *owner);
    QImage texturedShape();

    QQuickWindow *m_window;
    QSGRenderContext *m_context;
    ShadowParams m_params;
    qreal m_dpr = 1;
    QPointer<QSGTextureProvider> m_provider;
    bool m_dirty = true;
    // Set for effect sources and layered items, which are drawn from their
    // item, never from their texture; the layer is rendered at a ratio of 1
    // into a pixmap of the source's device pixels, upright.
    bool m_ownLayer = false;
    std::unique_ptr<QSGLayer> m_layer;
    SoftwareLayerSource m_layerSource;
    // Without texture: everything. With texture: the shadow alone, plus the
    // masks that shape the texture.
    QImage m_image;
    QImage m_inner;      // alpha: inside the border
    QImage m_borderRing; // the border colour where the border shows
    QImage m_coverage;   // alpha: inside the shape
};
