// SPDX-License-Identifier: LGPL-2.1-or-later
#include "overlayzstacking.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcPlicoraZStacking, "org.vexal.plicora.overlayzstacking")

/*!
    \qmltype OverlayZStacking
    \inqmlmodule org.vexal.plicora
    \nativetype OverlayZStacking
    \brief Stacks a popup among the window's popups by its layer.

    OverlayZStacking, attached to a popup, offers the \l z at which the popup
    should stack among the window's popups, from its \l layer. The popup
    binds its own \c z to it; the attached object cannot be created and,
    attached to anything but a popup, is reported.

    \qml
    import QtQuick.Controls
    import org.vexal.plicora as Plicora

    Popup {
        Plicora.OverlayZStacking.layer: Plicora.OverlayZStacking.Notification
        z: Plicora.OverlayZStacking.z
    }
    \endqml

    A popup of a higher layer stacks above those of lower layers whatever
    the order of opening; within one layer the popup opened last is on top
    (popups of equal z stack in the order they opened). A popup opened from
    inside another open popup never goes below it.

    Accessibility: stacking only; it keeps dialogs and menus visible, and so
    reachable, above the popups they were opened from.
*/

/*!
    \qmlattachedproperty real OverlayZStacking::z
    \readonly
    The z for the popup: the number of its \l layer, raised when it opens to
    the z of the highest open popup it was opened from.
*/

/*!
    \qmlattachedproperty enumeration OverlayZStacking::layer
    The layer of the popup. Unless assigned it follows the popup's kind:
    dialogs \c Dialog, drawers \c Drawer, menus \c Menu, tool tips
    \c ToolTip, others \c DefaultLowest. Assigning \c undefined returns to
    it. The layers, lowest first:

    \value OverlayZStacking.DefaultLowest Popups of no other layer.
    \value OverlayZStacking.Drawer        Drawers.
    \value OverlayZStacking.FullScreen    Popups that cover the window.
    \value OverlayZStacking.Dialog        Dialogs.
    \value OverlayZStacking.Menu          Menus.
    \value OverlayZStacking.Notification  Passing notifications.
    \value OverlayZStacking.ToolTip       Tool tips, above everything.
*/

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
