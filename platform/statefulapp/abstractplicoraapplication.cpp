// SPDX-License-Identifier: LGPL-2.1-or-later
#include "abstractplicoraapplication.h"

#include "actioncollection.h"
#include "actionsmodel.h"
#include "config.h"
#include "localizer.h"
#include "shortcutsmodel.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

// Holds an application's actions together: it collects them from the action collections, feeds
// them to the two models, stores changed shortcuts in the configuration and makes them work in
// windows without widgets. A subclass first runs setupActions() and then readSettings(), which
// sets the saved shortcuts on the actions and refills the models. Resets and data changes of the
// shortcuts model, and changes of the focus window, start a timer that rebuilds the window's
// shortcuts. Names tie the parts together: an action's object name is both its lookup name and its
// configuration key.
Q_LOGGING_CATEGORY(lcStatefulApp, "plicora.statefulapp")

namespace
{
// An explicit word for an action left without shortcuts. It differs from a missing entry, which
// leaves the action as it is.
const auto noShortcut = u"none"_s;
const auto separator = u"; "_s;

// Ctrl+A and F5 become "Ctrl+A; F5". An empty first sequence followed by F5 becomes "; F5", which
// fromText() reads back as an alternative without a main shortcut. The portable format does not
// depend on the platform or the language.
QString toText(const QList<QKeySequence> &shortcuts)
{
    if (shortcuts.isEmpty())
        return noShortcut;
    QStringList texts;
    for (const QKeySequence &sequence : shortcuts)
        texts.append(sequence.toString(QKeySequence::PortableText));
    return texts.join(separator);
}

// The shortcuts of a saved entry, or false when the entry is not readable.
bool fromText(const QString &text, QList<QKeySequence> *shortcuts)
{
    shortcuts->clear();
    if (text.trimmed() == noShortcut)
        return true;
    // The split is at the bare semicolon and each part is trimmed, so the space that toText()
    // writes is optional when reading.
    const QStringList parts = text.split(u';');
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        const QKeySequence sequence = QKeySequence::fromString(trimmed, QKeySequence::PortableText);
        // For "; F5" the first part is empty and is kept as an empty sequence, so F5 stays second.
        // An entirely empty text has just one part and is refused below, as is an empty part after
        // the first.
        if (trimmed.isEmpty() && parts.size() > 1 && shortcuts->isEmpty()) {
            // No main shortcut, only alternatives.
            shortcuts->append(QKeySequence());
            continue;
        }
        if (sequence.isEmpty())
            return false;
        // Key names that Qt does not recognise come back as Key_unknown, possibly in just one
        // chord of a longer sequence, so each chord is checked.
        for (int i = 0; i < sequence.count(); ++i) {
            if (sequence[i].key() == Qt::Key_unknown)
                return false;
        }
        shortcuts->append(sequence);
    }
    return !shortcuts->isEmpty();
}
}

class AbstractPlicoraApplicationPrivate
{
public:
    explicit AbstractPlicoraApplicationPrivate(AbstractPlicoraApplication *application)
        : q(application)
    {
    }

    void bindShortcuts();

    AbstractPlicoraApplication *const q;
    ActionCollection *mainCollection = nullptr;
    ActionsModel *actionsModel = nullptr;
    ShortcutsModel *shortcutsModel = nullptr;
    Config config;
    // The shortcuts are children of the window they serve and are deleted with it. The guarded
    // pointers then turn null, so deleting them here later does no harm.
    QList<QPointer<QShortcut>> shortcuts;
    QTimer rebind;
};

// Without widgets an action's shortcuts reach no shortcut map: the
// application gives the window that has the focus one shortcut per key
// sequence of its actions, and moves them along with the focus. With
// widgets the actions answer their shortcuts themselves.
void AbstractPlicoraApplicationPrivate::bindShortcuts()
{
    // The old shortcuts go before any of the early returns, so a window that has lost the focus
    // keeps none of them.
    for (const QPointer<QShortcut> &shortcut : std::as_const(shortcuts))
        delete shortcut.data();
    shortcuts.clear();
    // The class is checked by name, which needs no link to the widgets library.
    if (!qApp || qApp->inherits("QApplication"))
        return;
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return;
    for (QAction *action : q->allActions()) {
        for (const QKeySequence &sequence : action->shortcuts()) {
            // Skips the empty placeholder that stands for a missing main shortcut.
            if (sequence.isEmpty())
                continue;
            auto *shortcut = new QShortcut(sequence, window);
            // The action is the context object, so the connection ends when it is destroyed.
            // Whether it is enabled is asked at the key press, because the shortcut itself does
            // not follow that state.
            QObject::connect(shortcut, &QShortcut::activated, action, [action] {
                if (action->isEnabled())
                    action->trigger();
            });
            shortcuts.append(shortcut);
        }
    }
}

AbstractPlicoraApplication::AbstractPlicoraApplication(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<AbstractPlicoraApplicationPrivate>(this))
{
    // With a single shot of zero length, a burst of changes ends in one rebuild: if three actions
    // change in a row, the timer restarts and bindShortcuts() runs once, when control is back in
    // the event loop.
    d->rebind.setSingleShot(true);
    d->rebind.setInterval(0);
    connect(&d->rebind, &QTimer::timeout, this, [this] {
        d->bindShortcuts();
    });
    d->mainCollection = new ActionCollection(u"main"_s, this);
    d->actionsModel = new ActionsModel(this);
    d->shortcutsModel = new ShortcutsModel(this);
    // Only the main collection is watched here. Actions in a subclass's other collections appear
    // in the models at the next refresh, such as the one in readSettings().
    connect(d->mainCollection, &ActionCollection::actionsChanged, this, [this] {
        d->actionsModel->refresh();
        d->shortcutsModel->refresh();
    });
    const auto scheduleRebind = [this] {
        d->rebind.start();
    };
    connect(d->shortcutsModel, &QAbstractItemModel::modelReset, this, scheduleRebind);
    connect(d->shortcutsModel, &QAbstractItemModel::dataChanged, this, scheduleRebind);
    if (qApp)
        connect(qApp, &QGuiApplication::focusWindowChanged, this, scheduleRebind);
}

AbstractPlicoraApplication::~AbstractPlicoraApplication()
{
    // The shortcuts belong to windows, which may outlive this object, so they are not removed with
    // its children.
    for (const QPointer<QShortcut> &shortcut : std::as_const(d->shortcuts))
        delete shortcut.data();
}

QString AbstractPlicoraApplication::shortcutsGroup()
{
    return u"Shortcuts"_s;
}

QList<ActionCollection *> AbstractPlicoraApplication::actionCollections() const
{
    // An override should include the main collection; otherwise its actions drop out of lookup,
    // the models, saving and shortcut binding.
    return {d->mainCollection};
}

// The constructor does not call this; the subclass must. The names given here are also
// configuration keys, so renaming an action loses the shortcuts saved for it.
void AbstractPlicoraApplication::setupActions()
{
    QAction *commandBar = d->mainCollection->addAction(u"open_command_bar"_s,
                                                       Plicora::i18nd("plicora-addons6", "Open Command Bar"),
                                                       {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I)});
    commandBar->setIcon(QIcon::fromTheme(u"search"_s));
    connect(commandBar, &QAction::triggered, this, &AbstractPlicoraApplication::commandBarRequested);

    QAction *shortcuts = d->mainCollection->addAction(u"configure_shortcuts"_s,
                                                      Plicora::i18nd("plicora-addons6", "Configure Keyboard Shortcuts…"),
                                                      {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Comma)});
    shortcuts->setIcon(QIcon::fromTheme(u"configure-shortcuts"_s));
    connect(shortcuts, &QAction::triggered, this, &AbstractPlicoraApplication::shortcutsEditorRequested);
}

ActionCollection *AbstractPlicoraApplication::mainCollection() const
{
    return d->mainCollection;
}

ActionsModel *AbstractPlicoraApplication::actionsModel() const
{
    return d->actionsModel;
}

ShortcutsModel *AbstractPlicoraApplication::shortcutsModel() const
{
    return d->shortcutsModel;
}

QAction *AbstractPlicoraApplication::action(const QString &name) const
{
    // If two collections hold the same name, the one listed first wins.
    for (const ActionCollection *collection : actionCollections()) {
        if (QAction *found = collection->action(name))
            return found;
    }
    return nullptr;
}

QList<QAction *> AbstractPlicoraApplication::allActions() const
{
    QList<QAction *> result;
    for (const ActionCollection *collection : actionCollections())
        result.append(collection->actions());
    return result;
}

QList<QKeySequence> AbstractPlicoraApplication::defaultShortcuts(const QAction *action) const
{
    for (const ActionCollection *collection : actionCollections()) {
        if (collection->actions().contains(action))
            return collection->defaultShortcuts(action);
    }
    // An empty list means either an unknown action or one without default shortcuts.
    return {};
}

void AbstractPlicoraApplication::readSettings()
{
    d->config.sync();
    const ConfigGroup group = d->config.group(shortcutsGroup());
    for (QAction *action : allActions()) {
        const QString name = action->objectName();
        if (name.isEmpty() || !group.hasKey(name))
            continue;
        const QString text = group.readEntry(name);
        QList<QKeySequence> shortcuts;
        if (!fromText(text, &shortcuts)) {
            qCWarning(lcStatefulApp).nospace().noquote() << "The saved shortcuts of " << name << " cannot be read (" << text
                                               << "): keeping the defaults";
            action->setShortcuts(defaultShortcuts(action));
            continue;
        }
        // The list is empty for a saved "none", which removes the default shortcuts from the
        // action.
        action->setShortcuts(shortcuts);
    }
    // Actions added since the models were last filled.
    d->actionsModel->refresh();
    d->shortcutsModel->refresh();
}

void AbstractPlicoraApplication::saveShortcuts()
{
    ConfigGroup group = d->config.group(shortcutsGroup());
    for (const QAction *action : allActions()) {
        const QString name = action->objectName();
        if (name.isEmpty())
            continue;
        // Only differences are stored, so an action left at its defaults follows them if they
        // change later. The comparison heeds order: swapping the main shortcut and an alternative
        // counts as a change.
        if (action->shortcuts() == defaultShortcuts(action))
            group.deleteEntry(name);
        else
            group.writeEntry(name, toText(action->shortcuts()));
    }
    group.sync();
}
