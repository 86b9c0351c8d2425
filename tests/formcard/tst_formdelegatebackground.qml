// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 900
    height: 600

    component TestRow: FormCard.AbstractFormDelegate {
        contentItem: Item {
            implicitWidth: 120
            implicitHeight: 20
        }
    }

    Component {
        id: singleRowCardComponent

        FormCard.FormCard {
            property alias row: row

            TestRow {
                id: row
            }
        }
    }

    Component {
        id: threeRowCardComponent

        FormCard.FormCard {
            property list<Item> rows: [first, middle, last]

            TestRow {
                id: first
            }
            TestRow {
                id: middle
            }
            TestRow {
                id: last
            }
        }
    }

    Component {
        id: repeaterFirstCardComponent

        FormCard.FormCard {
            property alias repeater: repeater
            property alias last: last

            Repeater {
                id: repeater

                model: 2
                TestRow {}
            }
            TestRow {
                id: last
            }
        }
    }

    Component {
        id: repeaterLastCardComponent

        FormCard.FormCard {
            property alias repeater: repeater
            property alias first: first

            TestRow {
                id: first
            }
            Repeater {
                id: repeater

                model: 2
                TestRow {}
            }
        }
    }

    Component {
        id: repeaterOnlyCardComponent

        FormCard.FormCard {
            property alias repeater: repeater

            Repeater {
                id: repeater

                model: 3
                TestRow {}
            }
        }
    }

    Component {
        id: hiddenEndsCardComponent

        FormCard.FormCard {
            property list<Item> rows: [first, last]

            Item {
                visible: false
            }
            TestRow {
                id: first
            }
            TestRow {
                id: last
            }
            Item {
                visible: false
            }
        }
    }

    Component {
        id: containerComponent

        ColumnLayout {
            property alias row: row
            // Anything but exactly true leaves the corners square.
            property int _roundCorners: 1

            TestRow {
                id: row
            }
        }
    }

    TestCase {
        name: "FormDelegateBackgroundCorners"
        when: windowShown

        readonly property int wide: Plicora.Units.gridUnit * 30 + 100
        readonly property int radius: Plicora.Units.smallSpacing

        function init() {
            failOnWarning(/.?/);
        }

        // Top-left, top-right, bottom-left, bottom-right.
        function radii(row) {
            const corners = row.background.corners;
            return [corners.topLeftRadius, corners.topRightRadius, corners.bottomLeftRadius, corners.bottomRightRadius];
        }

        function test_singleRow_data() {
            return [
                { tag: "restricted", width: wide, rounded: true },
                { tag: "unrestricted", width: 300, rounded: false },
            ];
        }

        function test_singleRow(data) {
            const card = createTemporaryObject(singleRowCardComponent, root, { width: data.width });
            const r = data.rounded ? radius : 0;
            compare(radii(card.row), [r, r, r, r]);
            compare(card.row.background._isFirst, data.rounded);
            compare(card.row.background._isLast, data.rounded);
        }

        function test_threeRows() {
            const card = createTemporaryObject(threeRowCardComponent, root, { width: wide });
            compare(radii(card.rows[0]), [radius, radius, 0, 0]);
            compare(radii(card.rows[1]), [0, 0, 0, 0]);
            compare(radii(card.rows[2]), [0, 0, radius, radius]);
            // Narrowing the page squares them again.
            card.width = 300;
            compare(radii(card.rows[0]), [0, 0, 0, 0]);
            compare(radii(card.rows[2]), [0, 0, 0, 0]);
        }

        function repeated(repeater) {
            return [repeater.itemAt(0), repeater.itemAt(1)];
        }

        // A repeater puts its rows in front of itself among the column's
        // children; the repeater itself is passed over at the ends.
        // The repeater moves each row without a change signal of the column's
        // children; the rows catch up once the column has settled.
        function tryRadii(row, expected) {
            tryVerify(() => JSON.stringify(radii(row)) === JSON.stringify(expected), 1000,
                      `${JSON.stringify(radii(row))}, expected ${JSON.stringify(expected)}`);
        }

        function test_repeaterBeforeRows() {
            const card = createTemporaryObject(repeaterFirstCardComponent, root, { width: wide });
            const items = repeated(card.repeater);
            verify(items[0] && items[1]);
            tryRadii(items[0], [radius, radius, 0, 0]);
            tryRadii(items[1], [0, 0, 0, 0]);
            tryRadii(card.last, [0, 0, radius, radius]);
        }

        function test_repeaterAfterRows() {
            const card = createTemporaryObject(repeaterLastCardComponent, root, { width: wide });
            const items = repeated(card.repeater);
            verify(items[0] && items[1]);
            tryRadii(card.first, [radius, radius, 0, 0]);
            tryRadii(items[0], [0, 0, 0, 0]);
            // The repeater itself draws nothing: its last row is the card's end.
            tryRadii(items[1], [0, 0, radius, radius]);
            // A model that grows moves the end to the new last row.
            card.repeater.model = 3;
            wait(0);
            tryRadii(card.repeater.itemAt(2), [0, 0, radius, radius]);
            tryRadii(card.repeater.itemAt(1), [0, 0, 0, 0]);
            tryRadii(card.first, [radius, radius, 0, 0]);
        }

        // Rows that all come from a repeater round both ends of the card.
        function test_repeaterAlone() {
            const card = createTemporaryObject(repeaterOnlyCardComponent, root, { width: wide });
            const items = [card.repeater.itemAt(0), card.repeater.itemAt(1), card.repeater.itemAt(2)];
            tryRadii(items[0], [radius, radius, 0, 0]);
            tryRadii(items[1], [0, 0, 0, 0]);
            tryRadii(items[2], [0, 0, radius, radius]);
            card.repeater.model = 1;
            tryRadii(card.repeater.itemAt(0), [radius, radius, radius, radius]);
        }

        function test_hiddenItemsAtEnds() {
            const card = createTemporaryObject(hiddenEndsCardComponent, root, { width: wide });
            compare(radii(card.rows[0]), [0, 0, 0, 0]);
            compare(radii(card.rows[1]), [0, 0, 0, 0]);
        }

        function test_containerWithoutExactTrue() {
            const container = createTemporaryObject(containerComponent, root, { width: 300 });
            verify(!container.row.background._roundCorners);
            compare(radii(container.row), [0, 0, 0, 0]);
            container._roundCorners = 0;
            verify(!container.row.background._roundCorners);
        }
    }

    Component {
        id: plainRowComponent

        TestRow {
            x: 100
            y: 100
            width: 300
        }
    }

    TestCase {
        name: "FormDelegateBackgroundFeedback"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            mouseMove(root, root.width - 1, root.height - 1);
        }

        function cleanup() {
            Plicora.Settings.tabletMode = undefined;
        }

        function test_alpha_data() {
            return [
                { tag: "idle", alpha: 0 },
                { tag: "hovered", hover: true, alpha: 0.07 },
                { tag: "hovered in tablet mode", hover: true, tablet: true, alpha: 0 },
                { tag: "keyboard focus", focus: true, alpha: 0.1 },
                { tag: "keyboard focus and hovered", focus: true, hover: true, alpha: 0.1 },
                { tag: "keyboard focus in tablet mode", focus: true, tablet: true, alpha: 0.1 },
                { tag: "pressed", hover: true, press: true, alpha: 0.2 },
                { tag: "pressed with keyboard focus", focus: true, hover: true, press: true, alpha: 0.2 },
                { tag: "pressed in tablet mode", hover: true, press: true, tablet: true, alpha: 0.2 },
                { tag: "disabled and hovered", disabled: true, hover: true, alpha: 0 },
                { tag: "disabled and pressed", disabled: true, hover: true, press: true, alpha: 0 },
            ];
        }

        function test_alpha(data) {
            if (data.tablet) {
                Plicora.Settings.tabletMode = true;
            }
            const row = createTemporaryObject(plainRowComponent, root, { enabled: !data.disabled });
            verify(row);
            row.Plicora.Theme.textColor = "#3050a0";
            if (data.focus) {
                row.forceActiveFocus(Qt.TabFocusReason);
                verify(row.visualFocus);
            }
            if (data.hover) {
                mouseMove(row, 10, row.height / 2);
            }
            if (data.press) {
                mousePress(row, 10, row.height / 2);
            }
            tryVerify(() => Math.abs(row.background.color.a - data.alpha) < 0.005, 1000,
                      `alpha ${row.background.color.a}, expected ${data.alpha}`);
            if (data.alpha > 0) {
                // With animations on, the colour may still be on its way.
                tryVerify(() => {
                    const c = row.background.color;
                    return Math.abs(c.r - 0x30 / 255) < 0.01 && Math.abs(c.g - 0x50 / 255) < 0.01 && Math.abs(c.b - 0xa0 / 255) < 0.01;
                }, 1000, `tint ${row.background.color}`);
            }
            if (data.press) {
                mouseRelease(row, 10, row.height / 2);
            }
        }

        // The tint follows the state back down.
        function test_alphaReturnsToIdle() {
            const row = createTemporaryObject(plainRowComponent, root);
            mouseMove(row, 10, 10);
            tryVerify(() => row.background.color.a > 0.05);
            mouseMove(root, root.width - 1, root.height - 1);
            tryVerify(() => row.background.color.a < 0.005);
            Plicora.Settings.tabletMode = true;
            mouseMove(row, 10, 10);
            verify(row.hovered);
            wait(20);
            compare(row.background.color.a, 0);
        }

        // Pressed rows of a centred card tint inside their rounded corners only.
        function test_renderedCorners_data() {
            return [
                { tag: "restricted", width: Plicora.Units.gridUnit * 30 + 100, rounded: true },
                { tag: "unrestricted", width: 400, rounded: false },
            ];
        }

        function test_renderedCorners(data) {
            // Padding keeps the card's own border away from the row's corners.
            const card = createTemporaryObject(singleRowCardComponent, root, { x: 0, y: 0, width: data.width, padding: 10 });
            card.Plicora.Theme.backgroundColor = "#ffffff";
            card.Plicora.Theme.textColor = "#000000";
            card.height = card.implicitHeight;
            const row = card.row;
            const origin = row.mapToItem(card, 0, 0);
            mousePress(row, row.width / 2, row.height / 2);
            tryVerify(() => row.background.color.a > 0.19);
            waitForRendering(card);
            const image = grabImage(card);
            const corner = image.pixel(origin.x, origin.y);
            const inside = image.pixel(origin.x + 10, origin.y + 10);
            mouseRelease(row, row.width / 2, row.height / 2);
            // Pressed: 20 % black over white.
            verify(inside.r < 0.85 && inside.r > 0.75, `inside ${inside}`);
            if (data.rounded) {
                verify(corner.r > 0.9, `corner ${corner}`);
            } else {
                verify(corner.r < 0.85, `corner ${corner}`);
            }
        }
    }
}
