// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "PageBehaviour"
    when: windowShown
    width: 600
    height: 400
    visible: true

    Item {
        id: root
        width: 400
        height: 300
    }

    Component {
        id: tallPageComponent
        Plicora.ScrollablePage {
            width: 300
            height: 200
            Column {
                Repeater {
                    model: 12
                    delegate: T.Button {
                        required property int index
                        objectName: "button" + index
                        width: 100
                        height: 40
                        focusPolicy: Qt.StrongFocus
                        background: Rectangle {}
                    }
                }
            }
        }
    }

    Component {
        id: messageComponent
        Plicora.InlineMessage {
            width: 300
            text: "Saved"
        }
    }

    Component {
        id: rowComponent
        Plicora.PageRow {
            width: 400
            height: 300
        }
    }

    Component {
        id: titledItemComponent
        Item {
            property string title: "Titled area"
            property var _closeHandler: null
        }
    }

    Component {
        id: nestedRowComponent
        Plicora.PageRow {
            property string title: "Settings"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function giveKeyboard(item: Item): void {
        const window = item.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            return window.active;
        }, 5000, "the test window is active");
        item.forceActiveFocus(Qt.TabFocusReason);
        tryVerify(() => item.activeFocus, 5000, "the item has the keyboard");
    }

    function findChild(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (const child of item.children) {
            const found = findChild(child, name);
            if (found)
                return found;
        }
        return null;
    }

    // Tab down to a row out of view scrolls it in; Shift+Tab back up does
    // the same at the top.
    function test_tabScrollsTheFocusedItemIntoView(): void {
        const page = createTemporaryObject(tallPageComponent, root);
        const flickable = page.flickable;
        const first = findChild(page, "button0");
        giveKeyboard(first);
        compare(flickable.contentY, 0);
        for (let i = 1; i < 12; ++i) {
            keyClick(Qt.Key_Tab);
            const button = findChild(page, "button" + i);
            verify(button.activeFocus, "button " + i + " has the focus");
            const y = button.mapToItem(flickable, 0, 0).y;
            verify(y >= 0 && y + button.height <= flickable.height, "button " + i + " is in view at " + y);
        }
        verify(flickable.contentY > 0);
        for (let i = 10; i >= 0; --i) {
            keyClick(Qt.Key_Backtab);
            const button = findChild(page, "button" + i);
            verify(button.activeFocus);
            const y = button.mapToItem(flickable, 0, 0).y;
            verify(y >= 0 && y + button.height <= flickable.height, "button " + i + " is in view at " + y);
        }
        compare(flickable.contentY, 0);
    }

    // Layouts bound to `visible` see the message leave at once.
    function test_inlineMessageHidesAtOnce(): void {
        const message = createTemporaryObject(messageComponent, root);
        verify(message.visible);
        const spy = createTemporaryObject(spyComponent, testCase, { target: message, signalName: "visibleChanged" });
        message.visible = false;
        verify(!message.visible);
        compare(spy.count, 1);
        message.visible = true;
        verify(message.visible);
        tryCompare(message, "implicitHeight", message.topPadding + message.bottomPadding + message.implicitContentHeight);
    }

    function test_layerThatIsNoPageGetsCloseDialog_data() {
        return [
            { tag: "item with a title", component: titledItemComponent },
            { tag: "page row", component: nestedRowComponent }
        ];
    }

    function test_layerThatIsNoPageGetsCloseDialog(data) {
        const row = createTemporaryObject(rowComponent, root);
        const layer = row.layers.push(data.component) as Item;
        verify(layer);
        compare(row.layers.depth, 2);
        verify(typeof layer._closeHandler === "function", "the layer knows what closes it");
        layer._closeHandler();
        tryCompare(row.layers, "depth", 1);
        tryCompare(row.layers, "busy", false);
    }

    // A page row shown as a layer closes itself by closeDialog(), like a page.
    function test_pageRowCloseDialog(): void {
        const row = createTemporaryObject(rowComponent, root);
        const nested = row.layers.push(nestedRowComponent) as Plicora.PageRow;
        verify(nested);
        nested.closeDialog();
        tryCompare(row.layers, "depth", 1);
        tryCompare(row.layers, "busy", false);
    }

    property Item watched: null

    // In a dialog window, a page row keeps its title and closes by
    // closeDialog().
    function test_pageRowInDialogWindow(): void {
        const row = createTemporaryObject(rowComponent, root);
        const nested = row.pushDialogLayer(nestedRowComponent, {}, { width: 420, height: 330 }) as Plicora.PageRow;
        verify(nested);
        const window = nested.Window.window;
        verify(window && window !== row.Window.window);
        compare(window.title, "Settings");
        tryVerify(() => window.visible);
        testCase.watched = nested;
        nested.closeDialog();
        tryCompare(testCase, "watched", null);
    }
}
