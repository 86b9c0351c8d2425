// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "ApplicationWindow"
    when: windowShown
    width: 400
    height: 300
    visible: true

    // Follows the global lookup the way a binding in any file does.
    readonly property var boundWindow: applicationWindow()
    property int callbackCount: 0

    Component {
        id: windowComponent
        Plicora.ApplicationWindow {
            width: 600
            height: 400
        }
    }

    Component {
        id: secondWindowComponent
        SecondWindowFixture {}
    }

    Component {
        id: fixtureComponent
        WindowLookupFixture {}
    }

    Component {
        id: poolComponent
        Plicora.PagePool {}
    }

    Component {
        id: drawerComponent
        Plicora.OverlayDrawer {
            modal: false
            width: 150
        }
    }

    Component {
        id: windowWithDrawerComponent
        Plicora.ApplicationWindow {
            width: 600
            height: 400
            globalDrawer: Plicora.OverlayDrawer {
                modal: false
                drawerOpen: true
                width: 200
            }
        }
    }

    Component {
        id: pageComponent
        Plicora.Page {
            title: "First"
        }
    }

    function init(): void {
        failOnWarning(/.?/);
        callbackCount = 0;
        // Windows of earlier tests go on the next turn of the event loop.
        tryVerify(() => applicationWindow() === null);
    }

    function test_globalAnswersFirstWindowAlive(): void {
        compare(applicationWindow(), null, "no window yet");
        compare(testCase.boundWindow, null);
        const first = windowComponent.createObject(testCase);
        const second = secondWindowComponent.createObject(testCase);
        verify(applicationWindow() === first);
        verify(testCase.boundWindow === first, "bindings follow");
        first.destroy();
        tryVerify(() => testCase.boundWindow === second);
        verify(applicationWindow() === second);
        second.destroy();
        tryVerify(() => testCase.boundWindow === null);
    }

    function test_windowShowsItself(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window.visible);
        compare(window.overlay, window.contentItem.T.Overlay.overlay);
        compare(window.pageStack.width, window.width);
        compare(window.pageStack.height, window.height);
    }

    function test_enclosingScopeShadows(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        verify(fixture.inner.found === fixture.substitute);
        // A page made by the fixture's pool is inside its scope too.
        const shadowed = fixture.pool.loadPage(Qt.resolvedUrl("PoolPage.qml"));
        verify(shadowed.foundWindow === fixture.substitute);
        // A pool of this file, which has no applicationWindow of its own,
        // gives its pages the global answer.
        const pool = createTemporaryObject(poolComponent, testCase);
        const plain = pool.loadPage(Qt.resolvedUrl("PoolPage.qml"));
        verify(plain.foundWindow === window);
    }

    function test_secondWindowKeepsMainAnswer(): void {
        const main = createTemporaryObject(windowComponent, testCase);
        const other = createTemporaryObject(secondWindowComponent, testCase);
        verify(applicationWindow() === main);
        verify(other.inner.found === main, "also inside the second window's own file");
    }

    function test_passiveNotificationsQueue(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const popup = findChild(window, "passiveNotification");
        verify(popup);
        // Long enough to outlast the opening animation.
        window.showPassiveNotification("Saved", 1000);
        window.showPassiveNotification("Moved to the archive", 5000, "Undo", () => ++testCase.callbackCount);
        tryCompare(popup, "opened", true);
        compare(popup.text, "Saved");
        compare(popup.pending, 1, "the second one waits");
        tryCompare(popup, "text", "Moved to the archive");
        const undo = findUndo(popup.contentItem);
        verify(undo);
        tryCompare(popup, "opened", true);
        mouseClick(undo);
        compare(testCase.callbackCount, 1);
        tryCompare(popup, "visible", false);
        compare(popup.pending, 0);
    }

    function findUndo(item: Item): T.AbstractButton {
        for (const child of item.children) {
            if (child instanceof T.AbstractButton && child.text === "Undo" && child.visible)
                return child;
            const found = findUndo(child);
            if (found)
                return found;
        }
        return null;
    }

    function test_passiveNotificationTimeouts_data() {
        return [
            { tag: "short", timeout: "short", warns: false },
            { tag: "long", timeout: "long", warns: false },
            { tag: "default", timeout: undefined, warns: false },
            { tag: "unknown", timeout: "forever", warns: true },
            { tag: "negative", timeout: -5, warns: true }
        ];
    }

    function test_passiveNotificationTimeouts(data): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const popup = findChild(window, "passiveNotification");
        if (data.warns)
            ignoreWarning(/showPassiveNotification: unknown timeout/);
        window.showPassiveNotification("Hello", data.timeout);
        tryCompare(popup, "opened", true);
        window.hidePassiveNotification();
        tryCompare(popup, "visible", false);
    }

    function test_drawerMakesRoom_data() {
        return [
            { tag: "left edge", edge: Qt.LeftEdge, x: 150 },
            { tag: "right edge", edge: Qt.RightEdge, x: 0 }
        ];
    }

    function test_drawerMakesRoom(data): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const drawer = drawerComponent.createObject(window.contentItem, { edge: data.edge });
        window.globalDrawer = drawer;
        compare(window.pageStack.width, window.width, "a closed drawer takes no room");
        drawer.drawerOpen = true;
        tryCompare(window.pageStack, "width", window.width - 150);
        compare(window.pageStack.x, data.x);
        drawer.drawerOpen = false;
        tryCompare(window.pageStack, "width", window.width);
    }

    function test_declaredDrawerOpens(): void {
        const window = createTemporaryObject(windowWithDrawerComponent, testCase);
        const drawer = window.globalDrawer;
        verify(drawer.parent, "a drawer given as a value is placed over the window");
        tryCompare(drawer, "position", 1);
        // The drawer's position may end a hair short of 1 after its animation.
        fuzzyCompare(window.pageStack.x, 200, 0.5);
        fuzzyCompare(window.pageStack.width, window.width - 200, 0.5);
        // Not modal: a click beside it reaches the page and leaves it open.
        mouseClick(window.contentItem, window.width - 50, window.height / 2);
        verify(drawer.drawerOpen);
    }

    function test_controlsVisible(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const page = window.pageStack.push(pageComponent);
        verify(page.y > 0, "below its header");
        window.controlsVisible = false;
        compare(page.y, 0);
    }
}
