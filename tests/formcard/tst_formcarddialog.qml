// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 800
    height: 600

    Item {
        id: holder

        width: 800
        height: 600
    }

    Component {
        id: dialogComponent

        FormCard.FormCardDialog {
            property alias rows: rowsHolder.rows

            title: "New folder"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel

            QtObject {
                id: rowsHolder

                property var rows: ({ field: field, check: check, theSwitch: theSwitch, radio: radio, separator: separator,
                                      plain: plain })
            }

            FormCard.FormTextFieldDelegate {
                id: field

                label: "Name"
            }
            FormCard.FormDelegateSeparator {
                id: separator
            }
            FormCard.FormCheckDelegate {
                id: check

                text: "Synchronise"
            }
            FormCard.FormSwitchDelegate {
                id: theSwitch

                text: "Show in the sidebar"
            }
            FormCard.FormRadioDelegate {
                id: radio

                text: "Private"
            }
            FormCard.FormButtonDelegate {
                id: plain

                text: "Advanced"
            }
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    TestCase {
        name: "FormCardDialog"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_width_data() {
            const g = Plicora.Units.gridUnit;
            return [
                { tag: "narrow window", width: g * 12, expected: g * 10 },
                { tag: "just below the switch", width: g * 17 - 1, expected: g * 15 - 1 },
                { tag: "wide window", width: 800, expected: g * 15 },
            ];
        }

        function test_width(data) {
            holder.width = data.width;
            const dialog = createTemporaryObject(dialogComponent, root, { parent: holder });
            compare(dialog.implicitWidth, data.expected);
            dialog.open();
            tryVerify(() => dialog.opened);
            compare(dialog.x, Math.round((holder.width - dialog.width) / 2));
            compare(dialog.y, Math.round((holder.height - dialog.height) / 2));
            dialog.close();
            tryVerify(() => !dialog.visible);
            holder.width = 800;
        }

        function test_rowPadding_data() {
            const dialogMargin = Plicora.Units.largeSpacing + Plicora.Units.smallSpacing;
            return [
                { tag: "text field", row: "field", padding: dialogMargin },
                { tag: "check", row: "check", padding: dialogMargin },
                { tag: "switch", row: "theSwitch", padding: dialogMargin },
                { tag: "button", row: "plain", padding: dialogMargin },
                // Radio rows keep their own padding.
                { tag: "radio", row: "radio", padding: Plicora.Units.gridUnit },
            ];
        }

        function test_rowPadding(data) {
            const dialog = createTemporaryObject(dialogComponent, root, { parent: holder });
            const row = dialog.rows[data.row];
            compare(row.leftPadding, data.padding);
            compare(row.rightPadding, data.padding);
        }

        function test_bodyColumn() {
            const dialog = createTemporaryObject(dialogComponent, root, { parent: holder });
            const separator = dialog.rows.separator;
            compare(separator.Layout.leftMargin, Plicora.Units.largeSpacing + Plicora.Units.smallSpacing);
            // No row of a dialog rounds its corners.
            verify(!dialog.rows.check.background._isFirst);
            verify(!dialog.rows.plain.background._isLast);
            compare(dialog.padding, 0);
            verify(dialog.modal);
            compare(dialog.header.text, "New folder");
        }

        function test_buttons_data() {
            return [
                { tag: "ok", button: T.Dialog.Ok, signal: "accepted" },
                { tag: "cancel", button: T.Dialog.Cancel, signal: "rejected" },
            ];
        }

        function test_buttons(data) {
            const dialog = createTemporaryObject(dialogComponent, root, { parent: holder });
            const spy = createTemporaryObject(signalSpyComponent, root, { target: dialog, signalName: data.signal });
            dialog.open();
            tryVerify(() => dialog.opened);
            const button = dialog.footer.standardButton(data.button);
            verify(button);
            mouseClick(button);
            compare(spy.count, 1);
            tryVerify(() => !dialog.visible);
        }
    }
}
