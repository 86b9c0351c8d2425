// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "actionrowsmodel.h"
#include "plicoraaddonsstatefulapp_export.h"

#include <QAction>
#include <QtQmlIntegration/qqmlintegration.h>

class AbstractPlicoraApplication;

/*!
 * The actions of an application as the command bar lists them: one row per
 * action with a text, narrowed by `filterString`.
 *
 * Roles: `decoration` (the icon's name), `displayName` (the text without
 * its "&" mnemonic markers), `shortcut` (the main shortcut in the
 * platform's native text) and `qaction` (the action). An empty filter
 * lists every action in the order of the application's collections; a
 * filter lists the actions whose name holds it, ignoring case, those that
 * begin with it first.
 */
class PLICORAADDONSSTATEFULAPP_EXPORT ActionsModel : public ActionRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged FINAL)

public:
    enum Roles {
        DecorationRole = Qt::UserRole + 1,
        DisplayNameRole,
        ShortcutRole,
        QActionRole,
    };
    Q_ENUM(Roles)

    explicit ActionsModel(AbstractPlicoraApplication *application);

    QString filterString() const;
    void setFilterString(const QString &filter);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    //! Reads the application's actions again.
    void refresh();

    //! An action's text as shown: without its "&" markers ("&&" is one "&").
    static QString displayText(const QString &text);

Q_SIGNALS:
    void filterStringChanged();

protected:
    QList<int> changedRoles() const override;

private:
    QList<QAction *> filtered() const;

    AbstractPlicoraApplication *m_application;
    QString m_filter;
};
