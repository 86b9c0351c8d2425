// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sceneposition.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcPlicoraScenePosition, "org.vexal.plicora.sceneposition")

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
