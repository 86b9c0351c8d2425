// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

// BottomDrawer: opened only by the application, never by a drag from the
// edge; its height limit; the handle moving into the header and back; the
// drag that closes it; Escape.
TestCase {
    id: testCase

    name: "BottomDrawer"
    when: windowShown
    width: 100
    height: 100
    visible: true

    Component {
        id: windowComponent

        Plicora.ApplicationWindow {
            id: window

            property alias drawer: drawer
            property alias column: column
            property real contentHeight: 120

            width: 400
            height: 500
            visible: true

            BottomDrawer {
                id: drawer

                ColumnLayout {
                    id: column

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: window.contentHeight
                        color: "red"
                    }
                }
            }
        }
    }

    Component {
        id: headerComponent

        Plicora.Heading {
            text: "Share"
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function createWindow(): Plicora.ApplicationWindow {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        verify(waitForRendering(window.contentItem));
        return window;
    }

    function isInside(item: Item, ancestor: Item): bool {
        for (let parent = item.parent; parent; parent = parent.parent) {
            if (parent === ancestor)
                return true;
        }
        return false;
    }

    function openDrawer(window: Plicora.ApplicationWindow): void {
        window.drawer.open();
        tryCompare(window.drawer, "opened", true);
    }

    function test_geometry_data() {
        return [
            { tag: "short content", content: 120, limited: false },
            { tag: "content taller than the window", content: 2000, limited: true },
        ];
    }

    function test_geometry(data) {
        const window = createWindow();
        window.contentHeight = data.content;
        openDrawer(window);
        const drawer = window.drawer;
        compare(drawer.width, window.width);
        if (data.limited)
            compare(drawer.height, Math.round(window.height * 0.8));
        else
            verify(drawer.height < window.height * 0.8 && drawer.height > data.content);
        // The sheet lies on the window's bottom edge.
        compare(drawer.y + drawer.height, window.height);
    }

    function test_edgeDragNeverOpens(): void {
        const window = createWindow();
        const drawer = window.drawer;
        verify(!drawer.interactive);
        const x = window.width / 2;
        mousePress(window.contentItem, x, window.contentItem.height - 2);
        for (let y = window.contentItem.height - 10; y > window.contentItem.height / 2; y -= 20)
            mouseMove(window.contentItem, x, y);
        mouseRelease(window.contentItem, x, window.contentItem.height / 2);
        wait(Plicora.Units.longDuration);
        verify(!drawer.visible);
        verify(!drawer.interactive);

        openDrawer(window);
        verify(drawer.interactive);
        drawer.close();
        tryCompare(drawer, "visible", false);
        verify(!drawer.interactive);
    }

    function test_dragDownCloses(): void {
        const window = createWindow();
        openDrawer(window);
        const drawer = window.drawer;
        const x = window.width / 2;
        const top = drawer.y + 5;
        mousePress(window.contentItem, x, top);
        for (let y = top; y < window.height; y += 10)
            mouseMove(window.contentItem, x, y);
        mouseRelease(window.contentItem, x, window.height - 1);
        tryCompare(drawer, "visible", false);
        verify(!drawer.interactive);
    }

    function test_escapeCloses(): void {
        const window = createWindow();
        window.requestActivate();
        tryVerify(() => window.active, 5000, "the window is active");
        openDrawer(window);
        tryVerify(() => window.drawer.activeFocus, 5000, "the drawer has the keyboard");
        keyClick(Qt.Key_Escape);
        tryCompare(window.drawer, "visible", false);
    }

    function test_handleMovesIntoHeader(): void {
        const window = createWindow();
        openDrawer(window);
        const drawer = window.drawer;
        const layout = drawer.contentItem as ColumnLayout;
        const header = layout.children[0];
        const standaloneHandle = layout.children[1];
        verify(!header.visible);
        verify(standaloneHandle.visible);
        const withoutHeader = drawer.height;

        // As an item declared inline: one without a parent of its own.
        const heading = headerComponent.createObject(null);
        drawer.headerContentItem = heading;
        verify(header.visible);
        verify(!standaloneHandle.visible);
        verify(isInside(heading, header));
        tryVerify(() => drawer.height > withoutHeader);

        drawer.headerContentItem = null;
        verify(!header.visible);
        verify(standaloneHandle.visible);
        tryCompare(drawer, "height", withoutHeader);
        heading.destroy();
    }

    function test_handleLook(): void {
        const window = createWindow();
        openDrawer(window);
        const handle = (window.drawer.contentItem as ColumnLayout).children[1];
        compare(handle.implicitWidth, Math.round(Plicora.Units.gridUnit * 2.5));
        compare(handle.implicitHeight, Math.round(Plicora.Units.gridUnit / 4));
        compare(handle.radius, handle.height);
        // Centred across the sheet.
        const centre = handle.mapToItem(window.drawer.contentItem, handle.width / 2, 0).x;
        fuzzyCompare(centre, window.drawer.width / 2, 1);
    }
}
