// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "shadowparams.h"

#include <QPointer>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTextureProvider>

// The shader material of ShadowedRectangle and, with a texture,
// ShadowedTexture, for every renderer but the software one. What describes
// the rectangle lies in its vertices, so that the renderer draws the plain
// rectangles of a window in few calls; the material holds only what the
// rectangles drawn together share.
class ShadowedMaterial : public QSGMaterial
{
public:
    explicit ShadowedMaterial(bool textured);

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    bool textured() const { return m_textured; }

    float antialiasing = 0.5f;
    QPointer<QSGTextureProvider> provider;

private:
    bool m_textured;
};

// A node drawing a quad over the shape and its shadow with ShadowedMaterial.
class ShadowedNode : public QSGGeometryNode
{
public:
    explicit ShadowedNode(bool textured);

    bool textured() const { return m_material->textured(); }
    // Applies the parameters; qreal devicePixelRatio sets the width of the
    // antialiased edge.
    void update(const ShadowParams &params, qreal devicePixelRatio, QSGTextureProvider *provider);
    void preprocess() override;

private:
    QSGGeometry m_geometry;
    ShadowParams m_params; // what the vertices describe
    bool m_hasVertices = false;
    ShadowedMaterial *m_material;
};
