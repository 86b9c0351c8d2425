// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

// Keeps an item's scene coordinates current by listening to the item and its ancestors: a move
// recomputes them, a reparenting first rebuilds the connections.
class QQuickItem;

// The attached ScenePosition: an item's position in its window's scene
// (documented in sceneposition.cpp).
class ScenePosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScenePosition is an attached property of items")
    QML_ATTACHED(ScenePosition)

    Q_PROPERTY(qreal x READ x NOTIFY xChanged FINAL)
    Q_PROPERTY(qreal y READ y NOTIFY yChanged FINAL)

public:
    explicit ScenePosition(QObject *parent = nullptr);

    static ScenePosition *qmlAttachedProperties(QObject *object);

    qreal x() const { return m_x; }
    qreal y() const { return m_y; }

Q_SIGNALS:
    void xChanged();
    void yChanged();

private:
    void watchAncestors();
    // Compares each axis on its own, so a purely vertical move emits yChanged() alone.
    void updatePosition();

    QPointer<QQuickItem> m_item;
    // Kept so that watchAncestors() can drop the old chain before following the new one.
    QList<QMetaObject::Connection> m_connections;
    qreal m_x = 0;
    qreal m_y = 0;
};
