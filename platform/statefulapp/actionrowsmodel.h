// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraaddonsstatefulapp_export.h"

#include <QAbstractListModel>
#include <QAction>
#include <QPointer>

/*!
 * A list model of one row per action, which announces a row's roles as
 * changed whenever its action changes. The base of the actions model and
 * the shortcuts model.
 */
class PLICORAADDONSSTATEFULAPP_EXPORT ActionRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;

protected:
    //! Shows these actions from now on (a reset of the model).
    void setActions(const QList<QAction *> &actions);
    //! The action of a valid index's row, or null once it is gone.
    QAction *actionOf(const QModelIndex &index) const;
    //! The rows, for operations by row number.
    const QList<QPointer<QAction>> &rows() const;
    //! The roles that an action's change touches.
    virtual QList<int> changedRoles() const = 0;

private:
    QList<QPointer<QAction>> m_rows;
};
