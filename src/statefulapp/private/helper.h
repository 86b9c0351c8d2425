// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Gives QML a single per-engine object for two questions on C++ values: an action's alternate
// shortcuts and an icon's name.
class Helper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Helper(QObject *parent = nullptr);

    Q_INVOKABLE QList<QKeySequence> alternateShortcuts(QAction *action) const;
    Q_INVOKABLE QString iconName(const QIcon &icon) const;
};
