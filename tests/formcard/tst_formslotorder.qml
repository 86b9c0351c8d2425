// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

// Rows make their slots when first given an item: whenever and in whatever
// order the items come, the leading one opens the row and the trailing one
// closes it, around the row's own content.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: textComponent

        FormCard.FormTextDelegate {
            width: 500
            text: "Name"
        }
    }
    Component {
        id: switchComponent

        FormCard.FormSwitchDelegate {
            width: 500
            text: "Airplane mode"
        }
    }
    Component {
        id: checkComponent

        FormCard.FormCheckDelegate {
            width: 500
            text: "Show hidden files"
        }
    }
    Component {
        id: radioComponent

        FormCard.FormRadioDelegate {
            width: 500
            text: "Compact"
        }
    }
    Component {
        id: buttonComponent

        FormCard.FormButtonDelegate {
            width: 500
            text: "Open"
        }
    }
    Component {
        id: customContentComponent

        FormCard.FormSwitchDelegate {
            property alias own: own

            width: 500
            text: "Airplane mode"
            contentItem: Item {
                implicitHeight: 20

                Rectangle {
                    id: own

                    width: 10
                    height: 10
                }
            }
        }
    }
    Component {
        id: boxComponent

        Rectangle {
            implicitWidth: 30
            implicitHeight: 20
        }
    }

    TestCase {
        name: "FormSlotOrder"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_order_data() {
            const kinds = [
                ["text", textComponent, true], ["switch", switchComponent, true],
                ["check", checkComponent, true], ["radio", radioComponent, true],
                ["button", buttonComponent, false],
            ];
            const result = [];
            for (const kind of kinds) {
                result.push({ tag: `${kind[0]}, both at creation`, component: kind[1], trailing: kind[2], when: "creation", first: "leading" });
                if (kind[2]) {
                    result.push({ tag: `${kind[0]}, trailing first`, component: kind[1], trailing: true, when: "later", first: "trailing" });
                }
                result.push({ tag: `${kind[0]}, leading first`, component: kind[1], trailing: kind[2], when: "later", first: "leading" });
            }
            return result;
        }

        // What is out of place in the row, or "" when nothing is.
        function orderFault(row, leading, trailing) {
            if (leading.width !== 30 || leading.mapToItem(row, 0, 0).x !== row.leftPadding) {
                return "the leading item does not open the row";
            }
            const leadingEnd = leading.mapToItem(row, 0, 0).x + leading.width;
            if (trailing && trailing.mapToItem(row, 0, 0).x + trailing.width !== row.width - row.rightPadding) {
                return "the trailing item does not close the row";
            }
            // Everything else of the row lies between the two slots.
            for (const child of row.contentItem.children) {
                if (!child.visible || child === leading.parent || (trailing && child === trailing.parent)) {
                    continue;
                }
                const x = child.mapToItem(row, 0, 0).x;
                if (x < leadingEnd) {
                    return `an item at ${x} before the leading item's end ${leadingEnd}`;
                }
                if (trailing && x + child.width > trailing.mapToItem(row, 0, 0).x) {
                    return `an item ending at ${x + child.width} after the trailing item's start`;
                }
            }
            return "";
        }

        // A caller's own content item is left as it is: the slots belong
        // to the row's content.
        function test_callersContentKeepsItsChildren() {
            const box = createTemporaryObject(boxComponent, root);
            const row = createTemporaryObject(customContentComponent, root, { leading: box });
            verify(row);
            row.trailing = createTemporaryObject(boxComponent, root);
            wait(0);
            compare(row.contentItem.children.length, 1);
            compare(row.contentItem.children[0], row.own);
        }

        function test_order(data) {
            const leading = createTemporaryObject(boxComponent, root);
            const trailing = data.trailing ? createTemporaryObject(boxComponent, root) : null;
            const initial = data.when === "creation" ? (data.trailing ? { leading: leading, trailing: trailing } : { leading: leading }) : {};
            const row = createTemporaryObject(data.component, root, initial);
            verify(row);
            if (data.when === "later") {
                const order = data.first === "leading" ? ["leading", "trailing"] : ["trailing", "leading"];
                for (const slot of order) {
                    if (slot === "trailing" && !data.trailing) {
                        continue;
                    }
                    row[slot] = slot === "leading" ? leading : trailing;
                    wait(0);
                }
            }
            tryVerify(() => orderFault(row, leading, trailing) === "", 5000);
            compare(orderFault(row, leading, trailing), "");
        }
    }
}
