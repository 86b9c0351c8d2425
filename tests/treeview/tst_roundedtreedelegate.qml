// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

// The rounded tree row: the room for its decoration in either direction, the
// current row's look, and moving through the tree by keyboard.
Item {
    id: root

    width: 600
    height: 600

    Component {
        id: fixture

        TreeFixture {}
    }

    TestCase {
        name: "RoundedTreeDelegate"
        when: windowShown

        readonly property bool rightToLeft: Application.layoutDirection === Qt.RightToLeft
        // The key that goes deeper into the tree and the one that comes back.
        readonly property int deeper: rightToLeft ? Qt.Key_Left : Qt.Key_Right
        readonly property int back: rightToLeft ? Qt.Key_Right : Qt.Key_Left

        function init() {
            failOnWarning(/.?/);
        }

        function makeView() {
            const view = createTemporaryObject(fixture, root);
            verify(view);
            return view;
        }

        function test_room_data() {
            return [
                {tag: "level 1", text: "a", level: 1},
                {tag: "level 2", text: "a1", level: 2},
                {tag: "level 3", text: "a1x", level: 3},
            ];
        }

        function test_room(data) {
            const view = makeView();
            view.proxy.expandAll();
            const row = view.row(data.text);
            verify(row);
            const decoration = findChild(row, "decoration");
            const w = decoration.width;
            const p = Plicora.Units.mediumSpacing;
            const s = Plicora.Units.smallSpacing;
            compare(row.padding, p);
            compare(decoration.descendantLevel, data.level);
            if (rightToLeft) {
                compare(row.leftInset, 0);
                compare(row.leftPadding, s);
                compare(row.rightInset, w + 2 * p + s);
                compare(row.rightPadding, w + 2 * p + 2 * s);
                compare(decoration.x + decoration.width, row.width - p);
                verify(row.mirrored);
            } else {
                compare(row.leftInset, w + 2 * p);
                compare(row.leftPadding, w + 2 * p + s);
                compare(row.rightInset, s);
                compare(row.rightPadding, 2 * s);
                compare(decoration.x, p);
            }
            // The lines span the whole row; the highlight begins after them.
            compare(decoration.y, 0);
            compare(decoration.height, row.height);
            const background = row.background;
            if (rightToLeft) {
                verify(background.x + background.width <= decoration.x);
            } else {
                verify(background.x >= decoration.x + decoration.width);
            }
            compare(row.contentItem.labelItem.text, data.text);
        }

        function test_currentRowIsDrawn() {
            const view = makeView();
            view.forceActiveFocus();
            view.currentIndex = 1;
            const current = view.itemAtIndex(1);
            const other = view.itemAtIndex(0);
            verify(current.highlighted);
            verify(!other.highlighted);
            tryVerify(() => !Qt.colorEqual(current.background.color, other.background.color));
            tryCompare(current, "activeFocus", true);
            compare(current.background.border.width, 1);
            compare(other.background.border.width, 0);
        }

        function test_keyboard() {
            const view = makeView();
            view.forceActiveFocus();
            view.currentIndex = 0;
            tryCompare(view.itemAtIndex(0), "activeFocus", true);

            // Deeper on a collapsed node expands it, then enters its first child.
            keyClick(deeper);
            compare(view.count, 5);
            compare(view.currentIndex, 0);
            keyClick(deeper);
            compare(view.currentIndex, 1);
            compare(view.currentItem.text, "a1");
            keyClick(deeper);
            compare(view.count, 6);
            keyClick(deeper);
            compare(view.currentItem.text, "a1x");
            // A leaf goes no deeper.
            keyClick(deeper);
            compare(view.currentItem.text, "a1x");
            compare(view.count, 6);

            // Back from a leaf goes to the parent, then collapses it, then goes to its parent.
            keyClick(back);
            compare(view.currentItem.text, "a1");
            keyClick(back);
            compare(view.count, 5);
            compare(view.currentItem.text, "a1");
            keyClick(back);
            compare(view.currentItem.text, "a");
            keyClick(back);
            compare(view.count, 3);
            // A collapsed top-level node has nowhere to go back to.
            keyClick(back);
            compare(view.currentItem.text, "a");
            compare(view.count, 3);

            // Up and Down still belong to the list.
            keyClick(Qt.Key_Down);
            compare(view.currentItem.text, "b");
        }

        function test_expandedStateFollowsTheModel() {
            const view = makeView();
            const row = view.row("c");
            compare(row.descendantExpanded, false);
            compare(row.descendantExpandable, true);
            view.proxy.toggleChildren(row.index);
            compare(row.descendantExpanded, true);
            // The last child removed, the sibling line of the one before goes.
            tryVerify(() => view.row("c1") !== null);
            const c1 = view.row("c1");
            compare(c1.descendantHasSiblings, [false, true]);
            view.tree.removeNode(view.tree.indexOfPath([2, 1]));
            compare(c1.descendantHasSiblings, [false, false]);
            view.tree.removeNode(view.tree.indexOfPath([2, 0]));
            compare(row.descendantExpandable, false);
            compare(row.descendantExpanded, false);
        }
    }
}
