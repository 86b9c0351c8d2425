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

    width: 600
    height: 600

    Component {
        id: textFieldComponent

        FormCard.FormTextFieldDelegate {
            width: 400
            label: "Name"
        }
    }
    Component {
        id: passwordComponent

        FormCard.FormPasswordFieldDelegate {
            width: 400
            label: "Password of the account"
        }
    }
    Component {
        id: textAreaComponent

        FormCard.FormTextAreaDelegate {
            width: 400
            label: "Notes"
        }
    }

    Component {
        id: tabColumnComponent

        ColumnLayout {
            property alias start: start
            property alias row: row

            width: 400

            Controls.Button {
                id: start

                text: "Start"
            }
            FormCard.FormTextFieldDelegate {
                id: row

                label: "Name"
            }
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    function field(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof T.TextField || child instanceof T.TextArea) {
                return child;
            }
        }
        return null;
    }
    function titleRow(row) {
        return row.contentItem.children[0];
    }
    function counter(row) {
        return titleRow(row).children[1];
    }
    function message(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof Plicora.InlineMessage) {
                return child;
            }
        }
        return null;
    }

    TestCase {
        name: "FormTextInputDelegates"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_counter_data() {
            const kinds = [
                { name: "text field", component: textFieldComponent, limits: true },
                { name: "password", component: passwordComponent, limits: true },
                { name: "text area", component: textAreaComponent, limits: false },
            ];
            const result = [];
            for (const kind of kinds) {
                result.push({ tag: `${kind.name}, empty`, component: kind.component, typed: "", shown: "0/10", atLimit: false });
                result.push({ tag: `${kind.name}, below the limit`, component: kind.component, typed: "abc", shown: "3/10", atLimit: false });
                result.push({ tag: `${kind.name}, at the limit`, component: kind.component, typed: "abcdefghij", shown: "10/10", atLimit: true });
                // The text area lets the text grow past the limit; the others refuse the rest.
                result.push({ tag: `${kind.name}, past the limit`, component: kind.component, typed: "abcdefghijkl",
                              shown: kind.limits ? "10/10" : "12/10", atLimit: kind.limits });
            }
            return result;
        }

        function test_counter(data) {
            const row = createTemporaryObject(data.component, root, { maximumLength: 10 });
            verify(counter(row).visible);
            field(row).forceActiveFocus();
            for (const c of data.typed) {
                keyClick(c);
            }
            compare(counter(row).text, data.shown);
            const expected = data.atLimit ? row.Plicora.Theme.neutralTextColor : row.Plicora.Theme.textColor;
            verify(Qt.colorEqual(counter(row).color, expected), `${counter(row).color}`);
            // The counter is as wide as its widest text from the start.
            const width = counter(row).Layout.preferredWidth;
            verify(width > 0);
            row.text = "";
            compare(counter(row).Layout.preferredWidth, width);
        }

        function test_noCounterByDefault_data() {
            return [
                { tag: "text field", component: textFieldComponent },
                { tag: "password", component: passwordComponent },
                { tag: "text area", component: textAreaComponent },
            ];
        }

        function test_noCounterByDefault(data) {
            const row = createTemporaryObject(data.component, root);
            verify(!counter(row).visible);
        }

        function test_textBothWays_data() {
            return test_noCounterByDefault_data();
        }

        function test_textBothWays(data) {
            const row = createTemporaryObject(data.component, root);
            row.text = "from code";
            compare(field(row).text, "from code");
            field(row).forceActiveFocus();
            keyClick(Qt.Key_End);
            keyClick("x");
            compare(row.text, "from codex");
            row.clear();
            compare(row.text, "");
            row.insert(0, "abc");
            compare(row.text, "abc");
        }

        function test_statusMessage_data() {
            return test_noCounterByDefault_data();
        }

        function test_statusMessage(data) {
            const row = createTemporaryObject(data.component, root, { status: Plicora.MessageType.Error });
            const plainHeight = row.implicitHeight;
            verify(!message(row).visible);
            row.statusMessage = "Too short";
            verify(message(row).visible);
            compare(message(row).text, "Too short");
            compare(message(row).type, Plicora.MessageType.Error);
            compare(message(row).Layout.topMargin, Plicora.Units.smallSpacing);
            tryVerify(() => row.implicitHeight > plainHeight);
            row.statusMessage = "";
            compare(message(row).Layout.topMargin, 0);
            tryCompare(row, "implicitHeight", plainHeight);
        }

        // Tab puts the cursor into the field; so does a click on the title.
        function test_focus() {
            const column = createTemporaryObject(tabColumnComponent, root);
            column.start.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            verify(column.row.fieldActiveFocus);
            keyClick("a");
            compare(column.row.text, "a");
            column.start.forceActiveFocus(Qt.TabFocusReason);
            verify(!column.row.fieldActiveFocus);
            const title = titleRow(column.row).children[0];
            mouseClick(title, 5, title.height / 2);
            verify(column.row.fieldActiveFocus);
        }

        function test_signals() {
            const row = createTemporaryObject(textFieldComponent, root);
            const accepted = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "accepted" });
            const edited = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "textEdited" });
            const finished = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "editingFinished" });
            field(row).forceActiveFocus();
            keyClick("a");
            compare(edited.count, 1);
            row.text = "by code";
            compare(edited.count, 1);
            keyClick(Qt.Key_Return);
            compare(accepted.count, 1);
            compare(finished.count, 1);
        }

        // The password is neither the row's accessible name nor its description.
        function test_passwordStaysHidden() {
            const row = createTemporaryObject(passwordComponent, root);
            row.text = "hunter2";
            compare(row.Accessible.name, "Password of the account");
            verify(row.Accessible.description.indexOf("hunter2") < 0);
            compare(field(row).Accessible.description, "Password of the account");
            verify(field(row).Accessible.name.indexOf("hunter2") < 0);
            compare(field(row).echoMode, TextInput.Password);
            // Its title is read, unlike the other rows'.
            verify(!titleRow(row).children[0].Accessible.ignored);
        }

        function test_accessibleNames_data() {
            return [
                { tag: "text field", component: textFieldComponent, name: "Name" },
                { tag: "text area", component: textAreaComponent, name: "Notes" },
            ];
        }

        function test_accessibleNames(data) {
            const row = createTemporaryObject(data.component, root);
            row.text = "typed";
            compare(row.Accessible.role, Accessible.EditableText);
            compare(row.Accessible.name, data.name);
            compare(field(row).Accessible.name, data.name);
            verify(titleRow(row).children[0].Accessible.ignored);
        }

        function test_textAreaWraps() {
            const row = createTemporaryObject(textAreaComponent, root);
            compare(field(row).wrapMode, TextEdit.Wrap);
            row.text = "word ".repeat(60);
            tryVerify(() => field(row).lineCount > 1);
        }

        function test_disabledTitle() {
            const row = createTemporaryObject(textFieldComponent, root, { enabled: false });
            verify(Qt.colorEqual(titleRow(row).children[0].color, row.Plicora.Theme.disabledTextColor));
        }
    }
}
