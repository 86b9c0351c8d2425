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
            property int clickCount: 0

            width: 300
            height: 400
            model: 4
            activeFocusOnTab: true
            delegate: RoundedItemDelegate {
                required property int index

                text: "Row " + index
                hoverEnabled: true
                onClicked: {
                    list.clickedRow = index;
                    ++list.clickCount;
                }
            }
        }
    }

    Component {
        id: gridComponent

        GridView {
            width: 300
            height: 300
            cellWidth: 100
            cellHeight: 70
            model: 6
            delegate: RoundedItemDelegate {
                required property int index

                text: "Cell " + index
            }
        }
    }

    // The view creates a wrapper; the rounded row inside it learns of the view by hand.
    Component {
        id: nestedComponent

        ListView {
            width: 300
            height: 300
            model: 3
            delegate: Item {
                id: wrapper

                required property int index
                readonly property RoundedItemDelegate row: inner

                width: ListView.view.width
                height: inner.height

                RoundedItemDelegate {
                    id: inner

                    listView: wrapper.ListView
                    text: "Nested " + wrapper.index
                }
            }
        }
    }

    Component {
        id: looseComponent

        RoundedItemDelegate {
            text: "Alone"
            icon.name: "document-open"
            hoverEnabled: true
        }
    }

    Component {
        id: subtitleComponent

        RoundedItemDelegate {
            id: subtitled

            text: "Title"
            icon.name: "document-open"
            contentItem: SubtitleContentItem {
                itemDelegate: subtitled
                subtitle: "A second line"
            }
        }
    }

    Component {
        id: focusBeforeComponent

        Rectangle {
            width: 100
            height: 20
            activeFocusOnTab: true
        }
    }

    TestCase {
        id: testCase

        name: "RoundedItemDelegate"
        when: windowShown

        readonly property int full: Plicora.Units.smallSpacing
        readonly property int half: Math.round(Plicora.Units.smallSpacing / 2)

        function init() {
            failOnWarning(/.?/);
        }

        function makeList(properties) {
            const list = createTemporaryObject(listComponent, root, properties);
            verify(list);
            waitForRendering(list);
            return list;
        }

        function tinted(base, withHighlight, hovered) {
            let color = withHighlight
                ? Plicora.ColorUtils.tintWithAlpha(base, Plicora.Theme.highlightColor, 0.3) : base;
            if (hovered)
                color = Plicora.ColorUtils.tintWithAlpha(color, Plicora.Theme.textColor, 0.1);
            return color;
        }

        function test_insets_data() {
            return [
                { tag: "first row, no margins", topMargin: 0, bottomMargin: 0, row: 0, top: full, bottom: half },
                { tag: "middle row, no margins", topMargin: 0, bottomMargin: 0, row: 1, top: half, bottom: half },
                { tag: "last row, no margins", topMargin: 0, bottomMargin: 0, row: 3, top: half, bottom: full },
                { tag: "first row, top margin", topMargin: 6, bottomMargin: 0, row: 0, top: half, bottom: half },
                { tag: "last row, bottom margin", topMargin: 0, bottomMargin: 6, row: 3, top: half, bottom: half },
                { tag: "single row, no margins", topMargin: 0, bottomMargin: 0, row: 0, top: full, bottom: full, count: 1 },
            ];
        }

        function test_insets(data) {
            const list = makeList({ topMargin: data.topMargin, bottomMargin: data.bottomMargin, model: data.count ?? 4 });
            const row = list.itemAtIndex(data.row) as RoundedItemDelegate;
            verify(row);
            compare(row.topInset, data.top, "top inset");
            compare(row.bottomInset, data.bottom, "bottom inset");
            compare(row.leftInset, Plicora.Units.smallSpacing);
            compare(row.rightInset, Plicora.Units.smallSpacing);
            // The highlight is drawn inside the insets.
            compare(row.background.y, data.top);
            compare(row.background.height, row.height - data.top - data.bottom);
        }

        function test_insetsFollowTheModel() {
            const model = Qt.createQmlObject("import QtQml.Models; ListModel { ListElement { n: 0 } ListElement { n: 1 } }", testCase);
            const list = makeList({ model: model });
            const oldLast = list.itemAtIndex(1) as RoundedItemDelegate;
            compare(oldLast.bottomInset, full);
            model.append({ n: 2 });
            list.forceLayout();
            compare(oldLast.bottomInset, half, "no longer the last row");
            compare((list.itemAtIndex(2) as RoundedItemDelegate).bottomInset, full);
            model.insert(0, { n: -1 });
            list.forceLayout();
            compare(oldLast.topInset, half);
            compare((list.itemAtIndex(0) as RoundedItemDelegate).topInset, full, "a row inserted first");
            compare((list.itemAtIndex(1) as RoundedItemDelegate).topInset, half, "the former first row");
            model.destroy();
        }

        function test_geometry() {
            const list = makeList({});
            const row = list.itemAtIndex(0) as RoundedItemDelegate;
            compare(row.width, list.width);
            list.width = 220;
            compare(row.width, 220, "follows the list's width");
            compare(row.height, row.implicitHeight);
            verify(row.height >= 2 * Plicora.Units.gridUnit);
            compare(row.padding, Plicora.Units.mediumSpacing);
            compare(row.topPadding, Plicora.Units.mediumSpacing);
            compare(row.leftPadding, Plicora.Units.mediumSpacing + Math.round(Plicora.Units.smallSpacing / 2));
            compare(row.rightPadding, row.leftPadding);
            compare(row.spacing, Plicora.Units.mediumSpacing);
            compare(row.background.radius, 5);

            const grid = createTemporaryObject(gridComponent, root);
            waitForRendering(grid);
            const cell = grid.itemAtIndex(4) as RoundedItemDelegate;
            compare(cell.width, 100);
            compare(cell.height, 70);
            grid.cellHeight = 90;
            compare(cell.height, 90, "follows the cell height");
        }

        function test_outsideAnyView() {
            const row = createTemporaryObject(looseComponent, root) as RoundedItemDelegate;
            verify(row);
            compare(row.listView.view, null);
            compare(row.gridView.view, null);
            compare(row.width, row.implicitWidth);
            compare(row.height, row.implicitHeight);
            verify(row.implicitWidth > row.leftPadding + row.rightPadding, "content counts in the implicit width");
            compare(row.implicitHeight, Math.max(2 * Plicora.Units.gridUnit,
                                                 row.implicitContentHeight + row.topPadding + row.bottomPadding));
            compare(row.topInset, half);
            compare(row.bottomInset, half);
            verify(!row.highlighted);
            compare(row.icon.width, Plicora.Units.iconSizes.sizeForLabels);
            compare(row.icon.height, Plicora.Units.iconSizes.sizeForLabels);
            compare(row.Accessible.description, "");
        }

        function test_currentItem_data() {
            return [
                { tag: "list", component: listComponent },
                { tag: "grid", component: gridComponent },
                { tag: "nested in a list", component: nestedComponent },
            ];
        }

        function test_currentItem(data) {
            const view = createTemporaryObject(data.component, root);
            waitForRendering(view);
            mouseMove(root, root.width - 1, root.height - 1);
            const rowAt = i => {
                const item = view.itemAtIndex(i);
                return (item as RoundedItemDelegate) ?? item.row;
            };
            view.currentIndex = 2;
            for (let i = 0; i < 3; ++i)
                compare(rowAt(i).highlighted, i === 2, `row ${i}`);
            view.currentIndex = 0;
            verify(rowAt(0).highlighted);
            verify(!rowAt(2).highlighted);
            const expected = tinted(Plicora.Theme.backgroundColor, true, false);
            tryVerify(() => Qt.colorEqual(rowAt(0).background.color, expected), 1000, "the current row is tinted");
        }

        function test_background_data() {
            return [
                { tag: "idle", checked: false, hover: false, press: false, tint: false },
                { tag: "hovered", checked: false, hover: true, press: false, tint: false },
                { tag: "checked", checked: true, hover: false, press: false, tint: true },
                { tag: "checked and hovered", checked: true, hover: true, press: false, tint: true },
                { tag: "pressed", checked: false, hover: true, press: true, tint: true },
                { tag: "pressed while checked", checked: true, hover: true, press: true, tint: true },
            ];
        }

        function test_background(data) {
            const row = createTemporaryObject(looseComponent, root, { checkable: true, checked: data.checked }) as RoundedItemDelegate;
            waitForRendering(row);
            mouseMove(root, root.width - 1, root.height - 1);
            if (data.hover)
                mouseMove(row, row.width / 2, row.height / 2);
            if (data.press)
                mousePress(row);
            tryCompare(row, "hovered", data.hover);
            compare(row.pressed, data.press);
            const expected = tinted(Plicora.Theme.backgroundColor, data.tint, data.hover);
            tryVerify(() => Qt.colorEqual(row.background.color, expected), 1000,
                      `${row.background.color} != ${expected}`);
            compare(row.background.border.width, 0, "no focus, no border");
            if (data.press)
                mouseRelease(row);
        }

        function test_tintsDiffer() {
            // The rule must give four distinct looks, or a state would go unseen.
            const base = Plicora.Theme.backgroundColor;
            const looks = [tinted(base, false, false), tinted(base, false, true), tinted(base, true, false), tinted(base, true, true)];
            for (let i = 0; i < looks.length; ++i)
                for (let j = i + 1; j < looks.length; ++j)
                    verify(!Qt.colorEqual(looks[i], looks[j]), `looks ${i} and ${j}`);
        }

        function test_subtitleContent() {
            const row = createTemporaryObject(subtitleComponent, root) as RoundedItemDelegate;
            verify(row);
            compare(row.icon.width, Plicora.Units.iconSizes.large);
            compare(row.icon.height, Plicora.Units.iconSizes.large);
            compare(row.Accessible.description, "A second line");
            (row.contentItem as SubtitleContentItem).subtitle = "Changed";
            compare(row.Accessible.description, "Changed");
        }

        function test_keyboard() {
            const before = createTemporaryObject(focusBeforeComponent, root);
            const list = makeList({ y: 30 });
            const after = createTemporaryObject(focusBeforeComponent, root, { y: 450 });
            before.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(list.activeFocus, "Tab enters the list");
            compare(list.currentIndex, 0);
            const first = list.itemAtIndex(0) as RoundedItemDelegate;
            verify(first.activeFocus, "the current row holds the focus");
            compare(first.background.border.width, 1, "and shows the focus border");
            compare(first.background.border.color, Plicora.Theme.highlightColor);

            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            compare(list.currentIndex, 2);
            verify((list.itemAtIndex(2) as RoundedItemDelegate).highlighted);
            compare(first.background.border.width, 0, "the border moves with the focus");
            keyClick(Qt.Key_Up);
            compare(list.currentIndex, 1);

            keyClick(Qt.Key_Space);
            compare(list.clickedRow, 1);
            compare(list.clickCount, 1);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(list.clickedRow, 2);
            keyClick(Qt.Key_Enter);
            compare(list.clickCount, 3);

            keyClick(Qt.Key_Tab);
            verify(after.activeFocus, "Tab leaves the list rather than walking its rows");
            compare(list.currentIndex, 2);
            keyClick(Qt.Key_Backtab);
            verify(list.activeFocus, "Shift+Tab comes back to the list");
            verify((list.itemAtIndex(2) as RoundedItemDelegate).activeFocus, "at its current row");
            keyClick(Qt.Key_Backtab);
            verify(before.activeFocus, "Shift+Tab leaves the list");
        }
    }
}
