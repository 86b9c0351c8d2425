// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "shadowparams.h"

#include <QImage>
#include <QPointer>
#include <QSGRenderNode>
#include <QSGTextureProvider>

class QQuickWindow;

// The software renderer's ShadowedRectangle and ShadowedTexture: the shader's
// formulas evaluated per device pixel into cached images, painted with the
// renderer's QPainter. Only the edge bands are computed pixel by pixel; the
// inside is one colour.
class SoftwareShadowNode : public QSGRenderNode
{
public:
    explicit SoftwareShadowNode(QQuickWindow *window);

    // mirroring: the ShaderEffectSource.textureMirroring of the source (bit 1
    // horizontal, bit 2 vertical); the software renderer stores such textures
    // flipped.
    void update(const ShadowParams &params, qreal devicePixelRatio, QSGTextureProvider *provider, int mirroring);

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
    QImage texturedShape();

    QQuickWindow *m_window;
    ShadowParams m_params;
    qreal m_dpr = 1;
    QPointer<QSGTextureProvider> m_provider;
    bool m_dirty = true;
    int m_mirroring = 0;
    // Without texture: everything. With texture: the shadow alone, plus the
    // masks that shape the texture.
    QImage m_image;
    QImage m_inner;      // alpha: inside the border
    QImage m_borderRing; // the border colour where the border shows
    QImage m_coverage;   // alpha: inside the shape
};
