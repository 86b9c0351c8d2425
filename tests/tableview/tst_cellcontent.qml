// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Qt.labs.qmlmodels
import org.vexal.plicoraaddons.tableview

// Components bound to this file do not see the cell's context: they declare
// the properties they need, and the table keeps them bound.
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

        rows: [{ a: "a0" }, { a: "a1" }]
    }

    component ProbeCell: Text {
        property var modelData
        property int row: -1
        property int column: -1

        objectName: "probe"
        text: row + "," + column + ":" + modelData
    }

    Component {
        id: listComponent

        ListTableView {
            width: 600
            height: 300
            model: names
            headerComponents: [
                HeaderComponent { textRole: "name"; title: "Name"; width: 200; itemDelegate: ProbeCell {} }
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
                HeaderComponent { title: "A"; width: 200; itemDelegate: ProbeCell {} }
            ]
        }
    }

    // A header of its own sees the title and the column.
    Component {
        id: headerComponent

        ListTableView {
            width: 600
            height: 300
            model: names
            headerComponents: [
                HeaderComponent {
                    textRole: "name"
                    title: "Name"
                    width: 200
                    headerDelegate: Text {
                        property var modelData
                        property int index: -1

                        objectName: "probe"
                        text: "header " + index + ":" + modelData
                    }
                }
            ]
        }
    }

    TestCase {
        name: "CellContent"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function probes(item: Item, found: var): var {
            const result = found || [];
            for (const child of item.children) {
                if (child.objectName === "probe" && child.visible) {
                    result.push(child.text);
                }
                probes(child, result);
            }
            return result;
        }

        function test_boundContent_data() {
            return [
                { tag: "list table", component: listComponent, texts: ["0,0:One", "1,0:Two"] },
                { tag: "table view", component: tableComponent, texts: ["0,0:a0", "1,0:a1"] },
                { tag: "header", component: headerComponent, texts: ["header 0:Name"] }
            ];
        }

        function test_boundContent(data) {
            const table = createTemporaryObject(data.component, root);
            waitForRendering(table);
            compare(probes(table).sort(), data.texts);
        }

        function test_followsTheModel(): void {
            const table = createTemporaryObject(listComponent, root);
            waitForRendering(table);
            names.setProperty(1, "name", "Deux");
            compare(probes(table).sort(), ["0,0:One", "1,0:Deux"]);
            names.setProperty(1, "name", "Two");
        }
    }
}
