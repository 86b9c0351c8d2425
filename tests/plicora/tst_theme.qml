// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "Theme"
    when: windowShown

    Item {
        id: root
        width: 200
        height: 200
    }

    Component {
        id: treeComponent
        Item {
            id: top
            property alias middle: middle
            property alias leaf: leaf
            property alias isolated: isolated
            Plicora.Theme.colorSet: Plicora.Theme.View
            Plicora.Theme.inherit: false
            Item {
                id: middle
                Item {
                    id: leaf
                }
                Item {
                    id: isolated
                    Plicora.Theme.inherit: false
                }
            }
        }
    }

    Component {
        id: plainComponent
        Item {}
    }

    Component {
        id: popupComponent
        T.Popup {
            property alias inner: inner
            Plicora.Theme.colorSet: Plicora.Theme.Complementary
            Plicora.Theme.inherit: false
            contentItem: Item {
                Item {
                    id: inner
                }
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

    function themeOf(item: QtObject): Plicora.Theme {
        return item.Plicora.Theme as Plicora.Theme;
    }

    function spy(target: QtObject, signalName: string): SignalSpy {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function test_defaultColorSetIsWindow(): void {
        const item = createTemporaryObject(plainComponent, root);
        compare(item.Plicora.Theme.colorSet, Plicora.Theme.Window);
        verify(item.Plicora.Theme.inherit);
        verify(item.Plicora.Theme.frameContrast > 0 && item.Plicora.Theme.frameContrast < 1);
    }

    function test_childrenInheritTheColorSet(): void {
        const tree = createTemporaryObject(treeComponent, root);
        const top = tree.Plicora.Theme;
        compare(tree.middle.Plicora.Theme.colorSet, Plicora.Theme.View);
        compare(tree.leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        compare(tree.leaf.Plicora.Theme.backgroundColor, top.backgroundColor);
        compare(tree.leaf.Plicora.Theme.textColor, top.textColor);
        // Not inheriting, with no set of its own: back to the window set.
        compare(tree.isolated.Plicora.Theme.colorSet, Plicora.Theme.Window);
        compare(tree.isolated.Plicora.Theme.backgroundColor, root.Plicora.Theme.backgroundColor);
    }

    function test_colorSetsDiffer_data() {
        return [
            { tag: "View", set: Plicora.Theme.View },
            { tag: "Button", set: Plicora.Theme.Button },
            { tag: "Selection", set: Plicora.Theme.Selection },
            { tag: "Tooltip", set: Plicora.Theme.Tooltip },
            { tag: "Complementary", set: Plicora.Theme.Complementary },
            { tag: "Header", set: Plicora.Theme.Header },
        ];
    }

    function test_colorSetsDiffer(data) {
        const item = createTemporaryObject(plainComponent, root);
        // As strings: a colour read from a property follows the property.
        const windowBackground = String(item.Plicora.Theme.backgroundColor);
        const windowText = String(item.Plicora.Theme.textColor);
        item.Plicora.Theme.colorSet = data.set;
        compare(item.Plicora.Theme.colorSet, data.set);
        if (data.set !== Plicora.Theme.Button) {
            // The default palette paints buttons in the window colour.
            verify(!Qt.colorEqual(item.Plicora.Theme.backgroundColor, windowBackground), "background of the set");
        }
        if (data.set === Plicora.Theme.Selection || data.set === Plicora.Theme.Complementary)
            verify(!Qt.colorEqual(item.Plicora.Theme.textColor, windowText), "text of the set");
        // Every set pairs a text colour with a background it can be read on.
        const bg = Plicora.ColorUtils.brightnessForColor(item.Plicora.Theme.backgroundColor);
        const fg = Plicora.ColorUtils.brightnessForColor(item.Plicora.Theme.textColor);
        verify(bg !== fg, "text contrasts with its background");
    }

    function test_explicitColorSetWinsOverInheritance(): void {
        const tree = createTemporaryObject(treeComponent, root);
        tree.leaf.Plicora.Theme.colorSet = Plicora.Theme.Button;
        compare(tree.leaf.Plicora.Theme.colorSet, Plicora.Theme.Button);
        compare(tree.middle.Plicora.Theme.colorSet, Plicora.Theme.View);
        tree.leaf.Plicora.Theme.colorSet = undefined;
        compare(tree.leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
    }

    function test_overriddenColoursPassToInheritingChildren(): void {
        const tree = createTemporaryObject(treeComponent, root);
        const original = String(tree.leaf.Plicora.Theme.backgroundColor);
        const leafSpy = spy(tree.leaf.Plicora.Theme, "backgroundColorChanged");
        const textSpy = spy(tree.leaf.Plicora.Theme, "textColorChanged");
        tree.Plicora.Theme.backgroundColor = "red";
        compare(tree.Plicora.Theme.backgroundColor, Qt.color("red"));
        compare(tree.leaf.Plicora.Theme.backgroundColor, Qt.color("red"));
        compare(leafSpy.count, 1);
        compare(textSpy.count, 0);
        // Assigning the same colour again is no change.
        tree.Plicora.Theme.backgroundColor = "red";
        compare(leafSpy.count, 1);
        // A child of another set keeps the colours of its set.
        verify(!Qt.colorEqual(tree.isolated.Plicora.Theme.backgroundColor, "red"));
        tree.Plicora.Theme.backgroundColor = undefined;
        compare(String(tree.leaf.Plicora.Theme.backgroundColor), original);
        compare(leafSpy.count, 2);
    }

    function test_turningInheritOffAndOn(): void {
        const tree = createTemporaryObject(treeComponent, root);
        const spyInherit = spy(tree.middle.Plicora.Theme, "inheritChanged");
        const spySet = spy(tree.leaf.Plicora.Theme, "colorSetChanged");
        tree.middle.Plicora.Theme.inherit = false;
        compare(spyInherit.count, 1);
        compare(tree.middle.Plicora.Theme.colorSet, Plicora.Theme.Window);
        compare(tree.leaf.Plicora.Theme.colorSet, Plicora.Theme.Window);
        compare(spySet.count, 1);
        tree.middle.Plicora.Theme.inherit = true;
        compare(tree.leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        compare(spySet.count, 2);
    }

    function test_reparentingUpdates(): void {
        const tree = createTemporaryObject(treeComponent, root);
        const other = createTemporaryObject(plainComponent, root);
        other.Plicora.Theme.colorSet = Plicora.Theme.Complementary;
        other.Plicora.Theme.textColor = "lime";
        const leaf = tree.leaf;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        const spySet = spy(leaf.Plicora.Theme, "colorSetChanged");
        leaf.parent = other;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.Complementary);
        compare(leaf.Plicora.Theme.textColor, Qt.color("lime"));
        compare(leaf.Plicora.Theme.backgroundColor, other.Plicora.Theme.backgroundColor);
        compare(spySet.count, 1);
        leaf.parent = tree.middle;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        compare(leaf.Plicora.Theme.backgroundColor, tree.Plicora.Theme.backgroundColor);
    }

    Component {
        id: chainComponent
        Item {
            property alias middle: middle
            property alias leaf: leaf
            Plicora.Theme.colorSet: Plicora.Theme.View
            Plicora.Theme.inherit: false
            // No binding here reads the theme of middle.
            Item {
                id: middle
                Item {
                    Item {
                        id: leaf
                    }
                }
            }
        }
    }

    // The leaf reads its theme first: the items above it that never asked
    // for one still pass their moves on.
    function test_movingAnItemAboveWithoutATheme(): void {
        const tree = createTemporaryObject(chainComponent, root);
        const other = createTemporaryObject(plainComponent, root);
        other.Plicora.Theme.colorSet = Plicora.Theme.Complementary;
        const leaf = tree.leaf;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        const spySet = spy(leaf.Plicora.Theme, "colorSetChanged");
        tree.middle.parent = other;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.Complementary);
        compare(spySet.count, 1);
        tree.middle.parent = tree;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        compare(leaf.Plicora.Theme.backgroundColor, tree.Plicora.Theme.backgroundColor);
    }

    // A theme given later to an item above one that already has a theme
    // becomes that theme's parent.
    function test_themeMadeLaterAboveATheme(): void {
        const tree = createTemporaryObject(chainComponent, root);
        const leaf = tree.leaf;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        const spySet = spy(leaf.Plicora.Theme, "colorSetChanged");
        tree.middle.Plicora.Theme.colorSet = Plicora.Theme.Header;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.Header);
        compare(spySet.count, 1);
        tree.middle.Plicora.Theme.textColor = "lime";
        compare(leaf.Plicora.Theme.textColor, Qt.color("lime"));
        tree.middle.Plicora.Theme.colorSet = undefined;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
    }

    // Two themes made each without a parent theme: the later one, above,
    // becomes the parent of the earlier.
    function test_rootThemeMadeLaterAbove(): void {
        const outer = createTemporaryObject(chainComponent, null);
        const leaf = outer.leaf;
        leaf.parent = null;
        const holder = createTemporaryObject(plainComponent, null);
        leaf.parent = holder;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.Window);
        holder.Plicora.Theme.colorSet = Plicora.Theme.Complementary;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.Complementary);
    }

    function test_unparentedItemFallsBackToTheWindowSet(): void {
        const tree = createTemporaryObject(treeComponent, root);
        const leaf = tree.leaf;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
        leaf.parent = null;
        // Losing a parent is settled after the current event.
        tryCompare(leaf.Plicora.Theme, "colorSet", Plicora.Theme.Window);
        leaf.parent = tree.middle;
        compare(leaf.Plicora.Theme.colorSet, Plicora.Theme.View);
    }

    function test_destroyingAParentKeepsChildrenUsable(): void {
        const tree = createTemporaryObject(treeComponent, root);
        // Owned by the test case, shown inside the tree.
        const child = createTemporaryObject(plainComponent, testCase);
        child.parent = tree.middle;
        compare(child.Plicora.Theme.colorSet, Plicora.Theme.View);
        tree.destroy();
        tryCompare(child.Plicora.Theme, "colorSet", Plicora.Theme.Window);
        child.parent = root;
        compare(child.Plicora.Theme.backgroundColor, root.Plicora.Theme.backgroundColor);
    }

    function test_popupContentInheritsFromThePopup(): void {
        const popup = createTemporaryObject(popupComponent, root);
        compare(popup.Plicora.Theme.colorSet, Plicora.Theme.Complementary);
        compare(popup.inner.Plicora.Theme.colorSet, Plicora.Theme.Complementary);
        popup.open();
        tryCompare(popup, "opened", true);
        // Open, the popup's item lies in the window overlay, yet its colours
        // still come from the popup.
        compare(popup.inner.Plicora.Theme.colorSet, Plicora.Theme.Complementary);
        compare(popup.inner.Plicora.Theme.backgroundColor, popup.Plicora.Theme.backgroundColor);
        popup.close();
        tryCompare(popup, "visible", false);
    }

    function test_popupWithoutOwnSetFollowsItsParentItem(): void {
        const holder = createTemporaryObject(plainComponent, root);
        holder.Plicora.Theme.colorSet = Plicora.Theme.Header;
        const popup = createTemporaryObject(popupComponent, holder);
        popup.Plicora.Theme.colorSet = undefined;
        popup.Plicora.Theme.inherit = true;
        compare(popup.Plicora.Theme.colorSet, Plicora.Theme.Header);
        compare(popup.inner.Plicora.Theme.colorSet, Plicora.Theme.Header);
    }

    Component {
        id: siblingsComponent
        Item {
            property alias shared: shared
            property alias first: first
            property alias second: second
            property alias third: third
            Plicora.Theme.colorSet: Plicora.Theme.View
            Plicora.Theme.inherit: false
            // Three themes pass the same item, which has none of its own.
            Item {
                id: shared
                Item {
                    id: first
                }
                Item {
                    id: second
                }
                Item {
                    id: third
                }
            }
        }
    }

    // Every theme that passed an item follows its moves, also when another
    // one that passed it is gone, and a theme made later on it becomes the
    // parent of them all.
    function test_themesPassingOneItem_data() {
        return [
            { tag: "all three", destroyed: "" },
            { tag: "the first destroyed", destroyed: "first" },
            { tag: "the middle one destroyed", destroyed: "second" },
            { tag: "the last destroyed", destroyed: "third" },
        ];
    }

    function test_themesPassingOneItem(data) {
        const tree = createTemporaryObject(siblingsComponent, root);
        const other = createTemporaryObject(plainComponent, root);
        other.Plicora.Theme.colorSet = Plicora.Theme.Complementary;
        let remaining = [];
        for (const name of ["first", "second", "third"]) {
            compare(tree[name].Plicora.Theme.colorSet, Plicora.Theme.View, name);
            if (name !== data.destroyed)
                remaining.push(tree[name]);
        }
        if (data.destroyed !== "") {
            const gone = tree[data.destroyed];
            gone.destroy();
            tryVerify(() => tree.shared.children.length === 2, 1000, "destroyed");
        }
        const spies = remaining.map(item => spy(item.Plicora.Theme, "colorSetChanged"));
        tree.shared.parent = other;
        for (let i = 0; i < remaining.length; ++i) {
            compare(remaining[i].Plicora.Theme.colorSet, Plicora.Theme.Complementary, "moved " + i);
            compare(remaining[i].Plicora.Theme.backgroundColor, other.Plicora.Theme.backgroundColor, "moved " + i);
            compare(spies[i].count, 1, "moved " + i);
        }
        tree.shared.parent = tree;
        for (let i = 0; i < remaining.length; ++i)
            compare(remaining[i].Plicora.Theme.colorSet, Plicora.Theme.View, "back " + i);
        tree.shared.Plicora.Theme.colorSet = Plicora.Theme.Header;
        tree.shared.Plicora.Theme.textColor = "lime";
        for (let i = 0; i < remaining.length; ++i) {
            compare(remaining[i].Plicora.Theme.colorSet, Plicora.Theme.Header, "theme above " + i);
            compare(remaining[i].Plicora.Theme.textColor, Qt.color("lime"), "theme above " + i);
        }
        // The item's own theme now takes the moves: the children follow it.
        tree.shared.Plicora.Theme.colorSet = undefined;
        tree.shared.parent = other;
        for (let i = 0; i < remaining.length; ++i)
            compare(remaining[i].Plicora.Theme.colorSet, Plicora.Theme.Complementary, "moved with a theme " + i);
    }

    // An item that themes passed goes away while they stay: the themes
    // settle on what is left, and a new item put in its place is followed.
    function test_passedItemDestroyed(): void {
        const tree = createTemporaryObject(siblingsComponent, root);
        const other = createTemporaryObject(plainComponent, root);
        other.Plicora.Theme.colorSet = Plicora.Theme.Complementary;
        // Owned by the test case, shown inside the shared item.
        const kept = createTemporaryObject(plainComponent, testCase);
        kept.parent = tree.shared;
        compare(kept.Plicora.Theme.colorSet, Plicora.Theme.View);
        tree.shared.destroy();
        tryCompare(kept.Plicora.Theme, "colorSet", Plicora.Theme.Window);
        for (let i = 0; i < 3; ++i) {
            const holder = createTemporaryObject(plainComponent, tree);
            kept.parent = holder;
            compare(kept.Plicora.Theme.colorSet, Plicora.Theme.View, "round " + i);
            holder.parent = other;
            compare(kept.Plicora.Theme.colorSet, Plicora.Theme.Complementary, "round " + i);
            holder.parent = tree;
            compare(kept.Plicora.Theme.colorSet, Plicora.Theme.View, "round " + i);
            kept.parent = null;
            holder.destroy();
            tryCompare(kept.Plicora.Theme, "colorSet", Plicora.Theme.Window);
        }
    }

    function test_fonts(): void {
        const theme = root.Plicora.Theme;
        verify(theme.defaultFont.family.length > 0);
        verify(theme.smallFont.pointSize < theme.defaultFont.pointSize || theme.smallFont.pixelSize < theme.defaultFont.pixelSize);
    }
}
