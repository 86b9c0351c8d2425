// SPDX-License-Identifier: LGPL-2.1-or-later
#include "overlayzstacking.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcPlicoraZStacking, "org.vexal.plicora.overlayzstacking")

namespace
{
bool isPopup(const QObject *object)
{
    return object && object->inherits("QQuickPopup");
}

// The highest z of the open popups that contain `popup`'s parent item.
qreal openAncestorZ(QObject *popup, qreal floor)
{
    qreal z = floor;
    auto *item = popup->property("parent").value<QQuickItem *>();
    for (; item; item = item->parentItem()) {
        QObject *owner = item->parent();
        if (isPopup(owner) && owner != popup && item->inherits("QQuickPopupItem") && owner->property("visible").toBool()) {
            z = std::max(z, owner->property("z").toReal());
        }
    }
    return z;
}
}

OverlayZStacking::OverlayZStacking(QObject *parent)
    : QObject(parent)
{
    m_layer = defaultLayer();
    m_z = baseZ(m_layer);
    if (isPopup(parent)) {
        connect(parent, SIGNAL(aboutToShow()), this, SLOT(aboutToShow()));
    }
}

OverlayZStacking *OverlayZStacking::qmlAttachedProperties(QObject *object)
{
    if (!isPopup(object)) {
        qCWarning(lcPlicoraZStacking) << "OverlayZStacking is meant for popups, not for" << object;
    }
    return new OverlayZStacking(object);
}

qreal OverlayZStacking::baseZ(Layer layer)
{
    // Consecutive values keep a popup of a lower layer below, however late
    // it opens, while equal layers stack by the order of opening.
    return qreal(layer);
}

OverlayZStacking::Layer OverlayZStacking::defaultLayer() const
{
    const QObject *popup = parent();
    if (!popup) {
        return DefaultLowest;
    }
    if (popup->inherits("QQuickDialog")) {
        return Dialog;
    }
    if (popup->inherits("QQuickDrawer")) {
        return Drawer;
    }
    if (popup->inherits("QQuickMenu")) {
        return Menu;
    }
    if (popup->inherits("QQuickToolTip")) {
        return ToolTip;
    }
    return DefaultLowest;
}

void OverlayZStacking::setLayer(Layer layer)
{
    m_layerAssigned = true;
    if (m_layer == layer) {
        return;
    }
    m_layer = layer;
    updateZ();
    Q_EMIT layerChanged();
}

void OverlayZStacking::resetLayer()
{
    m_layerAssigned = false;
    const Layer layer = defaultLayer();
    if (m_layer == layer) {
        return;
    }
    m_layer = layer;
    updateZ();
    Q_EMIT layerChanged();
}

void OverlayZStacking::aboutToShow()
{
    updateZ();
}

void OverlayZStacking::updateZ()
{
    qreal z = baseZ(m_layer);
    if (isPopup(parent())) {
        z = openAncestorZ(parent(), z);
    }
    if (m_z != z) {
        m_z = z;
        Q_EMIT zChanged();
    }
}
