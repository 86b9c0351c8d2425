// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.settings

// CategorizedSettings: the first page chosen once the area is wide enough,
// its fallback, the title, back navigation in narrow and wide areas, the
// filter and the window that pages inside the area look up.
TestCase {
    id: testCase

    name: "CategorizedSettings"
    when: windowShown
    width: 800
    height: 500
    visible: true

    Item {
        id: root

        width: 800
        height: 500
    }

    Component {
        id: settingsComponent

        CategorizedFixture {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function listOf(settings: CategorizedSettings): ListView {
        return findListView(settings.get(0));
    }

    function findListView(item: Item): ListView {
        const list = item as ListView;
        if (list)
            return list;
        for (const child of item.children) {
            const found = findListView(child);
            if (found)
                return found;
        }
        return null;
    }

    function test_preselectionWaitsForWidth(): void {
        const settings = createTemporaryObject(settingsComponent, root, { width: Plicora.Units.gridUnit * 20, defaultPage: "privacy" });
        verify(settings.completed);
        waitForRendering(settings);
        compare(settings.depth, 1);
        compare(settings.title, "Settings");
        compare(listOf(settings).currentIndex, -1);

        settings.width = Plicora.Units.gridUnit * 40;
        tryCompare(settings, "depth", 2);
        compare(settings.get(1).title, "Privacy and security");
        compare(settings.title, "Settings — Privacy and security");
        compare(listOf(settings).currentIndex, 1);

        // Only once: after the user's choice, narrowing and widening again
        // chooses nothing by itself.
        tryVerify(() => listOf(settings).itemAtIndex(0));
        listOf(settings).itemAtIndex(0).click();
        compare(settings.get(1).title, "General");
        settings.width = Plicora.Units.gridUnit * 20;
        wait(0);
        settings.width = Plicora.Units.gridUnit * 41;
        wait(0);
        compare(listOf(settings).currentIndex, 0);
        compare(settings.get(1).title, "General");
    }

    function test_unknownDefaultTakesTheFirst(): void {
        const settings = createTemporaryObject(settingsComponent, root, { width: 700, defaultPage: "no-such-page" });
        tryCompare(settings, "depth", 2);
        compare(listOf(settings).currentIndex, 0);
        // The page has no title of its own: it takes the action's text.
        compare(settings.get(1).title, "General");
        compare(settings.title, "Settings — General");
    }

    function test_lookups(): void {
        const settings = createTemporaryObject(settingsComponent, root);
        compare(settings.getActionByName("privacy"), settings.actions[1]);
        compare(settings.getActionByName("nothing"), null);
        compare(settings.indexOfAction(settings.actions[2]), 2);
        // The hidden action is not listed.
        compare(listOf(settings).count, 2);
    }

    function test_pagesSeeTheArea(): void {
        const settings = createTemporaryObject(settingsComponent, root, { width: 700 });
        tryCompare(settings, "depth", 2);
        const window = settings.get(1).lookedUpWindow;
        verify(window);
        compare(window.pageStack, settings);
        compare(window.overlay, settings);
        compare(window.width, settings.width);
        compare(window.globalDrawer, null);
        verify(window.controlsVisible);
    }

    function test_backRequested_data() {
        return [
            { tag: "narrow", width: Plicora.Units.gridUnit * 20, accepted: true },
            { tag: "wide", width: Plicora.Units.gridUnit * 40, accepted: false },
        ];
    }

    function test_backRequested(data) {
        const settings = createTemporaryObject(settingsComponent, root, { width: data.width });
        tryVerify(() => listOf(settings).itemAtIndex(0));
        listOf(settings).itemAtIndex(0).click();
        tryCompare(settings, "depth", 2);
        settings.currentIndex = 1;
        const event = { accepted: false };
        settings.backRequested(event);
        compare(event.accepted, data.accepted);
        compare(settings.depth, data.accepted ? 1 : 2);
    }

    function test_filter(): void {
        const settings = createTemporaryObject(settingsComponent, root);
        const list = listOf(settings);
        // The search field lower-cases what is typed into it.
        list.filterText = "priv";
        compare(list.count, 1);
        compare(list.itemAtIndex(0).text, "Privacy");
    }
}
