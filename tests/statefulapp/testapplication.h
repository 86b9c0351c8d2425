// SPDX-License-Identifier: LGPL-2.1-or-later
// The application object of the tests and of their second process.
#pragma once

#include "abstractplicoraapplication.h"
#include "actioncollection.h"

// Adds three fixed actions to those of the base class and then reads the settings, so each new
// object starts from the configuration as it stands at that moment.
class TestApplication : public AbstractPlicoraApplication
{
public:
    explicit TestApplication(QObject *parent = nullptr)
        : AbstractPlicoraApplication(parent)
    {
        // Called from the constructor, this runs the override below, not one in a further
        // subclass.
        setupActions();
    }

protected:
    void setupActions() override
    {
        AbstractPlicoraApplication::setupActions();
        ActionCollection *actions = mainCollection();
        actions->addAction(QStringLiteral("add_bookmark"), QStringLiteral("Add &Bookmark"),
                           {QKeySequence(QStringLiteral("Ctrl+D")), QKeySequence(QStringLiteral("Ctrl+Shift+B"))});
        actions->addAction(QStringLiteral("edit_bookmarks"), QStringLiteral("&Edit Bookmarks"),
                           {QKeySequence(QStringLiteral("Ctrl+Alt+B"))});
        actions->addAction(QStringLiteral("rock_and_roll"), QStringLiteral("Rock &&& Roll"));
        // Comes last: saved shortcuts can be applied just to actions that already exist.
        readSettings();
    }
};
