// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "ActionToolBar"
    when: windowShown
    width: 900
    height: 500
    visible: true

    Item {
        id: root
        width: 900
        height: 500
    }

    Component {
        id: barComponent

        Plicora.ActionToolBar {
            property alias first: first
            property alias second: second
            property alias third: third
            property alias fourth: fourth

            actions: [
                Plicora.Action { id: first; text: "First action"; icon.name: "document-new" },
                Plicora.Action { id: second; text: "Second action"; icon.name: "document-open" },
                Plicora.Action { id: third; text: "Third action"; icon.name: "document-save" },
                Plicora.Action { id: fourth; text: "Fourth action"; icon.name: "edit-copy" }
            ]
        }
    }

    Component {
        id: emptyBarComponent
        Plicora.ActionToolBar {}
    }

    Component {
        id: actionComponent
        Plicora.Action {}
    }

    Component {
        id: fieldComponent
        Plicora.SearchField {
            objectName: "shownComponent"
            implicitWidth: 150
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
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

    // The buttons of actions that the bar shows, in their order.
    function shownButtons(bar: Item): list<Item> {
        const result = [];
        const visit = item => {
            for (const child of item.children) {
                if (!child.visible)
                    continue;
                if (child instanceof T.AbstractButton && child.action)
                    result.push(child);
                visit(child);
            }
        };
        visit(bar);
        return result;
    }

    function overflowButton(bar: Item): T.AbstractButton {
        const find = item => {
            for (const child of item.children) {
                if (child instanceof T.AbstractButton && child.text === "More Actions")
                    return child;
                const found = find(child);
                if (found)
                    return found;
            }
            return null;
        };
        return find(bar);
    }

    function shownTexts(bar: Item): list<string> {
        return shownButtons(bar).map(button => button.text);
    }

    function test_allFitAtImplicitWidth(): void {
        const bar = createTemporaryObject(barComponent, root);
        bar.width = bar.implicitWidth;
        waitForRendering(bar);
        compare(shownTexts(bar), ["First action", "Second action", "Third action", "Fourth action"]);
        verify(!overflowButton(bar).visible);
    }

    function test_overflowKeepsOrder_data() {
        return [
            { tag: "one short", less: 1 },
            { tag: "much narrower", less: 300 }
        ];
    }

    function test_overflowKeepsOrder(data): void {
        const bar = createTemporaryObject(barComponent, root);
        // A wide action before narrow ones: the narrow ones must not jump
        // ahead of it into the bar.
        bar.second.text = "Second action, with a much longer text than the others";
        bar.width = bar.implicitWidth - data.less;
        waitForRendering(bar);
        const shown = shownTexts(bar);
        verify(shown.length >= 1 && shown.length < 4, shown.join());
        const expected = ["First action", bar.second.text, "Third action", "Fourth action"].slice(0, shown.length);
        compare(shown, expected, "the first actions stay, the last ones go into the menu");
        verify(overflowButton(bar).visible);
        // Everything that is shown fits.
        const last = shownButtons(bar).concat([overflowButton(bar)]).reduce((right, button) => Math.max(right, button.mapToItem(bar, button.width, 0).x), 0);
        verify(last <= bar.width, last + " > " + bar.width);
    }

    function test_overflowMenuTriggers(): void {
        const bar = createTemporaryObject(barComponent, root);
        bar.width = bar.implicitWidth - 300;
        waitForRendering(bar);
        const hidden = bar.fourth;
        const spy = createTemporaryObject(spyComponent, testCase, { target: hidden, signalName: "triggered" });
        const more = overflowButton(bar);
        mouseClick(more);
        const menu = findChild(bar, "overflowMenu");
        verify(menu);
        tryCompare(menu, "opened", true);
        const entries = [];
        for (let i = 0; i < menu.count; ++i)
            entries.push(menu.itemAt(i).text);
        verify(entries.indexOf("Fourth action") >= 0, entries.join());
        verify(entries.indexOf("First action") < 0, "shown actions are not repeated in the menu");
        const entry = menu.itemAt(entries.indexOf("Fourth action"));
        tryVerify(() => menu.height >= entry.y + entry.height, 5000, "the menu is laid out");
        mouseClick(entry);
        compare(spy.count, 1);
        tryCompare(menu, "visible", false);
    }

    function test_hints(): void {
        const bar = createTemporaryObject(barComponent, root);
        bar.first.displayHint = Plicora.DisplayHint.IconOnly;
        bar.second.displayHint = Plicora.DisplayHint.AlwaysHide;
        bar.third.visible = false;
        bar.width = 800;
        waitForRendering(bar);
        const shown = shownButtons(bar);
        compare(shown.map(button => button.text), ["First action", "Fourth action"]);
        compare(shown[0].display, T.AbstractButton.IconOnly);
        compare(shown[1].display, T.AbstractButton.TextBesideIcon);
        verify(shown[0].width < shown[1].width);
        // An AlwaysHide action still has a way in: the menu.
        verify(overflowButton(bar).visible);
    }

    function test_keepVisibleGoesLast(): void {
        const bar = createTemporaryObject(barComponent, root);
        bar.fourth.displayHint = Plicora.DisplayHint.KeepVisible;
        bar.width = bar.implicitWidth - 300;
        waitForRendering(bar);
        const shown = shownTexts(bar);
        verify(shown.indexOf("Fourth action") >= 0, shown.join());
        verify(shown.indexOf("Third action") < 0, shown.join());
    }

    function test_displayComponent(): void {
        const bar = createTemporaryObject(barComponent, root);
        bar.second.displayComponent = fieldComponent;
        bar.width = 2000;
        waitForRendering(bar);
        const field = findChild(bar, "shownComponent");
        verify(field);
        verify(field.visible);
        compare(shownTexts(bar), ["First action", "Third action", "Fourth action"]);
    }

    function test_displayAndAlignment_data() {
        return [
            { tag: "left", alignment: Qt.AlignLeft, mirrored: false, atLeft: true },
            { tag: "right", alignment: Qt.AlignRight, mirrored: false, atLeft: false },
            { tag: "left, mirrored", alignment: Qt.AlignLeft, mirrored: true, atLeft: false },
            { tag: "right, mirrored", alignment: Qt.AlignRight, mirrored: true, atLeft: true }
        ];
    }

    function test_displayAndAlignment(data): void {
        const bar = createTemporaryObject(barComponent, root, { alignment: data.alignment, width: 2000 });
        bar.LayoutMirroring.enabled = data.mirrored;
        waitForRendering(bar);
        const buttons = shownButtons(bar);
        const left = Math.min(...buttons.map(button => button.mapToItem(bar, 0, 0).x));
        const right = Math.max(...buttons.map(button => button.mapToItem(bar, button.width, 0).x));
        if (data.atLeft)
            compare(left, 0);
        else
            compare(right, bar.width);
        // Mirrored, the first action is the rightmost.
        const firstX = buttons[0].mapToItem(bar, 0, 0).x;
        const lastX = buttons[buttons.length - 1].mapToItem(bar, 0, 0).x;
        compare(firstX < lastX, !data.mirrored);
    }

    function test_childActionsOpenMenu(): void {
        const bar = createTemporaryObject(emptyBarComponent, root, { width: 600 });
        const parentAction = createTemporaryObject(actionComponent, testCase, { text: "Share" });
        const child = createTemporaryObject(actionComponent, testCase, { text: "By mail" });
        const childSpy = createTemporaryObject(spyComponent, testCase, { target: child, signalName: "triggered" });
        parentAction.children = [child];
        bar.actions = [parentAction];
        waitForRendering(bar);
        const button = shownButtons(bar)[0];
        compare(button.Accessible.role, Accessible.ButtonMenu);
        mouseClick(button);
        const menu = findChild(button, "childMenu");
        tryCompare(menu, "opened", true);
        compare(menu.count, 1);
        tryVerify(() => menu.height >= menu.itemAt(0).height, 1000, "menu height " + menu.height);
        mouseClick(menu.itemAt(0));
        compare(childSpy.count, 1);
    }

    function test_tabReachesEveryButton(): void {
        const bar = createTemporaryObject(barComponent, root);
        bar.width = bar.implicitWidth - 300;
        waitForRendering(bar);
        const buttons = shownButtons(bar).concat([overflowButton(bar)]);
        giveKeyboard(buttons[0], Qt.TabFocusReason);
        for (let i = 1; i < buttons.length; ++i) {
            // A key sent while another program had taken the display's
            // keyboard went nowhere: only then is the step tried again.
            let moved = false;
            for (let attempt = 0; attempt < 3 && !moved; ++attempt) {
                giveKeyboard(buttons[i - 1], Qt.TabFocusReason);
                keyClick(Qt.Key_Tab);
                moved = buttons[i].activeFocus;
                if (!moved && buttons[i - 1].Window.window.active)
                    break;
            }
            verify(moved, "button " + i);
            verify(buttons[i].visualFocus);
        }
    }

    function test_accessibleNames(): void {
        const bar = createTemporaryObject(barComponent, root, { width: 2000 });
        bar.first.displayHint = Plicora.DisplayHint.IconOnly;
        bar.first.tooltip = "Start a new one";
        waitForRendering(bar);
        const button = shownButtons(bar)[0];
        compare(button.Accessible.name, "First action");
        compare(button.Accessible.description, "Start a new one");
        compare(bar.Accessible.role, Accessible.ToolBar);
    }
}
