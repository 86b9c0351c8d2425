// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "actionrowsmodel.h"
#include "plicoraaddonsstatefulapp_export.h"

#include <QAction>
#include <QKeySequence>
#include <QtQmlIntegration/qqmlintegration.h>

class AbstractPlicoraApplication;

/*!
 * The shortcuts of an application's actions, as the shortcuts editor edits
 * them: one row per action.
 *
 * Roles: `actionName` (the action's text, with its "&" markers),
 * `shortcut` (the main key sequence), `shortcutDisplay` (every shortcut in
 * native text, separated by ", ") and `alternateShortcuts` (the list of
 * the other key sequences).
 *
 * Every change applies to the action at once; save() writes the shortcuts
 * that differ from the defaults to the group "Shortcuts" of the
 * application's configuration (one entry per action name: the sequences in
 * portable text, separated by "; ", or "none"), and removes the entries of
 * the others. AbstractPlicoraApplication::readSettings() applies them
 * again in the next run.
 */
class PLICORAADDONSSTATEFULAPP_EXPORT ShortcutsModel : public ActionRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Roles {
        ActionNameRole = Qt::UserRole + 1,
        ShortcutRole,
        ShortcutDisplayRole,
        AlternateShortcutsRole,
    };
    Q_ENUM(Roles)

    explicit ShortcutsModel(AbstractPlicoraApplication *application);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    //! Position 0 is the main shortcut, k > 0 the k-th alternative; one past
    //! the last alternative adds one. An empty sequence removes an
    //! alternative. Answers the alternatives after the change.
    Q_INVOKABLE QList<QKeySequence> updateShortcut(int index, int shortcutIndex, const QKeySequence &keySequence);
    Q_INVOKABLE QKeySequence emptyKeySequence() const;
    //! Restores the action's default shortcuts; answers its alternatives.
    Q_INVOKABLE QList<QKeySequence> reset(int index);
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE void save();

    //! Reads the application's actions again.
    void refresh();

protected:
    QList<int> changedRoles() const override;

private:
    QAction *actionAt(int row) const;

    AbstractPlicoraApplication *m_application;
};
