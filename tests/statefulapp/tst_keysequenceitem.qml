// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtTest
import org.vexal.plicoraaddons.statefulapp.private

Item {
    id: root

    width: 500
    height: 300

    Component {
        id: itemComponent

        KeySequenceItem {
            width: root.width
            label: "Shortcut:"
            multiKeyShortcutsAllowed: false
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        name: "KeySequenceItem"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function makeItem(properties: var): KeySequenceItem {
            const item = createTemporaryObject(itemComponent, root, properties ?? {});
            verify(item);
            return item;
        }

        function modifiedSpy(item: KeySequenceItem): SignalSpy {
            return createTemporaryObject(spyComponent, root, {
                target: item,
                signalName: "keySequenceModified"
            });
        }

        function button(item: KeySequenceItem, name: string): Controls.Button {
            const found = findChild(item, name) as Controls.Button;
            verify(found, name);
            return found;
        }

        function text(sequence: var): string {
            return helperText.keySequenceNativeText(sequence);
        }

        KeySequenceHelper {
            id: helperText
        }

        function test_idleAndRecordingStates(): void {
            const item = makeItem();
            const main = button(item, "mainButton");
            const clear = button(item, "clearButton");
            const cancel = button(item, "cancelButton");
            compare(main.text, " None ");
            verify(clear.visible);
            verify(!clear.enabled);
            verify(!cancel.visible);

            item.startCapturing();
            verify(main.checked);
            verify(main.activeFocus);
            compare(main.text, " Input ... ");
            verify(!clear.visible);
            verify(cancel.visible);

            mouseClick(cancel);
            verify(!main.checked);
            compare(main.text, " None ");
        }

        function test_cancelPutsBackThePreviousSequence(): void {
            const item = makeItem({ keySequence: "Ctrl+Alt+Y" });
            const modified = modifiedSpy(item);
            const main = button(item, "mainButton");
            mouseClick(main);
            compare(main.text, " Input ... ");
            mouseClick(button(item, "cancelButton"));
            verify(!main.checked);
            compare(text(item.keySequence), text("Ctrl+Alt+Y"));
            compare(main.text, " " + text("Ctrl+Alt+Y") + " ");
            compare(modified.count, 0);
        }

        function test_records_data() {
            const ctrlAltJ = [[true, Qt.Key_Control, Qt.ControlModifier], [true, Qt.Key_Alt, Qt.ControlModifier | Qt.AltModifier],
                              [true, Qt.Key_J, Qt.ControlModifier | Qt.AltModifier], [false, Qt.Key_J, Qt.ControlModifier | Qt.AltModifier],
                              [false, Qt.Key_Alt, Qt.ControlModifier], [false, Qt.Key_Control, Qt.NoModifier]];
            const bareA = [[true, Qt.Key_A, Qt.NoModifier], [false, Qt.Key_A, Qt.NoModifier]];
            const metaAlone = [[true, Qt.Key_Meta, Qt.MetaModifier], [false, Qt.Key_Meta, Qt.NoModifier]];
            const ctrlK = [[true, Qt.Key_Control, Qt.ControlModifier], [true, Qt.Key_K, Qt.ControlModifier],
                           [false, Qt.Key_K, Qt.ControlModifier], [false, Qt.Key_Control, Qt.NoModifier]];
            const p = [[true, Qt.Key_P, Qt.NoModifier], [false, Qt.Key_P, Qt.NoModifier]];
            const copy = [[true, Qt.Key_Control, Qt.ControlModifier], [true, Qt.Key_C, Qt.ControlModifier],
                          [false, Qt.Key_C, Qt.ControlModifier], [false, Qt.Key_Control, Qt.NoModifier]];
            return [
                { tag: "ctrl+alt+j", steps: ctrlAltJ, properties: {}, expected: "Ctrl+Alt+J" },
                { tag: "bare key refused", steps: bareA.concat(ctrlAltJ), properties: {}, expected: "Ctrl+Alt+J" },
                { tag: "bare key allowed", steps: bareA, properties: { modifierlessAllowed: true }, expected: "A" },
                { tag: "modifier alone refused", steps: metaAlone.concat(ctrlAltJ), properties: {}, expected: "Ctrl+Alt+J" },
                { tag: "modifier alone allowed", steps: metaAlone, properties: { modifierOnlyAllowed: true }, expected: "Meta" },
                { tag: "multi-key", steps: ctrlK.concat(p), properties: { multiKeyShortcutsAllowed: true }, expected: "Ctrl+K, P" },
                // The standard binding of copying is refused, the previous sequence stays.
                { tag: "standard refused", steps: copy, properties: { keySequence: "Ctrl+Alt+Y" }, expected: "Ctrl+Alt+Y" },
                { tag: "no check", steps: copy, properties: { checkForConflictsAgainst: KeySequenceHelper.None }, expected: "Ctrl+C" },
                { tag: "global only", steps: copy, properties: { checkForConflictsAgainst: KeySequenceHelper.GlobalShortcuts }, expected: "Ctrl+C" }
            ];
        }

        function test_records(data) {
            const item = makeItem(data.properties);
            const modified = modifiedSpy(item);
            const main = button(item, "mainButton");
            mouseClick(main);
            verify(main.checked);
            for (const step of data.steps) {
                if (step[0])
                    keyPress(step[1], step[2]);
                else
                    keyRelease(step[1], step[2]);
            }
            tryCompare(modified, "count", 1, 3000);
            compare(text(item.keySequence), text(data.expected));
            verify(!main.checked);
            compare(main.text, " " + text(data.expected) + " ");
            wait(1000);
            compare(modified.count, 1);
        }

        function test_focusLossCancels(): void {
            const item = makeItem({ keySequence: "Ctrl+Alt+Y" });
            const modified = modifiedSpy(item);
            const other = createTemporaryQmlObject("import QtQuick; Item { focus: true }", root);
            item.startCapturing();
            other.forceActiveFocus();
            verify(!button(item, "mainButton").checked);
            compare(text(item.keySequence), text("Ctrl+Alt+Y"));
            compare(modified.count, 0);
        }

        function test_clear(): void {
            const item = makeItem({ keySequence: "Ctrl+Alt+Y" });
            const modified = modifiedSpy(item);
            const clear = button(item, "clearButton");
            verify(clear.enabled);
            mouseClick(clear);
            compare(text(item.keySequence), "");
            compare(modified.count, 1);
            verify(!clear.enabled);
        }

        function test_ampersandStaysVisible(): void {
            const item = makeItem({ keySequence: "Ctrl+&" });
            compare(button(item, "mainButton").text, " " + text("Ctrl+&").replace("&", "&&") + " ");
        }

        function test_stealStandardShortcut(): void {
            const item = makeItem({ keySequence: "Ctrl+Alt+Y" });
            const modified = modifiedSpy(item);
            item.stealStandardShortcut("Ctrl+C");
            wait(100);
            compare(text(item.keySequence), text("Ctrl+Alt+Y"));
            compare(modified.count, 0);
            tryCompare(modified, "count", 1, 1000);
            compare(text(item.keySequence), text("Ctrl+C"));
            wait(300);
            compare(modified.count, 1);
        }

        function test_helperChecks(): void {
            verify(helperText.isKeySequenceAvailable(""));
            verify(!helperText.isKeySequenceAvailable("Ctrl+C"));
            verify(helperText.isKeySequenceAvailable("Ctrl+Alt+Shift+J"));
            verify(helperText.keySequenceIsEmpty(""));
            verify(!helperText.keySequenceIsEmpty("Ctrl+A"));
            compare(helperText.checkAgainstShortcutTypes, KeySequenceHelper.StandardShortcuts | KeySequenceHelper.GlobalShortcuts);
            const window = helperText.renderWindow(root.Window.window);
            verify(window === root.Window.window);
        }

        function test_errorsForwarded(): void {
            const item = makeItem();
            const errors = createTemporaryObject(spyComponent, root, { target: item, signalName: "errorOccurred" });
            const steal = createTemporaryObject(spyComponent, root, { target: item, signalName: "showStealStandardShortcutDialog" });
            const helper = findChild(item, "helper") as KeySequenceHelper;
            verify(helper);
            helper.errorOccurred("Title", "Message");
            compare(errors.count, 1);
            compare(errors.signalArguments[0][1], "Message");
            helper.showStealStandardShortcutDialog("Title", "Message", "Ctrl+C");
            compare(steal.count, 1);
            compare(text(steal.signalArguments[0][2]), text("Ctrl+C"));
        }
    }
}
