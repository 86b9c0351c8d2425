// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.tableview

Item {
    id: root

    width: 800
    height: 600

    ListModel {
        id: people

        ListElement { name: "Ada"; city: "London"; age: 36 }
        ListElement { name: "Grace"; city: "New York"; age: 85 }
        ListElement { name: "Edsger"; city: "Rotterdam"; age: 72 }
        ListElement { name: "Barbara"; city: "Los Angeles"; age: 50 }
        ListElement { name: "Alan"; city: "Wilmslow"; age: 41 }
    }

    Component {
        id: tableComponent

        ListTableView {
            width: 600
            height: 400
            model: people
            headerComponents: [
                HeaderComponent { title: "Name"; textRole: "name"; role: 1; width: 150 },
                HeaderComponent { title: "City"; textRole: "city"; role: 2; width: 200 },
                HeaderComponent { title: "Age"; textRole: "age"; role: 3; width: 80 }
            ]
        }
    }

    // A right click that the table does not take reaches what lies under it.
    Component {
        id: underlayComponent

        MouseArea {
            property alias table: table

            width: 600
            height: 400
            acceptedButtons: Qt.RightButton

            ListTableView {
                id: table

                anchors.fill: parent
                model: people
                headerComponents: [
                    HeaderComponent { title: "Name"; textRole: "name"; width: 150 }
                ]
            }
        }
    }

    Component {
        id: actionComponent

        Action {
            text: "Open"
        }
    }

    TestCase {
        id: testCase

        name: "ListTableView"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function createTable(properties: var): ListTableView {
            const table = createTemporaryObject(tableComponent, root, properties || {});
            verify(table);
            waitForRendering(table);
            return table;
        }

        // The delegates of the table whose type name starts with the given one.
        function findItems(item: Item, typeName: string, found: var): var {
            const result = found || [];
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (String(child).startsWith(typeName + "_") || String(child).startsWith(typeName + "(")) {
                    result.push(child);
                }
                findItems(child, typeName, result);
            }
            return result;
        }

        function rowAt(table: ListTableView, row: int): Item {
            const rows = findItems(table, "ListRowDelegate").filter(item => item.index === row && item.visible);
            return rows.length > 0 ? rows[0] : null;
        }

        function cellAt(table: ListTableView, row: int, column: int): Item {
            const rowItem = rowAt(table, row);
            verify(rowItem, "row " + row);
            const cells = findItems(rowItem, "ListCellDelegate").filter(item => item.index === column);
            return cells.length > 0 ? cells[0] : null;
        }

        function headerAt(table: ListTableView, column: int): Item {
            const headers = findItems(table, "HeaderDelegate").filter(item => item.index === column);
            return headers.length > 0 ? headers[0] : null;
        }

        function selectedRows(table: ListTableView): var {
            const rows = [];
            for (let r = 0; r < table.rowCount; ++r) {
                if (table.selectionModel.isSelected(people.index(r, 0))) {
                    rows.push(r);
                }
            }
            return rows;
        }

        function test_cellsShowTheirRoles(): void {
            const table = createTable();
            compare(table.rowCount, 5);
            compare(table.columnCount, 3);
            compare(cellAt(table, 1, 0).Accessible.name, "Grace");
            compare(cellAt(table, 1, 1).Accessible.name, "New York");
            compare(cellAt(table, 1, 2).Accessible.name, "85");
            // Cells take their column's width, and the content is as wide as the columns.
            compare(cellAt(table, 0, 1).width, 200);
            compare(table.contentWidth, 430);
            compare(headerAt(table, 2).Accessible.name, "Age");
            compare(headerAt(table, 2).Accessible.role, Accessible.ColumnHeader);
        }

        function test_invisibleComponentGetsNoColumn(): void {
            const table = createTable();
            table.headerComponents[1].visible = false;
            // Read only when the list is set again.
            compare(table.columnCount, 3);
            table.headerComponents = [table.headerComponents[0], table.headerComponents[1], table.headerComponents[2]];
            compare(table.columnCount, 2);
            waitForRendering(table);
            compare(cellAt(table, 0, 1).Accessible.name, "36");
            compare(table.contentWidth, 230);
        }

        function test_rowHeight_data() {
            return [
                { tag: "compact", compact: true, units: 2 },
                { tag: "roomy", compact: false, units: 3 }
            ];
        }

        function test_rowHeight(data) {
            const table = createTable({ compact: data.compact });
            const height = Plicora.Units.gridUnit * data.units;
            compare(rowAt(table, 0).height, height);
            compare(headerAt(table, 0).height, height);
            // The first row sits under the header.
            compare(rowAt(table, 0).mapToItem(table, 0, 0).y, height);
        }

        function test_alternatingRows_data() {
            return [
                { tag: "alternating", alternating: true },
                { tag: "plain", alternating: false }
            ];
        }

        function test_alternatingRows(data) {
            const table = createTable({ alternatingRows: data.alternating });
            for (let r = 0; r < 4; ++r) {
                const background = rowAt(table, r).background;
                const odd = r % 2 === 1;
                if (data.alternating && odd) {
                    compare(background.color, Plicora.Theme.alternateBackgroundColor, "row " + r);
                } else {
                    compare(background.color, Qt.rgba(0, 0, 0, 0), "row " + r);
                }
            }
        }

        // Clicks with modifiers, one after another, and the rows they leave selected.
        function test_selection_data() {
            return [
                { tag: "click", mode: TableView.ExtendedSelection, clicks: [[1, 0]], selected: [1], current: 1 },
                { tag: "click moves", mode: TableView.ExtendedSelection, clicks: [[1, 0], [3, 0]], selected: [3], current: 3 },
                { tag: "control adds", mode: TableView.ExtendedSelection,
                  clicks: [[1, 0], [3, Qt.ControlModifier]], selected: [1, 3], current: 3 },
                { tag: "control removes", mode: TableView.ExtendedSelection,
                  clicks: [[1, 0], [3, Qt.ControlModifier], [1, Qt.ControlModifier]], selected: [3], current: 1 },
                { tag: "control removes the last", mode: TableView.ExtendedSelection,
                  clicks: [[1, 0], [1, Qt.ControlModifier]], selected: [], current: -1 },
                { tag: "shift extends", mode: TableView.ExtendedSelection,
                  clicks: [[1, 0], [3, Qt.ShiftModifier]], selected: [1, 2, 3], current: 1 },
                { tag: "shift extends upwards", mode: TableView.ExtendedSelection,
                  clicks: [[3, 0], [0, Qt.ShiftModifier]], selected: [0, 1, 2, 3], current: 3 },
                { tag: "shift without current", mode: TableView.ExtendedSelection,
                  clicks: [[2, Qt.ShiftModifier]], selected: [0, 1, 2], current: -1 },
                { tag: "single, control", mode: TableView.SingleSelection,
                  clicks: [[1, 0], [3, Qt.ControlModifier]], selected: [3], current: 3 },
                { tag: "single, shift", mode: TableView.SingleSelection,
                  clicks: [[1, 0], [3, Qt.ShiftModifier]], selected: [3], current: 3 }
            ];
        }

        function test_selection(data) {
            const table = createTable({ selectionMode: data.mode });
            const spy = signalSpy.createObject(table, { target: table, signalName: "rowClicked" });
            for (const click of data.clicks) {
                const row = rowAt(table, click[0]);
                mouseClick(row, 10, row.height / 2, Qt.LeftButton, click[1]);
            }
            compare(spy.count, data.clicks.length);
            compare(spy.signalArguments[spy.count - 1][0], data.clicks[data.clicks.length - 1][0]);
            compare(selectedRows(table), data.selected);
            compare(table.selectionModel.currentIndex.valid ? table.selectionModel.currentIndex.row : -1, data.current);
            for (let r = 0; r < 5; ++r) {
                compare(rowAt(table, r).highlighted, data.selected.indexOf(r) >= 0, "row " + r);
            }
        }

        function test_selectionDisabled(): void {
            const table = createTable({ selectionBehavior: TableView.SelectionDisabled });
            mouseClick(rowAt(table, 2));
            verify(!table.selectionModel.hasSelection);
        }

        function test_doubleClick(): void {
            const table = createTable();
            const spy = signalSpy.createObject(table, { target: table, signalName: "rowDoubleClicked" });
            mouseDoubleClickSequence(rowAt(table, 2));
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 2);
        }

        // Keys, pressed in order from no selection, and the rows they leave selected.
        function test_keyboard_data() {
            return [
                { tag: "down starts at the first row", keys: [[Qt.Key_Down, 0]], selected: [0], current: 0 },
                { tag: "down, down", keys: [[Qt.Key_Down, 0], [Qt.Key_Down, 0]], selected: [1], current: 1 },
                { tag: "up stops at the top", keys: [[Qt.Key_Down, 0], [Qt.Key_Up, 0], [Qt.Key_Up, 0]], selected: [0], current: 0 },
                { tag: "end", keys: [[Qt.Key_End, 0]], selected: [4], current: 4 },
                { tag: "shift extends", keys: [[Qt.Key_Down, 0], [Qt.Key_Down, Qt.ShiftModifier], [Qt.Key_Down, Qt.ShiftModifier]],
                  selected: [0, 1, 2], current: 2 },
                { tag: "shift shrinks", keys: [[Qt.Key_Down, 0], [Qt.Key_Down, Qt.ShiftModifier], [Qt.Key_Down, Qt.ShiftModifier],
                                              [Qt.Key_Up, Qt.ShiftModifier]], selected: [0, 1], current: 1 },
                { tag: "control a", keys: [[Qt.Key_Down, 0], [Qt.Key_A, Qt.ControlModifier]], selected: [0, 1, 2, 3, 4], current: 0 }
            ];
        }

        function test_keyboard(data) {
            const table = createTable();
            table.forceActiveFocus();
            for (const key of data.keys) {
                keyClick(key[0], key[1]);
            }
            compare(selectedRows(table), data.selected);
            compare(table.selectionModel.currentIndex.row, data.current);
            // The current row is framed while the table has the focus.
            const frame = rowAt(table, data.current).background.border;
            compare(frame.width, 1);
            compare(frame.color, Plicora.Theme.focusColor);
            compare(rowAt(table, data.current === 0 ? 1 : 0).background.border.width, 0);
            // Without the focus the frame goes.
            root.forceActiveFocus();
            compare(rowAt(table, data.current).background.border.width, 0);
        }

        // A click gives the table the focus, so that the keys go on from the clicked row.
        function test_keysAfterClick(): void {
            const table = createTable();
            mouseClick(rowAt(table, 1));
            verify(table.activeFocus);
            keyClick(Qt.Key_Down);
            compare(selectedRows(table), [2]);
            compare(rowAt(table, 2).background.border.width, 1);
        }

        function test_sidewaysKeysScroll_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true }
            ];
        }

        function test_sidewaysKeysScroll(data) {
            const table = createTable({ width: 200, height: 150 });
            table.LayoutMirroring.enabled = data.mirrored;
            table.forceActiveFocus();
            const start = table.contentX;
            keyClick(data.mirrored ? Qt.Key_Left : Qt.Key_Right);
            verify(data.mirrored ? table.contentX < start : table.contentX > start);
            keyClick(data.mirrored ? Qt.Key_Right : Qt.Key_Left);
            compare(table.contentX, start);
            verify(!table.selectionModel.hasSelection);
        }

        function test_controlANeedsExtendedSelection(): void {
            const table = createTable({ selectionMode: TableView.SingleSelection });
            table.forceActiveFocus();
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            compare(selectedRows(table), [0]);
        }

        function test_contextMenu_data() {
            return [
                { tag: "right click", key: false },
                { tag: "menu key", key: true }
            ];
        }

        function test_contextMenu(data) {
            const action = createTemporaryObject(actionComponent, root);
            const table = createTable({ actions: [action] });
            if (data.key) {
                table.forceActiveFocus();
                keyClick(Qt.Key_Menu);
            } else {
                mouseClick(rowAt(table, 1), 50, 10, Qt.RightButton);
            }
            const menus = findItems(table, "QQuickLoader").filter(loader => loader.item instanceof Menu);
            compare(menus.length, 1);
            tryCompare(menus[0].item, "opened", true);
            compare(menus[0].item.count, 1);
            menus[0].item.close();
            tryCompare(menus[0].item, "visible", false);
            tryVerify(() => table.activeFocus);
        }

        function test_rightClickWithoutActionsPassesOn(): void {
            const underlay = createTemporaryObject(underlayComponent, root);
            waitForRendering(underlay);
            const spy = signalSpy.createObject(underlay, { target: underlay, signalName: "pressed" });
            mouseClick(rowAt(underlay.table, 1), 50, 10, Qt.RightButton);
            compare(spy.count, 1);
            verify(!findItems(underlay.table, "QQuickLoader").some(loader => loader.item instanceof Menu));
        }

        // A narrow table scrolls sideways by wheel and by finger, and never past its content.
        function test_scrolling_data() {
            return [
                { tag: "wheel down", wheel: [0, -120, 0], x: 0, y: 1 },
                { tag: "wheel sideways", wheel: [-120, 0, 0], x: 1, y: 0 },
                { tag: "shift wheel", wheel: [0, -120, Qt.ShiftModifier], x: 1, y: 0 },
                { tag: "finger to the left", drag: [-100, 0], x: 1, y: 0 },
                { tag: "finger far up", drag: [0, -1000], x: 0, y: 1 }
            ];
        }

        function test_scrolling(data) {
            const table = createTable({ width: 200, height: 150 });
            compare(table.contentX, 0);
            compare(table.contentY, 0);
            if (data.wheel) {
                mouseWheel(table, 100, 100, data.wheel[0], data.wheel[1], Qt.NoButton, data.wheel[2]);
            } else {
                const touch = touchEvent(table);
                touch.press(0, table, 150, 120).commit();
                for (let i = 1; i <= 10; ++i) {
                    touch.move(0, table, 150 + data.drag[0] * i / 10, 120 + data.drag[1] * i / 10).commit();
                }
                touch.release(0, table, 150 + data.drag[0], 120 + data.drag[1]).commit();
            }
            compare(table.contentX > 0, data.x > 0);
            compare(table.contentY > 0, data.y > 0);
            verify(table.contentX <= table.contentWidth - table.width);
            verify(table.contentY <= table.contentHeight - table.height);
        }

        function test_mirroredStartsAtTheRight(): void {
            const table = createTable({ width: 200, height: 150 });
            table.LayoutMirroring.enabled = true;
            table.LayoutMirroring.childrenInherit = true;
            compare(table.contentX, table.contentWidth - table.width);
            waitForRendering(table);
            const first = cellAt(table, 0, 0);
            compare(first.mapToItem(table, first.width, 0).x, table.width);
        }

        function test_mirrored(): void {
            const table = createTable();
            table.LayoutMirroring.enabled = true;
            table.LayoutMirroring.childrenInherit = true;
            waitForRendering(table);
            // The first column starts at the right edge, the next one left of it.
            const first = cellAt(table, 0, 0);
            const second = cellAt(table, 0, 1);
            compare(first.mapToItem(table, first.width, 0).x, table.width);
            compare(second.mapToItem(table, second.width, 0).x, table.width - 150);
            const firstHeader = headerAt(table, 0);
            const corner = firstHeader.mapToItem(table, 0, 0);
            const opposite = firstHeader.mapToItem(table, firstHeader.width, 0);
            // The header lies over its column and reads from the right as well.
            compare(Math.max(corner.x, opposite.x), table.width);
            compare(Math.min(corner.x, opposite.x), table.width - 150);
            verify(opposite.x > corner.x, "the header cell is turned back, not mirrored");
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
