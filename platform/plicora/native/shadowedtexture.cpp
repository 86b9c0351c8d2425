// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shadowedtexture.h"

#include "softwareshadow.h"

#include <QSGTextureProvider>

#include <private/qquickitem_p.h>
#include <private/qquickshadereffectsource_p.h>

#include <cmath>

/*!
    \qmltype ShadowedTexture
    \inqmlmodule org.vexal.plicora
    \nativetype ShadowedTexture
    \inherits ShadowedRectangle
    \brief A ShadowedRectangle filled with the texture of another item.

    ShadowedTexture draws what \l ShadowedRectangle draws, with the texture
    of \l source filling the rounded shape over \c color, the border on top.
    Its \c color is transparent by default, so that the texture shows alone.

    As a layer effect it clips its item to the shape; this turns a square
    item into a circle:

    \qml
    import org.vexal.plicora as Plicora

    Image {
        source: "avatar.png"
        layer.enabled: true
        layer.effect: Plicora.ShadowedTexture {
            radius: width / 2
        }
    }
    \endqml

    Until the source has a texture, the plain shape is drawn. On the software
    renderer, a ShaderEffectSource or a layered item as the source is drawn
    from the item it shows.

    Accessibility: decoration only; the item it shapes keeps its own
    accessible properties.
*/

/*!
    \qmlproperty Item ShadowedTexture::source
    The texture provider whose texture fills the shape: an Image, a
    ShaderEffectSource or an item with a layer. An item that provides no
    texture gives the plain shape.
*/

namespace
{
// The effect source whose texture `source` provides: itself, or the one of
// its layer. Only QQuickItem's own test tells of an enabled layer without
// making one.
QQuickShaderEffectSource *effectSourceOf(QQuickItem *source)
{
    if (auto *effectSource = qobject_cast<QQuickShaderEffectSource *>(source)) {
        return effectSource;
    }
    if (source && source->QQuickItem::isTextureProvider()) {
        return QQuickItemPrivate::get(source)->layer()->effectSource();
    }
    return nullptr;
}
}

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
    // Plain rectangles are white; a texture is usually meant to show alone.
    setColor(Qt::transparent);
}

void ShadowedTexture::setSource(QQuickItem *source)
{
    if (m_source == source) {
        return;
    }
    if (m_source) {
        disconnect(m_source, &QObject::destroyed, this, nullptr);
    }
    m_source = source;
    if (source) {
        connect(source, &QObject::destroyed, this, [this] {
            update();
        });
    }
    watchEffectSource();
    update();
    Q_EMIT sourceChanged();
}

void ShadowedTexture::watchEffectSource()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_effectSourceWatch)) {
        disconnect(connection);
    }
    m_effectSourceWatch.clear();
    QQuickShaderEffectSource *effectSource = effectSourceOf(m_source);
    if (!effectSource) {
        return;
    }
    const auto repaint = [this] {
        update();
    };
    m_effectSourceWatch << connect(effectSource, &QObject::destroyed, this, repaint)
                        << connect(effectSource, &QQuickShaderEffectSource::sourceItemChanged, this, [this] {
                               watchEffectSource();
                               update();
                           })
                        << connect(effectSource, &QQuickShaderEffectSource::sourceRectChanged, this, repaint)
                        << connect(effectSource, &QQuickShaderEffectSource::textureSizeChanged, this, repaint)
                        << connect(effectSource, &QQuickShaderEffectSource::liveChanged, this, repaint)
                        << connect(effectSource, &QQuickShaderEffectSource::recursiveChanged, this, repaint);
    // The node keeps the shown item's scene-graph node: it must hear at once
    // when that node may go.
    if (QQuickItem *shown = effectSource->sourceItem()) {
        m_effectSourceWatch << connect(shown, &QObject::destroyed, this, repaint)
                            << connect(shown, &QQuickItem::windowChanged, this, repaint)
                            << connect(shown, &QQuickItem::widthChanged, this, repaint)
                            << connect(shown, &QQuickItem::heightChanged, this, repaint);
    }
}

QSGTextureProvider *ShadowedTexture::sourceTexture(bool *wanted)
{
    *wanted = true;
    if (!m_source || !m_source->isTextureProvider()) {
        return nullptr;
    }
    QSGTextureProvider *provider = m_source->textureProvider();
    if (provider != m_watchedProvider) {
        if (m_watchedProvider) {
            disconnect(m_watchedProvider, nullptr, this, nullptr);
        }
        m_watchedProvider = provider;
        // The provider lives with the renderer; the repaint is asked for on
        // the item's own thread.
        connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    return provider;
}

std::optional<SoftwareLayerSource> ShadowedTexture::softwareLayerSource(qreal devicePixelRatio)
{
    // Looked up again each frame: a layer may have been enabled since the
    // source was set.
    QQuickShaderEffectSource *effectSource = effectSourceOf(m_source);
    if (!effectSource) {
        return std::nullopt;
    }
    SoftwareLayerSource layer;
    QQuickItem *shown = effectSource->sourceItem();
    if (!shown || shown->window() != window()) {
        return layer;
    }
    layer.rect = effectSource->sourceRect();
    if (layer.rect.isNull()) {
        layer.rect = QRectF(0, 0, shown->width(), shown->height());
    }
    layer.pixelSize = effectSource->textureSize();
    if (layer.pixelSize.isEmpty()) {
        layer.pixelSize = QSize(int(std::ceil(std::abs(layer.rect.width()) * devicePixelRatio)),
                                int(std::ceil(std::abs(layer.rect.height()) * devicePixelRatio)));
    }
    layer.live = effectSource->live();
    layer.recursive = effectSource->recursive();
    layer.itemNode = QQuickItemPrivate::get(shown)->itemNode();
    return layer;
}
