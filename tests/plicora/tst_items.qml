// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "Items"
    when: windowShown
    width: 600
    height: 400
    visible: true

    Item {
        id: root
        width: 600
        height: 400
    }

    Component {
        id: headingComponent
        Plicora.Heading {
            text: "Heading"
        }
    }

    Component {
        id: messageComponent
        Plicora.InlineMessage {
            width: 500
            text: "Saved"
        }
    }

    Component {
        id: placeholderComponent
        Plicora.PlaceholderMessage {
            width: 400
            text: "No notes yet"
            explanation: "Notes you write appear here."
        }
    }

    Component {
        id: actionComponent
        Plicora.Action {
            text: "Write a note"
        }
    }

    Component {
        id: scrollablePageComponent
        Plicora.ScrollablePage {
            width: 300
            height: 200
            Column {
                Repeater {
                    model: 20
                    delegate: Rectangle {
                        width: 50
                        height: 40
                    }
                }
            }
        }
    }

    Component {
        id: listPageComponent
        Plicora.ScrollablePage {
            width: 300
            height: 200
            ListView {
                model: 100
                delegate: Rectangle {
                    required property int index
                    width: ListView.view.width
                    height: 30
                }
            }
        }
    }

    Component {
        id: labelComponent
        Plicora.SelectableLabel {
            width: 300
            text: "Copy me"
        }
    }

    // Other test programs may share the display and take the keyboard from
    // this window: keys reach the focused item only while its window is
    // active, so each key first makes sure of that.
    function giveKeyboard(item: Item, reason: int): void {
        const window = item.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            return window.active;
        }, 5000, "the test window is active");
        if (!item.activeFocus)
            item.forceActiveFocus(reason === undefined ? Qt.OtherFocusReason : reason);
        tryVerify(() => item.activeFocus, 5000, "the item has the keyboard");
    }

    function press(item: Item, key: int, modifiers: int): void {
        giveKeyboard(item);
        keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers);
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function test_headingLevels(): void {
        let previous = Infinity;
        for (let level = 1; level <= 5; ++level) {
            const heading = createTemporaryObject(headingComponent, root, { level: level });
            verify(heading.font.pointSize <= previous, "level " + level);
            previous = heading.font.pointSize;
            compare(heading.Accessible.role, Accessible.Heading);
        }
        const body = createTemporaryObject(headingComponent, root, { level: 5 });
        compare(body.font.pointSize, Plicora.Theme.defaultFont.pointSize);
    }

    function test_headingOutOfRange_data() {
        return [
            { tag: "zero", level: 0, like: 1 },
            { tag: "nine", level: 9, like: 5 }
        ];
    }

    function test_headingOutOfRange(data): void {
        const like = createTemporaryObject(headingComponent, root, { level: data.like });
        ignoreWarning(new RegExp("Heading: level " + data.level + " is outside 1 to 5"));
        const heading = createTemporaryObject(headingComponent, root, { level: data.level });
        compare(heading.font.pointSize, like.font.pointSize);
    }

    function test_headingTypes(): void {
        const normal = createTemporaryObject(headingComponent, root);
        const secondary = createTemporaryObject(headingComponent, root, { type: Plicora.Heading.Type.Secondary });
        const primary = createTemporaryObject(headingComponent, root, { type: Plicora.Heading.Type.Primary });
        compare(secondary.color, Plicora.Theme.disabledTextColor);
        verify(!Qt.colorEqual(secondary.color, normal.color), "secondary is lighter");
        verify(primary.font.weight > normal.font.weight);
    }

    function test_messageTypes_data() {
        return [
            { tag: "information", type: Plicora.MessageType.Information },
            { tag: "positive", type: Plicora.MessageType.Positive },
            { tag: "warning", type: Plicora.MessageType.Warning },
            { tag: "error", type: Plicora.MessageType.Error }
        ];
    }

    function test_messageTypes(data): void {
        const message = createTemporaryObject(messageComponent, root, { type: data.type });
        const other = createTemporaryObject(messageComponent, root, { type: (data.type + 1) % 4 });
        verify(!Qt.colorEqual(message.background.border.color, other.background.border.color), "each kind has its colour");
        compare(message.Accessible.role, Accessible.AlertMessage);
        compare(message.Accessible.name, "Saved");
    }

    function test_messageCloseButtonHides(): void {
        const message = createTemporaryObject(messageComponent, root, { showCloseButton: true });
        verify(message.visible);
        let close = null;
        const visit = item => {
            for (const child of item.children) {
                if (child instanceof T.AbstractButton && child.text === "Close" && child.visible)
                    close = child;
                visit(child);
            }
        };
        visit(message);
        verify(close);
        mouseClick(close);
        tryCompare(message, "visible", false);
        message.visible = true;
        tryCompare(message, "implicitHeight", message.implicitContentHeight + message.topPadding + message.bottomPadding);
        // The height is whole pixels: it may arrive a moment before the fade ends.
        tryCompare(message, "opacity", 1);
    }

    function test_placeholderHelpfulAction(): void {
        const placeholder = createTemporaryObject(placeholderComponent, root);
        const action = createTemporaryObject(actionComponent, testCase);
        const spy = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" });
        const findButton = () => {
            let found = null;
            const visit = item => {
                for (const child of item.children) {
                    if (child instanceof T.AbstractButton && child.visible)
                        found = child;
                    visit(child);
                }
            };
            visit(placeholder);
            return found;
        };
        verify(!findButton(), "no button without an action");
        placeholder.helpfulAction = action;
        const button = findButton();
        verify(button);
        compare(button.text, "Write a note");
        mouseClick(button);
        compare(spy.count, 1);
        action.visible = false;
        verify(!findButton());
        compare(placeholder.Accessible.name, "No notes yet");
        compare(placeholder.Accessible.description, "Notes you write appear here.");
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_scrollablePageContent(): void {
        const page = createTemporaryObject(scrollablePageComponent, root);
        const column = page._mainItem;
        verify(column);
        compare(column.width, page.width - page.leftPadding - page.rightPadding);
        const flickable = page.flickable;
        compare(flickable.contentHeight, 800 + page.topPadding + page.bottomPadding);
        press(page, Qt.Key_End);
        compare(flickable.contentY, flickable.contentHeight - flickable.height);
        press(page, Qt.Key_Home);
        compare(flickable.contentY, 0);
        press(page, Qt.Key_PageDown);
        verify(flickable.contentY > 0);
    }

    function test_scrollablePageWithList(): void {
        const page = createTemporaryObject(listPageComponent, root);
        const list = page.flickable;
        verify(list instanceof ListView, "the list scrolls itself");
        compare(list.width, page.width - page.leftPadding - page.rightPadding);
        verify(list.height > 0);
        press(page, Qt.Key_End);
        compare(list.contentY, list.contentHeight - list.height + list.originY);
    }

    function test_selectableLabel(): void {
        const label = createTemporaryObject(labelComponent, root);
        verify(label.readOnly);
        compare(label.Accessible.role, Accessible.StaticText);
        label.selectAll();
        compare(label.selectedText, "Copy me");
        label.LayoutMirroring.enabled = true;
        compare(label.effectiveHorizontalAlignment, TextEdit.AlignRight, "mirrors with the layout");
    }
}
