// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "shadowedrectangle.h"

#include <QList>
#include <QPointer>

/*!
 * ShadowedTexture draws what ShadowedRectangle draws, with the texture of
 * `source` (any texture provider: an Image, a ShaderEffectSource, a layered
 * item) filling the rounded shape over `color`, the border on top. As a
 * layer effect it clips its item to the shape:
 * `layer.enabled: true; layer.effect: Plicora.ShadowedTexture { radius: width / 2 }`
 * turns a square item into a circle.
 *
 * Accessibility: decoration only; the item it shapes keeps its own
 * accessible properties.
 */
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
