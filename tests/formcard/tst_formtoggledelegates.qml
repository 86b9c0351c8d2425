// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 800
    height: 700

    Component {
        id: checkComponent

        FormCard.FormCheckDelegate {
            x: 20
            y: 20
            width: 400
            text: "Show hidden files"
            description: "Files whose names begin with a dot"
        }
    }
    Component {
        id: radioComponent

        FormCard.FormRadioDelegate {
            x: 20
            y: 20
            width: 400
            text: "Compact"
            description: "Smaller rows"
        }
    }
    Component {
        id: switchComponent

        FormCard.FormSwitchDelegate {
            x: 20
            y: 20
            width: 400
            text: "Airplane mode"
            description: "Turns off every radio"
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    // The row's drawn control, the mirror of its state.
    function innerControl(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof T.AbstractButton) {
                return child;
            }
        }
        return null;
    }

    function textLabel(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof ColumnLayout) {
                return child.children[0];
            }
        }
        return null;
    }

    function spies(testCase, row) {
        return {
            toggled: testCase.createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "toggled" }),
            clicked: testCase.createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "clicked" }),
        };
    }

    function clickOn(testCase, row, target) {
        const item = target === "control" ? innerControl(row) : textLabel(row);
        testCase.mouseClick(item, item.width / 2, item.height / 2);
    }

    TestCase {
        name: "FormToggleClicks"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_oneToggle_data() {
            const result = [];
            for (const kind of [["check", checkComponent], ["radio", radioComponent], ["switch", switchComponent]]) {
                for (const target of ["control", "text"]) {
                    result.push({ tag: `${kind[0]}, ${target}`, component: kind[1], target: target, radio: kind[0] === "radio" });
                }
            }
            return result;
        }

        // Clicking the drawn control and clicking the rest of the row do the same.
        function test_oneToggle(data) {
            const row = createTemporaryObject(data.component, root);
            const s = spies(this, row);
            const control = innerControl(row);
            verify(control);
            verify(!row.checked);
            clickOn(this, row, data.target);
            verify(row.checked);
            verify(control.checked);
            compare(s.toggled.count, 1);
            compare(s.clicked.count, 1);

            clickOn(this, row, data.target);
            // A radio button stays checked when clicked again.
            compare(row.checked, data.radio);
            compare(control.checked, data.radio);
            compare(s.toggled.count, data.radio ? 1 : 2);
            compare(s.clicked.count, 2);
        }

        function test_stateFlowsToTheControl_data() {
            return [
                { tag: "check", component: checkComponent },
                { tag: "radio", component: radioComponent },
                { tag: "switch", component: switchComponent },
            ];
        }

        function test_stateFlowsToTheControl(data) {
            const row = createTemporaryObject(data.component, root);
            const control = innerControl(row);
            row.checked = true;
            verify(control.checked);
            row.checked = false;
            verify(!control.checked);
            compare(control.focusPolicy, Qt.NoFocus);
        }

        function test_disabled_data() {
            return test_oneToggle_data();
        }

        function test_disabled(data) {
            const row = createTemporaryObject(data.component, root, { enabled: false });
            const s = spies(this, row);
            const control = innerControl(row);
            verify(!control.enabled);
            verify(Qt.colorEqual(textLabel(row).color, row.Plicora.Theme.disabledTextColor));
            clickOn(this, row, data.target);
            verify(!row.checked);
            verify(!control.checked);
            compare(s.toggled.count, 0);
            compare(s.clicked.count, 0);
            row.enabled = true;
            verify(Qt.colorEqual(textLabel(row).color, row.Plicora.Theme.textColor));
        }

        function test_forwardedSignals_data() {
            return [
                { tag: "check", component: checkComponent },
                { tag: "radio", component: radioComponent },
                { tag: "switch", component: switchComponent },
            ];
        }

        function test_forwardedSignals(data) {
            const row = createTemporaryObject(data.component, root);
            const control = innerControl(row);
            const pressAndHold = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "pressAndHold" });
            const doubleClicked = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "doubleClicked" });
            // Past the double-click interval of any earlier click, so that the
            // press starts a hold and not a second click.
            // The delay moves the events' own time stamps on as well, which is
            // what double-click detection reads.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mousePress(control, control.width / 2, control.height / 2, Qt.LeftButton, Qt.NoModifier,
                       Qt.styleHints.mouseDoubleClickInterval + 50);
            tryCompare(pressAndHold, "count", 1, 5000);
            mouseRelease(control, control.width / 2, control.height / 2);
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseDoubleClickSequence(control, control.width / 2, control.height / 2);
            compare(doubleClicked.count, 1);
        }
    }

    Component {
        id: boundSwitchComponent

        Item {
            property bool setting: false
            property alias row: row

            FormCard.FormSwitchDelegate {
                id: row

                width: 400
                text: "Bluetooth"
                checked: parent.setting
            }
        }
    }
    Component {
        id: boundRadioComponent

        Item {
            property bool setting: false
            property alias row: row

            FormCard.FormRadioDelegate {
                id: row

                width: 400
                text: "Bluetooth"
                checked: parent.setting
            }
        }
    }
    Component {
        id: boundCheckComponent

        Item {
            property bool setting: false
            property alias row: row

            FormCard.FormCheckDelegate {
                id: row

                width: 400
                text: "Bluetooth"
                checked: parent.setting
            }
        }
    }

    Component {
        id: boundTristateComponent

        Item {
            property int setting: Qt.Unchecked
            property alias row: row

            FormCard.FormCheckDelegate {
                id: row

                width: 400
                text: "Sync"
                tristate: true
                checkState: parent.setting
            }
        }
    }

    TestCase {
        name: "FormToggleBindings"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_callerBindingSurvives_data() {
            return [
                { tag: "check", component: boundCheckComponent },
                { tag: "radio", component: boundRadioComponent },
                { tag: "switch", component: boundSwitchComponent },
            ];
        }

        function test_tristateBindingSurvives_data() {
            const result = [];
            for (const next of [false, true]) {
                for (const path of ["box", "text", "pressAction", "toggleAction"]) {
                    result.push({ tag: `${path}${next ? ", custom next state" : ""}`, path: path, customNext: next });
                }
            }
            return result;
        }

        // Every way of advancing a tristate row leaves the application's
        // binding of `checkState` in place.
        function test_tristateBindingSurvives(data) {
            const holder = createTemporaryObject(boundTristateComponent, root);
            const row = holder.row;
            if (data.customNext) {
                row.nextCheckState = () => row.checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked;
            }
            const s = spies(this, row);
            if (data.path === "box" || data.path === "text") {
                clickOn(this, row, data.path === "box" ? "control" : "text");
            } else {
                row.Accessible[data.path]();
            }
            compare(s.clicked.count, data.path === "toggleAction" ? 0 : 1);
            // The application's state moves on its own: the row follows it.
            for (const state of [Qt.PartiallyChecked, Qt.Checked, Qt.Unchecked]) {
                holder.setting = state;
                compare(row.checkState, state, `follows ${state}`);
                compare(innerControl(row).checkState, state);
            }
        }

        // The drawn control follows the row; that must not cut the caller's
        // binding of `checked` to its setting.
        function test_callerBindingSurvives(data) {
            const holder = createTemporaryObject(data.component, root);
            holder.setting = true;
            verify(holder.row.checked);
            verify(innerControl(holder.row).checked);
            holder.setting = false;
            verify(!holder.row.checked);
            holder.setting = true;
            verify(holder.row.checked);
            verify(innerControl(holder.row).checked);
        }
    }

    TestCase {
        name: "FormCheckDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_partialStateShows() {
            const row = createTemporaryObject(checkComponent, root, { tristate: true, checkState: Qt.PartiallyChecked });
            const box = innerControl(row);
            verify(box.tristate);
            compare(box.checkState, Qt.PartiallyChecked);
            row.tristate = false;
            verify(!box.tristate);
        }

        function test_tristateCycle_data() {
            return [
                { tag: "row from unchecked", target: "text", from: Qt.Unchecked, to: Qt.PartiallyChecked },
                { tag: "row from partial", target: "text", from: Qt.PartiallyChecked, to: Qt.Checked },
                { tag: "row from checked", target: "text", from: Qt.Checked, to: Qt.Unchecked },
                { tag: "box from unchecked", target: "control", from: Qt.Unchecked, to: Qt.PartiallyChecked },
                { tag: "box from partial", target: "control", from: Qt.PartiallyChecked, to: Qt.Checked },
                { tag: "box from checked", target: "control", from: Qt.Checked, to: Qt.Unchecked },
            ];
        }

        // The check box and the row advance a tristate row alike.
        function test_tristateCycle(data) {
            const row = createTemporaryObject(checkComponent, root, { tristate: true, checkState: data.from });
            const s = spies(this, row);
            clickOn(this, row, data.target);
            compare(row.checkState, data.to);
            compare(innerControl(row).checkState, data.to);
            // The template announces no toggle for tristate rows, from the row or the box.
            compare(s.toggled.count, 0);
            compare(s.clicked.count, 1);
        }

        function test_nextCheckStateIsShared_data() {
            return [
                { tag: "row", target: "text" },
                { tag: "box", target: "control" },
            ];
        }

        function test_nextCheckStateIsShared(data) {
            const row = createTemporaryObject(checkComponent, root, { tristate: true, checkState: Qt.Unchecked });
            // Skips the partial state when the user clicks.
            row.nextCheckState = function() {
                return row.checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked;
            };
            clickOn(this, row, data.target);
            compare(row.checkState, Qt.Checked);
            clickOn(this, row, data.target);
            compare(row.checkState, Qt.Unchecked);
        }

        function test_accessibleActions_data() {
            const cases = [
                { tag: "two states", tristate: false, from: Qt.Unchecked, to: Qt.Checked, toggled: 1 },
                { tag: "two states, back", tristate: false, from: Qt.Checked, to: Qt.Unchecked, toggled: 1 },
                { tag: "tristate from partial", tristate: true, from: Qt.PartiallyChecked, to: Qt.Checked, toggled: 0 },
                { tag: "tristate from checked", tristate: true, from: Qt.Checked, to: Qt.Unchecked, toggled: 0 },
            ];
            const result = [];
            for (const action of ["pressAction", "toggleAction"]) {
                for (const c of cases) {
                    result.push(Object.assign({}, c, { tag: `${action}, ${c.tag}`, action: action }));
                }
            }
            return result;
        }

        // A screen reader's press or toggle advances the row as a click does.
        function test_accessibleActions(data) {
            const row = createTemporaryObject(checkComponent, root, { tristate: data.tristate, checkState: data.from });
            const s = spies(this, row);
            row.Accessible[data.action]();
            compare(row.checkState, data.to);
            compare(innerControl(row).checkState, data.to);
            compare(s.toggled.count, data.toggled);
            compare(s.clicked.count, data.action === "pressAction" ? 1 : 0);
            row.enabled = false;
            row.Accessible[data.action]();
            compare(row.checkState, data.to);
        }

        function test_labelsForAccessibility() {
            const row = createTemporaryObject(checkComponent, root);
            verify(textLabel(row).Accessible.ignored);
            verify(!row.descriptionItem.Accessible.ignored);
            compare(row.descriptionItem.text, "Files whose names begin with a dot");
        }
    }

    Component {
        id: radioGroupComponent

        FormCard.FormCard {
            property list<Item> rows: [first, second, third]

            width: 400

            FormCard.FormRadioDelegate {
                id: first

                text: "Light"
                checked: true
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormRadioDelegate {
                id: second

                text: "Dark"
            }
            FormCard.FormRadioDelegate {
                id: third

                text: "Follow the system"
            }
        }
    }

    TestCase {
        name: "FormRadioDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function checkedStates(rows) {
            return [rows[0].checked, rows[1].checked, rows[2].checked];
        }

        function test_exclusive_data() {
            return [
                { tag: "row", target: "text" },
                { tag: "radio button", target: "control" },
            ];
        }

        function test_exclusive(data) {
            const card = createTemporaryObject(radioGroupComponent, root);
            card.height = card.implicitHeight;
            const rows = card.rows;
            compare(checkedStates(rows), [true, false, false]);
            clickOn(this, rows[1], data.target);
            compare(checkedStates(rows), [false, true, false]);
            clickOn(this, rows[2], data.target);
            compare(checkedStates(rows), [false, false, true]);
            compare(innerControl(rows[1]).checked, false);
            compare(innerControl(rows[2]).checked, true);
        }

    }

    TestCase {
        name: "FormSwitchDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_accessibleActions_data() {
            return [
                { tag: "toggle action", action: "toggleAction", clicked: 0 },
                { tag: "press action", action: "pressAction", clicked: 1 },
            ];
        }

        function test_accessibleActions(data) {
            const row = createTemporaryObject(switchComponent, root);
            const s = spies(this, row);
            compare(row.Accessible.description, "Turns off every radio");
            row.Accessible[data.action]();
            verify(row.checked);
            verify(innerControl(row).checked);
            compare(s.toggled.count, 1);
            compare(s.clicked.count, data.clicked);
            row.Accessible[data.action]();
            verify(!row.checked);
            compare(s.toggled.count, 2);
            // A disabled row does not move.
            row.enabled = false;
            row.Accessible[data.action]();
            verify(!row.checked);
            compare(s.toggled.count, 2);
        }

        function test_labelsLeaveItToTheRow() {
            const row = createTemporaryObject(switchComponent, root);
            const column = textLabel(row).parent;
            verify(column.children[0].Accessible.ignored);
            verify(column.children[1].Accessible.ignored);
        }
    }

    Component {
        id: keyboardComponent

        ColumnLayout {
            property alias start: start
            property list<Item> rows: [check, theSwitch, radio]

            width: 400
            spacing: 0

            Controls.Button {
                id: start

                text: "Start"
            }
            FormCard.FormCheckDelegate {
                id: check

                text: "Check"
            }
            FormCard.FormTextDelegate {
                text: "Passive, skipped by Tab"
            }
            FormCard.FormSwitchDelegate {
                id: theSwitch

                text: "Switch"
            }
            FormCard.FormRadioDelegate {
                id: radio

                text: "Radio"
            }
        }
    }

    TestCase {
        name: "FormToggleKeyboard"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_tabAndSpace() {
            const column = createTemporaryObject(keyboardComponent, root);
            column.start.forceActiveFocus(Qt.TabFocusReason);
            for (const row of column.rows) {
                const s = spies(this, row);
                keyClick(Qt.Key_Tab);
                verify(row.activeFocus, `${row.text} has focus`);
                verify(row.visualFocus);
                tryVerify(() => Math.abs(row.background.color.a - 0.1) < 0.005);
                keyClick(Qt.Key_Space);
                verify(row.checked, `${row.text} checked`);
                verify(innerControl(row).checked);
                compare(s.toggled.count, 1);
            }
        }
    }

    Component {
        id: marginsComponent

        ColumnLayout {
            property int _internal_formcard_margins: 0
            property list<Item> rows: [plain, check, theSwitch, radio]

            width: 400

            FormCard.AbstractFormDelegate {
                id: plain
            }
            FormCard.FormCheckDelegate {
                id: check
            }
            FormCard.FormSwitchDelegate {
                id: theSwitch
            }
            FormCard.FormRadioDelegate {
                id: radio
            }
        }
    }

    TestCase {
        name: "FormDelegateContainerMargins"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_margins_data() {
            const g = Plicora.Units.gridUnit;
            return [
                { tag: "no margins", margins: 0, expected: [g, g, g, g] },
                // Radio rows keep their own padding, also in a dialog.
                { tag: "dialog margins", margins: 12, expected: [12, 12, 12, g] },
            ];
        }

        function test_margins(data) {
            const column = createTemporaryObject(marginsComponent, root, { _internal_formcard_margins: data.margins });
            const actual = column.rows.map(row => [row.leftPadding, row.rightPadding]);
            compare(actual, data.expected.map(padding => [padding, padding]));
            for (const row of column.rows) {
                compare(row.topPadding, Plicora.Units.largeSpacing + Plicora.Units.smallSpacing);
                compare(row.bottomPadding, Plicora.Units.largeSpacing + Plicora.Units.smallSpacing);
                verify(row.Layout.fillWidth);
            }
            // Moving a row into a container without the property gives the default back.
            column.rows[0].parent = root;
            compare(column.rows[0].leftPadding, Plicora.Units.gridUnit);
            column.rows[0].parent = column;
        }
    }
}
