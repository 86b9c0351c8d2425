// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shadowedmaterial.h"

#include <QSGMaterialShader>
#include <QSGTexture>

#include <cstring>
#include <functional>

namespace
{
// Offsets in the shaders' uniform block (std140).
constexpr int matrixOffset = 0;
// The matrix before it takes 16 floats of 4 bytes, hence 64.
constexpr int opacityOffset = 64;
constexpr int aaOffset = 68;
constexpr int borderWidthOffset = 72;
constexpr int shadowSizeOffset = 76;
// Four-component vectors must start at a multiple of 16 in std140; the four scalars before this
// one end exactly at 76 + 4 = 80.
constexpr int radiiOffset = 80;
constexpr int colorOffset = 96;
constexpr int borderColorOffset = 112;
constexpr int shadowColorOffset = 128;
// Two pairs of floats share one 16-byte slot: this one at 144, the shadow offset at 152, and the
// next vector starts at 160.
constexpr int halfSizeOffset = 144;
constexpr int shadowOffsetOffset = 152;
constexpr int textureRectOffset = 160;
// The last vector ends here, 160 + 16. A member added or moved must change in the shaders' block
// as well.
constexpr int uniformSize = 176;

// Writes the values back to back, so one call can fill several neighbouring members.
void putFloats(QByteArray *buffer, int offset, std::initializer_list<float> values)
{
    std::memcpy(buffer->data() + offset, values.begin(), values.size() * sizeof(float));
}

// Stores the colour premultiplied, as scene graph blending expects: red at alpha 0.5 becomes 0.5,
// 0, 0, 0.5.
void putColor(QByteArray *buffer, int offset, const QColor &color)
{
    const float a = float(color.alphaF());
    putFloats(buffer, offset, {float(color.redF()) * a, float(color.greenF()) * a, float(color.blueF()) * a, a});
}

class ShadowedShader : public QSGMaterialShader
{
public:
    explicit ShadowedShader(bool textured)
    {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/org/vexal/plicora/shaders/shadowedrectangle.vert.qsb"));
        setShaderFileName(FragmentStage,
                          textured ? QStringLiteral(":/qt/qml/org/vexal/plicora/shaders/shadowedtexture.frag.qsb")
                                   : QStringLiteral(":/qt/qml/org/vexal/plicora/shaders/shadowedrectangle.frag.qsb"));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= uniformSize);
        // Matrix and opacity are written only when the renderer marks them dirty; the material's
        // own values are written on each call.
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(buffer->data() + matrixOffset, m.constData(), 64);
        }
        if (state.isOpacityDirty()) {
            putFloats(buffer, opacityOffset, {state.opacity()});
        }
        auto *material = static_cast<ShadowedMaterial *>(newMaterial);
        const ShadowParams &p = material->params;
        // Fills three members in one go, at 68, 72 and 76; their order here must follow the
        // offsets.
        putFloats(buffer, aaOffset, {material->antialiasing, float(p.borderWidth), float(p.shadowSize)});
        putFloats(buffer, radiiOffset, {p.radii[0], p.radii[1], p.radii[2], p.radii[3]});
        putColor(buffer, colorOffset, p.color);
        putColor(buffer, borderColorOffset, p.borderColor);
        // Without a shadow the colour is fully transparent, whatever shadowColor holds.
        putColor(buffer, shadowColorOffset, p.hasShadow() ? p.shadowColor : QColor(0, 0, 0, 0));
        putFloats(buffer, halfSizeOffset, {float(p.size.width() / 2), float(p.size.height() / 2)});
        putFloats(buffer, shadowOffsetOffset, {float(p.shadowOffset.x()), float(p.shadowOffset.y())});
        // The full range suits a texture of its own; one inside an atlas covers just a part, which
        // the shader needs to know to sample the right area.
        QRectF sub(0, 0, 1, 1);
        if (material->provider && material->provider->texture()) {
            sub = material->provider->texture()->normalizedTextureSubRect();
        }
        putFloats(buffer, textureRectOffset, {float(sub.x()), float(sub.y()), float(sub.width()), float(sub.height())});
        return true;
    }

    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        if (binding != 1) {
            return;
        }
        auto *material = static_cast<ShadowedMaterial *>(newMaterial);
        QSGTexture *t = material->provider ? material->provider->texture() : nullptr;
        if (t) {
            // Queues pending uploads of the texture before it is drawn from.
            t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
            *texture = t;
        }
    }
};
}

ShadowedMaterial::ShadowedMaterial(bool textured)
    : m_textured(textured)
{
    // Each rectangle has uniforms of its own, so there is nothing to merge.
    setFlag(Blending);
    setFlag(NoBatching);
}

// The renderer tells materials apart by this address and shares a shader among those of equal
// type. The two variants load different fragment shaders, so each needs its own static object.
QSGMaterialType *ShadowedMaterial::type() const
{
    static QSGMaterialType plain;
    static QSGMaterialType withTexture;
    return m_textured ? &withTexture : &plain;
}

QSGMaterialShader *ShadowedMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedShader(m_textured);
}

int ShadowedMaterial::compare(const QSGMaterial *other) const
{
    // Every rectangle has uniforms of its own: order by identity only.
    const std::less<const QSGMaterial *> before;
    return before(this, other) ? -1 : (this == other ? 0 : 1);
}

ShadowedNode::ShadowedNode(bool textured)
    : m_geometry(QSGGeometry::defaultAttributes_Point2D(), 4)
    , m_material(new ShadowedMaterial(textured))
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
    setGeometry(&m_geometry);
    setMaterial(m_material);
    // The node deletes the material, which is on the heap; the geometry is a member and so gets no
    // ownership flag.
    setFlag(OwnsMaterial);
    if (textured) {
        // Layers and other dynamic textures are rendered when asked to.
        setFlag(UsePreprocess);
    }
}

void ShadowedNode::update(const ShadowParams &params, qreal devicePixelRatio, QSGTextureProvider *provider)
{
    // A dirty geometry makes the renderer rebuild its batches: only a new
    // rectangle to draw does that, a colour or radius is a uniform.
    const QRectF r = params.drawnRect();
    // The flag makes the first call fill the vertices even if the rectangle equals the initial
    // m_rect.
    if (!m_hasRect || r != m_rect) {
        m_rect = r;
        m_hasRect = true;
        QSGGeometry::updateRectGeometry(&m_geometry, r);
        markDirty(DirtyGeometry);
    }
    // Half a device pixel in item units: 0.5 at ratio 1, 0.25 at ratio 2. The lower bound of 0.1
    // avoids a division by zero and caps the result at 5.
    const float antialiasing = float(0.5 / std::max(devicePixelRatio, 0.1));
    if (m_material->params != params || m_material->antialiasing != antialiasing || m_material->provider != provider) {
        m_material->params = params;
        m_material->antialiasing = antialiasing;
        m_material->provider = provider;
        markDirty(DirtyMaterial);
    }
}

// Called by the renderer before drawing, for nodes with UsePreprocess set, which here means the
// textured ones.
void ShadowedNode::preprocess()
{
    if (m_material->provider) {
        // The cast gives null for a missing or static texture, so only dynamic ones are updated.
        if (auto *dynamic = qobject_cast<QSGDynamicTexture *>(m_material->provider->texture())) {
            dynamic->updateTexture();
        }
    }
}
