// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraaddonsstatefulapp_export.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

/*!
 * A named set of an application's actions, each with its default
 * shortcuts. The collection owns the actions added to it; an action's
 * object name is its name, under which the shortcuts are saved.
 */
class PLICORAADDONSSTATEFULAPP_EXPORT ActionCollection : public QObject
{
    Q_OBJECT

public:
    explicit ActionCollection(const QString &name, QObject *parent = nullptr);
    ~ActionCollection() override;

    QString name() const;

    //! Adds \a action under \a name; its current shortcuts become its
    //! defaults. An action of that name already there is replaced.
    QAction *addAction(const QString &name, QAction *action);
    //! Makes a new action of this text under \a name.
    QAction *addAction(const QString &name, const QString &text, const QList<QKeySequence> &defaultShortcuts = {});
    QAction *action(const QString &name) const;
    QList<QAction *> actions() const;

    QList<QKeySequence> defaultShortcuts(const QAction *action) const;
    void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);

Q_SIGNALS:
    void actionsChanged();

private:
    QString m_name;
    QList<QAction *> m_actions;
    QHash<const QAction *, QList<QKeySequence>> m_defaults;
};
