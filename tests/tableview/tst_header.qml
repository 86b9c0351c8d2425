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

    ListModel {
        id: fruits

        ListElement { name: "Apple"; colour: "red"; price: 3; origin: "Tyrol" }
        ListElement { name: "Banana"; colour: "yellow"; price: 2; origin: "Ecuador" }
    }

    TableModel {
        id: table3

        TableModelColumn { display: "a" }
        TableModelColumn { display: "b" }
        TableModelColumn { display: "c" }

        rows: [{ a: "a0", b: "b0", c: "c0" }]
    }

    Component {
        id: listComponent

        ListTableView {
            width: 700
            height: 300
            model: fruits
            headerComponents: [
                HeaderComponent { title: "Name"; textRole: "name"; role: 10; width: 150; draggable: true },
                HeaderComponent { title: "Colour"; textRole: "colour"; role: 11; width: 150; draggable: true },
                HeaderComponent { title: "Price"; textRole: "price"; role: 12; width: 150; draggable: true },
                HeaderComponent { title: "Origin"; textRole: "origin"; role: 13; width: 150 }
            ]
        }
    }

    Component {
        id: tableComponent

        VTableView {
            width: 700
            height: 300
            model: table3
            headerComponents: [
                HeaderComponent { title: "A"; role: 10; width: 150; draggable: true },
                HeaderComponent { title: "B"; role: 11; width: 150; draggable: true },
                HeaderComponent { title: "C"; role: 12; width: 150; draggable: true }
            ]
        }
    }

    // Every role left at 0, so only a sortRole of 0 would mark a column.
    Component {
        id: unsortedComponent

        ListTableView {
            width: 700
            height: 300
            model: fruits
            headerComponents: [
                HeaderComponent { title: "Name"; textRole: "name"; width: 150 },
                HeaderComponent { title: "Colour"; textRole: "colour"; width: 150 }
            ]
        }
    }

    Component {
        id: narrowComponent

        ListTableView {
            width: 700
            height: 300
            model: fruits
            headerComponents: [
                HeaderComponent { title: "A title far too long for its narrow column"; textRole: "name"; width: 80 },
                HeaderComponent { title: "Fits"; textRole: "colour"; width: 200 }
            ]
        }
    }

    Component {
        id: leadingComponent

        ListTableView {
            width: 700
            height: 300
            model: fruits
            sortRole: 1
            headerComponents: [
                HeaderComponent {
                    title: "Name"
                    textRole: "name"
                    role: 1
                    width: 200
                    leading: Rectangle {
                        objectName: "leading"
                        implicitWidth: 10
                        implicitHeight: 10
                        color: "green"
                    }
                }
            ]
        }
    }

    TestCase {
        id: testCase

        name: "Header"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function cleanup(): void {
            Plicora.Settings.isMobile = undefined;
        }

        function createTable(component: Component, properties: var): Item {
            const table = createTemporaryObject(component, root, properties || {});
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

        function headerAt(table: Item, column: int): Item {
            const headers = findItems(table, "HeaderDelegate").filter(item => item.index === column);
            return headers.length > 0 ? headers[0] : null;
        }

        function indicators(table: Item): var {
            return findItems(table, "PlicoraIcon").filter(item => item.objectName === "sortIndicator" && item.visible);
        }

        function titles(table: Item): var {
            const result = [];
            for (let c = 0; c < table.columnCount; ++c) {
                result.push(headerAt(table, c).headerComponent.title);
            }
            return result;
        }

        function test_sortIndicator_data() {
            return [
                { tag: "second column", component: listComponent, sortRole: 11, column: 1 },
                { tag: "last column", component: listComponent, sortRole: 13, column: 3 },
                { tag: "no such role", component: listComponent, sortRole: 42, column: -1 },
                { tag: "roles left at zero", component: unsortedComponent, sortRole: -1, column: -1 },
                { tag: "table view", component: tableComponent, sortRole: 12, column: 2 }
            ];
        }

        function test_sortIndicator(data) {
            const table = createTable(data.component, { sortRole: data.sortRole });
            const shown = indicators(table);
            compare(shown.length, data.column < 0 ? 0 : 1);
            for (let c = 0; c < table.columnCount; ++c) {
                compare(headerAt(table, c).sortEnabled, c === data.column, "column " + c);
            }
            if (data.column >= 0) {
                const header = headerAt(table, data.column);
                verify(header.contains(header.mapFromItem(shown[0], shown[0].width / 2, shown[0].height / 2)));
                compare(shown[0].source, "arrow-up-symbolic");
                compare(shown[0].width, Plicora.Units.iconSizes.small);
            }
        }

        function test_sortOrderTurnsTheArrow(): void {
            const table = createTable(listComponent, { sortRole: 10 });
            const arrow = indicators(table)[0];
            compare(arrow.rotation, 0);
            table.sortOrder = Qt.DescendingOrder;
            tryCompare(arrow, "rotation", 180);
            table.sortOrder = Qt.AscendingOrder;
            tryCompare(arrow, "rotation", 0);
            // The arrow follows the sorted column.
            table.sortRole = 12;
            waitForRendering(table);
            compare(indicators(table).length, 1);
            verify(headerAt(table, 2).sortEnabled);
        }

        function test_clicks_data() {
            return [
                { tag: "list, click", component: listComponent, column: 2, double: false },
                { tag: "list, double click", component: listComponent, column: 1, double: true },
                { tag: "table, click", component: tableComponent, column: 0, double: false },
                { tag: "table, double click", component: tableComponent, column: 2, double: true }
            ];
        }

        function test_clicks(data) {
            const table = createTable(data.component);
            const clicked = signalSpy.createObject(table, { target: table, signalName: "columnClicked" });
            const doubleClicked = signalSpy.createObject(table, { target: table, signalName: "columnDoubleClicked" });
            const header = headerAt(table, data.column);
            if (data.double) {
                // Taps of a touch screen: mouse clicks of the test library are never near enough in time.
                for (let i = 0; i < 2; ++i) {
                    const touch = touchEvent(header);
                    touch.press(0, header, header.width / 2, header.height / 2).commit();
                    touch.release(0, header, header.width / 2, header.height / 2).commit();
                }
                compare(doubleClicked.count, 1);
                compare(doubleClicked.signalArguments[0][0], data.column);
                compare(doubleClicked.signalArguments[0][1], table.headerComponents[data.column]);
            } else {
                mouseClick(header);
                compare(clicked.count, 1);
                compare(doubleClicked.count, 0);
                compare(clicked.signalArguments[0][0], data.column);
                compare(clicked.signalArguments[0][1], table.headerComponents[data.column]);
            }
        }

        function dragHeader(table: Item, from: int, to: int): void {
            const source = headerAt(table, from);
            const target = headerAt(table, to);
            const start = source.mapToItem(root, source.width / 2, source.height / 2);
            const end = target.mapToItem(root, target.width / 2, target.height / 2);
            mousePress(root, start.x, start.y);
            const steps = 10;
            for (let i = 1; i <= steps; ++i) {
                mouseMove(root, start.x + (end.x - start.x) * i / steps, start.y);
                wait(1);
            }
            // The target shows that it would take the drop.
            if (from !== to) {
                compare(target.background.border.color, Plicora.Theme.highlightColor);
            }
            mouseRelease(root, end.x, start.y);
            waitForRendering(table);
        }

        function test_dragColumns_data() {
            return [
                { tag: "first onto third", component: listComponent, from: 0, to: 2, titles: ["Colour", "Price", "Name", "Origin"] },
                { tag: "third onto first", component: listComponent, from: 2, to: 0, titles: ["Price", "Name", "Colour", "Origin"] },
                { tag: "onto a column that is not draggable", component: listComponent, from: 1, to: 3,
                  titles: ["Name", "Colour", "Price", "Origin"] },
                { tag: "table view", component: tableComponent, from: 0, to: 1, titles: ["B", "A", "C"] }
            ];
        }

        function test_dragColumns(data) {
            const table = createTable(data.component);
            const before = [];
            for (let c = 0; c < table.columnCount; ++c) {
                before.push(headerAt(table, c).x);
            }
            dragHeader(table, data.from, data.to);
            compare(titles(table), data.titles);
            // Every header cell is back in its place.
            for (let c = 0; c < table.columnCount; ++c) {
                tryCompare(headerAt(table, c), "x", before[c]);
                compare(headerAt(table, c).z, 0);
            }
        }

        function test_droppedColumnMovesTheCells(): void {
            const table = createTable(listComponent);
            dragHeader(table, 0, 2);
            const cells = findItems(table, "ListCellDelegate").filter(cell => cell.rowIndex === 0);
            const names = cells.sort((a, b) => a.index - b.index).map(cell => cell.Accessible.name);
            compare(names, ["red", "3", "Apple", "Tyrol"]);
            // The column model now holds the components in their new order.
            compare(table.__columnModel.get(2).headerComponent, table.headerComponents[0]);
        }

        function test_notDraggableColumnStays(): void {
            const table = createTable(listComponent);
            const header = headerAt(table, 3);
            const x = header.x;
            mouseDrag(header, header.width / 2, header.height / 2, -300, 0);
            compare(header.x, x);
            compare(titles(table), ["Name", "Colour", "Price", "Origin"]);
        }

        function findLabel(item: Item, text: string): Item {
            for (const child of item.children) {
                if (child.truncated !== undefined && child.text === text) {
                    return child;
                }
                const found = findLabel(child, text);
                if (found) {
                    return found;
                }
            }
            return null;
        }

        function test_toolTip_data() {
            return [
                { tag: "elided", column: 0, shows: true },
                { tag: "fits", column: 1, shows: false }
            ];
        }

        function test_toolTip(data) {
            const table = createTable(narrowComponent);
            // The header's cells come with the first layout of its view.
            tryVerify(() => headerAt(table, data.column) !== null);
            const header = headerAt(table, data.column);
            const label = findLabel(header, header.headerComponent.title);
            verify(label, "the default label");
            compare(label.truncated, data.shows);
            mouseMove(label, label.width / 2, label.height / 2);
            if (data.shows) {
                tryCompare(label.ToolTip, "visible", true);
                compare(label.ToolTip.text, "A title far too long for its narrow column");
                mouseMove(root, 790, 590);
                tryCompare(label.ToolTip, "visible", false);
            } else {
                wait(Plicora.Units.toolTipDelay + 50);
                verify(!label.ToolTip.visible);
            }
        }

        function test_hoverTint_data() {
            return [
                { tag: "desktop", mobile: false, tinted: true },
                { tag: "mobile", mobile: true, tinted: false }
            ];
        }

        function test_hoverTint(data) {
            Plicora.Settings.isMobile = data.mobile;
            mouseMove(root, root.width - 1, root.height - 1);
            const table = createTable(listComponent);
            const header = headerAt(table, 1);
            compare(header.background.color, Plicora.Theme.backgroundColor);
            header.hoverEnabled = true;
            mouseMove(header, header.width / 2, header.height / 2);
            tryCompare(header, "hovered", true);
            compare(header.background.color, data.tinted ? Qt.alpha(Plicora.Theme.hoverColor, 0.3) : Plicora.Theme.backgroundColor);
        }

        function test_leadingAndMirroring_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true }
            ];
        }

        // The leading item comes first and the arrow last in the reading direction.
        function test_leadingAndMirroring(data) {
            const table = createTable(leadingComponent);
            table.LayoutMirroring.enabled = data.mirrored;
            table.LayoutMirroring.childrenInherit = true;
            waitForRendering(table);
            const header = headerAt(table, 0);
            const leading = findItems(header, "QQuickRectangle").filter(item => item.objectName === "leading")[0];
            const arrow = indicators(table)[0];
            verify(leading && arrow);
            const leadingX = leading.mapToItem(table, leading.width / 2, 0).x;
            const arrowX = arrow.mapToItem(table, arrow.width / 2, 0).x;
            if (data.mirrored) {
                verify(leadingX > arrowX, "leading at the right, arrow at the left");
                verify(header.mapToItem(table, header.width / 2, 0).x > table.width - 200);
            } else {
                verify(leadingX < arrowX, "leading at the left, arrow at the right");
            }
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
