// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicora.config
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.statefulapp
import org.vexal.plicoraaddons.statefulapp.private

Item {
    id: root

    width: 600
    height: 500

    // A shortcuts model of the test's own, which counts the calls.
    Component {
        id: fakeModelComponent

        ListModel {
            property int saved: 0
            property int resetAllCount: 0

            function save(): void {
                saved += 1;
            }
            function resetAll(): void {
                resetAllCount += 1;
            }

            ListElement { actionName: "&File"; shortcutDisplay: "Ctrl+F"; shortcut: ""; alternateShortcuts: 0 }
            ListElement { actionName: "Rock && &Roll"; shortcutDisplay: ""; shortcut: ""; alternateShortcuts: 0 }
            ListElement { actionName: "Plain"; shortcutDisplay: "Ctrl+P, Ctrl+Q"; shortcut: ""; alternateShortcuts: 0 }
        }
    }

    Component {
        id: emptyModelComponent

        ListModel {}
    }

    Component {
        id: editorComponent

        ShortcutsEditor {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: sequenceItemComponent

        KeySequenceItem {
            label: ""
        }
    }

    Component {
        id: configComponent

        Config {}
    }

    TestCase {
        name: "ShortcutsEditor"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function makeEditor(model: var): ShortcutsEditor {
            const editor = createTemporaryObject(editorComponent, root, { model: model });
            verify(editor);
            return editor;
        }

        function list(editor: ShortcutsEditor): ListView {
            const found = findChild(editor, "shortcutsList") as ListView;
            verify(found);
            return found;
        }

        function rowTexts(editor: ShortcutsEditor): var {
            const view = list(editor);
            const texts = [];
            for (let i = 0; i < view.count; ++i) {
                view.currentIndex = i;
                texts.push((view.currentItem as Delegates.RoundedItemDelegate).text);
            }
            return texts;
        }

        function test_title(): void {
            compare(makeEditor(null).title, "Shortcuts");
        }

        function test_rowsWithoutTheFirstMnemonic(): void {
            const model = createTemporaryObject(fakeModelComponent, root);
            const editor = makeEditor(model);
            waitForRendering(editor);
            compare(rowTexts(editor), ["File", "Rock & &Roll", "Plain"]);
            const view = list(editor);
            view.currentIndex = 2;
            const labels = [];
            for (const child of view.currentItem.contentItem.children) {
                if (child instanceof Controls.Label)
                    labels.push((child as Controls.Label).text);
            }
            compare(labels, ["Plain", "Ctrl+P, Ctrl+Q"]);
        }

        function test_theApplicationsShortcuts(): void {
            const editor = makeEditor(DefaultPlicoraApplication.shortcutsModel);
            waitForRendering(editor);
            compare(rowTexts(editor), ["Open Command Bar", "Configure Keyboard Shortcuts…"]);
        }

        function test_placeholder(): void {
            for (const model of [createTemporaryObject(emptyModelComponent, root), createTemporaryObject(fakeModelComponent, root)]) {
                const editor = makeEditor(model);
                let placeholder = null;
                for (const child of list(editor).children) {
                    if (child instanceof Plicora.PlaceholderMessage)
                        placeholder = child as Plicora.PlaceholderMessage;
                }
                verify(placeholder);
                compare(placeholder.text, "No shortcuts found");
                compare(placeholder.visible, model.count === 0);
            }
        }

        function test_saveAndReset(): void {
            const model = createTemporaryObject(fakeModelComponent, root);
            const editor = makeEditor(model);
            let closed = 0;
            editor._closeHandler = () => closed += 1;
            const box = findChild(editor.footer, "shortcutsButtonBox") as T.DialogButtonBox;
            verify(box);
            mouseClick(box.standardButton(T.DialogButtonBox.Reset));
            compare(model.resetAllCount, 1);
            compare(model.saved, 0);
            compare(closed, 0);
            mouseClick(box.standardButton(T.DialogButtonBox.Save));
            compare(model.saved, 1);
            compare(closed, 1);
        }

        // Taking a standard shortcut over asks once; with "Do not show
        // again" checked, later requests apply at once.
        function test_stealDialogRemembersTheAnswer(): void {
            const config = createTemporaryObject(configComponent, root) as Config;
            config.deleteEntry("Notification Messages", "stealStandardShortcutDialog");
            config.sync();
            const editor = makeEditor(null);
            const item = createTemporaryObject(sequenceItemComponent, root, { keySequence: "Ctrl+Alt+Y" });
            const modified = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'keySequenceModified' }", root);
            modified.target = item;

            const dialog = findChild(editor, "stealStandardShortcutDialog") as Components.MessageDialog;
            verify(dialog);
            editor._askToSteal(item, "Take over?", "Ctrl+C copies.", "Ctrl+C");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Take over?");
            const box = findChild(dialog.footer, "dontShowAgainCheckBox") as T.AbstractButton;
            mouseClick(box);
            verify(box.checked);
            const buttons = findChild(dialog.footer, "messageDialogButtonBox") as T.DialogButtonBox;
            mouseClick(buttons.standardButton(T.Dialog.Apply));
            tryCompare(dialog, "visible", false);
            tryCompare(modified, "count", 1);
            compare(helper.keySequenceNativeText(item.keySequence), helper.keySequenceNativeText("Ctrl+C"));
            config.sync();
            compare(config.readEntry("Notification Messages", "stealStandardShortcutDialog"), "true");

            editor._askToSteal(item, "Take over?", "Ctrl+V pastes.", "Ctrl+V");
            verify(!dialog.visible);
            tryCompare(modified, "count", 2);
            compare(helper.keySequenceNativeText(item.keySequence), helper.keySequenceNativeText("Ctrl+V"));
            config.deleteEntry("Notification Messages", "stealStandardShortcutDialog");
            config.sync();
        }

        function test_stealDialogCancel(): void {
            const editor = makeEditor(null);
            const item = createTemporaryObject(sequenceItemComponent, root, { keySequence: "Ctrl+Alt+Y" });
            const dialog = findChild(editor, "stealStandardShortcutDialog") as Components.MessageDialog;
            editor._askToSteal(item, "Take over?", "Ctrl+C copies.", "Ctrl+C");
            tryCompare(dialog, "opened", true);
            const buttons = findChild(dialog.footer, "messageDialogButtonBox") as T.DialogButtonBox;
            mouseClick(buttons.standardButton(T.Dialog.Cancel));
            tryCompare(dialog, "visible", false);
            wait(300);
            compare(helper.keySequenceNativeText(item.keySequence), helper.keySequenceNativeText("Ctrl+Alt+Y"));
        }

        function sequenceItems(dialog: T.Dialog, name: string): var {
            const found = [];
            for (const child of dialog.contentItem.children) {
                if (child.objectName === name)
                    found.push(child);
            }
            return found;
        }

        function openDialogOf(editor: ShortcutsEditor, row: int): T.Dialog {
            const view = list(editor);
            view.currentIndex = row;
            mouseClick(view.currentItem);
            const dialog = findChild(editor, "shortcutDialog") as T.Dialog;
            verify(dialog);
            tryCompare(dialog, "opened", true);
            return dialog;
        }

        function recordCtrlAlt(key: int): void {
            keyPress(Qt.Key_Control, Qt.ControlModifier);
            keyPress(Qt.Key_Alt, Qt.ControlModifier | Qt.AltModifier);
            keyClick(key, Qt.ControlModifier | Qt.AltModifier);
            keyRelease(Qt.Key_Alt, Qt.ControlModifier);
            keyRelease(Qt.Key_Control);
        }

        function test_shortcutDialog(): void {
            const model = DefaultPlicoraApplication.shortcutsModel;
            const editor = makeEditor(model);
            waitForRendering(editor);
            const action = DefaultPlicoraApplication.action("configure_shortcuts");
            const dialog = openDialogOf(editor, 1);
            compare(dialog.title, "Shortcut: Configure Keyboard Shortcuts…");
            const main = findChild(dialog.contentItem, "mainSequenceItem") as KeySequenceItem;
            compare(main.label, "Shortcut:");
            compare(helper.keySequenceNativeText(main.keySequence), helper.keySequenceNativeText(action.shortcut));
            compare(sequenceItems(dialog, "alternativeSequenceItem").length, 0);
            const add = findChild(dialog.contentItem, "addSequenceItem") as KeySequenceItem;
            compare(add.label, "Alternative:");

            // Recording in the adding row appends an alternative and empties the row.
            add.multiKeyShortcutsAllowed = false;
            add.startCapturing();
            recordCtrlAlt(Qt.Key_J);
            tryCompare(dialog.alternateShortcuts, "length", 1);
            let shown = sequenceItems(dialog, "alternativeSequenceItem");
            compare(shown.length, 1);
            compare(shown[0].label, "Alternative:");
            compare(helper.keySequenceNativeText(shown[0].keySequence), helper.keySequenceNativeText("Ctrl+Alt+J"));
            verify(helper.keySequenceIsEmpty(add.keySequence));
            compare(add.label, "");
            compare(Helper.alternateShortcuts(action).length, 1);

            add.startCapturing();
            recordCtrlAlt(Qt.Key_U);
            tryCompare(dialog.alternateShortcuts, "length", 2);
            shown = sequenceItems(dialog, "alternativeSequenceItem");
            compare(shown.map(item => item.label), ["Alternative:", ""]);

            // The main row changes the main shortcut.
            main.multiKeyShortcutsAllowed = false;
            main.startCapturing();
            recordCtrlAlt(Qt.Key_W);
            tryCompare(action, "shortcut", main.keySequence);
            compare(helper.keySequenceNativeText(action.shortcut), helper.keySequenceNativeText("Ctrl+Alt+W"));

            // Reset brings the defaults' alternatives back: none.
            const box = findChild(dialog.footer, "shortcutDialogButtonBox") as T.DialogButtonBox;
            mouseClick(box.standardButton(T.DialogButtonBox.Reset));
            compare(dialog.alternateShortcuts.length, 0);
            compare(sequenceItems(dialog, "alternativeSequenceItem").length, 0);
            compare(Helper.alternateShortcuts(action).length, 0);
            mouseClick(box.standardButton(T.DialogButtonBox.Close));
            tryCompare(dialog, "visible", false);
            model.resetAll();
        }

        KeySequenceHelper {
            id: helper
        }
    }
}
