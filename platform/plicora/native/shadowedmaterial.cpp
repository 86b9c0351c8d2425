// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shadowedmaterial.h"

#include <QSGMaterialShader>
#include <QSGTexture>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <functional>

namespace
{
// Offsets in the shaders' uniform block (std140).
constexpr int matrixOffset = 0;
constexpr int opacityOffset = 64;
constexpr int aaOffset = 68;
// A vec4 in std140 starts on a multiple of 16, so the rectangle goes at 80 and not at 72, right
// after the antialiasing float. The 8 bytes between are padding.
constexpr int textureRectOffset = 80;
constexpr int uniformSize = 96;

// Copies the floats to a byte offset with no bounds check of its own. It relies on the size
// assertion in updateUniformData(): the last write, four floats at 80, ends exactly at
// uniformSize, 96.
void putFloats(QByteArray *buffer, int offset, std::initializer_list<float> values)
{
    std::memcpy(buffer->data() + offset, values.begin(), values.size() * sizeof(float));
}

// The vertex layout of the shaders: the position, then what describes the
// rectangle, the same in each of its four vertices.
struct ShadowedVertex {
    // Kept apart from coordX and coordY because the scene graph may transform positions when it
    // merges batches, while the shape must still be measured from the rectangle's own centre.
    float x, y;
    // Position relative to the centre, half size.
    float coordX, coordY, halfWidth, halfHeight;
    float radii[4];
    float color[4];
    float borderColor[4];
    float shadowColor[4];
    float shadowOffsetX, shadowOffsetY, borderWidth, shadowSize;
};

const QSGGeometry::AttributeSet &vertexAttributes()
{
    // Sizes and order must mirror ShadowedVertex: 2 + 6 * 4 = 26 floats, a stride of 104 bytes.
    // Both objects are static because QSGGeometry keeps a reference to the set rather than a copy.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(4, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(5, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(6, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set = {int(std::size(attributes)), int(sizeof(ShadowedVertex)), attributes};
    return set;
}

// Premultiplied.
void putColor(float *out, const QColor &color)
{
    // Scene graph blending expects colours already multiplied by alpha: pure red at alpha 0.5 is
    // stored as (0.5, 0, 0, 0.5).
    const float a = float(color.alphaF());
    out[0] = float(color.redF()) * a;
    out[1] = float(color.greenF()) * a;
    out[2] = float(color.blueF()) * a;
    out[3] = a;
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
        // Matrix and opacity are rewritten only when the renderer reports a change. The values
        // below come from the material and are written on every call, as one shader serves many
        // materials.
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(buffer->data() + matrixOffset, m.constData(), 64);
        }
        if (state.isOpacityDirty()) {
            putFloats(buffer, opacityOffset, {state.opacity()});
        }
        auto *material = static_cast<ShadowedMaterial *>(newMaterial);
        putFloats(buffer, aaOffset, {material->antialiasing});
        // The whole texture, unless the provider's texture occupies only part of an atlas; then
        // its normalized part is passed on.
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
            // Queues pending uploads of the texture before it is sampled. With no provider or no
            // texture yet, the output pointer is left untouched.
            t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
            *texture = t;
        }
    }
};
}

ShadowedMaterial::ShadowedMaterial(bool textured)
    : m_textured(textured)
{
    setFlag(Blending);
    if (textured) {
        // Each texture is a draw call of its own.
        setFlag(NoBatching);
    }
}

QSGMaterialType *ShadowedMaterial::type() const
{
    // The renderer tells material types apart by address and reuses a shader per type, so the two
    // fragment shaders need two distinct static objects.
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
    // The renderer compares only materials of equal type(), which makes the cast valid and
    // m_textured the same on both sides.
    const auto *o = static_cast<const ShadowedMaterial *>(other);
    if (m_textured) {
        // Every texture has its own source: order by identity only.
        const std::less<const QSGMaterial *> before;
        return before(this, other) ? -1 : (this == other ? 0 : 1);
    }
    // Plain rectangles differ only in their vertices.
    return antialiasing < o->antialiasing ? -1 : (antialiasing > o->antialiasing ? 1 : 0);
}

ShadowedNode::ShadowedNode(bool textured)
    : m_geometry(vertexAttributes(), 4)
    , m_material(new ShadowedMaterial(textured))
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
    setGeometry(&m_geometry);
    setMaterial(m_material);
    // Only the material is handed over to the node. The geometry is a member, so flagging it as
    // owned would delete memory that was never allocated on its own.
    setFlag(OwnsMaterial);
    if (textured) {
        // Layers and other dynamic textures are rendered when asked to.
        setFlag(UsePreprocess);
    }
}

void ShadowedNode::update(const ShadowParams &params, qreal devicePixelRatio, QSGTextureProvider *provider)
{
    // The flag forces the first fill even when the first parameters equal the default ones; later
    // calls skip the vertices if nothing changed.
    if (!m_hasVertices || params != m_params) {
        m_params = params;
        m_hasVertices = true;
        const QRectF r = params.drawnRect();
        const float halfWidth = float(params.size.width() / 2);
        const float halfHeight = float(params.size.height() / 2);
        // Without a shadow the colour becomes fully transparent, so the same shader draws nothing
        // for it.
        const QColor shadowColor = params.hasShadow() ? params.shadowColor : QColor(0, 0, 0, 0);
        ShadowedVertex v{};
        std::copy(std::begin(params.radii), std::end(params.radii), v.radii);
        putColor(v.color, params.color);
        putColor(v.borderColor, params.borderColor);
        putColor(v.shadowColor, shadowColor);
        v.halfWidth = halfWidth;
        v.halfHeight = halfHeight;
        v.shadowOffsetX = float(params.shadowOffset.x());
        v.shadowOffsetY = float(params.shadowOffset.y());
        v.borderWidth = float(params.borderWidth);
        v.shadowSize = float(params.shadowSize);
        // A strip over the corners: top left, bottom left, top right, bottom
        // right.
        const float xs[] = {float(r.left()), float(r.left()), float(r.right()), float(r.right())};
        const float ys[] = {float(r.top()), float(r.bottom()), float(r.top()), float(r.bottom())};
        auto *vertices = static_cast<ShadowedVertex *>(m_geometry.vertexData());
        for (int i = 0; i < 4; ++i) {
            // Each vertex takes the shared description, then its own corner. For a size of 100 x
            // 40 the centre is (50, 20), so a corner at (-10, -5) gets the coordinates (-60, -25).
            vertices[i] = v;
            vertices[i].x = xs[i];
            vertices[i].y = ys[i];
            vertices[i].coordX = xs[i] - halfWidth;
            vertices[i].coordY = ys[i] - halfHeight;
        }
        // The vertices were written in place, which the scene graph can't notice without this
        // mark.
        markDirty(DirtyGeometry);
    }
    // Half a device pixel in logical units: 0.5 at ratio 1, 0.25 at ratio 2. The lower bound of
    // 0.1 avoids dividing by zero and limits the result to 5.
    const float antialiasing = float(0.5 / std::max(devicePixelRatio, 0.1));
    if (m_material->antialiasing != antialiasing || m_material->provider != provider) {
        m_material->antialiasing = antialiasing;
        m_material->provider = provider;
        markDirty(DirtyMaterial);
    }
}

// Called by the renderer before drawing, for nodes with UsePreprocess, so a dynamic texture is
// current when the shader samples it. The cast yields null for a missing or static texture, which
// is then skipped.
void ShadowedNode::preprocess()
{
    if (m_material->provider) {
        if (auto *dynamic = qobject_cast<QSGDynamicTexture *>(m_material->provider->texture())) {
            dynamic->updateTexture();
        }
    }
}
