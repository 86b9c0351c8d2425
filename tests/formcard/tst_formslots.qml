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
        id: textComponent

        FormCard.FormTextDelegate {
            text: "Storage"
        }
    }
    Component {
        id: buttonComponent

        FormCard.FormButtonDelegate {
            text: "Storage"
        }
    }
    Component {
        id: checkComponent

        FormCard.FormCheckDelegate {
            text: "Storage"
        }
    }
    Component {
        id: radioComponent

        FormCard.FormRadioDelegate {
            text: "Storage"
        }
    }
    Component {
        id: switchComponent

        FormCard.FormSwitchDelegate {
            text: "Storage"
        }
    }

    Component {
        id: boxComponent

        Rectangle {
            implicitWidth: 30
            implicitHeight: 90
        }
    }

    TestCase {
        name: "FormDelegateSlots"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_slot_data() {
            const rows = [
                { name: "text", component: textComponent, trailing: true },
                { name: "button", component: buttonComponent, trailing: false },
                { name: "check", component: checkComponent, trailing: true },
                { name: "radio", component: radioComponent, trailing: true },
                { name: "switch", component: switchComponent, trailing: true },
            ];
            const result = [];
            for (const row of rows) {
                result.push({ tag: `${row.name} leading`, component: row.component, slot: "leading" });
                if (row.trailing) {
                    result.push({ tag: `${row.name} trailing`, component: row.component, slot: "trailing" });
                }
            }
            return result;
        }

        function test_slot(data) {
            const row = createTemporaryObject(data.component, root, { width: 500 });
            verify(row);
            compare(row[data.slot + "Padding"], Plicora.Units.smallSpacing);
            const plainWidth = row.implicitWidth;
            const plainHeight = row.implicitHeight;
            const box = createTemporaryObject(boxComponent, root);

            row[data.slot] = box;
            // The slot takes the item's size and keeps the gap beside it.
            tryCompare(row, "implicitWidth", plainWidth + 30 + Plicora.Units.smallSpacing);
            compare(row.implicitHeight, 90 + row.topPadding + row.bottomPadding);
            verify(plainHeight < row.implicitHeight);
            verify(box.visible);
            compare(box.width, 30);
            // Leading items open the row, trailing items close it.
            const boxX = box.mapToItem(row, 0, 0).x;
            if (data.slot === "leading") {
                compare(boxX, row.leftPadding);
            } else {
                compare(boxX + box.width, row.width - row.rightPadding);
            }

            row[data.slot + "Padding"] = 10;
            tryCompare(row, "implicitWidth", plainWidth + 30 + 10);

            // Clearing the slot gives back its width and its gap.
            row[data.slot] = null;
            tryCompare(row, "implicitWidth", plainWidth);
            compare(row.implicitHeight, plainHeight);
            compare(box.parent, null);
        }

        function test_slotGivenAtCreation() {
            const box = createTemporaryObject(boxComponent, root);
            const row = createTemporaryObject(switchComponent, root, { width: 500, leading: box });
            const plain = createTemporaryObject(switchComponent, root, { width: 500 });
            tryCompare(row, "implicitWidth", plain.implicitWidth + 30 + Plicora.Units.smallSpacing);
            compare(box.mapToItem(row, 0, 0).x, row.leftPadding);
        }
    }
}
