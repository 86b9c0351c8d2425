// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

// Banner: its grid with and without a title, one line against wrapped text,
// the close button, the line on the page's side as header and as footer, the
// actions row, and icon and colours for every type, known or not.
TestCase {
    id: testCase

    name: "Banner"
    when: windowShown
    width: 500
    height: 400
    visible: true

    Rectangle {
        id: root

        width: 500
        height: 400
        color: "#808080"
    }

    Component {
        id: bannerComponent

        Banner {
            width: 400
            visible: true
        }
    }

    Component {
        id: hiddenComponent

        Banner {
            width: 400
        }
    }

    Component {
        id: pageComponent

        Controls.Page {
            id: page

            property alias banner: banner
            property bool asFooter: false

            width: 400
            height: 300
            header: page.asFooter ? null : banner
            footer: page.asFooter ? banner : null

            Banner {
                id: banner

                visible: true
                text: "Saved"
            }

            Rectangle {
                anchors.fill: parent
                color: "white"
            }
        }
    }

    Component {
        id: mirroredComponent

        Item {
            property alias banner: mirroredBanner

            width: 400
            height: 200
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            Banner {
                id: mirroredBanner

                width: 400
                visible: true
                showCloseButton: true
                text: "Saved"
                actions: Plicora.Action {
                    text: "Undo"
                }
            }
        }
    }

    Component {
        id: actionComponent

        Plicora.Action {
            text: "Undo"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function cleanup(): void {
        Plicora.Settings.tabletMode = undefined;
    }

    function makeBanner(properties: var): Banner {
        const banner = createTemporaryObject(bannerComponent, root, properties);
        verify(banner);
        return banner;
    }

    function closeTo(actual: color, expected: color): bool {
        return Math.abs(actual.r - expected.r) < 0.01 && Math.abs(actual.g - expected.g) < 0.01
            && Math.abs(actual.b - expected.b) < 0.01;
    }

    // Lets the banner's grid lay itself out.
    function settle(banner: Item): void {
        const grid = part(banner, "bannerText").parent;
        waitForPolish(grid);
        waitForPolish(banner);
    }

    function part(banner: Item, objectName: string): Item {
        const item = findChild(banner, objectName);
        verify(item, objectName);
        return item;
    }

    function test_hiddenAtCreation(): void {
        const banner = createTemporaryObject(hiddenComponent, root);
        verify(banner);
        verify(!banner.visible);
        compare(banner.type, Plicora.MessageType.Information);
        compare(banner.padding, Plicora.Units.smallSpacing);
        verify(!banner.showCloseButton);
    }

    function test_layout_data() {
        return [
            { tag: "text alone, one line", title: "", text: "Saved", wrapped: false, row: 0, alignment: Qt.AlignBaseline },
            { tag: "text alone, wrapped", title: "", text: "A long message ".repeat(20), wrapped: true, row: 0,
              alignment: Qt.AlignTop },
            { tag: "title and one line", title: "Note", text: "Saved", wrapped: false, row: 1, alignment: Qt.AlignTop },
            { tag: "title and wrapped text", title: "Note", text: "A long message ".repeat(20), wrapped: true, row: 1,
              alignment: Qt.AlignTop },
        ];
    }

    function test_layout(data) {
        const banner = makeBanner({ title: data.title, text: data.text });
        const heading = part(banner, "bannerTitle");
        const label = part(banner, "bannerText");
        settle(banner);
        compare(heading.visible, data.title.length > 0);
        compare(label.Layout.row, data.row);
        compare(label.lineCount > 1, data.wrapped);
        compare(label.Layout.alignment, data.alignment);
        if (data.title.length > 0) {
            verify(label.y >= heading.y + heading.height - 1, "text below the title");
        } else {
            verify(label.y < Plicora.Units.iconSizes.medium, "text in the first row");
        }
        // The text takes the width between the icon cell and the end.
        const icon = part(banner, "bannerIcon");
        verify(label.x > icon.parent.x + icon.parent.width);
        verify(label.x + label.width <= banner.availableWidth + 0.5);
        verify(banner.implicitHeight >= label.implicitHeight + banner.topPadding + banner.bottomPadding);
    }

    function test_iconCellFollowsTheCloseButton(): void {
        const banner = makeBanner({ text: "Saved" });
        const cell = part(banner, "bannerIcon").parent;
        const label = part(banner, "bannerText");
        const closeButton = part(banner, "bannerCloseButton");
        settle(banner);
        verify(!closeButton.visible);
        compare(cell.width, Plicora.Units.iconSizes.medium);
        compare(cell.height, Plicora.Units.iconSizes.medium);
        compare(label.Layout.minimumHeight, Plicora.Units.iconSizes.medium);

        banner.showCloseButton = true;
        verify(closeButton.visible);
        tryCompare(cell, "width", closeButton.implicitWidth);
        compare(cell.height, closeButton.implicitWidth);
        compare(label.Layout.minimumHeight, closeButton.implicitWidth);
        verify(closeButton.x > label.x + label.width - 0.5);
    }

    function test_closeButton(): void {
        const banner = makeBanner({ text: "Saved", showCloseButton: true });
        const closeButton = part(banner, "bannerCloseButton");
        compare(closeButton.text, "Close");
        compare(closeButton.display, T.AbstractButton.IconOnly);
        compare(closeButton.icon.name, "dialog-close");
        compare(closeButton.Accessible.name, "Close");
        const hovered = spyComponent.createObject(closeButton, { target: banner, signalName: "linkHovered" });
        const activated = spyComponent.createObject(closeButton, { target: banner, signalName: "linkActivated" });
        settle(banner);
        mouseClick(closeButton);
        verify(!banner.visible);
        compare(hovered.count, 0);
        compare(activated.count, 0);
        banner.visible = true;
        verify(banner.visible);

        // By keyboard too.
        closeButton.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        verify(!banner.visible);
    }

    function test_closeButtonToolTip_data() {
        return [
            { tag: "desktop: on hover", tablet: false },
            { tag: "tablet: while pressed", tablet: true },
        ];
    }

    function test_closeButtonToolTip(data) {
        Plicora.Settings.tabletMode = data.tablet;
        const banner = makeBanner({ text: "Saved", showCloseButton: true });
        const closeButton = part(banner, "bannerCloseButton");
        settle(banner);
        compare(closeButton.T.ToolTip.text, "Close");
        compare(closeButton.T.ToolTip.delay, Plicora.Units.toolTipDelay);
        const tip = closeButton.T.ToolTip;
        const delay = Plicora.Units.toolTipDelay + 2000;
        mouseMove(closeButton, closeButton.width / 2, closeButton.height / 2);
        tryVerify(() => closeButton.hovered);
        if (data.tablet) {
            wait(Plicora.Units.toolTipDelay + 50);
            verify(!tip.visible, "no tool tip on hover in tablet mode");
            mousePress(closeButton);
        }
        tryCompare(tip, "visible", true, delay);
        if (data.tablet)
            mouseRelease(closeButton);
        else
            mouseMove(root, root.width - 1, root.height - 1);
        tryCompare(tip, "visible", false, delay);
    }

    function test_links(): void {
        const banner = makeBanner({ text: "Read <a href=\"https://example.org/help\">the help</a>." });
        const label = part(banner, "bannerText");
        const hovered = spyComponent.createObject(banner, { target: banner, signalName: "linkHovered" });
        const activated = spyComponent.createObject(banner, { target: banner, signalName: "linkActivated" });
        settle(banner);

        // Find the link's column, then hover and click it on the text's line
        // (the middle: the text is centred) as a user would.
        let at = null;
        for (let x = 1; x < label.width && !at; x += 2) {
            if (label.linkAt(x, 2).length > 0)
                at = Qt.point(x + 4, label.height / 2);
        }
        verify(at, "a link in the text");
        mouseMove(label, at.x, at.y);
        tryCompare(banner, "hoveredLink", "https://example.org/help");
        compare(hovered.count, 1);
        compare(hovered.signalArguments[0][0], "https://example.org/help");
        mouseClick(label, at.x, at.y);
        compare(activated.count, 1);
        compare(activated.signalArguments[0][0], "https://example.org/help");
    }

    function test_actions(): void {
        const banner = makeBanner({ text: "Deleted" });
        const actionBar = part(banner, "bannerActions");
        settle(banner);
        verify(!actionBar.visible);
        const heightWithout = banner.implicitHeight;
        const label = part(banner, "bannerText");
        const widthWithout = label.width;

        const undo = createTemporaryObject(actionComponent, testCase);
        banner.actions = [undo];
        verify(actionBar.visible);
        tryVerify(() => banner.implicitHeight > heightWithout, 1000, "the actions take a row");
        compare(actionBar.actions.length, 1);
        // The row spans the grid without taking width from the text (but
        // for the spacing of the close button's column, which it opens).
        settle(banner);
        verify(label.width >= widthWithout - Plicora.Units.mediumSpacing, label.width + " of " + widthWithout);

        banner.actions = [];
        verify(!actionBar.visible);
        tryCompare(banner, "implicitHeight", heightWithout);
    }

    function test_rightToLeft(): void {
        const plain = makeBanner({ text: "Saved", showCloseButton: true });
        const holder = createTemporaryObject(mirroredComponent, root);
        verify(holder);
        const banner = holder.banner;
        settle(banner);
        settle(plain);
        const cell = part(banner, "bannerIcon").parent;
        const label = part(banner, "bannerText");
        const closeButton = part(banner, "bannerCloseButton");
        const actionBar = part(banner, "bannerActions");
        tryVerify(() => actionBar.visible && actionBar.width > 0);
        // Icon at the start (right), close button at the end (left), the
        // text between them as wide as in a left-to-right banner.
        verify(cell.x > label.x + label.width - 0.5, "icon on the right");
        verify(closeButton.x + closeButton.width < label.x + 0.5, "close button on the left");
        compare(label.width, part(plain, "bannerText").width);
    }

    function test_types_data() {
        return [
            { tag: "information", type: Plicora.MessageType.Information, icon: "data-information", kind: "active" },
            { tag: "positive", type: Plicora.MessageType.Positive, icon: "emblem-positive", kind: "positive" },
            { tag: "warning", type: Plicora.MessageType.Warning, icon: "data-warning", kind: "neutral" },
            { tag: "error", type: Plicora.MessageType.Error, icon: "data-error", kind: "negative" },
            { tag: "unknown, above", type: 4, icon: "data-information", kind: "active" },
            { tag: "unknown, negative", type: -1, icon: "data-information", kind: "active" },
            { tag: "unknown, large", type: 1000, icon: "data-information", kind: "active" },
        ];
    }

    function test_types(data) {
        const banner = makeBanner({ text: "Message", type: data.type });
        const theme = banner.Plicora.Theme;
        compare(part(banner, "bannerIcon").source, data.icon);

        const fill = banner.background.children[0] as Rectangle;
        compare(fill.color, theme[data.kind + "BackgroundColor"]);

        const typeColor = theme[data.kind + "TextColor"];
        const frame = Plicora.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast);
        const line = part(banner.background, "bannerLine") as Rectangle;
        compare(line.color.a, 1);
        fuzzyCompare(line.color.hslLightness, frame.hslLightness, 0.01);
        if (typeColor.hslSaturation > 0.05 && frame.hslLightness > 0.02 && frame.hslLightness < 0.98) {
            fuzzyCompare(line.color.hslHue, typeColor.hslHue, 0.02);
            fuzzyCompare(line.color.hslSaturation, typeColor.hslSaturation, 0.02);
        }
    }

    function test_lineOnThePageSide_data() {
        return [
            { tag: "header", footer: false },
            { tag: "footer", footer: true },
        ];
    }

    function test_lineOnThePageSide(data) {
        const page = createTemporaryObject(pageComponent, root, { asFooter: data.footer });
        verify(page);
        const banner = page.banner as Banner;
        compare(banner.position, data.footer ? T.ToolBar.Footer : T.ToolBar.Header);
        const line = part(banner.background, "bannerLine") as Rectangle;
        compare(line.height, 1);
        compare(line.width, banner.width);
        compare(line.y, data.footer ? -1 : banner.height);
        waitForRendering(page);

        // On screen: the line's colour just outside the strip, the page's content beyond it.
        const image = grabImage(page);
        const lineY = data.footer ? banner.y - 1 : banner.y + banner.height;
        const beyond = data.footer ? lineY - 1 : lineY + 1;
        const drawn = image.pixel(page.width / 2, lineY);
        verify(testCase.closeTo(drawn, line.color), "line " + drawn + ", expected " + line.color);
        verify(testCase.closeTo(image.pixel(page.width / 2, beyond), "white"), "beyond the line");
    }
}
