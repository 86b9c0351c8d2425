// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.statefulapp.private

// The texts around a key sequence item: its caption, the main button's
// description and tool tip, and the message of the shortcuts editor's
// take-over question.
Item {
    id: root

    width: 600
    height: 500

    Component {
        id: itemComponent

        KeySequenceItem {
            width: root.width
            label: "Shortcut:"
        }
    }

    Component {
        id: editorComponent

        ShortcutsEditor {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "KeySequenceItemTexts"
        when: windowShown

        readonly property string description: "Click on the button, then enter the shortcut like you would in the program.\nExample for Ctrl+A: hold the Ctrl key and press A."

        function init(): void {
            failOnWarning(/.?/);
        }

        // The text item showing exactly text, anywhere below item.
        function labelShowing(item: Item, text: string): T.Label {
            const label = item as T.Label;
            if (label && label.text === text)
                return label;
            for (const child of item.children) {
                const found = labelShowing(child, text);
                if (found)
                    return found;
            }
            return null;
        }

        function test_caption_data() {
            return [
                { tag: "shown", label: "Shortcut:", enabled: true, visible: true },
                { tag: "disabled", label: "Alternative:", enabled: false, visible: true },
                { tag: "empty", label: "", enabled: true, visible: false }
            ];
        }

        function test_caption(data) {
            const item = createTemporaryObject(itemComponent, root, { label: data.label, enabled: data.enabled }) as KeySequenceItem;
            verify(item);
            const caption = item.contentItem.children[0] as T.Label;
            verify(caption);
            compare(caption.text, data.label);
            compare(caption.visible, data.visible);
            compare(caption.color, data.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor);
            compare(caption.horizontalAlignment, Text.AlignLeft);
            compare(caption.wrapMode, Text.Wrap);
            // Announced through the item, not on its own.
            verify(caption.Accessible.ignored);
        }

        function test_mainButtonDescribesHowToRecord(): void {
            const item = createTemporaryObject(itemComponent, root) as KeySequenceItem;
            const main = findChild(item, "mainButton") as Controls.Button;
            verify(main);
            compare(main.Accessible.description, description);
            compare(main.T.ToolTip.text, description);
            compare(main.T.ToolTip.delay, Plicora.Units.toolTipDelay);
            verify(!main.T.ToolTip.visible);
        }

        function test_takeOverMessage(): void {
            const editor = createTemporaryObject(editorComponent, root, { model: null }) as ShortcutsEditor;
            const item = createTemporaryObject(itemComponent, root) as KeySequenceItem;
            const dialog = findChild(editor, "stealStandardShortcutDialog") as Components.MessageDialog;
            verify(dialog);
            editor._askToSteal(item, "Take over?", "Ctrl+C copies.", "Ctrl+C");
            tryCompare(dialog, "opened", true);
            const message = labelShowing(dialog.contentItem, "Ctrl+C copies.");
            verify(message);
            compare(message.wrapMode, Text.WordWrap);
            // The colour the styles give a label: the window text of its dialog.
            compare(message.color, dialog.palette.windowText);
            dialog.close();
            tryCompare(dialog, "visible", false);
        }
    }
}
