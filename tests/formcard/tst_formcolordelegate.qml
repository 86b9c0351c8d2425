// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: colorComponent

        FormCard.FormColorDelegate {
            width: 400
        }
    }

    function swatch(row) {
        return row.contentItem.children[2];
    }

    TestCase {
        name: "FormColorDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_defaults() {
            const row = createTemporaryObject(colorComponent, root);
            compare(row.text, "Color");
            compare(String(row.icon.name), "color-picker");
            verify(Qt.colorEqual(row.color, "transparent"));
            verify(Qt.colorEqual(swatch(row).color, "transparent"));
            compare(swatch(row).radius, swatch(row).height);
            compare(row.Accessible.description, `Current color "${row.color}"`);
            // The arrow shows with the background and hides with it.
            const arrow = row.contentItem.children[3];
            verify(arrow.visible);
            row.background.visible = false;
            verify(!arrow.visible);
        }

        function test_dialog_data() {
            return [
                { tag: "accepted", accept: true, expected: "#3050a0" },
                { tag: "cancelled", accept: false, expected: "#ff0000" },
            ];
        }

        // Accepting the dialog takes its colour; cancelling keeps the old one.
        function test_dialog(data) {
            const row = createTemporaryObject(colorComponent, root, { color: "#ff0000" });
            mouseClick(row);
            const dialog = row._dialog;
            verify(dialog);
            tryVerify(() => dialog.visible);
            dialog.selectedColor = "#3050a0";
            if (data.accept) {
                dialog.accept();
            } else {
                dialog.reject();
            }
            verify(Qt.colorEqual(row.color, data.expected), `${row.color}`);
            verify(Qt.colorEqual(swatch(row).color, data.expected));
            tryVerify(() => !dialog.visible);
        }
    }
}
