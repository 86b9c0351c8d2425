// SPDX-License-Identifier: LGPL-2.1-or-later
#include "defaultplicoraapplication.h"

/*!
    \qmltype DefaultPlicoraApplication
    \nativetype DefaultPlicoraApplication
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief The application object of an application that adds no actions in C++.

    A singleton application object with the base library's own actions
    (opening the command bar and the shortcuts editor), whose saved shortcuts
    it applies when it is made. Give it to a \l StatefulWindow as its
    \c application.

    Accessibility: not visual; its actions are reached through the command
    bar and their shortcuts.
*/
DefaultPlicoraApplication::DefaultPlicoraApplication(QObject *parent)
    : AbstractPlicoraApplication(parent)
{
    setupActions();
}

void DefaultPlicoraApplication::setupActions()
{
    AbstractPlicoraApplication::setupActions();
    readSettings();
}
