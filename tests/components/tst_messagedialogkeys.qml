// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicoraaddons.components

// MessageDialog by keyboard: Tab follows the buttons in the order the user
// sees them, and the "Do not show again" row shows that it has the focus.
TestCase {
    id: testCase

    name: "MessageDialogKeys"
    when: windowShown
    width: 800
    height: 600
    visible: true

    Rectangle {
        id: root

        anchors.fill: parent
        color: "white"
    }

    Component {
        id: dialogComponent

        MessageDialog {
            dontShowAgainName: "tst_messagedialogkeys-never-stored"
            standardButtons: T.Dialog.Save | T.Dialog.Cancel | T.Dialog.Discard

            Text {
                text: "Save the changes?"
            }
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function findChild(item: Item, name: string): Item {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (const child of item.children) {
            const found = findChild(child, name);
            if (found)
                return found;
        }
        return null;
    }

    function openDialog(): MessageDialog {
        const dialog = createTemporaryObject(dialogComponent, root) as MessageDialog;
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const window = root.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            return window.active;
        }, 5000, "the test window is active");
        return dialog;
    }

    function buttons(dialog: MessageDialog): list<T.AbstractButton> {
        const box = findChild(dialog.footer, "messageDialogButtonBox") as T.DialogButtonBox;
        return [box.standardButton(T.Dialog.Save), box.standardButton(T.Dialog.Cancel), box.standardButton(T.Dialog.Discard)];
    }

    function test_tabFollowsTheButtonsOnScreen(): void {
        const dialog = openDialog();
        const box = findChild(dialog.footer, "dontShowAgainCheckBox") as T.Control;
        const onScreen = Array.from(buttons(dialog)).sort((a, b) => a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x);
        box.forceActiveFocus(Qt.TabFocusReason);
        verify(box.activeFocus);
        for (const expected of onScreen) {
            keyClick(Qt.Key_Tab);
            verify(expected.activeFocus, "Tab reaches " + expected.text + " next");
        }
        for (let i = onScreen.length - 2; i >= 0; --i) {
            keyClick(Qt.Key_Backtab);
            verify(onScreen[i].activeFocus, "Shift+Tab reaches " + onScreen[i].text);
        }
    }

    function test_checkRowShowsTheFocus(): void {
        const dialog = openDialog();
        const box = findChild(dialog.footer, "dontShowAgainCheckBox") as T.Control;
        const frame = findChild(box, "dontShowAgainFocusFrame") as Rectangle;
        verify(frame);
        const save = buttons(dialog)[0];
        save.forceActiveFocus(Qt.TabFocusReason);
        verify(!frame.visible, "no frame without the keyboard");
        keyClick(Qt.Key_Backtab);
        verify(box.visualFocus);
        verify(frame.visible, "the frame shows the keyboard");
        compare(frame.width, box.width);
        verify(frame.border.width >= 2);
        mouseClick(save);
        verify(!frame.visible, "no frame after a click elsewhere");
    }
}
