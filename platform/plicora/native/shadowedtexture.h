// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "shadowedrectangle.h"

#include <QList>
#include <QPointer>

// The item ShadowedTexture: a ShadowedRectangle filled with a texture
// (documented in shadowedtexture.cpp).
class ShadowedTexture : public ShadowedRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged FINAL)

public:
    explicit ShadowedTexture(QQuickItem *parent = nullptr);

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGTextureProvider *sourceTexture(bool *wanted) override;
    std::optional<SoftwareLayerSource> softwareLayerSource(qreal devicePixelRatio) override;

private:
    void watchEffectSource();

    QPointer<QQuickItem> m_source;
    QPointer<QSGTextureProvider> m_watchedProvider;
    // What changes the effect source behind `source`, or the item it shows,
    // repaints: the software renderer draws that item itself.
    QList<QMetaObject::Connection> m_effectSourceWatch;
};
