// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shortcutsmodel.h"

#include "abstractplicoraapplication.h"

#include <QLoggingCategory>

// Shows the application's actions as rows and edits their shortcuts in place. refresh() hands the
// actions to the base class, and data() and the editing methods read them back from there.
// updateShortcut(), reset() and resetAll() write straight to the QAction; storing the result is
// left to a separate call of save().
Q_DECLARE_LOGGING_CATEGORY(lcStatefulApp)

ShortcutsModel::ShortcutsModel(AbstractPlicoraApplication *application)
    : ActionRowsModel(application)
    , m_application(application)
{
}

void ShortcutsModel::refresh()
{
    setActions(m_application->allActions());
}

QList<int> ShortcutsModel::changedRoles() const
{
    return {ActionNameRole, ShortcutRole, ShortcutDisplayRole, AlternateShortcutsRole};
}

QAction *ShortcutsModel::actionAt(int row) const
{
    if (row < 0 || row >= rows().size()) {
        qCWarning(lcStatefulApp) << "ShortcutsModel: there is no action in row" << row;
        return nullptr;
    }
    return rows().at(row);
}

QVariant ShortcutsModel::data(const QModelIndex &index, int role) const
{
    const QAction *action = actionOf(index);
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
        // Position 0 is the main shortcut; for an empty list mid(1) is empty as well.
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
    // With two shortcuts, positions 0 to 2 are valid and 2 appends. With none, 0 and 1 are valid,
    // so an alternative can be set before a main shortcut exists.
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
        // An action without shortcuts has just received its empty main place, so position 1 equals
        // the size and appends. An empty sequence adds nothing here.
        if (shortcutIndex == shortcuts.size()) {
            if (!keySequence.isEmpty())
                shortcuts.append(keySequence);
        } else if (keySequence.isEmpty()) {
            shortcuts.removeAt(shortcutIndex);
        } else {
            shortcuts[shortcutIndex] = keySequence;
        }
    }
    // A lone empty main place means no shortcut at all: clearing position 1 of an empty main and
    // Ctrl+B leaves one empty entry, which becomes an empty list.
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
    for (const QPointer<QAction> &action : rows()) {
        // The rows hold QPointers, so an action destroyed in the meantime reads as null and is
        // skipped.
        if (action)
            action->setShortcuts(m_application->defaultShortcuts(action));
    }
}

void ShortcutsModel::save()
{
    m_application->saveShortcuts();
}
