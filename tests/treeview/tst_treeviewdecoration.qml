// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

// The default decoration: ancestor lines, branch lines and the expander.
Item {
    id: root

    width: 600
    height: 600

    Component {
        id: fixture

        TreeFixture {}
    }

    TestCase {
        id: testCase

        name: "TreeViewDecoration"
        when: windowShown

        readonly property bool rightToLeft: Application.layoutDirection === Qt.RightToLeft
        property bool desktopStyle: false

        function initTestCase() {
            const view = createTemporaryObject(fixture, root);
            desktopStyle = !("decorationHighlightColor" in findChild(view.itemAtIndex(0), "decoration"));
        }

        function init() {
            if (desktopStyle) {
                skip("The desktop style draws its own decoration");
            }
            failOnWarning(/.?/);
        }

        function makeView() {
            const view = createTemporaryObject(fixture, root);
            verify(view);
            return view;
        }

        function decorationOf(row) {
            verify(row);
            const decoration = findChild(row, "decoration");
            verify(decoration);
            return decoration;
        }

        function ancestorLines(decoration) {
            const lines = [];
            const ancestors = findChild(decoration, "ancestors");
            for (let i = 0; i < ancestors.children.length; ++i) {
                compare(ancestors.children[i].objectName, "ancestorColumn");
                lines.push(findChild(ancestors.children[i], "ancestorLine").visible);
            }
            return lines;
        }

        // Which parts a row draws, by the node it shows.
        function test_parts_data() {
            return [
                // A top-level leaf with a sibling below: no columns, no icon, all three lines.
                {tag: "top-level leaf", text: "b", level: 1, columns: [], icon: false, lower: true, enabled: false},
                // The last top-level node has no line below its branch.
                {tag: "last top-level node", text: "c", level: 1, columns: [], icon: true, lower: false, enabled: true},
                // Its grandparent has no sibling below, its parent has: no line, then a line.
                {tag: "level 3 under the last node", text: "c1x", level: 3, columns: [false, true], icon: false, lower: false, enabled: false},
                {tag: "level 3 under the first node", text: "a1x", level: 3, columns: [true, true], icon: false, lower: false, enabled: false},
                {tag: "level 2 with a sibling", text: "a1", level: 2, columns: [true], icon: true, lower: true, enabled: true},
            ];
        }

        function test_parts(data) {
            const view = makeView();
            view.proxy.expandAll();
            const decoration = decorationOf(view.row(data.text));
            compare(decoration.descendantLevel, data.level);
            compare(ancestorLines(decoration), data.columns);
            const expander = findChild(decoration, "expander");
            compare(expander.enabled, data.enabled);
            compare(findChild(decoration, "expanderIcon").visible, data.icon);
            verify(findChild(decoration, "upperLine").visible);
            verify(findChild(decoration, "horizontalLine").visible);
            compare(findChild(decoration, "lowerLine").visible, data.lower);
            // Each level takes a grid unit and the layout's spacing.
            compare(decoration.width, data.level * Plicora.Units.gridUnit + (data.level - 1) * 5);
            compare(expander.width, Plicora.Units.gridUnit);
        }

        function ancestorColumns(decoration) {
            const columns = [];
            const ancestors = findChild(decoration, "ancestors");
            for (let i = 0; i < ancestors.children.length; ++i) {
                columns.push(ancestors.children[i]);
            }
            return columns;
        }

        function test_linesJoinTheirRows() {
            const view = makeView();
            view.proxy.expandAll();
            const row = view.row("a1x");
            const columns = ancestorColumns(decorationOf(row));
            compare(columns.length, 2);
            // The columns take their places when the row is polished, before it is drawn.
            verify(waitForPolish(findChild(decorationOf(row), "ancestors")));
            // Each ancestor column of a1x lies under the branch line of that ancestor's row.
            const ancestors = ["a", "a1"];
            for (let i = 0; i < ancestors.length; ++i) {
                const line = findChild(columns[i], "ancestorLine");
                const upper = findChild(decorationOf(view.row(ancestors[i])), "upperLine");
                compare(line.mapToItem(view.contentItem, 0, 0).x, upper.mapToItem(view.contentItem, 0, 0).x,
                        ancestors[i]);
                // Over the full height of the row, so that it joins the rows above and below.
                compare(line.mapToItem(row, 0, 0).y, 0);
                compare(line.height, row.height);
            }
            const upperLine = findChild(decorationOf(row), "upperLine");
            compare(upperLine.mapToItem(row, 0, 0).y, 0);
        }

        function test_columnsFollowTheModel() {
            const view = makeView();
            view.proxy.expandAll();
            const decoration = decorationOf(view.row("c1x"));
            compare(ancestorLines(decoration), [false, true]);
            // Without c2, c1 has no sibling below, and c1x's second column loses its line.
            view.tree.removeNode(view.tree.indexOfPath([2, 1]));
            compare(ancestorLines(decoration), [false, false]);
            // A new last top-level node gives c's column a line.
            view.tree.insertNode(view.tree.indexOfPath([]), 3, {label: "d"});
            compare(ancestorLines(decoration), [true, false]);
            compare(decoration.width, 3 * Plicora.Units.gridUnit + 2 * 5);
        }

        function test_toggle() {
            const view = makeView();
            compare(view.count, 3);
            const decoration = decorationOf(view.row("a"));
            const icon = findChild(decoration, "expanderIcon");
            compare(icon.source, rightToLeft ? "go-previous-symbolic" : "go-next-symbolic");
            const spy = createTemporaryObject(signalSpy, testCase, {target: view.proxy, signalName: "rowsInserted"});
            mouseClick(findChild(decoration, "expander"));
            compare(spy.count, 1);
            compare(spy.signalArguments[0][1], 1);
            compare(view.count, 5);
            compare(icon.source, "go-down-symbolic");
            mouseClick(findChild(decoration, "expander"));
            compare(view.count, 3);
            compare(icon.source, rightToLeft ? "go-previous-symbolic" : "go-next-symbolic");
        }

        function test_leafExpanderDoesNothing() {
            const view = makeView();
            mouseClick(findChild(decorationOf(view.row("b")), "expander"));
            compare(view.count, 3);
        }

        function test_hoverColour_data() {
            return [
                {tag: "no highlight colour", highlight: undefined},
                {tag: "a highlight colour", highlight: "#ff0000"},
            ];
        }

        function test_hoverColour(data) {
            const view = makeView();
            const decoration = decorationOf(view.row("a"));
            if (data.highlight !== undefined) {
                decoration.decorationHighlightColor = data.highlight;
            }
            const icon = findChild(decoration, "expanderIcon");
            compare(icon.color, Plicora.Theme.textColor);
            const expander = findChild(decoration, "expander");
            mouseMove(expander);
            tryCompare(expander, "hovered", true);
            tryCompare(icon, "color", data.highlight !== undefined ? Qt.color(data.highlight) : Plicora.Theme.textColor);
        }

        function test_mirroring() {
            const view = makeView();
            view.proxy.expandAll();
            const row = view.row("a1");
            const decoration = decorationOf(row);
            const expander = findChild(decoration, "expander");
            const column = findChild(decoration, "ancestors");
            compare(column.children[0].objectName, "ancestorColumn");
            verify(waitForPolish(column));
            const horizontal = findChild(decoration, "horizontalLine");
            const icon = findChild(decoration, "expanderIcon");
            const lineX = horizontal.mapToItem(expander, 0, 0).x;
            if (rightToLeft) {
                // The ancestor column stands right of the expander, the branch goes left.
                verify(column.x > expander.x);
                compare(lineX, 0);
                verify(lineX + horizontal.width <= icon.x + 1);
            } else {
                verify(column.x < expander.x);
                verify(lineX >= icon.x + icon.width - 1);
                compare(lineX + horizontal.width, expander.width);
            }
        }

        Component {
            id: signalSpy

            SignalSpy {}
        }
    }
}
