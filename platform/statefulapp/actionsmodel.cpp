// SPDX-License-Identifier: LGPL-2.1-or-later
#include "actionsmodel.h"

#include "abstractplicoraapplication.h"

using namespace Qt::StringLiterals;

// Lists the application's actions for searching: refresh() asks the application for all of them,
// filters and orders them, and hands the result to the base class as the new rows. The roles are
// then read straight from each action, so the model keeps no copy of texts or shortcuts.
ActionsModel::ActionsModel(AbstractPlicoraApplication *application)
    : ActionRowsModel(application)
    , m_application(application)
{
}

QString ActionsModel::filterString() const
{
    return m_filter;
}

void ActionsModel::setFilterString(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    // The rows are renewed before the signal, so its handlers see the list that matches the new
    // filter.
    refresh();
    Q_EMIT filterStringChanged();
}

QString ActionsModel::displayText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            // "&Open" gives "Open" and "Save && Quit" gives "Save & Quit". The second "&" of a
            // pair is skipped so that it is not taken for another marker; a single one at the end
            // is dropped.
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                result.append(u'&');
                ++i;
            }
            continue;
        }
        result.append(text.at(i));
    }
    return result;
}

QList<QAction *> ActionsModel::filtered() const
{
    QList<QAction *> starting;
    QList<QAction *> containing;
    const QString filter = m_filter.trimmed();
    for (QAction *action : m_application->allActions()) {
        const QString text = displayText(action->text());
        if (text.isEmpty())
            continue;
        // For the filter "op", "Open" goes into the first list and "Stop" into the second. Each
        // list keeps the order of the collections.
        if (filter.isEmpty() || text.startsWith(filter, Qt::CaseInsensitive))
            starting.append(action);
        else if (text.contains(filter, Qt::CaseInsensitive))
            containing.append(action);
    }
    return starting + containing;
}

// A change to an action's text updates its row but does not filter again; the row stays listed
// until this runs.
void ActionsModel::refresh()
{
    setActions(filtered());
}

QList<int> ActionsModel::changedRoles() const
{
    // The action role is left out because a row's action stays the same until the model is reset.
    return {DecorationRole, DisplayNameRole, ShortcutRole};
}

QVariant ActionsModel::data(const QModelIndex &index, int role) const
{
    QAction *action = actionOf(index);
    if (!action)
        return {};
    switch (role) {
    case DecorationRole:
        return action->icon().name();
    case Qt::DisplayRole:
    case DisplayNameRole:
        return displayText(action->text());
    case ShortcutRole:
        return action->shortcut().toString(QKeySequence::NativeText);
    case QActionRole:
        return QVariant::fromValue<QObject *>(action);
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionsModel::roleNames() const
{
    return {
        {DecorationRole, "decoration"},
        {DisplayNameRole, "displayName"},
        {ShortcutRole, "shortcut"},
        {QActionRole, "qaction"},
    };
}
