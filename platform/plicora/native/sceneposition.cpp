// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sceneposition.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcPlicoraScenePosition, "org.vexal.plicora.sceneposition")

/*!
    \qmltype ScenePosition
    \inqmlmodule org.vexal.plicora
    \nativetype ScenePosition
    \brief The position of an item in its window's scene.

    ScenePosition, attached to an item, gives the position of the item's
    top-left corner in its window's scene, \l x and \l y. They follow moves
    of the item and of every ancestor (a scrolled Flickable's content, a
    layout placing a parent) and reparenting. Transforms (scale, rotation)
    count as they apply at the time of the last move. The attached object
    cannot be created; attached to an object that is not an item it is
    reported, and its position stays 0.

    \qml
    import QtQuick
    import org.vexal.plicora as Plicora

    Rectangle {
        // Shades by height in the window, wherever the item is scrolled to.
        opacity: 1 - Plicora.ScenePosition.y / Window.height
    }
    \endqml

    Accessibility: geometry only, never announced.
*/

/*!
    \qmlattachedproperty real ScenePosition::x
    \readonly
    The horizontal position of the item's top-left corner in the scene.
*/

/*!
    \qmlattachedproperty real ScenePosition::y
    \readonly
    The vertical position of the item's top-left corner in the scene.
*/

ScenePosition::ScenePosition(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    watchAncestors();
}

ScenePosition *ScenePosition::qmlAttachedProperties(QObject *object)
{
    if (!qobject_cast<QQuickItem *>(object)) {
        qCWarning(lcPlicoraScenePosition) << "ScenePosition is meant for items, not for" << object;
    }
    return new ScenePosition(object);
}

void ScenePosition::watchAncestors()
{
    for (const auto &connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        m_connections.append(connect(item, &QQuickItem::xChanged, this, &ScenePosition::updatePosition));
        m_connections.append(connect(item, &QQuickItem::yChanged, this, &ScenePosition::updatePosition));
        // A new ancestor anywhere up the chain changes what is watched.
        m_connections.append(connect(item, &QQuickItem::parentChanged, this, [this] {
            watchAncestors();
        }));
        // Destroyed ancestors unparent their children first; nothing else to follow.
    }
    updatePosition();
}

void ScenePosition::updatePosition()
{
    const QPointF position = m_item ? m_item->mapToScene(QPointF(0, 0)) : QPointF();
    if (position.x() != m_x) {
        m_x = position.x();
        Q_EMIT xChanged();
    }
    if (position.y() != m_y) {
        m_y = position.y();
        Q_EMIT yChanged();
    }
}
