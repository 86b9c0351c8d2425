// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraguiaddons_export.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

/*!
 * Records a key sequence from the key events of a window.
 *
 * While recording (startRecording() until the sequence is complete or
 * cancelRecording()), every key event of `window` is taken away from the
 * window and its shortcuts: held modifiers and a key make one combination
 * ("Ctrl+Shift+A"), and up to four combinations make one sequence. The
 * recording ends with gotKeySequence() once a combination has been
 * entered and no further key follows within a short pause (at once when
 * `multiKeyShortcutsAllowed` is false or four keys are in).
 *
 * - `modifierlessAllowed`: whether a key without Ctrl, Alt or Meta may be
 *   recorded (F1 to F35 always may; Shift alone does not count).
 * - `modifierOnlyAllowed`: whether pressing and releasing modifiers alone
 *   records them ("Meta", "Ctrl+Shift").
 * - `multiKeyShortcutsAllowed`: whether more than one combination may be
 *   recorded.
 *
 * While recording, `currentKeySequence` shows what has been entered so far;
 * cancelRecording() puts back the sequence held before.
 */
class PLICORAGUIADDONS_EXPORT KeySequenceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(QKeySequence currentKeySequence READ currentKeySequence WRITE setCurrentKeySequence NOTIFY currentKeySequenceChanged FINAL)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged FINAL)
    Q_PROPERTY(bool modifierOnlyAllowed READ modifierOnlyAllowed WRITE setModifierOnlyAllowed NOTIFY modifierOnlyAllowedChanged FINAL)
    Q_PROPERTY(bool modifierlessAllowed READ modifierlessAllowed WRITE setModifierlessAllowed NOTIFY modifierlessAllowedChanged FINAL)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed NOTIFY multiKeyShortcutsAllowedChanged FINAL)

public:
    //! The longest sequence: as many combinations as a QKeySequence holds.
    static constexpr int MaximumKeys = 4;
    //! How long the recorder waits for a further key of a multi-key sequence.
    static constexpr int MultiKeyPause = 800;

    explicit KeySequenceRecorder(QWindow *window = nullptr, QObject *parent = nullptr);
    ~KeySequenceRecorder() override;

    QWindow *window() const;
    void setWindow(QWindow *window);
    QKeySequence currentKeySequence() const;
    void setCurrentKeySequence(const QKeySequence &sequence);
    bool isRecording() const;
    bool modifierOnlyAllowed() const;
    void setModifierOnlyAllowed(bool allowed);
    bool modifierlessAllowed() const;
    void setModifierlessAllowed(bool allowed);
    bool multiKeyShortcutsAllowed() const;
    void setMultiKeyShortcutsAllowed(bool allowed);

    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void cancelRecording();

Q_SIGNALS:
    void windowChanged();
    void currentKeySequenceChanged();
    void recordingChanged();
    void modifierOnlyAllowedChanged();
    void modifierlessAllowedChanged();
    void multiKeyShortcutsAllowedChanged();
    //! A recording ended with this sequence (also when it is empty).
    void gotKeySequence(const QKeySequence &keySequence);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handleKeyPress(const QKeyEvent *event);
    void handleKeyRelease(const QKeyEvent *event);
    void finishRecording();
    void stopListening();
    void showProgress();

    QPointer<QWindow> m_window;
    QKeySequence m_sequence;
    QKeySequence m_previous;
    QList<QKeyCombination> m_keys;
    Qt::KeyboardModifiers m_modifiers;
    Qt::KeyboardModifiers m_modifiersOnly;
    QTimer m_pause;
    bool m_recording = false;
    bool m_modifierOnlyAllowed = false;
    bool m_modifierlessAllowed = false;
    bool m_multiKeyShortcutsAllowed = true;
};
