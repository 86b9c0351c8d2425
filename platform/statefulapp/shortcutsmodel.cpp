// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shortcutsmodel.h"

#include "abstractplicoraapplication.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStatefulApp)

ShortcutsModel::ShortcutsModel(AbstractPlicoraApplication *application)
    : QAbstractListModel(application)
    , m_application(application)
{
}

void ShortcutsModel::refresh()
{
    beginResetModel();
    for (const QPointer<QAction> &action : std::as_const(m_rows)) {
        if (action)
            disconnect(action, nullptr, this, nullptr);
    }
    m_rows.clear();
    for (QAction *action : m_application->allActions()) {
        m_rows.append(action);
        connect(action, &QAction::changed, this, [this, action] {
            announce(int(m_rows.indexOf(action)));
        });
    }
    endResetModel();
}

QAction *ShortcutsModel::actionAt(int row) const
{
    if (row < 0 || row >= m_rows.size()) {
        qCWarning(lcStatefulApp) << "ShortcutsModel: there is no action in row" << row;
        return nullptr;
    }
    return m_rows.at(row);
}

void ShortcutsModel::announce(int row)
{
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {ActionNameRole, ShortcutRole, ShortcutDisplayRole, AlternateShortcutsRole});
}

int ShortcutsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ShortcutsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QAction *action = m_rows.at(index.row());
    if (!action)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case ActionNameRole:
        return action->text();
    case ShortcutRole:
        return action->shortcut();
    case ShortcutDisplayRole: {
        QStringList texts;
        for (const QKeySequence &sequence : action->shortcuts())
            texts.append(sequence.toString(QKeySequence::NativeText));
        return texts.join(u", ");
    }
    case AlternateShortcutsRole:
        return QVariant::fromValue(action->shortcuts().mid(1));
    default:
        return {};
    }
}

QHash<int, QByteArray> ShortcutsModel::roleNames() const
{
    return {
        {ActionNameRole, "actionName"},
        {ShortcutRole, "shortcut"},
        {ShortcutDisplayRole, "shortcutDisplay"},
        {AlternateShortcutsRole, "alternateShortcuts"},
    };
}

QList<QKeySequence> ShortcutsModel::updateShortcut(int index, int shortcutIndex, const QKeySequence &keySequence)
{
    QAction *action = actionAt(index);
    if (!action)
        return {};
    QList<QKeySequence> shortcuts = action->shortcuts();
    if (shortcutIndex < 0 || shortcutIndex > qMax(qsizetype(1), shortcuts.size())) {
        qCWarning(lcStatefulApp) << "ShortcutsModel: no shortcut at position" << shortcutIndex << "of" << action->objectName();
        return shortcuts.mid(1);
    }
    if (shortcutIndex == 0) {
        if (shortcuts.isEmpty())
            shortcuts.append(keySequence);
        else
            shortcuts[0] = keySequence;
    } else {
        // The main place stays taken, even by no sequence, so that an
        // alternative never becomes the main shortcut.
        if (shortcuts.isEmpty())
            shortcuts.append(QKeySequence());
        if (shortcutIndex == shortcuts.size()) {
            if (!keySequence.isEmpty())
                shortcuts.append(keySequence);
        } else if (keySequence.isEmpty()) {
            shortcuts.removeAt(shortcutIndex);
        } else {
            shortcuts[shortcutIndex] = keySequence;
        }
    }
    while (shortcuts.size() == 1 && shortcuts.constFirst().isEmpty())
        shortcuts.clear();
    action->setShortcuts(shortcuts);
    return shortcuts.mid(1);
}

QKeySequence ShortcutsModel::emptyKeySequence() const
{
    return {};
}

QList<QKeySequence> ShortcutsModel::reset(int index)
{
    QAction *action = actionAt(index);
    if (!action)
        return {};
    action->setShortcuts(m_application->defaultShortcuts(action));
    return action->shortcuts().mid(1);
}

void ShortcutsModel::resetAll()
{
    for (const QPointer<QAction> &action : std::as_const(m_rows)) {
        if (action)
            action->setShortcuts(m_application->defaultShortcuts(action));
    }
}

void ShortcutsModel::save()
{
    m_application->saveShortcuts();
}
