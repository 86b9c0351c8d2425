// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;

// The attached OverlayZStacking: the z of a popup among the window's popups
// (documented in overlayzstacking.cpp).
class OverlayZStacking : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OverlayZStacking is an attached property of popups")
    QML_ATTACHED(OverlayZStacking)

    Q_PROPERTY(qreal z READ z NOTIFY zChanged FINAL)
    Q_PROPERTY(Layer layer READ layer WRITE setLayer RESET resetLayer NOTIFY layerChanged FINAL)

public:
    enum Layer {
        DefaultLowest,
        Drawer,
        FullScreen,
        Dialog,
        Menu,
        Notification,
        ToolTip,
    };
    Q_ENUM(Layer)

    explicit OverlayZStacking(QObject *parent = nullptr);

    static OverlayZStacking *qmlAttachedProperties(QObject *object);

    qreal z() const { return m_z; }
    Layer layer() const { return m_layer; }
    void setLayer(Layer layer);
    void resetLayer();

    // The z of a layer while nothing raises it.
    static qreal baseZ(Layer layer);

Q_SIGNALS:
    void zChanged();
    void layerChanged();

private Q_SLOTS:
    void aboutToShow();

private:
    Layer defaultLayer() const;
    void updateZ();

    qreal m_z = 0;
    Layer m_layer = DefaultLowest;
    bool m_layerAssigned = false;
};
