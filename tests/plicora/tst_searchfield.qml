// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "SearchField"
    when: windowShown
    width: 400
    height: 200
    visible: true

    Item {
        id: root
        width: 400
        height: 200
    }

    Component {
        id: fieldComponent
        Plicora.SearchField {
            width: 300
        }
    }

    Component {
        id: passwordComponent
        Plicora.PasswordField {
            width: 300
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

    function makeField(properties: var): var {
        const field = createTemporaryObject(fieldComponent, root, properties);
        verify(field);
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "accepted" });
        giveKeyboard(field);
        return { field: field, spy: spy };
    }

    function clearButton(field: Item): T.AbstractButton {
        for (const child of field.children) {
            if (child instanceof T.AbstractButton && child.text === "Clear Search")
                return child;
        }
        return null;
    }

    function test_defaults(): void {
        const field = createTemporaryObject(fieldComponent, root);
        compare(field.placeholderText, "Search…");
        compare(field.autoAccept, true);
        compare(field.delaySearch, false);
    }

    function test_acceptance_data() {
        return [
            { tag: "every change", autoAccept: true, delaySearch: false, afterTyping: 3, afterReturn: 4 },
            { tag: "only on Return", autoAccept: false, delaySearch: false, afterTyping: 0, afterReturn: 1 },
            { tag: "Return during a delay", autoAccept: true, delaySearch: true, afterTyping: 0, afterReturn: 1 }
        ];
    }

    function test_acceptance(data): void {
        const made = makeField({ autoAccept: data.autoAccept, delaySearch: data.delaySearch });
        press(made.field, Qt.Key_A);
        press(made.field, Qt.Key_B);
        press(made.field, Qt.Key_C);
        compare(made.field.text, "abc");
        compare(made.spy.count, data.afterTyping);
        press(made.field, Qt.Key_Return);
        compare(made.spy.count, data.afterReturn);
        // Return cancels the pending delayed acceptance: nothing follows.
        wait(data.delaySearch ? 2700 : 0);
        compare(made.spy.count, data.afterReturn);
    }

    function test_delayWaitsForQuiet(): void {
        const made = makeField({ delaySearch: true });
        const changedAt = [];
        const accepted = [];
        made.field.textChanged.connect(() => changedAt.push(Date.now()));
        made.field.accepted.connect(() => accepted.push({ at: Date.now(), text: made.field.text }));
        press(made.field, Qt.Key_A);
        wait(1800);
        press(made.field, Qt.Key_B);
        tryCompare(made.field, "text", "ab");
        if (changedAt[1] - changedAt[0] >= 2400)
            skip("the machine stalled for as long as the delay itself");
        // The second key started the wait again: one acceptance, 2.5 s after it.
        tryVerify(() => accepted.length > 0, 5000);
        compare(accepted[0].text, "ab");
        verify(accepted[0].at - changedAt[1] >= 2450, "accepted " + (accepted[0].at - changedAt[1]) + " ms after the last key");
        wait(2600);
        compare(accepted.length, 1, "accepted once per pause");
    }

    function test_clearButton_data() {
        return [
            { tag: "immediate", autoAccept: true, delaySearch: false },
            { tag: "delayed", autoAccept: true, delaySearch: true },
            { tag: "on Return", autoAccept: false, delaySearch: false }
        ];
    }

    function test_clearButton(data): void {
        const made = makeField({ text: "query", autoAccept: data.autoAccept, delaySearch: data.delaySearch });
        made.spy.clear();
        const button = clearButton(made.field);
        verify(button.enabled);
        mouseClick(button);
        compare(made.field.text, "");
        // Clearing searches at once, exactly once, whatever the mode.
        compare(made.spy.count, 1);
        verify(made.field.activeFocus);
        verify(!button.enabled);
        wait(data.delaySearch ? 2700 : 0);
        compare(made.spy.count, 1);
    }

    function test_iconsFollowDirection_data() {
        return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }];
    }

    function test_iconsFollowDirection(data): void {
        const field = createTemporaryObject(fieldComponent, root, { text: "x" });
        field.LayoutMirroring.enabled = data.mirrored;
        const button = clearButton(field);
        verify(data.mirrored ? button.x < field.width / 2 : button.x > field.width / 2);
        // The text keeps clear of the button on whichever side it is.
        verify(data.mirrored ? field.leftPadding >= button.x + button.width : field.width - field.rightPadding <= button.x);
    }

    function test_passwordToggle(): void {
        const field = createTemporaryObject(passwordComponent, root, { text: "secret" });
        compare(field.echoMode, TextInput.Password);
        let toggle = null;
        for (const child of field.children) {
            if (child instanceof T.AbstractButton)
                toggle = child;
        }
        compare(toggle.text, "Show Password");
        mouseClick(toggle);
        verify(field.showPassword);
        compare(field.echoMode, TextInput.Normal);
        compare(toggle.text, "Hide Password");
        field.showPassword = false;
        compare(field.echoMode, TextInput.Password);
        verify(field.inputMethodHints & Qt.ImhHiddenText);
    }
}
