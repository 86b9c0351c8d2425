// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 700
    height: 600

    Component {
        id: stringsComponent

        FormCard.FormComboBoxDelegate {
            width: 400
            text: "Theme"
            model: ["Light", "Dark", "Follow the system"]
        }
    }
    Component {
        id: objectsComponent

        FormCard.FormComboBoxDelegate {
            width: 400
            text: "Server"
            textRole: "name"
            valueRole: "host"
            model: [
                { name: "Home", host: "mail.home.example" },
                { name: "Work", host: "imap.work.example" },
                { name: "Club", host: "club.example" },
            ]
        }
    }
    Component {
        id: listModelComponent

        FormCard.FormComboBoxDelegate {
            width: 400
            text: "Server"
            textRole: "name"
            valueRole: "host"
            model: ListModel {
                ListElement { name: "Home"; host: "mail.home.example" }
                ListElement { name: "Work"; host: "imap.work.example" }
            }
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    function combo(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof T.ComboBox) {
                return child;
            }
        }
        return null;
    }
    // The entries and the edit field of the row's default dialog.
    function dialogColumn(row) {
        for (const child of row.dialog.contentChildren) {
            if (child instanceof ColumnLayout) {
                return child;
            }
        }
        return null;
    }
    function dialogEntries(row) {
        return dialogColumn(row).children.filter(child => child instanceof T.ItemDelegate);
    }
    function greyedText(row) {
        return row.contentItem.children[0].children[1];
    }

    TestCase {
        name: "FormComboBoxDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function cleanup() {
            Plicora.Settings.isMobile = undefined;
        }

        function test_defaultMode_data() {
            return [
                { tag: "desktop", mobile: false, mode: FormCard.FormComboBoxDelegate.ComboBox },
                { tag: "mobile", mobile: true, mode: FormCard.FormComboBoxDelegate.Dialog },
            ];
        }

        function test_defaultMode(data) {
            Plicora.Settings.isMobile = data.mobile;
            const row = createTemporaryObject(stringsComponent, root);
            compare(row.displayMode, data.mode);
            compare(combo(row).visible, !data.mobile);
            compare(greyedText(row).visible, data.mobile);
            compare(greyedText(row).text, "Light");
        }

        function test_entryTexts_data() {
            return [
                { tag: "strings", component: stringsComponent, texts: ["Light", "Dark", "Follow the system"] },
                { tag: "objects by role", component: objectsComponent, texts: ["Home", "Work", "Club"] },
                { tag: "list model by role", component: listModelComponent, texts: ["Home", "Work"] },
            ];
        }

        function test_entryTexts(data) {
            const row = createTemporaryObject(data.component, root, { displayMode: FormCard.FormComboBoxDelegate.Dialog });
            mouseClick(row);
            const dialog = row.dialog;
            tryVerify(() => dialog.opened);
            compare(dialogEntries(row).map(entry => entry.text), data.texts);
            dialog.close();
            tryVerify(() => !dialog.visible);
        }

        // A choice in the dialog becomes the current entry, and the dialog closes.
        function test_dialogChoice() {
            const row = createTemporaryObject(objectsComponent, root, { displayMode: FormCard.FormComboBoxDelegate.Dialog });
            const activated = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "activated" });
            mouseClick(row);
            tryVerify(() => row.dialog.opened);
            const entry = dialogEntries(row)[2];
            mouseClick(entry);
            compare(row.currentIndex, 2);
            compare(activated.count, 1);
            compare(activated.signalArguments[0][0], 2);
            compare(row.currentValue, "club.example");
            compare(row.currentText, "Club");
            tryVerify(() => !row.dialog.visible);
            compare(greyedText(row).text, "Club");
        }

        // The keyboard chooses in the dialog; Escape closes it without a choice.
        function test_dialogKeyboard() {
            const row = createTemporaryObject(stringsComponent, root, { displayMode: FormCard.FormComboBoxDelegate.Dialog });
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            tryVerify(() => row.dialog.opened);
            // Focus starts on the current entry; the arrow keys move it.
            tryVerify(() => dialogEntries(row)[0].activeFocus);
            keyClick(Qt.Key_Down);
            verify(dialogEntries(row)[1].activeFocus);
            keyClick(Qt.Key_Space);
            compare(row.currentIndex, 1);
            tryVerify(() => !row.dialog.visible);
            keyClick(Qt.Key_Space);
            tryVerify(() => row.dialog.opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !row.dialog.visible);
            compare(row.currentIndex, 1);
        }

        function test_editableDialog() {
            const row = createTemporaryObject(stringsComponent, root, { displayMode: FormCard.FormComboBoxDelegate.Dialog, editable: true });
            mouseClick(row);
            tryVerify(() => row.dialog.opened);
            const children = dialogColumn(row).children;
            const field = children[children.length - 1];
            verify(field instanceof T.TextField);
            verify(field.visible);
            field.forceActiveFocus();
            field.selectAll();
            keyClick("Z");
            compare(row.editText, "Z");
            row.dialog.close();
        }

        // A click on the row, outside the combo box, opens the drop-down.
        function test_comboBoxMode() {
            const row = createTemporaryObject(stringsComponent, root, { displayMode: FormCard.FormComboBoxDelegate.ComboBox });
            const title = row.contentItem.children[0].children[0];
            mouseClick(title, 5, title.height / 2);
            tryVerify(() => combo(row).popup.opened);
            verify(combo(row).activeFocus);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => !combo(row).popup.visible);
            compare(row.currentIndex, 1);
            compare(row.indexOfValue("Follow the system"), 2);
        }

        function test_description() {
            const row = createTemporaryObject(stringsComponent, root, { description: "Applies to every window" });
            compare(row.Accessible.description, "Applies to every window");
            const label = row.contentItem.children[2];
            verify(label.visible);
            row.description = "";
            verify(!label.visible);
        }
    }

    Component {
        id: windowComponent

        Plicora.ApplicationWindow {
            property alias row: row

            width: 500
            height: 500
            visible: true

            pageStack.initialPage: Plicora.Page {
                FormCard.FormComboBoxDelegate {
                    id: row

                    width: 300
                    text: "Theme"
                    displayMode: FormCard.FormComboBoxDelegate.Page
                    model: ["Light", "Dark"]
                }
            }
        }
    }

    TestCase {
        name: "FormComboBoxDelegatePage"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function cleanup() {
            Plicora.Settings.isMobile = undefined;
        }

        // In the mobile layer of the window, a choice closes the page.
        function test_pageChoice() {
            Plicora.Settings.isMobile = true;
            const window = createTemporaryObject(windowComponent, null);
            verify(waitForRendering(window.contentItem));
            window.requestActivate();
            tryVerify(() => window.active);
            const row = window.row;
            row.clicked();
            tryVerify(() => row._selectionPageItem !== null);
            const page = row._selectionPageItem;
            const list = page.flickable;
            tryVerify(() => list.count === 2 && list.itemAtIndex(1) !== null);
            // The list has the focus, and with it the arrow keys.
            tryVerify(() => list.activeFocus);
            verify(list.keyNavigationEnabled);
            list.itemAtIndex(1).clicked();
            compare(row.currentIndex, 1);
            compare(row._selectionPageItem, null);
            tryCompare(window.pageStack.layers, "depth", 1);
        }
    }
}
