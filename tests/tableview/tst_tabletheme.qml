// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import Qt.labs.qmlmodels
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.tableview

// Rows and cells draw with the colours of their table's theme and follow its
// changes; a list table's current-row frame stays on its entry when rows are
// inserted above it; a model that is no item model shows rows but selects
// nothing.
Item {
    id: root

    width: 800
    height: 600

    TableModel {
        id: planets

        TableModelColumn { display: "name" }
        TableModelColumn { display: "moons" }

        rows: [
            { name: "Mercury", moons: 0 },
            { name: "Venus", moons: 0 },
            { name: "Earth", moons: 1 }
        ]
    }

    Component {
        id: vTableComponent

        VTableView {
            width: 600
            height: 400
            model: planets
            headerComponents: [
                HeaderComponent { title: "Planet"; width: 150 },
                HeaderComponent { title: "Moons"; width: 100 }
            ]
        }
    }

    Component {
        id: peopleComponent

        ListModel {
            ListElement { name: "Ada" }
            ListElement { name: "Grace" }
            ListElement { name: "Edsger" }
            ListElement { name: "Barbara" }
        }
    }

    Component {
        id: listTableComponent

        ListTableView {
            width: 600
            height: 400
            headerComponents: [
                HeaderComponent { title: "Name"; textRole: "name"; width: 150 }
            ]
        }
    }

    TestCase {
        id: testCase

        name: "TableTheme"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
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

        function cellAt(table: Item, row: int, column: int): Item {
            const cells = findItems(table, "TableCellDelegate").filter(item => item.row === row && item.column === column && item.visible);
            return cells.length > 0 ? cells[0] : null;
        }

        function rowAt(table: Item, row: int): Item {
            const rows = findItems(table, "ListRowDelegate").filter(item => item.index === row && item.visible);
            return rows.length > 0 ? rows[0] : null;
        }

        function labelOf(item: Item): Text {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child instanceof Text) {
                    return child as Text;
                }
                const found = labelOf(child);
                if (found) {
                    return found;
                }
            }
            return null;
        }

        function createListTable(model: var): ListTableView {
            const table = createTemporaryObject(listTableComponent, root, { model: model });
            verify(table);
            waitForRendering(table);
            return table;
        }

        function test_tableCellsFollowTheTablesTheme(): void {
            const table = createTemporaryObject(vTableComponent, root);
            verify(table);
            waitForRendering(table);
            table.Plicora.Theme.highlightColor = "#123456";
            table.Plicora.Theme.highlightedTextColor = "#fedcba";
            const cell = cellAt(table, 1, 0);
            verify(cell);
            mouseClick(cell);
            tryCompare(cell, "selected", true);
            compare(cell.background.color, Qt.color("#123456"));
            compare(labelOf(cell).color, Qt.color("#fedcba"));
            // The current cell's frame is in the highlighted text colour inside the highlight.
            compare(cell.background.border.color, Qt.color("#fedcba"));

            // Changes of the table's theme reach the cells that exist.
            table.Plicora.Theme.highlightColor = "#654321";
            table.Plicora.Theme.textColor = "#0a0b0c";
            compare(cell.background.color, Qt.color("#654321"));
            const other = cellAt(table, 0, 1);
            verify(other);
            compare(labelOf(other).color, Qt.color("#0a0b0c"));
        }

        function test_listRowsFollowTheTablesTheme(): void {
            const people = createTemporaryObject(peopleComponent, root);
            const table = createListTable(people);
            table.Plicora.Theme.highlightColor = "#123456";
            table.Plicora.Theme.highlightedTextColor = "#fedcba";
            table.Plicora.Theme.focusColor = "#00ff00";
            const row = rowAt(table, 2);
            verify(row);
            mouseClick(row);
            tryCompare(row, "highlighted", true);
            compare(row.background.color, Qt.color("#123456"));
            compare(labelOf(row).color, Qt.color("#fedcba"));
            verify(table.activeFocus);
            compare(row.background.border.width, 1);
            compare(row.background.border.color, Qt.color("#00ff00"));
            table.Plicora.Theme.focusColor = "#ff0000";
            compare(row.background.border.color, Qt.color("#ff0000"));
        }

        // The current index moves with its entry without telling anyone;
        // the frame goes with it.
        function test_currentRowFollowsItsEntry(): void {
            const people = createTemporaryObject(peopleComponent, root);
            const table = createListTable(people);
            mouseClick(rowAt(table, 2));
            verify(table.activeFocus);
            compare(table.selectionModel.currentIndex.row, 2);
            compare(rowAt(table, 2).background.border.width, 1);

            people.insert(0, { name: "Alan" });
            waitForRendering(table);
            compare(table.selectionModel.currentIndex.row, 3);
            compare(rowAt(table, 3).background.border.width, 1);
            compare(rowAt(table, 2).background.border.width, 0);
            compare(rowAt(table, 0).background.border.width, 0);

            // Down goes on from where the entry is now.
            keyClick(Qt.Key_Down);
            compare(table.selectionModel.currentIndex.row, 4);
            compare(rowAt(table, 4).background.border.width, 1);
            compare(rowAt(table, 3).background.border.width, 0);
        }

        // A count is no item model: its rows show, and clicks and keys select nothing.
        function test_modelThatIsNoItemModel(): void {
            const table = createListTable(3);
            compare(table.rowCount, 3);
            const row = rowAt(table, 1);
            verify(row);
            mouseClick(row);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            verify(!table.selectionModel.hasSelection);
            verify(!table.selectionModel.currentIndex.valid);
            verify(!row.highlighted);
        }
    }
}
