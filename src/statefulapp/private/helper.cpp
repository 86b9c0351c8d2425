// SPDX-License-Identifier: LGPL-2.1-or-later
#include "helper.h"

/*!
    \qmltype Helper
    \nativetype Helper
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief What native menu items need to know of an application's actions.

    A singleton. The lists of key sequences it answers read as arrays in
    script and can be given to a \c Shortcut's \c sequences.

    Accessibility: not visual.
*/
Helper::Helper(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<QKeySequence>>();
}

/*!
    \qmlmethod list<keysequence> Helper::alternateShortcuts(QtObject action)

    Returns the shortcuts of \a action but the first, in their order; an
    empty list for no action or one with fewer than two shortcuts.
*/
QList<QKeySequence> Helper::alternateShortcuts(QAction *action) const
{
    if (!action)
        return {};
    return action->shortcuts().mid(1);
}

/*!
    \qmlmethod string Helper::iconName(var icon)

    Returns the theme name of \a icon, empty when it has none.
*/
QString Helper::iconName(const QIcon &icon) const
{
    return icon.name();
}
