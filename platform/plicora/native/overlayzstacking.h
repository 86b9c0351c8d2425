// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;

/*!
 * OverlayZStacking, attached to a popup, offers the z at which it should
 * stack among the window's popups: `z`, to be bound by the popup
 * (`z: Plicora.OverlayZStacking.z`), from its `layer`.
 *
 * Layers, lowest first: `DefaultLowest`, `Drawer`, `FullScreen`, `Dialog`,
 * `Menu`, `Notification`, `ToolTip`. A popup of a higher layer stacks above
 * those of lower layers whatever the order of opening; within one layer the
 * popup opened last is on top (popups of equal z stack in the order they
 * opened). A popup opened from inside another open popup never goes below
 * it. Unless assigned, the layer follows the popup's kind: dialogs `Dialog`,
 * drawers `Drawer`, menus `Menu`, tool tips `ToolTip`, others
 * `DefaultLowest`.
 *
 * Accessibility: stacking only; it keeps dialogs and menus visible, and so
 * reachable, above the popups they were opened from.
 */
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
