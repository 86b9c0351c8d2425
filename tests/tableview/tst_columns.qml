// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import org.vexal.plicoraaddons.tableview

Item {
    id: root

    width: 800
    height: 600

    ListModel {
        id: names

        ListElement { name: "One" }
        ListElement { name: "Two" }
    }

    TableModel {
        id: grid

        TableModelColumn { display: "a" }
        TableModelColumn { display: "b" }

        rows: [{ a: "a0", b: "b0" }, { a: "a1", b: "b1" }]
    }

    Component {
        id: listComponent

        ListTableView {
            width: 600
            height: 300
            model: names
            headerComponents: [
                HeaderComponent { textRole: "name"; title: "First"; width: 100 },
                HeaderComponent { textRole: "name"; title: "Second"; width: 100 }
            ]
        }
    }

    Component {
        id: tableComponent

        VTableView {
            width: 600
            height: 300
            model: grid
            headerComponents: [
                HeaderComponent { title: "A"; width: 100 },
                HeaderComponent { title: "B"; width: 100 }
            ]
        }
    }

    TestCase {
        name: "Columns"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        // The width set on the view for a column, against what the column allows.
        function test_widthRule_data() {
            return [
                { tag: "fixed ignores a wider width", resizable: false, width: 100, minimum: 40, explicit: 300, expected: 100 },
                { tag: "fixed ignores a narrower width", resizable: false, width: 100, minimum: 40, explicit: 10, expected: 100 },
                { tag: "fixed without a width", resizable: false, width: 100, minimum: 40, explicit: -1, expected: 100 },
                { tag: "resizable takes a width", resizable: true, width: 100, minimum: 40, explicit: 300, expected: 300 },
                { tag: "resizable takes the minimum", resizable: true, width: 100, minimum: 40, explicit: 20, expected: 40 },
                { tag: "resizable at the minimum", resizable: true, width: 100, minimum: 40, explicit: 40, expected: 40 },
                { tag: "resizable, zero is no width", resizable: true, width: 100, minimum: 40, explicit: 0, expected: 100 },
                { tag: "resizable without a width", resizable: true, width: 100, minimum: 40, explicit: -1, expected: 100 }
            ];
        }

        function test_widthRule(data) {
            for (const component of [listComponent, tableComponent]) {
                const table = createTemporaryObject(component, root);
                const column = table.headerComponents[1];
                column.resizable = data.resizable;
                column.width = data.width;
                column.minimumWidth = data.minimum;
                compare(table.__columnWidth(1, data.explicit), data.expected);
            }
        }

        function tableViewOf(item: Item): TableView {
            for (const child of item.children) {
                if (child instanceof TableView && !(child instanceof HorizontalHeaderView)) {
                    return child;
                }
                const found = tableViewOf(child);
                if (found) {
                    return found;
                }
            }
            return null;
        }

        function cellsOfColumn(item: Item, column: int, found: var): var {
            const result = found || [];
            for (const child of item.children) {
                if (String(child).startsWith("TableCellDelegate_") && child.column === column && child.visible) {
                    result.push(child);
                }
                cellsOfColumn(child, column, result);
            }
            return result;
        }

        // The view's providers apply the rule to a width set on the view.
        function test_widthSetOnTheView_data() {
            return [
                { tag: "resizable", resizable: true, set: 250, expected: 250 },
                { tag: "below the minimum", resizable: true, set: 5, expected: 48 },
                { tag: "fixed", resizable: false, set: 250, expected: 100 }
            ];
        }

        function test_widthSetOnTheView(data) {
            const table = createTemporaryObject(tableComponent, root);
            const column = table.headerComponents[1];
            column.resizable = data.resizable;
            column.minimumWidth = 48;
            waitForRendering(table);
            const view = tableViewOf(table);
            verify(view);
            view.setColumnWidth(1, data.set);
            view.forceLayout();
            waitForRendering(table);
            const cells = cellsOfColumn(table, 1);
            compare(cells.length, 2);
            for (const cell of cells) {
                compare(cell.width, data.expected);
            }
        }

        // A list table's header writes the laid-out width back to its columns.
        function test_listHeaderWritesWidthsBack(): void {
            const table = createTemporaryObject(listComponent, root);
            waitForRendering(table);
            const header = table.__header;
            verify(header);
            header.setColumnWidth(0, 180);
            header.forceLayout();
            waitForRendering(table);
            compare(table.headerComponents[0].width, 180);
            compare(table.contentWidth, 280);
            // The fixed one keeps its own.
            table.headerComponents[1].resizable = false;
            header.setColumnWidth(1, 180);
            header.forceLayout();
            compare(table.headerComponents[1].width, 100);
        }
    }
}
