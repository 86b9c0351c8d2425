// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    width: 800
    height: 600
    visible: true

    Item {
        id: root
        width: 800
        height: 600
    }

    Component {
        id: dialogComponent
        Plicora.Dialog {
            title: "Rename"
            Rectangle {
                implicitWidth: 200
                implicitHeight: 80
                color: "transparent"
            }
        }
    }

    Component {
        id: promptComponent
        Plicora.PromptDialog {
            title: "Delete?"
            subtitle: "The note goes from every device."
        }
    }

    Component {
        id: sheetComponent
        Plicora.OverlaySheet {
            title: "Details"
            Rectangle {
                implicitHeight: 2000
                color: "transparent"
            }
        }
    }

    Component {
        id: drawerComponent
        Plicora.OverlayDrawer {
            Rectangle {
                implicitWidth: 100
                implicitHeight: 100
            }
        }
    }

    Component {
        id: actionComponent
        Plicora.Action {}
    }

    Component {
        id: searchComponent

        Plicora.SearchDialog {
            id: dialog

            property list<string> everything: ["Apple", "Apricot", "Banana", "Blueberry", "Cherry"]
            property string chosen

            model: everything.filter(entry => entry.toLowerCase().indexOf(dialog.text.toLowerCase()) >= 0)
            emptyText: "Nothing like that"
            delegate: T.ItemDelegate {
                id: entry

                required property string modelData

                width: ListView.view.width
                height: 30
                text: modelData
                onClicked: dialog.chosen = modelData
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function cleanup(): void {
        Plicora.Settings.isMobile = undefined;
    }

    function findButton(item: Item, text: string): T.AbstractButton {
        for (const child of item.children) {
            if (child instanceof T.AbstractButton && child.text === text && child.visible)
                return child;
            const found = findButton(child, text);
            if (found)
                return found;
        }
        return null;
    }

    // Other test programs may share the display and take the keyboard from
    // this window: keys reach the popups only while it is active, so each
    // key first makes sure of that.
    function activateWindow(): void {
        const window = root.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            return window.active;
        }, 5000, "the test window is active");
    }

    function press(key: int): void {
        activateWindow();
        keyClick(key);
    }

    function openPopup(component: Component, properties: var): T.Popup {
        activateWindow();
        const popup = createTemporaryObject(component, root, properties ?? {});
        verify(popup);
        popup.open();
        tryCompare(popup, "opened", true);
        tryVerify(() => popup.activeFocus, 5000, "the popup has the keyboard");
        return popup;
    }

    function test_escapeCloses_data() {
        return [
            { tag: "dialog", component: dialogComponent },
            { tag: "prompt", component: promptComponent },
            { tag: "search", component: searchComponent },
            { tag: "sheet", component: sheetComponent }
        ];
    }

    function test_escapeCloses(data): void {
        const popup = openPopup(data.component);
        press(Qt.Key_Escape);
        tryCompare(popup, "visible", false);
    }

    function test_dialogLayout(): void {
        const dialog = openPopup(dialogComponent, { standardButtons: T.Dialog.Ok | T.Dialog.Cancel });
        // Over the window's overlay, centred in it.
        compare(dialog.parent, dialog.T.Overlay.overlay);
        compare(Math.round(dialog.x + dialog.width / 2), Math.round(dialog.parent.width / 2));
        verify(dialog.standardButton(T.Dialog.Ok));
        const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" });
        mouseClick(dialog.standardButton(T.Dialog.Ok));
        compare(accepted.count, 1);
        tryCompare(dialog, "visible", false);
    }

    function test_dialogSizeLimits(): void {
        const dialog = openPopup(dialogComponent, { preferredWidth: 5000, preferredHeight: 100 });
        compare(dialog.width, dialog.maximumWidth);
        verify(dialog.width < dialog.parent.width);
        compare(dialog.height, 100);
    }

    function test_closeButton(): void {
        const dialog = openPopup(dialogComponent);
        const rejected = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "rejected" });
        const close = findButton(dialog.header, "Close");
        verify(close);
        mouseClick(close);
        compare(rejected.count, 1);
        tryCompare(dialog, "visible", false);
        dialog.showCloseButton = false;
        verify(!findButton(dialog.header, "Close"));
    }

    function test_customFooterActions(): void {
        const action = createTemporaryObject(actionComponent, testCase, { text: "Keep both" });
        const triggered = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" });
        const dialog = openPopup(dialogComponent, { standardButtons: T.Dialog.Cancel, customFooterActions: [action] });
        const button = findButton(dialog.footer, "Keep both");
        verify(button);
        const cancel = dialog.standardButton(T.Dialog.Cancel);
        verify(cancel.visible);
        // Side by side, not on top of each other.
        const a = button.mapToItem(null, 0, 0);
        const b = cancel.mapToItem(null, 0, 0);
        verify(a.x + button.width <= b.x || b.x + cancel.width <= a.x);
        mouseClick(button);
        compare(triggered.count, 1);
    }

    function test_promptValues_data() {
        return [
            { tag: "Apply", value: Plicora.PromptDialog.Apply, expected: T.Dialog.Apply },
            { tag: "Cancel", value: Plicora.PromptDialog.Cancel, expected: T.Dialog.Cancel },
            { tag: "Ok", value: Plicora.PromptDialog.Ok, expected: T.Dialog.Ok },
            { tag: "Discard", value: Plicora.PromptDialog.Discard, expected: T.Dialog.Discard }
        ];
    }

    function test_promptValues(data): void {
        compare(data.value, data.expected);
        const prompt = openPopup(promptComponent, { standardButtons: data.value });
        verify(prompt.standardButton(data.expected), "the value makes that standard button");
    }

    function test_promptDefaultsAndSubtitle(): void {
        const prompt = openPopup(promptComponent);
        verify(prompt.standardButton(T.Dialog.Ok));
        verify(prompt.standardButton(T.Dialog.Cancel));
        const labels = [];
        const visit = item => {
            for (const child of item.children) {
                if (child.text === prompt.subtitle && child.visible)
                    labels.push(child);
                visit(child);
            }
        };
        visit(prompt.contentItem);
        compare(labels.length, 1);
    }

    function test_searchFilteringAndKeys(): void {
        const dialog = openPopup(searchComponent);
        const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" });
        compare(dialog.count, 5);
        compare(dialog.currentIndex, 0);
        press(Qt.Key_B);
        compare(dialog.text, "b");
        // "Banana", "Blueberry".
        compare(dialog.count, 2);
        compare(dialog.currentIndex, 0);
        press(Qt.Key_Down);
        compare(dialog.currentIndex, 1);
        press(Qt.Key_Down);
        compare(dialog.currentIndex, 1, "the last result stays current");
        press(Qt.Key_Up);
        press(Qt.Key_Down);
        compare(dialog.currentItem.text, "Blueberry");
        verify(dialog.contentItem.children[0].activeFocus === false, "typing stays in the field");
        press(Qt.Key_Return);
        compare(dialog.chosen, "Blueberry");
        compare(accepted.count, 1);
        tryCompare(dialog, "visible", false);
    }

    function test_searchEmptyText(): void {
        const dialog = openPopup(searchComponent);
        dialog.text = "zzz";
        compare(dialog.count, 0);
        compare(dialog.currentIndex, -1);
        const shown = [];
        const visit = item => {
            for (const child of item.children) {
                if (child.visible && child.text === "Nothing like that")
                    shown.push(child);
                visit(child);
            }
        };
        visit(dialog.contentItem);
        verify(shown.length > 0);
        // Return with no result chooses nothing but still accepts the text.
        press(Qt.Key_Return);
        compare(dialog.chosen, "");
    }

    function test_sheetScrollsLongContent(): void {
        const sheet = openPopup(sheetComponent);
        verify(sheet.height < sheet.parent.height, "never taller than the window");
        verify(sheet.height > 0);
    }

    function test_drawerModality_data() {
        return [
            { tag: "desktop", mobile: false, modal: false, closesOnEscape: false },
            { tag: "mobile", mobile: true, modal: true, closesOnEscape: true }
        ];
    }

    function test_drawerModality(data): void {
        Plicora.Settings.isMobile = data.mobile;
        const drawer = createTemporaryObject(drawerComponent, root);
        compare(drawer.modal, data.modal);
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        compare(drawer.drawerOpen, true);
        press(Qt.Key_Escape);
        if (data.closesOnEscape) {
            tryCompare(drawer, "drawerOpen", false);
        } else {
            wait(50);
            compare(drawer.drawerOpen, true);
        }
        drawer.close();
        tryCompare(drawer, "drawerOpen", false);
    }
}
