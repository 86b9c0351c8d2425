// SPDX-License-Identifier: LGPL-2.1-or-later
#include "actionrowsmodel.h"

// Maps actions to the rows of a flat list and turns each action's change signal into a
// dataChanged() for its row.
int ActionRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

void ActionRowsModel::setActions(const QList<QAction *> &actions)
{
    beginResetModel();
    for (const QPointer<QAction> &action : std::as_const(m_rows)) {
        // An action may be in both the old and the new list. Without this it would be connected
        // twice and announce each change twice.
        if (action)
            disconnect(action, nullptr, this, nullptr);
    }
    m_rows.clear();
    for (QAction *action : actions) {
        m_rows.append(action);
        connect(action, &QAction::changed, this, [this, action] {
            // The row is looked up when the change arrives, so no stored row number can go stale.
            const qsizetype row = m_rows.indexOf(action);
            if (row < 0)
                return;
            const QModelIndex changed = index(int(row));
            Q_EMIT dataChanged(changed, changed, changedRoles());
        });
    }
    endResetModel();
}

QAction *ActionRowsModel::actionOf(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return nullptr;
    // The guarded pointer is null once the action is destroyed, though its row remains until the
    // next reset.
    return m_rows.at(index.row());
}

const QList<QPointer<QAction>> &ActionRowsModel::rows() const
{
    return m_rows;
}
