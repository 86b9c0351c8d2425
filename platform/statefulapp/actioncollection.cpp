// SPDX-License-Identifier: LGPL-2.1-or-later
#include "actioncollection.h"

// Keeps actions in the order they were added, along with the shortcuts each had on arrival as its
// defaults. Both ways of adding end in the same method, which takes ownership, and
// actionsChanged() tells listeners when the set grows or an action is destroyed.
ActionCollection::ActionCollection(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

ActionCollection::~ActionCollection() = default;

QString ActionCollection::name() const
{
    return m_name;
}

QAction *ActionCollection::addAction(const QString &name, QAction *action)
{
    if (!action)
        return nullptr;
    // Adding the same action again under its name must not delete it, hence the comparison. A
    // replaced action is taken out of both containers first, so listeners called while it is being
    // deleted no longer find it.
    if (QAction *old = this->action(name); old && old != action) {
        m_actions.removeOne(old);
        m_defaults.remove(old);
        delete old;
    }
    action->setObjectName(name);
    action->setParent(this);
    // The application's actions answer in each of its windows.
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (!m_actions.contains(action))
        m_actions.append(action);
    // The defaults are a snapshot, so shortcuts must be set before the action is added, as the
    // overload below does.
    m_defaults.insert(action, action->shortcuts());
    connect(action, &QObject::destroyed, this, [this, action] {
        // The action is already partly destroyed here; its pointer serves only as a key and must
        // not be dereferenced.
        m_actions.removeOne(action);
        m_defaults.remove(action);
        Q_EMIT actionsChanged();
    });
    Q_EMIT actionsChanged();
    return action;
}

QAction *ActionCollection::addAction(const QString &name, const QString &text, const QList<QKeySequence> &defaultShortcuts)
{
    auto *action = new QAction(text, this);
    action->setShortcuts(defaultShortcuts);
    return addAction(name, action);
}

QAction *ActionCollection::action(const QString &name) const
{
    for (QAction *action : m_actions) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

QList<QAction *> ActionCollection::actions() const
{
    return m_actions;
}

QList<QKeySequence> ActionCollection::defaultShortcuts(const QAction *action) const
{
    return m_defaults.value(action);
}

void ActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    // An action of another collection is ignored, and its shortcuts stay untouched.
    if (!m_actions.contains(action))
        return;
    m_defaults.insert(action, shortcuts);
    action->setShortcuts(shortcuts);
}
