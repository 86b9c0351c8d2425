// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "ScenePosition"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Item {
        id: root
        width: 400
        height: 400
    }

    Component {
        id: treeComponent
        Item {
            property alias middle: middle
            property alias leaf: leaf
            x: 10
            y: 20
            width: 300
            height: 300
            Item {
                id: middle
                x: 5
                y: 7
                width: 200
                height: 200
                Item {
                    id: leaf
                    x: 1
                    y: 2
                    width: 10
                    height: 10
                }
            }
        }
    }

    Component {
        id: flickableComponent
        Flickable {
            property alias inner: inner
            width: 100
            height: 100
            contentWidth: 100
            contentHeight: 1000
            Item {
                id: inner
                y: 300
                width: 10
                height: 10
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function scenePosition(item: Item): point {
        return Qt.point(item.Plicora.ScenePosition.x, item.Plicora.ScenePosition.y);
    }

    function test_sumsTheAncestors(): void {
        const tree = createTemporaryObject(treeComponent, root);
        compare(scenePosition(tree.leaf), Qt.point(16, 29));
        compare(scenePosition(tree.leaf), tree.leaf.mapToItem(null, 0, 0));
    }

    function test_followsMovesOfAnyAncestor_data() {
        return [
            { tag: "the item", target: "leaf", dx: 3, dy: 4 },
            { tag: "its parent", target: "middle", dx: -5, dy: 10 },
            { tag: "the root of the tree", target: "tree", dx: 40, dy: -20 },
        ];
    }

    function test_followsMovesOfAnyAncestor(data) {
        const tree = createTemporaryObject(treeComponent, root);
        const moved = data.target === "tree" ? tree : tree[data.target];
        const ySpy = createTemporaryObject(spyComponent, testCase, { target: tree.leaf.Plicora.ScenePosition, signalName: "yChanged" });
        const xSpy = createTemporaryObject(spyComponent, testCase, { target: tree.leaf.Plicora.ScenePosition, signalName: "xChanged" });
        moved.x += data.dx;
        moved.y += data.dy;
        compare(scenePosition(tree.leaf), Qt.point(16 + data.dx, 29 + data.dy));
        compare(xSpy.count, 1);
        compare(ySpy.count, 1);
        // A move along x alone leaves y unannounced.
        moved.x += 1;
        compare(ySpy.count, 1);
        compare(xSpy.count, 2);
    }

    function test_followsReparenting(): void {
        const tree = createTemporaryObject(treeComponent, root);
        const other = createTemporaryObject(treeComponent, root, { x: 100, y: 150 });
        const leaf = tree.leaf;
        compare(scenePosition(leaf), Qt.point(16, 29));
        leaf.parent = other.middle;
        compare(scenePosition(leaf), Qt.point(106, 159));
        // The old ancestors no longer count; the new ones do.
        tree.x = 0;
        compare(scenePosition(leaf), Qt.point(106, 159));
        other.y = 50;
        compare(scenePosition(leaf), Qt.point(106, 59));
        // A new grandparent further up counts as well.
        other.parent = tree.middle;
        compare(scenePosition(leaf), Qt.point(0 + 5 + 100 + 5 + 1, 20 + 7 + 50 + 7 + 2));
    }

    function test_followsScrolling(): void {
        const flickable = createTemporaryObject(flickableComponent, root);
        compare(flickable.inner.Plicora.ScenePosition.y, 300);
        flickable.contentY = 120;
        compare(flickable.inner.Plicora.ScenePosition.y, 180);
    }

    function test_notOnAnItemWarns(): void {
        ignoreWarning(/ScenePosition is meant for items/);
        const object = Qt.createQmlObject("import QtQml; QtObject {}", testCase);
        compare(object.Plicora.ScenePosition.y, 0);
        object.destroy();
    }
}
