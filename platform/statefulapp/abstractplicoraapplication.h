// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "actionsmodel.h"
#include "plicoraaddonsstatefulapp_export.h"
#include "shortcutsmodel.h"

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class ActionCollection;
class AbstractPlicoraApplicationPrivate;

/*!
 * The application object of a stateful application: its actions, by name,
 * with their shortcuts, which the user may change and which are kept in the
 * application's configuration.
 *
 * A subclass adds its actions in setupActions() (calling the base first),
 * to mainCollection() or to collections of its own that
 * actionCollections() lists, and then calls readSettings() to apply the
 * shortcuts the user saved. The base adds "open_command_bar" (Ctrl+Alt+I,
 * which emits commandBarRequested()) and "configure_shortcuts"
 * (Ctrl+Alt+Comma, shortcutsEditorRequested()).
 *
 * For QML: `actionsModel` (the command bar's list), `shortcutsModel` (the
 * shortcuts editor's) and action(name). Saved shortcuts that cannot be read
 * are ignored with a warning; the action then keeps its defaults.
 */
class PLICORAADDONSSTATEFULAPP_EXPORT AbstractPlicoraApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AbstractPlicoraApplication is the base of an application object made in C++")
    Q_PROPERTY(ActionsModel *actionsModel READ actionsModel CONSTANT FINAL)
    Q_PROPERTY(ShortcutsModel *shortcutsModel READ shortcutsModel CONSTANT FINAL)

public:
    explicit AbstractPlicoraApplication(QObject *parent = nullptr);
    ~AbstractPlicoraApplication() override;

    virtual QList<ActionCollection *> actionCollections() const;

    ActionCollection *mainCollection() const;
    ActionsModel *actionsModel() const;
    ShortcutsModel *shortcutsModel() const;

    //! The action of that name in any collection, or null.
    Q_INVOKABLE QAction *action(const QString &name) const;
    //! Every action of every collection, in order.
    QList<QAction *> allActions() const;
    QList<QKeySequence> defaultShortcuts(const QAction *action) const;

    //! Applies the saved shortcuts to the actions.
    Q_INVOKABLE void readSettings();
    //! Writes the actions' shortcuts that differ from their defaults.
    void saveShortcuts();

    //! The configuration group that holds the shortcuts.
    static QString shortcutsGroup();

Q_SIGNALS:
    void commandBarRequested();
    void shortcutsEditorRequested();

protected:
    virtual void setupActions();

private:
    std::unique_ptr<AbstractPlicoraApplicationPrivate> d;
};
