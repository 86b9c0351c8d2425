// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.labs.components
import LabsTestMedia

// AlbumMaximizeComponent over pictures made by the build: zoom and rotation
// limits, the box that turns with the picture, paging by buttons and keys,
// the caption footer and its action, initialIndex, a picture fitted into the
// page, the frame's header and closing.
TestCase {
    id: testCase

    name: "AlbumMaximizeComponent"
    when: windowShown
    width: 100
    height: 100
    visible: true

    Component {
        id: windowComponent

        Plicora.ApplicationWindow {
            id: window

            property alias album: album
            property list<AlbumModelItem> items: [
                AlbumModelItem { source: Media.landscape; caption: "The lake" },
                AlbumModelItem { source: Media.portrait; caption: "" },
                AlbumModelItem { source: Media.animation; caption: "A long caption. ".repeat(200) }
            ]

            width: 800
            height: 600
            visible: true

            AlbumMaximizeComponent {
                id: album

                title: "Holiday"
                subtitle: "Three pictures"
                model: window.items
            }
        }
    }

    Component {
        id: singleComponent

        Plicora.ApplicationWindow {
            id: singleWindow

            property alias album: album
            property list<AlbumModelItem> items: [
                AlbumModelItem { source: Media.landscape; caption: "Only one" }
            ]

            width: 800
            height: 600
            visible: true

            AlbumMaximizeComponent {
                id: album

                model: singleWindow.items
            }
        }
    }

    function initTestCase(): void {
        if (!Media.available)
            skip("ImageMagick or FFmpeg was missing at build time");
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function openAlbum(component: Component, index: int): AlbumMaximizeComponent {
        const window = createTemporaryObject(component, testCase);
        verify(window);
        window.requestActivate();
        tryVerify(() => window.active);
        const album = window.album;
        album.initialIndex = index;
        album.open();
        tryCompare(album, "opened", true);
        tryVerify(() => album.currentItem && album.currentItem.source.toString().length > 0);
        return album;
    }

    function action(album: AlbumMaximizeComponent, iconName: string): Plicora.Action {
        for (const a of album.actions) {
            if (a.icon.name === iconName)
                return a as Plicora.Action;
        }
        return null;
    }

    function findButton(item: Item, name: string): Item {
        const button = item as T.AbstractButton;
        if (button && button.text === name)
            return button;
        for (const child of item.children) {
            const found = findButton(child, name);
            if (found)
                return found;
        }
        return null;
    }

    function test_zoomLimits_data() {
        return [
            { tag: "in from 2.75", start: 2.75, icon: "zoom-in", steps: 1, expected: 3 },
            { tag: "in past the top", start: 2.75, icon: "zoom-in", steps: 2, expected: 3 },
            { tag: "out from 0.5", start: 0.5, icon: "zoom-out", steps: 1, expected: 0.25 },
            { tag: "out past the bottom", start: 0.5, icon: "zoom-out", steps: 2, expected: 0.25 },
            { tag: "in from 1", start: 1, icon: "zoom-in", steps: 1, expected: 1.25 },
        ];
    }

    function test_zoomLimits(data) {
        const album = openAlbum(windowComponent, 0);
        album.currentItem.scaleFactor = data.start;
        for (let i = 0; i < data.steps; ++i)
            action(album, data.icon).trigger();
        compare(album.currentItem.scaleFactor, data.expected);
    }

    function test_rotationTurnsTheBox(): void {
        const album = openAlbum(windowComponent, 1); // the portrait
        const page = album.currentItem;
        const image = page.children[1];
        tryVerify(() => image.status === Image.Ready);
        tryVerify(() => image.height > image.width);
        const portrait = Qt.size(image.width, image.height);

        action(album, "object-rotate-left").trigger();
        compare(page.rotationAngle, -90);
        tryCompare(image, "width", portrait.height);
        tryCompare(image, "height", portrait.width);

        action(album, "object-rotate-left").trigger();
        compare(page.rotationAngle, -180);
        tryCompare(image, "width", portrait.width);
        tryCompare(image, "height", portrait.height);

        action(album, "object-rotate-right").trigger();
        action(album, "object-rotate-right").trigger();
        action(album, "object-rotate-right").trigger();
        compare(page.rotationAngle, 90);
    }

    function test_fittedIntoThePage(): void {
        const album = openAlbum(windowComponent, 0);
        const page = album.currentItem;
        const image = page.children[1];
        // The landscape picture is 640 × 400 and the album gives no size.
        tryVerify(() => image.status === Image.Ready);
        tryCompare(image, "width", Math.min(640, page.width - 2 * page.padding));
        tryCompare(image, "height", Math.min(400, page.height - 2 * page.padding));

        page.padding = 150; // less room than the picture needs
        verify(page.width - 300 < 640 && page.height - 300 < 400);
        tryCompare(image, "width", page.width - 300);
        tryCompare(image, "height", page.height - 300);
    }

    function test_paging_data() {
        return [
            { tag: "first", index: 0, previous: false, next: true },
            { tag: "middle", index: 1, previous: true, next: true },
            { tag: "last", index: 2, previous: true, next: false },
        ];
    }

    function test_paging(data) {
        const album = openAlbum(windowComponent, data.index);
        const view = album.content as ListView;
        compare(view.currentIndex, data.index);
        const previous = findButton(view, "Previous image");
        const next = findButton(view, "Next image");
        verify(previous && next);
        compare(previous.visible, data.previous);
        compare(next.visible, data.next);
        if (data.next) {
            mouseClick(next);
            compare(view.currentIndex, data.index + 1);
        } else {
            mouseClick(previous);
            compare(view.currentIndex, data.index - 1);
        }
    }

    function test_keysPage(): void {
        const album = openAlbum(windowComponent, 0);
        const view = album.content as ListView;
        tryVerify(() => view.activeFocus);
        keyClick(Qt.Key_Right);
        compare(view.currentIndex, 1);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right); // no wrapping past the last
        compare(view.currentIndex, 2);
        keyClick(Qt.Key_Left);
        compare(view.currentIndex, 1);
    }

    function test_singleEntry(): void {
        const album = openAlbum(singleComponent, 0);
        const view = album.content as ListView;
        verify(!findButton(view, "Previous image").visible);
        verify(!findButton(view, "Next image").visible);
        verify(!view.interactive);
    }

    function test_initialIndexKeepsThePlace(): void {
        const album = openAlbum(windowComponent, 2);
        album.close();
        tryCompare(album, "visible", false);
        album.initialIndex = -1;
        album.open();
        tryCompare(album, "opened", true);
        compare((album.content as ListView).currentIndex, 2);
    }

    function test_caption(): void {
        const album = openAlbum(windowComponent, 0);
        const captionAction = action(album, "add-subtitle");
        verify(captionAction.visible);
        compare(captionAction.text, "Hide caption");
        verify(album.footer.visible);
        verify(album.footer.parent.visible);

        captionAction.trigger();
        verify(album.hideCaption);
        compare(captionAction.text, "Show caption");
        verify(!album.footer.parent.visible);
        captionAction.trigger();
        verify(album.footer.parent.visible);

        // An entry without a caption has neither the action nor the footer.
        (album.content as ListView).currentIndex = 1;
        verify(!captionAction.visible);
        verify(!album.footer.visible);

        // A long caption is limited to twelve grid units and scrolls.
        (album.content as ListView).currentIndex = 2;
        verify(album.footer.visible);
        tryCompare(album.footer.parent, "height", Plicora.Units.gridUnit * 12);
    }

    function test_rotationOnlyForImages(): void {
        const album = openAlbum(windowComponent, 0);
        verify(action(album, "object-rotate-left").visible);
        verify(action(album, "object-rotate-right").visible);
    }

    function test_saveAndRightClick(): void {
        const album = openAlbum(windowComponent, 0);
        const saveSpy = signalSpy.createObject(testCase, { target: album, signalName: "saveItem" });
        const rightSpy = signalSpy.createObject(testCase, { target: album, signalName: "itemRightClicked" });
        action(album, "document-save").trigger();
        compare(saveSpy.count, 1);
        const image = album.currentItem.children[1];
        tryVerify(() => image.status === Image.Ready);
        tryCompare(image, "width", 640); // grown to its size
        mouseClick(image, image.width / 2, image.height / 2, Qt.RightButton);
        compare(rightSpy.count, 1);
        verify(album.opened);
        // A left click on the page closes the album.
        mouseClick(album.currentItem, 5, 5);
        tryCompare(album, "visible", false);
        saveSpy.destroy();
        rightSpy.destroy();
    }

    function test_header(): void {
        const album = openAlbum(windowComponent, 0);
        compare(album.title, "Holiday");
        compare(album.subtitle, "Three pictures");
        const close = findButton(album.contentItem, "Close");
        verify(close);
        mouseClick(close);
        tryCompare(album, "visible", false);
    }

    // The close button's tool tip shows its action's text while hovered.
    function test_closeButtonToolTip(): void {
        const album = openAlbum(windowComponent, 0);
        const close = findButton(album.contentItem, "Close") as T.AbstractButton;
        verify(close);
        compare(close.T.ToolTip.text, "Close");
        compare(close.T.ToolTip.delay, Plicora.Units.toolTipDelay);
        verify(!close.T.ToolTip.visible);
        mouseMove(close, close.width / 2, close.height / 2);
        tryCompare(close, "hovered", true);
        tryVerify(() => close.T.ToolTip.visible, 5000, "the tool tip shows after its delay");
        mouseMove(album.contentItem, 1, album.contentItem.height - 1);
        tryCompare(close, "hovered", false);
        tryVerify(() => !close.T.ToolTip.visible, 5000, "the tool tip hides");
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
