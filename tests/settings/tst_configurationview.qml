// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.settings

// ConfigurationView with both presentations, chosen anew at each open():
// the desktop window (size, first page, lazy pages kept in a cache, rows,
// filtering, failures, keyboard) and the phone page (categories, filtering,
// layers).
TestCase {
    id: testCase

    name: "ConfigurationView"
    when: windowShown
    width: 100
    height: 100
    visible: true

    property int pagesMade: 0

    Component {
        id: pageComponent

        Plicora.Page {
            Component.onCompleted: ++testCase.pagesMade
        }
    }

    Component {
        id: titledPageComponent

        Plicora.Page {
            title: "Own title"
        }
    }

    Component {
        id: viewComponent

        ConfigurationView {
            title: "Preferences"
            modules: [
                ConfigurationModule {
                    moduleId: "general"
                    text: "General"
                    icon.name: "configure"
                    page: () => pageComponent
                },
                ConfigurationModule {
                    moduleId: "accounts"
                    text: "Accounts"
                    category: "People"
                    page: () => titledPageComponent
                },
                ConfigurationModule {
                    moduleId: "hidden"
                    text: "Hidden"
                    visible: false
                    page: () => pageComponent
                },
                ConfigurationModule {
                    moduleId: "broken"
                    text: "broken module"
                    page: () => null
                },
                ConfigurationModule {
                    moduleId: "notifications"
                    text: "Notifications"
                    category: "People"
                    page: () => pageComponent
                }
            ]
        }
    }

    Component {
        id: mainWindowComponent

        Plicora.ApplicationWindow {
            width: 400
            height: 600
        }
    }

    function init(): void {
        failOnWarning(/.?/);
        testCase.pagesMade = 0;
    }

    function cleanup(): void {
        Plicora.Settings.isMobile = false;
        // Windows a failed case left open would answer the next case's lookups.
        for (let window = applicationWindow(); window; window = applicationWindow()) {
            window.close();
            window.destroy();
            wait(0);
        }
    }

    function row(window: Plicora.ApplicationWindow, index: int): Item {
        const list = listIn(window.globalDrawer.contentItem);
        tryVerify(() => list.itemAtIndex(index) !== null, 5000, "row " + index + " exists");
        return list.itemAtIndex(index);
    }

    // The view keeps no reference to the window it opened; the engine's
    // first open application window is that window while no other is open.
    function openWindow(view: ConfigurationView, defaultModule: string): Plicora.ApplicationWindow {
        verify(!applicationWindow());
        view.open(defaultModule);
        const window = applicationWindow() as Plicora.ApplicationWindow;
        verify(window, "the settings window opened");
        tryVerify(() => window.pageStack.depth > 0 || window.width > 0);
        return window;
    }

    function closeWindow(window: Plicora.ApplicationWindow): void {
        window.close();
        window.destroy();
        tryVerify(() => !applicationWindow());
    }

    function listIn(item: Item): ListView {
        const list = item as ListView;
        if (list)
            return list;
        for (const child of item.children) {
            const found = listIn(child);
            if (found)
                return found;
        }
        return null;
    }

    function searchFieldIn(item: Item): Plicora.SearchField {
        const field = item as Plicora.SearchField;
        if (field)
            return field;
        for (const child of item.children) {
            const found = searchFieldIn(child);
            if (found)
                return found;
        }
        return null;
    }

    function test_desktopWindow(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const window = openWindow(view, "");
        compare(window.title, "Preferences");
        compare(window.width, Plicora.Units.gridUnit * 50);
        compare(window.height, Plicora.Units.gridUnit * 30);
        compare(window.minimumWidth, Plicora.Units.gridUnit * 50);
        compare(window.minimumHeight, Plicora.Units.gridUnit * 30);
        verify(window.visible);
        // No default module: the first module's page, row 0 current.
        tryCompare(window.pageStack, "depth", 1);
        compare(window.pageStack.currentItem.title, "General");
        compare(listIn(window.globalDrawer.contentItem).currentIndex, 0);
        closeWindow(window);
    }

    function test_defaultModule_data() {
        return [
            { tag: "listed", module: "accounts", title: "Own title", row: 1 },
            { tag: "unknown", module: "nothing-like-it", title: "General", row: 0 },
            { tag: "not listed", module: "hidden", title: "Hidden", row: -1 },
        ];
    }

    function test_defaultModule(data) {
        const view = createTemporaryObject(viewComponent, testCase);
        const window = openWindow(view, data.module);
        tryCompare(window.pageStack, "depth", 1);
        compare(window.pageStack.currentItem.title, data.title);
        compare(listIn(window.globalDrawer.contentItem).currentIndex, data.row);
        closeWindow(window);
    }

    function test_pagesAreLazyAndCached(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const window = openWindow(view, "");
        tryCompare(window.pageStack, "depth", 1);
        compare(testCase.pagesMade, 1); // only the first page
        const list = listIn(window.globalDrawer.contentItem);
        const first = window.pageStack.currentItem;

        row(window, 3).clicked(); // Notifications
        compare(testCase.pagesMade, 2);
        compare(window.pageStack.currentItem.title, "Notifications");
        compare(list.currentIndex, 3);

        row(window, 0).clicked();
        compare(window.pageStack.currentItem, first);
        compare(testCase.pagesMade, 2);
        compare(window.pageStack.depth, 1);

        // The row already current replaces nothing.
        row(window, 0).clicked();
        compare(window.pageStack.currentItem, first);
        closeWindow(window);
    }

    function test_brokenModuleLeavesTheWindowUsable(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const window = openWindow(view, "");
        tryCompare(window.pageStack, "depth", 1);
        const list = listIn(window.globalDrawer.contentItem);
        const before = window.pageStack.currentItem;
        row(window, 2).clicked(); // the module whose page is nothing
        compare(window.pageStack.currentItem, before);
        compare(list.currentIndex, 0);
        row(window, 1).clicked();
        compare(window.pageStack.currentItem.title, "Own title");
        closeWindow(window);
    }

    function test_filter_data() {
        return [
            { tag: "capitals match lower case", text: "BROKEN", rows: ["broken module"] },
            { tag: "lower case matches capitals", text: "acc", rows: ["Accounts"] },
            { tag: "hidden never listed", text: "hid", rows: [] },
            { tag: "no match", text: "zzz", rows: [] },
            { tag: "empty", text: "", rows: ["General", "Accounts", "broken module", "Notifications"] },
        ];
    }

    function test_filter(data) {
        const view = createTemporaryObject(viewComponent, testCase);
        const window = openWindow(view, "");
        const field = searchFieldIn(window.globalDrawer.contentItem);
        verify(field);
        field.text = data.text;
        const list = listIn(window.globalDrawer.contentItem);
        compare(list.count, data.rows.length);
        for (let i = 0; i < data.rows.length; ++i)
            compare(row(window, i).text, data.rows[i]);
        closeWindow(window);
    }

    function test_keyboard(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const window = openWindow(view, "");
        tryCompare(window.pageStack, "depth", 1);
        window.requestActivate();
        tryVerify(() => window.active);
        const field = searchFieldIn(window.globalDrawer.contentItem);
        const list = listIn(window.globalDrawer.contentItem);
        field.forceActiveFocus();
        tryVerify(() => field.activeFocus);
        keyClick(Qt.Key_Tab);
        tryVerify(() => list.activeFocus);
        keyClick(Qt.Key_Down);
        compare(list.currentIndex, 1);
        keyClick(Qt.Key_Return);
        compare(window.pageStack.currentItem.title, "Own title");
        // Escape closes the window.
        keyClick(Qt.Key_Escape);
        tryCompare(window, "visible", false);
        window.destroy();
        tryVerify(() => !applicationWindow());
    }

    function test_eachOpenMakesAWindow(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const first = openWindow(view, "");
        view.open("");
        // The second is another window, which the view does not track.
        compare(applicationWindow(), first);
        first.close();
        first.destroy();
        tryVerify(() => applicationWindow() !== first);
        const second = applicationWindow() as Plicora.ApplicationWindow;
        verify(second);
        verify(second !== first);
        closeWindow(second);
    }

    function mobileLayers(view: ConfigurationView): T.StackView {
        const main = createTemporaryObject(mainWindowComponent, testCase);
        view.window = main;
        Plicora.Settings.isMobile = true;
        return main.pageStack.layers;
    }

    function test_mobilePage(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const layers = mobileLayers(view);
        const depth = layers.depth;
        view.open("accounts");
        compare(layers.depth, depth + 1);
        const page = layers.currentItem;
        compare(page.title, "Preferences");
        compare(page.modules.length, view.modules.length);
        compare(page.modules[0], view.modules[0]);
        compare(page.defaultModule, "accounts");
    }

    function test_presentationChosenAtEveryOpen(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const layers = mobileLayers(view);
        const depth = layers.depth;
        view.open("");
        compare(layers.depth, depth + 1);
        Plicora.Settings.isMobile = false;
        const main = view.window;
        view.open("");
        // A desktop window besides the main window, and no further layer.
        compare(layers.depth, depth + 1);
        compare(applicationWindow(), main);
    }

    function headersOf(page: Item): var {
        const result = [];
        collectHeaders(page, result);
        return result;
    }

    function collectHeaders(item: Item, result: var): void {
        if (item.visible && item.hasOwnProperty("title") && item.hasOwnProperty("cardWidthRestricted"))
            result.push(item["title"]);
        for (const child of item.children)
            collectHeaders(child, result);
    }

    function test_mobileCategories(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const layers = mobileLayers(view);
        view.open("");
        const page = layers.currentItem;
        waitForRendering(page);
        // The default group first, then "People" with its two modules that
        // are not next to each other in the list.
        compare(headersOf(page), ["Settings", "People"]);
        compare(page.getModuleByName("notifications"), view.modules[4]);
        compare(page.getModuleByName("nothing"), null);

        const field = searchFieldIn(page);
        field.text = "NOTIF";
        compare(headersOf(page), ["People"]);
        field.text = "zzz";
        compare(headersOf(page), []);
    }

    function test_mobileRowPushesCachedPage(): void {
        const view = createTemporaryObject(viewComponent, testCase);
        const layers = mobileLayers(view);
        view.open("");
        const settingsPage = layers.currentItem;
        const first = settingsPage.pageForModule(view.modules[0]);
        compare(first.title, "General");
        compare(settingsPage.pageForModule(view.modules[0]), first);
        compare(testCase.pagesMade, 1);
        const own = settingsPage.pageForModule(view.modules[1]);
        compare(own.title, "Own title");
    }
}
