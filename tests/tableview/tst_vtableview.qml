// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.tableview

Item {
    id: root

    width: 800
    height: 600

    TableModel {
        id: planets

        TableModelColumn { display: "name" }
        TableModelColumn { display: "moons" }
        TableModelColumn { display: "rings" }

        rows: [
            { name: "Mercury", moons: 0, rings: "no" },
            { name: "Venus", moons: 0, rings: "no" },
            { name: "Earth", moons: 1, rings: "no" },
            { name: "Mars", moons: 2, rings: "no" },
            { name: "Jupiter", moons: 95, rings: "yes" }
        ]
    }

    Component {
        id: tableComponent

        VTableView {
            width: 600
            height: 400
            model: planets
            headerComponents: [
                HeaderComponent { title: "Planet"; role: 1; width: 150 },
                HeaderComponent { title: "Moons"; role: 2; width: 100 },
                HeaderComponent { title: "Rings"; role: 3; width: 120 }
            ]
        }
    }

    // A custom cell that reads what the cell offers in its context.
    Component {
        id: contextComponent

        VTableView {
            width: 600
            height: 400
            model: planets
            headerComponents: [
                HeaderComponent {
                    title: "Planet"
                    width: 300
                    itemDelegate: Text {
                        objectName: "contextCell"
                        text: row + "," + column + ":" + modelData + ":" + model.display
                    }
                }
            ]
        }
    }

    TestCase {
        id: testCase

        name: "VTableView"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function createTable(component: Component, properties: var): VTableView {
            const table = createTemporaryObject(component || tableComponent, root, properties || {});
            verify(table);
            waitForRendering(table);
            return table;
        }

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

        function cellAt(table: VTableView, row: int, column: int): Item {
            const cells = findItems(table, "TableCellDelegate").filter(item => item.row === row && item.column === column && item.visible);
            return cells.length > 0 ? cells[0] : null;
        }

        function headerAt(table: VTableView, column: int): Item {
            const headers = findItems(table, "HeaderDelegate").filter(item => item.index === column);
            return headers.length > 0 ? headers[0] : null;
        }

        function selectedCells(table: VTableView): var {
            const cells = [];
            for (let r = 0; r < planets.rowCount; ++r) {
                for (let c = 0; c < planets.columnCount; ++c) {
                    if (table.selectionModel.isSelected(planets.index(r, c))) {
                        cells.push([r, c]);
                    }
                }
            }
            return cells;
        }

        function currentCell(table: VTableView): var {
            const current = table.selectionModel.currentIndex;
            return current.valid ? [current.row, current.column] : [-1, -1];
        }

        function test_layout(): void {
            const table = createTable();
            compare(table.rowCount, 5);
            compare(table.columnCount, 3);
            compare(table.contentWidth, 370);
            const cell = cellAt(table, 2, 1);
            compare(cell.Accessible.name, "1");
            compare(cell.width, 100);
            compare(cell.height, Plicora.Units.gridUnit * 2);
            compare(cell.headerComponent, table.headerComponents[1]);
            // Under the header, beside the first column.
            const position = cell.mapToItem(table, 0, 0);
            compare(position.x, 150);
            compare(position.y, Plicora.Units.gridUnit * 2 * 3);
            const header = headerAt(table, 1);
            compare(header.mapToItem(table, 0, 0).x, 150);
            compare(header.width, 100);
        }

        function test_cellContext(): void {
            const table = createTable(contextComponent);
            const texts = findItems(table, "QQuickText").filter(item => item.objectName === "contextCell");
            compare(texts.length, 5);
            const third = texts.filter(item => item.text.startsWith("2,"))[0];
            compare(third.text, "2,0:Earth:Earth");
        }

        // Clicks in order, with modifiers, and the cells they leave selected.
        function test_selection_data() {
            const extended = TableView.ExtendedSelection;
            return [
                { tag: "cell", behavior: TableView.SelectCells, mode: extended,
                  clicks: [[1, 1, 0]], selected: [[1, 1]], current: [1, 1] },
                { tag: "cell, control adds", behavior: TableView.SelectCells, mode: extended,
                  clicks: [[1, 1, 0], [3, 2, Qt.ControlModifier]], selected: [[1, 1], [3, 2]], current: [3, 2] },
                { tag: "cell, control removes the last", behavior: TableView.SelectCells, mode: extended,
                  clicks: [[1, 1, 0], [1, 1, Qt.ControlModifier]], selected: [], current: [-1, -1] },
                { tag: "cell, shift spans a rectangle", behavior: TableView.SelectCells, mode: extended,
                  clicks: [[1, 1, 0], [2, 2, Qt.ShiftModifier]], selected: [[1, 1], [1, 2], [2, 1], [2, 2]], current: [1, 1] },
                { tag: "cell, shift without current", behavior: TableView.SelectCells, mode: extended,
                  clicks: [[1, 1, Qt.ShiftModifier]], selected: [[0, 0], [0, 1], [1, 0], [1, 1]], current: [-1, -1] },
                { tag: "cell, single ignores control", behavior: TableView.SelectCells, mode: TableView.SingleSelection,
                  clicks: [[1, 1, 0], [3, 2, Qt.ControlModifier]], selected: [[3, 2]], current: [3, 2] },
                { tag: "cell, single ignores shift", behavior: TableView.SelectCells, mode: TableView.SingleSelection,
                  clicks: [[1, 1, 0], [3, 2, Qt.ShiftModifier]], selected: [[3, 2]], current: [3, 2] },
                { tag: "row", behavior: TableView.SelectRows, mode: extended,
                  clicks: [[1, 1, 0]], selected: [[1, 0], [1, 1], [1, 2]], current: [1, 2] },
                { tag: "row, another row", behavior: TableView.SelectRows, mode: extended,
                  clicks: [[1, 1, 0], [3, 0, 0]], selected: [[3, 0], [3, 1], [3, 2]], current: [3, 2] },
                { tag: "row, control adds a row", behavior: TableView.SelectRows, mode: extended,
                  clicks: [[1, 1, 0], [3, 0, Qt.ControlModifier]],
                  selected: [[1, 0], [1, 1], [1, 2], [3, 0], [3, 1], [3, 2]], current: [3, 2] },
                { tag: "column", behavior: TableView.SelectColumns, mode: extended,
                  clicks: [[1, 1, 0]], selected: [[0, 1], [1, 1], [2, 1], [3, 1], [4, 1]], current: [4, 1] },
                { tag: "column, another column", behavior: TableView.SelectColumns, mode: extended,
                  clicks: [[1, 1, 0], [2, 2, 0]], selected: [[0, 2], [1, 2], [2, 2], [3, 2], [4, 2]], current: [4, 2] },
                { tag: "column, control adds a column", behavior: TableView.SelectColumns, mode: extended,
                  clicks: [[1, 0, 0], [3, 2, Qt.ControlModifier]],
                  selected: [[0, 0], [0, 2], [1, 0], [1, 2], [2, 0], [2, 2], [3, 0], [3, 2], [4, 0], [4, 2]], current: [4, 2] },
                { tag: "column, control removes the last", behavior: TableView.SelectColumns, mode: extended,
                  clicks: [[1, 1, 0], [3, 1, Qt.ControlModifier]], selected: [], current: [-1, -1] },
                { tag: "column, shift spans columns", behavior: TableView.SelectColumns, mode: extended,
                  clicks: [[1, 0, 0], [2, 1, Qt.ShiftModifier]],
                  selected: [[0, 0], [0, 1], [1, 0], [1, 1], [2, 0], [2, 1], [3, 0], [3, 1], [4, 0], [4, 1]], current: [4, 0] },
                { tag: "column, single", behavior: TableView.SelectColumns, mode: TableView.SingleSelection,
                  clicks: [[1, 0, 0], [2, 1, Qt.ControlModifier]], selected: [[0, 1], [1, 1], [2, 1], [3, 1], [4, 1]], current: [4, 1] },
                { tag: "disabled", behavior: TableView.SelectionDisabled, mode: extended,
                  clicks: [[1, 1, 0]], selected: [], current: [-1, -1] }
            ];
        }

        function test_selection(data) {
            const table = createTable(tableComponent, { selectionBehavior: data.behavior, selectionMode: data.mode });
            const spy = signalSpy.createObject(table, { target: table, signalName: "cellClicked" });
            for (const click of data.clicks) {
                mouseClick(cellAt(table, click[0], click[1]), 10, 10, Qt.LeftButton, click[2]);
            }
            compare(spy.count, data.clicks.length);
            compare(selectedCells(table), data.selected);
            compare(currentCell(table), data.current);
            waitForRendering(table);
            for (const cell of data.selected) {
                verify(cellAt(table, cell[0], cell[1]).highlighted, "cell " + cell);
            }
        }

        function test_doubleClick(): void {
            const table = createTable();
            const spy = signalSpy.createObject(table, { target: table, signalName: "cellDoubleClicked" });
            mouseDoubleClickSequence(cellAt(table, 3, 2));
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 3);
            compare(spy.signalArguments[0][1], 2);
        }

        // Keys, pressed in order from the cell (1, 1), and the cells they leave selected.
        function test_keyboard_data() {
            return [
                { tag: "right", keys: [[Qt.Key_Right, 0]], selected: [[1, 2]], current: [1, 2] },
                { tag: "right stops at the last column", keys: [[Qt.Key_Right, 0], [Qt.Key_Right, 0]], selected: [[1, 2]], current: [1, 2] },
                { tag: "left, up", keys: [[Qt.Key_Left, 0], [Qt.Key_Up, 0]], selected: [[0, 0]], current: [0, 0] },
                { tag: "shift down, shift right", keys: [[Qt.Key_Down, Qt.ShiftModifier], [Qt.Key_Right, Qt.ShiftModifier]],
                  selected: [[1, 1], [1, 2], [2, 1], [2, 2]], current: [2, 2] },
                { tag: "mirrored right goes left", mirrored: true, keys: [[Qt.Key_Right, 0]], selected: [[1, 0]], current: [1, 0] },
                { tag: "control a", keys: [[Qt.Key_A, Qt.ControlModifier]], selected: "all", current: [1, 1] }
            ];
        }

        function test_keyboard(data) {
            const table = createTable();
            if (data.mirrored) {
                table.LayoutMirroring.enabled = true;
            }
            mouseClick(cellAt(table, 1, 1));
            table.forceActiveFocus();
            for (const key of data.keys) {
                keyClick(key[0], key[1]);
            }
            const all = [];
            for (let r = 0; r < 5; ++r) {
                for (let c = 0; c < 3; ++c) {
                    all.push([r, c]);
                }
            }
            compare(selectedCells(table), data.selected === "all" ? all : data.selected);
            compare(currentCell(table), data.current);
            waitForRendering(table);
            // Only the current cell is framed.
            const framed = findItems(table, "TableCellDelegate").filter(cell => cell.visible && cell.background.border.width > 0);
            compare(framed.length, 1);
            compare([framed[0].row, framed[0].column], data.current);
            compare(framed[0].background.border.color, framed[0].selected ? Plicora.Theme.highlightedTextColor : Plicora.Theme.highlightColor);
        }

        function test_mirrored(): void {
            const table = createTable();
            table.LayoutMirroring.enabled = true;
            table.LayoutMirroring.childrenInherit = true;
            waitForRendering(table);
            const first = cellAt(table, 0, 0);
            const left = first.mapToItem(table, 0, 0).x;
            const right = first.mapToItem(table, first.width, 0).x;
            compare(right, table.width, "the first column starts at the right");
            compare(left, table.width - 150, "the cell is turned back, not mirrored");
            const header = headerAt(table, 1);
            compare(header.mapToItem(table, header.width, 0).x, table.width - 150);
            // A click lands on the cell drawn under the pointer.
            mouseClick(table, table.width - 160, Plicora.Units.gridUnit * 3);
            compare(currentCell(table), [0, 1]);
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
