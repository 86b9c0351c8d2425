// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shadowedtexture.h"

#include <QSGTextureProvider>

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
    update();
    Q_EMIT sourceChanged();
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

int ShadowedTexture::sourceMirroring() const
{
    // Only effect sources and layers mirror; images have no such property.
    const QVariant mirroring = m_source ? m_source->property("textureMirroring") : QVariant();
    return mirroring.isValid() ? mirroring.toInt() : 0;
}
