// SPDX-License-Identifier: LGPL-2.1-or-later
#include "keysequencerecorder.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>

// Turns the key events of one window into a QKeySequence while a recording runs. startRecording()
// installs the recorder as event filter on the window and on the application, and eventFilter()
// then passes the window's presses and releases to handleKeyPress() and handleKeyRelease(), which
// collect combinations in m_keys. finishRecording() ends the recording after the last key, after
// the pause or when modifiers held alone are let go, while cancelRecording() puts m_previous back.
// Both call stopListening() before they signal.
Q_LOGGING_CATEGORY(lcRecorder, "plicora.keysequencerecorder")

namespace
{
constexpr Qt::KeyboardModifiers recordedModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;

// The modifier that a modifier key holds, or none for every other key
// (AltGr and the like select characters and are never recorded).
Qt::KeyboardModifiers modifierOfKey(int key, bool *isModifierKey)
{
    *isModifierKey = true;
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return Qt::MetaModifier;
    // With isModifierKey left true and no modifier returned, handleKeyPress() returns before it
    // could append such a key.
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
        return Qt::NoModifier;
    default:
        *isModifierKey = false;
        return Qt::NoModifier;
    }
}

// Modifiers held alone as one combination: the last of them in the order
// of their text becomes the key ("Ctrl+Shift" is Ctrl with the Shift key).
QKeyCombination modifiersAlone(Qt::KeyboardModifiers modifiers)
{
    // Ctrl+Alt has neither Shift nor Meta, so it becomes Ctrl with Key_Alt. The caller passes at
    // least one modifier, so the last return is reached with Ctrl alone.
    if (modifiers & Qt::ShiftModifier)
        return QKeyCombination(modifiers & ~Qt::ShiftModifier, Qt::Key_Shift);
    if (modifiers & Qt::MetaModifier)
        return QKeyCombination(modifiers & ~Qt::MetaModifier, Qt::Key_Meta);
    if (modifiers & Qt::AltModifier)
        return QKeyCombination(modifiers & ~Qt::AltModifier, Qt::Key_Alt);
    return QKeyCombination(modifiers & ~Qt::ControlModifier, Qt::Key_Control);
}

bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

QKeySequence sequenceOf(const QList<QKeyCombination> &keys)
{
    // A default QKeyCombination holds Key_unknown, so unused places need an explicit 0, which
    // QKeySequence reads as no key.
    QKeyCombination combinations[KeySequenceRecorder::MaximumKeys] = {QKeyCombination::fromCombined(0), QKeyCombination::fromCombined(0),
                                                                      QKeyCombination::fromCombined(0), QKeyCombination::fromCombined(0)};
    for (qsizetype i = 0; i < keys.size() && i < KeySequenceRecorder::MaximumKeys; ++i)
        combinations[i] = keys.at(i);
    return QKeySequence(combinations[0], combinations[1], combinations[2], combinations[3]);
}
}

KeySequenceRecorder::KeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(MultiKeyPause);
    // Runs MultiKeyPause milliseconds after the last accepted key, so m_keys holds at least one
    // combination here.
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // A held modifier announces a further key.
        if (m_modifiers != Qt::NoModifier)
            m_pause.start();
        else
            finishRecording();
    });
    setWindow(window);
}

KeySequenceRecorder::~KeySequenceRecorder()
{
    // Nothing is signalled and the earlier sequence is not put back; only the timer and the
    // filters go.
    stopListening();
}

QWindow *KeySequenceRecorder::window() const
{
    return m_window;
}

void KeySequenceRecorder::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    // Must come before m_window changes, because stopListening() takes the filter off the window
    // that m_window names at that moment.
    cancelRecording();
    if (m_window)
        disconnect(m_window, &QObject::destroyed, this, nullptr);
    m_window = window;
    // A window destroyed during a recording cancels it. The QPointer is already null by then, so
    // only the filter on the application is left to remove.
    if (m_window)
        connect(m_window, &QObject::destroyed, this, &KeySequenceRecorder::cancelRecording);
    Q_EMIT windowChanged();
}

QKeySequence KeySequenceRecorder::currentKeySequence() const
{
    return m_sequence;
}

void KeySequenceRecorder::setCurrentKeySequence(const QKeySequence &sequence)
{
    if (m_sequence == sequence)
        return;
    m_sequence = sequence;
    Q_EMIT currentKeySequenceChanged();
}

bool KeySequenceRecorder::isRecording() const
{
    return m_recording;
}

bool KeySequenceRecorder::modifierOnlyAllowed() const
{
    return m_modifierOnlyAllowed;
}

void KeySequenceRecorder::setModifierOnlyAllowed(bool allowed)
{
    if (m_modifierOnlyAllowed == allowed)
        return;
    m_modifierOnlyAllowed = allowed;
    Q_EMIT modifierOnlyAllowedChanged();
}

bool KeySequenceRecorder::modifierlessAllowed() const
{
    return m_modifierlessAllowed;
}

void KeySequenceRecorder::setModifierlessAllowed(bool allowed)
{
    if (m_modifierlessAllowed == allowed)
        return;
    m_modifierlessAllowed = allowed;
    Q_EMIT modifierlessAllowedChanged();
}

bool KeySequenceRecorder::multiKeyShortcutsAllowed() const
{
    return m_multiKeyShortcutsAllowed;
}

void KeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed)
{
    if (m_multiKeyShortcutsAllowed == allowed)
        return;
    m_multiKeyShortcutsAllowed = allowed;
    Q_EMIT multiKeyShortcutsAllowedChanged();
}

void KeySequenceRecorder::startRecording()
{
    if (m_recording)
        return;
    if (!m_window) {
        qCWarning(lcRecorder) << "KeySequenceRecorder: there is no window to record from";
        return;
    }
    // Kept before the sequence is cleared below, since cancelRecording() restores it.
    m_previous = m_sequence;
    m_keys.clear();
    m_modifiers = Qt::NoModifier;
    m_modifiersOnly = Qt::NoModifier;
    m_window->installEventFilter(this);
    // Shortcuts are looked up before the window sees the key: refuse them
    // for the focus object too.
    qApp->installEventFilter(this);
    // Set before the sequence is cleared, so slots of currentKeySequenceChanged() already find
    // isRecording() true.
    m_recording = true;
    setCurrentKeySequence(QKeySequence());
    Q_EMIT recordingChanged();
}

void KeySequenceRecorder::cancelRecording()
{
    if (!m_recording)
        return;
    stopListening();
    m_recording = false;
    setCurrentKeySequence(m_previous);
    Q_EMIT recordingChanged();
}

void KeySequenceRecorder::stopListening()
{
    m_pause.stop();
    if (m_window)
        m_window->removeEventFilter(this);
    // The application object is gone when a recorder outlives it.
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeySequenceRecorder::finishRecording()
{
    if (!m_recording)
        return;
    stopListening();
    // The flag falls before the signals, so a slot may start a new recording. The local copy still
    // gives gotKeySequence() the finished keys, although startRecording() clears m_keys.
    m_recording = false;
    const QKeySequence recorded = sequenceOf(m_keys);
    setCurrentKeySequence(recorded);
    Q_EMIT recordingChanged();
    Q_EMIT gotKeySequence(recorded);
}

void KeySequenceRecorder::showProgress()
{
    setCurrentKeySequence(sequenceOf(m_keys));
}

bool KeySequenceRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_recording)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claiming the key keeps every shortcut of the window from firing.
        if (watched == m_window || QGuiApplication::focusWindow() == m_window) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which then
            // arrives in the KeyPress branch.
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (watched != m_window)
            return false;
        handleKeyPress(static_cast<QKeyEvent *>(event));
        // The application's filter runs before the window's, and true stops the delivery, so each
        // press is handled once although both filters are installed.
        return true;
    case QEvent::KeyRelease:
        if (watched != m_window)
            return false;
        handleKeyRelease(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return false;
    }
}

void KeySequenceRecorder::handleKeyPress(const QKeyEvent *event)
{
    int key = event->key();
    // The mask drops flags such as the keypad modifier, so a digit of the keypad records like the
    // same digit of the main row.
    Qt::KeyboardModifiers modifiers = event->modifiers() & recordedModifiers;
    bool isModifierKey = false;
    const Qt::KeyboardModifiers modifierKey = modifierOfKey(key, &isModifierKey);
    if (isModifierKey) {
        m_modifiers = modifiers | modifierKey;
        // Collects the union of all modifiers held, so that letting go of them one by one does not
        // lose the first ones released.
        m_modifiersOnly |= m_modifiers;
        return;
    }
    if (key == 0 || key == Qt::Key_unknown)
        return;
    // Shift+Tab arrives as Key_Backtab and is stored as Shift with Key_Tab.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    // The first key needs a modifier unless bare keys are allowed; the keys
    // after it continue a sequence that has one.
    const bool modifierless = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
    // As first key, Shift+A is ignored and Shift+F5 is taken. After Ctrl+K a bare C is taken too,
    // because m_keys is no longer empty.
    if (modifierless && m_keys.isEmpty() && !m_modifierlessAllowed && !isFunctionKey(key))
        return;
    m_modifiersOnly = Qt::NoModifier;
    m_keys.append(QKeyCombination(modifiers, Qt::Key(key)));
    showProgress();
    // Four keys, or one when multi-key shortcuts are off, finish at once. Otherwise start()
    // restarts a running pause, so the wait counts from the newest key.
    if (m_keys.size() >= MaximumKeys || !m_multiKeyShortcutsAllowed)
        finishRecording();
    else
        m_pause.start();
}

void KeySequenceRecorder::handleKeyRelease(const QKeyEvent *event)
{
    bool isModifierKey = false;
    const Qt::KeyboardModifiers modifierKey = modifierOfKey(event->key(), &isModifierKey);
    if (!isModifierKey)
        return;
    // Systems differ on whether a modifier's release still carries it.
    const Qt::KeyboardModifiers held = event->modifiers() & recordedModifiers & ~modifierKey;
    // Press Ctrl, press Shift, release Shift: Ctrl is still held, so nothing ends. Releasing Ctrl
    // leaves none held, and m_modifiersOnly, still Ctrl+Shift, is recorded as Ctrl with Key_Shift.
    if (held == Qt::NoModifier && m_keys.isEmpty() && m_modifierOnlyAllowed && m_modifiersOnly != Qt::NoModifier) {
        m_keys.append(modifiersAlone(m_modifiersOnly));
        m_modifiers = Qt::NoModifier;
        finishRecording();
        return;
    }
    // The pause timer reads this: once it is empty, the next timeout finishes the recording
    // instead of waiting again.
    m_modifiers = held;
}
