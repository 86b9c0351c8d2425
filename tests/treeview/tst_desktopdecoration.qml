// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest

// The decoration of the desktop style: the same columns and expander, drawn
// by the style's branch indicator.
Item {
    id: root

    width: 600
    height: 600

    Component {
        id: fixture

        TreeFixture {}
    }

    TestCase {
        name: "DesktopTreeViewDecoration"
        when: windowShown

        property bool desktopStyle: false

        function initTestCase() {
            const view = createTemporaryObject(fixture, root);
            desktopStyle = !("decorationHighlightColor" in findChild(view.itemAtIndex(0), "decoration"));
        }

        function init() {
            if (!desktopStyle) {
                skip("Only the desktop style draws this decoration");
            }
            failOnWarning(/.?/);
        }

        function makeView() {
            const view = createTemporaryObject(fixture, root);
            verify(view);
            view.proxy.expandAll();
            return view;
        }

        function columnsOf(decoration) {
            const columns = [];
            const ancestors = findChild(decoration, "ancestors");
            for (let i = 0; i < ancestors.children.length; ++i) {
                columns.push(ancestors.children[i]);
            }
            return columns;
        }

        function test_parts_data() {
            return [
                {tag: "top-level leaf", text: "b", columns: [], children: false, sibling: true},
                {tag: "last top-level node", text: "c", columns: [], children: true, sibling: false},
                {tag: "level 3 under the last node", text: "c1x", columns: [false, true], children: false, sibling: false},
                {tag: "level 2 with a sibling", text: "a1", columns: [true], children: true, sibling: true},
            ];
        }

        function test_parts(data) {
            const view = makeView();
            const decoration = findChild(view.row(data.text), "decoration");
            const columns = columnsOf(decoration);
            compare(columns.length, data.columns.length);
            const expander = findChild(decoration, "expander");
            const indentation = findChild(decoration, "branch").pixelMetric("treeviewindentation");
            verify(indentation > 0);
            compare(expander.width, indentation);
            for (let i = 0; i < columns.length; ++i) {
                compare(columns[i].elementType, "itembranchindicator");
                compare(columns[i].properties.isItem, false);
                compare(columns[i].properties.hasSibling, data.columns[i]);
                compare(columns[i].width, indentation);
                compare(columns[i].height, decoration.height);
            }
            const branch = findChild(decoration, "branch");
            compare(branch.elementType, "itembranchindicator");
            compare(branch.control, expander);
            compare(branch.properties.isItem, true);
            compare(branch.properties.hasChildren, data.children);
            compare(branch.properties.hasSibling, data.sibling);
            compare(branch.on, data.children);
            compare(expander.enabled, data.children);
            const level = data.columns.length + 1;
            compare(decoration.width, level * indentation + (level - 1) * 5);
        }

        function test_toggleAndHover() {
            const view = makeView();
            const decoration = findChild(view.row("a"), "decoration");
            const branch = findChild(decoration, "branch");
            const expander = findChild(decoration, "expander");
            compare(branch.on, true);
            mouseMove(expander);
            tryCompare(branch, "hover", true);
            mouseClick(expander);
            compare(view.count, 6);
            compare(branch.on, false);
        }

        function test_unknownMetric() {
            const view = makeView();
            const branch = findChild(findChild(view.row("a"), "decoration"), "branch");
            ignoreWarning(/unknown pixel metric "nosuchmetric"/);
            compare(branch.pixelMetric("nosuchmetric"), 0);
        }
    }
}
