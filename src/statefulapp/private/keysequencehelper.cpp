// SPDX-License-Identifier: LGPL-2.1-or-later
#include "keysequencehelper.h"

#include "standardshortcut.h"

#include <QQmlEngine>
#include <QQuickRenderControl>

class KeySequenceHelperPrivate
{
public:
    explicit KeySequenceHelperPrivate(KeySequenceHelper *helper)
        : q(helper)
    {
    }

    KeySequenceHelper *const q;
    KeySequenceHelper::ShortcutTypes checkAgainstShortcutTypes = KeySequenceHelper::StandardShortcuts | KeySequenceHelper::GlobalShortcuts;
};

/*!
    \qmltype KeySequenceHelper
    \nativetype KeySequenceHelper
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief Records a key sequence from a window and tells whether it may be used.

    A key-sequence recorder (its \c window, \c currentKeySequence,
    \c isRecording, \c modifierOnlyAllowed, \c modifierlessAllowed and
    \c multiKeyShortcutsAllowed, its \c startRecording() and
    \c cancelRecording(), and its signal \c gotKeySequence) that checks a
    recorded sequence against the platform's standard shortcuts.

    Accessibility: not visual; the item that uses it announces the sequence.
*/

/*!
    \qmlproperty flags KeySequenceHelper::checkAgainstShortcutTypes

    What a recorded sequence is checked against: \c
    KeySequenceHelper.StandardShortcuts, \c KeySequenceHelper.GlobalShortcuts
    (accepted and kept, but the system has no global shortcuts to check), both
    (the default), or \c KeySequenceHelper.None.
*/

/*!
    \qmlsignal KeySequenceHelper::errorOccurred(string title, string message)

    The channel by which a conflict check reports an error: its \a title
    and \a message.
*/

/*!
    \qmlsignal KeySequenceHelper::showStealStandardShortcutDialog(string title, string message, keysequence key)

    The channel by which a conflict check asks, with a \a title and a
    \a message, whether to take \a key over from a standard action.
*/
KeySequenceHelper::KeySequenceHelper(QObject *parent)
    : KeySequenceRecorder(nullptr, parent)
    , d(std::make_unique<KeySequenceHelperPrivate>(this))
{
}

KeySequenceHelper::~KeySequenceHelper() = default;

KeySequenceHelper::ShortcutTypes KeySequenceHelper::checkAgainstShortcutTypes() const
{
    return d->checkAgainstShortcutTypes;
}

void KeySequenceHelper::setCheckAgainstShortcutTypes(ShortcutTypes types)
{
    if (d->checkAgainstShortcutTypes == types)
        return;
    d->checkAgainstShortcutTypes = types;
    Q_EMIT checkAgainstShortcutTypesChanged();
}

/*!
    \qmlmethod bool KeySequenceHelper::isKeySequenceAvailable(keysequence keySequence)

    Returns whether \a keySequence may be used: an empty sequence always may; with
    \c StandardShortcuts checked, a sequence that the platform binds to a
    standard action may not. Shows nothing and emits nothing.
*/
bool KeySequenceHelper::isKeySequenceAvailable(const QKeySequence &keySequence) const
{
    if (keySequence.isEmpty())
        return true;
    if (!(d->checkAgainstShortcutTypes & StandardShortcuts))
        return true;
    return StandardShortcut::find(keySequence) == QKeySequence::UnknownKey;
}

/*!
    \qmlmethod bool KeySequenceHelper::keySequenceIsEmpty(keysequence keySequence)

    Returns whether \a keySequence has no key.
*/
bool KeySequenceHelper::keySequenceIsEmpty(const QKeySequence &keySequence)
{
    return keySequence.isEmpty();
}

/*!
    \qmlmethod string KeySequenceHelper::keySequenceNativeText(keysequence keySequence)

    Returns \a keySequence as menus show it ("Ctrl+A").
*/
QString KeySequenceHelper::keySequenceNativeText(const QKeySequence &keySequence)
{
    return keySequence.toString(QKeySequence::NativeText);
}

/*!
    \qmlmethod Window KeySequenceHelper::renderWindow(Window quickWindow)

    Returns the window that renders \a quickWindow (another one when the scene is
    rendered off-screen), or \a quickWindow itself.
*/
QWindow *KeySequenceHelper::renderWindow(QQuickWindow *quickWindow)
{
    QWindow *window = QQuickRenderControl::renderWindowFor(quickWindow);
    if (!window)
        window = quickWindow;
    // Handed to script, the window would otherwise become the engine's.
    if (window && QQmlEngine::objectOwnership(window) == QQmlEngine::CppOwnership)
        QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    return window;
}
