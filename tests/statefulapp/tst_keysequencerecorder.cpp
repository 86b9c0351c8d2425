// SPDX-License-Identifier: LGPL-2.1-or-later
// The key-sequence recorder with key events sent through the window system
// to a real window, and the standard-shortcut catalogue.
#include "keysequencerecorder.h"
#include "standardshortcut.h"

#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// One step of a recording: press or release a key with the modifiers that
// are held while it happens.
struct KeyStep {
    // True sends a key press, false a key release; records() chooses the QTest call by it.
    bool press;
    Qt::Key key;
    // The state sent with the event, counting the key itself: pressing Ctrl carries
    // ControlModifier, releasing it as the last key carries none.
    Qt::KeyboardModifiers modifiers;
};
// Lets a whole list of steps travel through QVariant as one column of test data.
Q_DECLARE_METATYPE(QList<KeyStep>)

namespace
{
KeyStep press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {true, key, modifiers};
}
KeyStep release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {false, key, modifiers};
}
// Sends no event for the modifier keys themselves; the modifiers are just flags on the two events
// of this key.
QList<KeyStep> click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {press(key, modifiers), release(key, modifiers)};
}
// Builds four events: Ctrl down, key down, key up, Ctrl up. Ctrl is let go at the end, so two of
// these joined give two separate chords, not one long hold.
QList<KeyStep> ctrlClick(Qt::Key key)
{
    return QList<KeyStep>{press(Qt::Key_Control, Qt::ControlModifier)} + click(key, Qt::ControlModifier)
        + QList<KeyStep>{release(Qt::Key_Control)};
}
}

// Each test builds its own recorder on the shared window, sends it key events and watches its
// signals. The recorder may finish by itself once MultiKeyPause has passed, so tests that expect
// silence wait a little longer than that pause before they count signals.
class KeySequenceRecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_window.resize(200, 200);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // Being exposed is not enough: a QShortcut of the window answers only while the window is
        // active, which shortcutsOfTheWindowStayQuiet() needs.
        m_window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_window));
    }

    // The three flags are the recorder's settings in the order of its setters in records(); the
    // expected text is in portable form, so it is the same on each platform.
    void records_data()
    {
        QTest::addColumn<QList<KeyStep>>("steps");
        QTest::addColumn<bool>("modifierOnly");
        QTest::addColumn<bool>("modifierless");
        QTest::addColumn<bool>("multiKey");
        QTest::addColumn<QString>("expected");

        // Multi-key is on, so after one chord the recorder still waits for another, and the result
        // comes when the pause runs out.
        QTest::newRow("ctrl+a") << ctrlClick(Qt::Key_A) << false << false << true << u"Ctrl+A"_s;
        // Both modifiers are down before S. The releases of Shift and Ctrl that follow must not
        // alter the result.
        QTest::newRow("ctrl+shift+s") << QList<KeyStep>{press(Qt::Key_Control, Qt::ControlModifier),
                                                       press(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier),
                                                       press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier),
                                                       release(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier),
                                                       release(Qt::Key_Shift, Qt::ControlModifier),
                                                       release(Qt::Key_Control)}
                                      << false << false << false << u"Ctrl+Shift+S"_s;
        QTest::newRow("two keys") << ctrlClick(Qt::Key_K) + ctrlClick(Qt::Key_P) << false << false << true
                                  << u"Ctrl+K, Ctrl+P"_s;
        // P has no modifier and modifierless is off, yet it counts: the rule applies to the first
        // key of a sequence.
        QTest::newRow("second key bare") << ctrlClick(Qt::Key_K) + click(Qt::Key_P) << false << false << true
                                         << u"Ctrl+K, P"_s;
        // The same steps as in "two keys" with just the multi-key flag changed. Ctrl+P arrives
        // when the recording is already over and must leave the result alone.
        QTest::newRow("no multi-key: first key only") << ctrlClick(Qt::Key_K) + ctrlClick(Qt::Key_P) << false << false
                                                      << false << u"Ctrl+K"_s;
        // A QKeySequence holds at most four keys, so Ctrl+5 is sent but must neither appear nor
        // push out an earlier one.
        QTest::newRow("five keys: four kept") << ctrlClick(Qt::Key_1) + ctrlClick(Qt::Key_2) + ctrlClick(Qt::Key_3)
                + ctrlClick(Qt::Key_4) + ctrlClick(Qt::Key_5)
                                              << false << false << true << u"Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4"_s;
        // A refused key must not end the recording: A is dropped and the Ctrl+B after it becomes
        // the result.
        QTest::newRow("bare key refused, then ctrl+b") << click(Qt::Key_A) + ctrlClick(Qt::Key_B) << false << false
                                                       << false << u"Ctrl+B"_s;
        // Shift+A mostly types a capital letter, so it is refused like a bare A.
        QTest::newRow("shift alone is no modifier") << click(Qt::Key_A, Qt::ShiftModifier) + ctrlClick(Qt::Key_B)
                                                    << false << false << false << u"Ctrl+B"_s;
        QTest::newRow("bare key allowed") << click(Qt::Key_A) << false << true << false << u"A"_s;
        // F5 is accepted without a modifier although modifierless is off.
        QTest::newRow("function key always") << click(Qt::Key_F5) << false << false << false << u"F5"_s;
        // Meta pressed and released alone gives nothing here, and the recording stays open for
        // Ctrl+C.
        QTest::newRow("modifier only refused") << QList<KeyStep>{press(Qt::Key_Meta, Qt::MetaModifier), release(Qt::Key_Meta)}
                + ctrlClick(Qt::Key_C)
                                               << false << false << false << u"Ctrl+C"_s;
        QTest::newRow("modifier only allowed") << QList<KeyStep>{press(Qt::Key_Meta, Qt::MetaModifier), release(Qt::Key_Meta)}
                                               << true << false << false << u"Meta"_s;
        // Shift goes up while Ctrl is still held. The result must keep both modifiers, not just
        // the one released last.
        QTest::newRow("two modifiers only") << QList<KeyStep>{press(Qt::Key_Control, Qt::ControlModifier),
                                                             press(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier),
                                                             release(Qt::Key_Shift, Qt::ControlModifier),
                                                             release(Qt::Key_Control)}
                                            << true << false << false << u"Ctrl+Shift"_s;
        // Qt reports Shift+Tab as Key_Backtab. The recorder has to turn that back into Tab with
        // Shift; no press of Shift itself is sent, so Shift is known from the event's modifiers
        // alone.
        QTest::newRow("backtab is shift+tab") << QList<KeyStep>{press(Qt::Key_Control, Qt::ControlModifier),
                                                               press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
                                                               release(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
                                                               release(Qt::Key_Control)}
                                              << false << false << false << u"Ctrl+Shift+Tab"_s;
    }

    // Sets up a recorder from the row's flags, replays the steps and checks that exactly one
    // sequence comes out, is kept as the current one and ends the recording.
    void records()
    {
        QFETCH(QList<KeyStep>, steps);
        QFETCH(bool, modifierOnly);
        QFETCH(bool, modifierless);
        QFETCH(bool, multiKey);
        QFETCH(QString, expected);

        KeySequenceRecorder recorder(&m_window);
        recorder.setModifierOnlyAllowed(modifierOnly);
        recorder.setModifierlessAllowed(modifierless);
        recorder.setMultiKeyShortcutsAllowed(multiKey);
        // Connected before the keys are sent, because without multi-key the signal can come while
        // the steps are still being replayed.
        QSignalSpy got(&recorder, &KeySequenceRecorder::gotKeySequence);
        recorder.startRecording();
        QVERIFY(recorder.isRecording());
        for (const KeyStep &step : std::as_const(steps)) {
            if (step.press)
                QTest::keyPress(&m_window, step.key, step.modifiers);
            else
                QTest::keyRelease(&m_window, step.key, step.modifiers);
        }
        // With multi-key on, nothing but the pause ends a short sequence. Three pauses leave room
        // for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(got.size(), 1, KeySequenceRecorder::MultiKeyPause * 3);
        const auto recorded = got.first().first().value<QKeySequence>();
        QCOMPARE(recorded.toString(QKeySequence::PortableText), expected);
        QCOMPARE(recorder.currentKeySequence(), recorded);
        QVERIFY(!recorder.isRecording());
        // A pause timer still running after the end would fire within this time and emit a second
        // signal.
        QTest::qWait(KeySequenceRecorder::MultiKeyPause + 100);
        QCOMPARE(got.size(), 1);
    }

    void cancelPutsBackThePreviousSequence()
    {
        KeySequenceRecorder recorder(&m_window);
        recorder.setCurrentKeySequence(QKeySequence(u"Ctrl+Q"_s));
        QSignalSpy got(&recorder, &KeySequenceRecorder::gotKeySequence);
        QSignalSpy recording(&recorder, &KeySequenceRecorder::recordingChanged);
        recorder.startRecording();
        // Starting empties the current sequence; the old Ctrl+Q is held back for a cancel.
        QVERIFY(recorder.currentKeySequence().isEmpty());
        QTest::keyPress(&m_window, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(&m_window, Qt::Key_K, Qt::ControlModifier);
        // The unfinished sequence can already be read. Multi-key is left at its default here, and
        // the recording must still be open after Ctrl+K for the cancel to mean anything.
        QCOMPARE(recorder.currentKeySequence(), QKeySequence(u"Ctrl+K"_s));
        // Cancelled while Ctrl is still held, so that the release that follows reaches a recorder
        // that is no longer recording.
        recorder.cancelRecording();
        QTest::keyRelease(&m_window, Qt::Key_Control);
        QCOMPARE(recorder.currentKeySequence(), QKeySequence(u"Ctrl+Q"_s));
        QVERIFY(!recorder.isRecording());
        // One change for the start and one for the cancel.
        QCOMPARE(recording.size(), 2);
        // The pause begun by Ctrl+K must not deliver the cancelled sequence afterwards.
        QTest::qWait(KeySequenceRecorder::MultiKeyPause + 100);
        QCOMPARE(got.size(), 0);
    }

    // While recording, a key that is some shortcut of the window is
    // recorded and does not trigger it; afterwards the shortcut works again.
    void shortcutsOfTheWindowStayQuiet()
    {
        QShortcut shortcut(QKeySequence(u"Ctrl+J"_s), &m_window);
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        KeySequenceRecorder recorder(&m_window);
        // Without multi-key the first Ctrl+J ends the recording at once, so the second one can
        // reach the shortcut without a wait.
        recorder.setMultiKeyShortcutsAllowed(false);
        QSignalSpy got(&recorder, &KeySequenceRecorder::gotKeySequence);
        recorder.startRecording();
        QTest::keyClick(&m_window, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(got.size(), 1);
        QCOMPARE(activated.size(), 0);
        QTest::keyClick(&m_window, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(activated.size(), 1);
    }

    // Starting without a window prints a warning and leaves the recorder idle.
    void noWindowNoRecording()
    {
        KeySequenceRecorder recorder;
        // Announced before the call that prints it; the test also fails if the warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, "KeySequenceRecorder: there is no window to record from");
        recorder.startRecording();
        QVERIFY(!recorder.isRecording());
    }

    // Deleting the window in mid-recording must stop the recorder and clear its pointer, so
    // window() does not return a dangling one.
    void windowGoneEndsTheRecording()
    {
        // On the heap, so that it can be deleted while the recorder still lives.
        auto *window = new QWindow;
        KeySequenceRecorder recorder(window);
        recorder.startRecording();
        delete window;
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.window(), nullptr);
    }

    void catalogue_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<int>("expected");
        // The binding is taken from the platform's own list, since standard keys differ between
        // platforms.
        QTest::newRow("copy") << QKeySequence::keyBindings(QKeySequence::Copy).first() << int(QKeySequence::Copy);
        QTest::newRow("quit") << QKeySequence::keyBindings(QKeySequence::Quit).first() << int(QKeySequence::Quit);
        QTest::newRow("not standard") << QKeySequence(u"Ctrl+Alt+Shift+J"_s) << int(QKeySequence::UnknownKey);
        // An empty sequence must not match a standard action that has no binding.
        QTest::newRow("empty") << QKeySequence() << int(QKeySequence::UnknownKey);
    }

    void catalogue()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(int, expected);
        const QKeySequence::StandardKey found = StandardShortcut::find(sequence);
        // Several standard actions may share a binding; any of them answers.
        if (expected == QKeySequence::UnknownKey)
            QCOMPARE(int(found), expected);
        else
            QVERIFY(QKeySequence::keyBindings(found).contains(sequence));
        // Does not depend on the row: the name is the same plain text whatever sequence was looked
        // up.
        QCOMPARE(StandardShortcut::name(QKeySequence::Copy), u"Copy"_s);
    }

private:
    QWindow m_window;
};

QTEST_MAIN(KeySequenceRecorderTest)
#include "tst_keysequencerecorder.moc"
