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
    height: 600

    // Everything made in here is laid out right to left.
    Item {
        id: rtl

        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    Item {
        id: ltr

        anchors.fill: parent
    }

    Component {
        id: boxComponent

        Rectangle {
            implicitWidth: 20
            implicitHeight: 20
        }
    }

    Component {
        id: checkComponent

        FormCard.FormCheckDelegate {
            width: 400
            text: "Wi-Fi"
        }
    }
    Component {
        id: radioComponent

        FormCard.FormRadioDelegate {
            width: 400
            text: "Wi-Fi"
        }
    }
    Component {
        id: switchComponent

        FormCard.FormSwitchDelegate {
            width: 400
            text: "Wi-Fi"
        }
    }
    Component {
        id: buttonComponent

        FormCard.FormButtonDelegate {
            width: 400
            text: "Wi-Fi"
        }
    }
    Component {
        id: textComponent

        FormCard.FormTextDelegate {
            width: 400
            text: "Wi-Fi"
        }
    }

    Component {
        id: headerComponent

        FormCard.FormHeader {
            width: 400
            title: "Network"
            actions: [
                Plicora.Action {
                    text: "Add"
                }
            ]
        }
    }

    Component {
        id: cardComponent

        FormCard.FormCard {
            property alias row: row

            x: 0
            y: 0
            width: 400

            FormCard.FormCheckDelegate {
                id: row

                text: "Wi-Fi"
                checked: true
            }
        }
    }

    Component {
        id: mixedCardComponent

        FormCard.FormCard {
            property alias text: textRow
            property list<Item> toggles: [checkRow, radioRow]

            width: 400

            FormCard.FormTextDelegate {
                id: textRow

                text: "Name"
            }
            FormCard.FormCheckDelegate {
                id: checkRow

                text: "Check"
            }
            FormCard.FormRadioDelegate {
                id: radioRow

                text: "Radio"
            }
        }
    }

    TestCase {
        name: "FormMirroring"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function child(row, predicate) {
            for (const c of row.contentItem.children) {
                if (predicate(c)) {
                    return c;
                }
            }
            return null;
        }

        function centreX(item, row) {
            return item.mapToItem(row, item.width / 2, 0).x;
        }

        function test_rowOrder_data() {
            const isControl = c => c instanceof T.AbstractButton;
            const isArrow = c => c instanceof FormCard.FormArrow;
            return [
                { tag: "check", component: checkComponent, find: isControl, controlAtStart: true },
                { tag: "radio", component: radioComponent, find: isControl, controlAtStart: true },
                { tag: "switch", component: switchComponent, find: isControl, controlAtStart: false },
                { tag: "button arrow", component: buttonComponent, find: isArrow, controlAtStart: false },
            ];
        }

        function test_rowOrder(data) {
            for (const mirrored of [false, true]) {
                const row = createTemporaryObject(data.component, mirrored ? rtl : ltr);
                verify(row.mirrored === mirrored);
                const control = child(row, data.find);
                const column = child(row, c => c instanceof ColumnLayout);
                verify(control && column);
                const controlLeftOfText = centreX(control, row) < centreX(column, row);
                // The start of a line is on the right when mirrored.
                compare(controlLeftOfText, data.controlAtStart !== mirrored, mirrored ? "mirrored" : "not mirrored");
            }
        }

        // The drawn box and radio button start where the text of the card's
        // other rows starts, on either side.
        function test_indicatorsLineUpWithText() {
            for (const mirrored of [false, true]) {
                const card = createTemporaryObject(mixedCardComponent, mirrored ? rtl : ltr);
                card.height = card.implicitHeight;
                const label = card.text.textItem;
                const labelStart = mirrored ? label.mapToItem(card, label.width, 0).x : label.mapToItem(card, 0, 0).x;
                for (const row of card.toggles) {
                    const indicator = child(row, c => c instanceof T.AbstractButton).indicator;
                    const start = mirrored ? indicator.mapToItem(card, indicator.width, 0).x : indicator.mapToItem(card, 0, 0).x;
                    verify(Math.abs(start - labelStart) <= 1,
                           `${row.text}${mirrored ? ", mirrored" : ""}: indicator at ${start}, text at ${labelStart}`);
                }
            }
        }

        function test_slotsSwapSides_data() {
            return [
                { tag: "text", component: textComponent },
                { tag: "check", component: checkComponent },
                { tag: "switch", component: switchComponent },
            ];
        }

        function test_slotsSwapSides(data) {
            const leading = createTemporaryObject(boxComponent, root);
            const trailing = createTemporaryObject(boxComponent, root);
            const row = createTemporaryObject(data.component, rtl, { leading: leading, trailing: trailing });
            compare(leading.mapToItem(row, 0, 0).x + leading.width, row.width - row.leftPadding);
            compare(trailing.mapToItem(row, 0, 0).x, row.rightPadding);
        }

        function test_arrowPointsForward() {
            const mirroredRow = createTemporaryObject(buttonComponent, rtl);
            const plainRow = createTemporaryObject(buttonComponent, ltr);
            const isArrow = c => c instanceof FormCard.FormArrow;
            compare(child(mirroredRow, isArrow).direction, Qt.LeftArrow);
            compare(String(child(mirroredRow, isArrow).source), "arrow-left");
            compare(child(plainRow, isArrow).direction, Qt.RightArrow);
        }

        function test_header() {
            const header = createTemporaryObject(headerComponent, rtl);
            const row = header.children[0];
            const title = row.children[0];
            compare(title.effectiveHorizontalAlignment, Text.AlignRight);
            let button = null;
            for (const c of row.children) {
                if (c instanceof T.AbstractButton) {
                    button = c;
                }
            }
            verify(button);
            verify(button.x < title.x);
        }

        function darkPixelsIn(image, fromX, toX, fromY, toY) {
            let count = 0;
            for (let x = Math.round(fromX); x < Math.round(toX); ++x) {
                for (let y = Math.round(fromY) + 2; y < Math.round(toY) - 2; ++y) {
                    const p = image.pixel(x, y);
                    if (p.r < 0.6) {
                        ++count;
                    }
                }
            }
            return count;
        }

        // The drawn check box sits at the start of the line, on whichever side that is.
        function test_renderedCheckBox() {
            const counts = {};
            for (const mirrored of [false, true]) {
                // Apart, so that neither card covers the other.
                const card = createTemporaryObject(cardComponent, mirrored ? rtl : ltr, { y: mirrored ? 300 : 0 });
                card.Plicora.Theme.backgroundColor = "#ffffff";
                card.Plicora.Theme.textColor = "#000000";
                card.height = card.implicitHeight;
                const row = card.row;
                const box = child(row, c => c instanceof T.AbstractButton);
                waitForRendering(card);
                // The whole scene, read where the row lies in it.
                const image = grabImage(root);
                const origin = row.mapToItem(root, 0, 0);
                const edge = box.width;
                counts[mirrored] = {
                    left: darkPixelsIn(image, origin.x + row.leftPadding, origin.x + row.leftPadding + edge, origin.y, origin.y + row.height),
                    right: darkPixelsIn(image, origin.x + row.width - row.rightPadding - edge, origin.x + row.width - row.rightPadding,
                                        origin.y, origin.y + row.height),
                };
            }
            verify(counts[false].left > 20 && counts[false].right === 0, JSON.stringify(counts[false]));
            verify(counts[true].right > 20 && counts[true].left === 0, JSON.stringify(counts[true]));
        }
    }
}
