// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates

Item {
    id: root

    width: 600
    height: 600

    Component {
        id: listComponent

        ListView {
            id: list

            property int clickedRow: -1

            width: 320
            height: 500
            activeFocusOnTab: true
            model: ListModel {
                ListElement { title: "First"; read: false; note: "" }
                ListElement { title: "Second"; read: true; note: "" }
                ListElement { title: "Third"; read: false; note: "" }
            }
            delegate: IndicatorItemDelegate {
                required property string title
                required property bool read

                unread: !read
                text: title
                icon.name: "mail-message"
                onClicked: list.clickedRow = index
            }
        }
    }

    Component {
        id: subtitleListComponent

        ListView {
            width: 320
            height: 300
            model: 2
            delegate: IndicatorItemDelegate {
                id: row

                unread: index === 0
                text: "Message " + index
                contentItem: SubtitleContentItem {
                    itemDelegate: row
                    subtitle: "Preview " + row.index
                }
            }
        }
    }

    TestCase {
        id: testCase

        name: "IndicatorItemDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function makeList(component) {
            const list = createTemporaryObject(component, root);
            verify(list);
            waitForRendering(list);
            return list;
        }

        function child(item, name) {
            for (const c of item.children) {
                if (c.objectName === name)
                    return c;
            }
            return null;
        }

        function test_geometry() {
            const list = makeList(listComponent);
            const row = list.itemAtIndex(1) as IndicatorItemDelegate;
            compare(row.width, list.width);
            list.width = 250;
            compare(row.width, 250);
            for (const side of ["topPadding", "bottomPadding", "leftPadding", "rightPadding"])
                compare(row[side], Plicora.Units.largeSpacing, side);
            verify(row.hoverEnabled);
            compare(row.icon.width, Plicora.Units.iconSizes.medium);
            compare(row.icon.height, Plicora.Units.iconSizes.medium);
            compare(row.Accessible.description, "");
            verify(row.contentItem instanceof DefaultContentItem);
            compare(row.background.radius, 0, "flat");
            compare(row.background.x, 0, "full width");
            compare(row.background.width, row.width);
        }

        function test_unreadBar_data() {
            return [
                { tag: "unread", row: 0, mirrored: false, shown: true },
                { tag: "read", row: 1, mirrored: false, shown: false },
                { tag: "unread, right to left", row: 2, mirrored: true, shown: true },
            ];
        }

        function test_unreadBar(data) {
            const list = makeList(listComponent);
            list.LayoutMirroring.enabled = data.mirrored;
            list.LayoutMirroring.childrenInherit = true;
            const row = list.itemAtIndex(data.row) as IndicatorItemDelegate;
            compare(row.mirrored, data.mirrored);
            const bar = child(row.background, "unreadIndicator");
            verify(bar);
            compare(bar.visible, data.shown);
            compare(bar.mapToItem(row, 0, 0).x, 0, "on the left edge, whatever the direction");
            compare(bar.width, 4);
            compare(bar.y, 1);
            compare(bar.height, row.height - 2);
            compare(bar.color, Plicora.Theme.highlightColor);
            list.model.setProperty(data.row, "read", data.shown);
            compare(bar.visible, !data.shown, "follows the model");
        }

        function test_separator() {
            const list = makeList(listComponent);
            mouseMove(root, root.width - 1, root.height - 1);
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i) as IndicatorItemDelegate;
                const line = child(row.background, "separator");
                const last = i === list.count - 1;
                compare(row.showSeparator, !last, `row ${i}`);
                // Nothing follows the last row: no line below it.
                compare(line.visible, !last, `row ${i} is separated from the next`);
                compare(line.opacity, 0.5);
                compare(line.x, row.leftPadding);
                compare(line.width, row.width - row.leftPadding - row.rightPadding);
                compare(line.y + line.height, row.height, "along the bottom edge");
            }
            // A row added after the last one separates the old last row.
            list.model.append({ title: "Fourth", read: true, note: "" });
            list.forceLayout();
            verify((list.itemAtIndex(2) as IndicatorItemDelegate).showSeparator);
            verify(!(list.itemAtIndex(3) as IndicatorItemDelegate).showSeparator);
            const second = list.itemAtIndex(1) as IndicatorItemDelegate;
            mouseMove(second, second.width / 2, second.height / 2);
            tryCompare(second, "hovered", true);
            verify(!child(second.background, "separator").visible, "hidden under the hover tint");
            verify(child((list.itemAtIndex(0) as IndicatorItemDelegate).background, "separator").visible);
            mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(second, "hovered", false);
            verify(child(second.background, "separator").visible);
        }

        function test_background_data() {
            return [
                { tag: "idle", current: -1, hover: false, tint: false },
                { tag: "hovered", current: -1, hover: true, tint: false },
                { tag: "current", current: 0, hover: false, tint: true },
                { tag: "current and hovered", current: 0, hover: true, tint: true },
            ];
        }

        function test_background(data) {
            const list = makeList(listComponent);
            list.currentIndex = data.current;
            const row = list.itemAtIndex(0) as IndicatorItemDelegate;
            compare(row.highlighted, data.current === 0);
            mouseMove(root, root.width - 1, root.height - 1);
            if (data.hover)
                mouseMove(row, row.width / 2, row.height / 2);
            tryCompare(row, "hovered", data.hover);
            let expected = Plicora.Theme.backgroundColor;
            if (data.tint)
                expected = Plicora.ColorUtils.tintWithAlpha(expected, Plicora.Theme.highlightColor, 0.3);
            if (data.hover)
                expected = Plicora.ColorUtils.tintWithAlpha(expected, Plicora.Theme.textColor, 0.1);
            // No colour animation: the new colour holds at once.
            verify(Qt.colorEqual(row.background.color, expected), `${row.background.color} != ${expected}`);
        }

        function test_subtitleContent() {
            const list = makeList(subtitleListComponent);
            const row = list.itemAtIndex(1) as IndicatorItemDelegate;
            compare(row.icon.width, Plicora.Units.iconSizes.large);
            compare(row.Accessible.description, "Preview 1");
        }

        // Keyboard focus draws on the row, also on the current row, which is
        // tinted whether focused or not.
        function test_focusIsVisible() {
            const list = makeList(listComponent);
            mouseMove(root, root.width - 1, root.height - 1);
            list.currentIndex = 0;
            const row = list.itemAtIndex(0) as IndicatorItemDelegate;
            verify(row.highlighted);
            waitForRendering(list);
            const before = grabImage(row);
            row.forceActiveFocus(Qt.TabFocusReason);
            verify(row.visualFocus);
            waitForRendering(list);
            const after = grabImage(row);
            let changed = 0;
            for (let x = 0; x < row.width; x += 1) {
                for (const y of [0, Math.floor(row.height / 2), row.height - 1]) {
                    if (!Qt.colorEqual(before.pixel(x, y), after.pixel(x, y))) {
                        ++changed;
                    }
                }
            }
            verify(changed > row.width, `${changed} pixels changed`);
        }

        function test_keyboard() {
            const list = makeList(listComponent);
            list.forceActiveFocus(Qt.TabFocusReason);
            compare(list.currentIndex, 0);
            keyClick(Qt.Key_Down);
            compare(list.currentIndex, 1);
            verify((list.itemAtIndex(1) as IndicatorItemDelegate).highlighted);
            keyClick(Qt.Key_Return);
            compare(list.clickedRow, 1);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Space);
            compare(list.clickedRow, 2);
        }
    }
}
