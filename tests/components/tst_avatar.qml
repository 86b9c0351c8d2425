// SPDX-License-Identifier: LGPL-2.1-or-later
import QtCore
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

// Avatar and AvatarButton: which of picture, initials and icon shows in each
// mode and image state, small sizes, the decode size, the round clip of the
// avatar's own layers and of children added to it, and the button around it.
TestCase {
    id: testCase

    name: "Avatar"
    when: windowShown
    width: 400
    height: 400
    visible: true

    // Pictures written by the test; a unique name keeps the two backends,
    // which run at once, and the image cache apart.
    property string readyImage
    property string blueImage
    readonly property string missingImage: testCase.tempUrl("missing")

    // Mid grey: neither the avatar's colours nor the blue picture.
    Rectangle {
        id: root

        width: 400
        height: 400
        color: "#808080"
    }

    Component {
        id: avatarComponent

        Avatar {}
    }

    Component {
        id: avatarButtonComponent

        AvatarButton {}
    }

    Component {
        id: solidComponent

        Rectangle {
            width: 48
            height: 32
        }
    }

    function tempUrl(tag: string): string {
        const folder = String(StandardPaths.writableLocation(StandardPaths.TempLocation));
        return folder + "/plicora-avatar-" + tag + "-" + Date.now() + "-" + Math.floor(Math.random() * 1e9) + ".png";
    }

    function writeImage(colour: color): string {
        const rect = createTemporaryObject(solidComponent, root, { color: colour });
        waitForRendering(rect);
        const url = testCase.tempUrl(String(colour).slice(1));
        grabImage(rect).save(url.replace(/^file:\/\//, ""));
        rect.destroy();
        return url;
    }

    function initTestCase(): void {
        testCase.readyImage = testCase.writeImage("#20c040");
        testCase.blueImage = testCase.writeImage("#0000ff");
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function makeAvatar(properties: var): Avatar {
        const avatar = createTemporaryObject(avatarComponent, root, properties);
        verify(avatar);
        return avatar;
    }

    function layerOf(avatar: Item, objectName: string): Item {
        const item = findChild(avatar, objectName);
        verify(item, objectName);
        return item;
    }

    function closeTo(actual: color, expected: color, tolerance: real): bool {
        return Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
            && Math.abs(actual.b - expected.b) <= tolerance;
    }

    function test_layers_data() {
        return [
            { tag: "adaptive, picture ready", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: Avatar.UseInitials,
              name: "John Doe", picture: "ready", image: true, initials: false, icon: false },
            { tag: "adaptive, picture failing", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: Avatar.UseInitials,
              name: "John Doe", picture: "missing", image: false, initials: true, icon: false },
            { tag: "adaptive, no picture, icon mode", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: Avatar.UseIcon,
              name: "John Doe", picture: "", image: false, initials: false, icon: true },
            { tag: "adaptive, no picture, number", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: Avatar.UseInitials,
              name: "42", picture: "", image: false, initials: false, icon: true },
            { tag: "adaptive, no picture, empty name", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: Avatar.UseInitials,
              name: "", picture: "", image: false, initials: false, icon: true },
            { tag: "adaptive, no picture, Greek", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: Avatar.UseInitials,
              name: "Γιώργος", picture: "", image: false, initials: false, icon: true },
            { tag: "always picture, ready", imageMode: Avatar.AlwaysShowImage, initialsMode: Avatar.UseInitials,
              name: "John Doe", picture: "ready", image: true, initials: false, icon: false },
            { tag: "always picture, failing, keeps the empty picture", imageMode: Avatar.AlwaysShowImage,
              initialsMode: Avatar.UseIcon, name: "42", picture: "missing", image: true, initials: false, icon: false },
            { tag: "always initials, picture ready", imageMode: Avatar.AlwaysShowInitials, initialsMode: Avatar.UseInitials,
              name: "John Doe", picture: "ready", image: false, initials: true, icon: false },
            { tag: "always initials, icon mode", imageMode: Avatar.AlwaysShowInitials, initialsMode: Avatar.UseIcon,
              name: "John Doe", picture: "ready", image: false, initials: false, icon: true },
            { tag: "unknown image mode shows no picture", imageMode: 7, initialsMode: Avatar.UseInitials,
              name: "John Doe", picture: "ready", image: false, initials: true, icon: false },
            { tag: "unknown initials mode, suitable name", imageMode: Avatar.AdaptiveImageOrInitals, initialsMode: 5,
              name: "John Doe", picture: "", image: false, initials: false, icon: false },
            { tag: "spaces only: the tinted circle alone", imageMode: Avatar.AdaptiveImageOrInitals,
              initialsMode: Avatar.UseInitials, name: "   ", picture: "", image: false, initials: true, icon: false },
        ];
    }

    function test_layers(data) {
        const source = data.picture === "ready" ? testCase.readyImage
                     : data.picture === "missing" ? testCase.missingImage : "";
        if (data.picture === "missing")
            ignoreWarning(/Cannot open/);
        const avatar = makeAvatar({ name: data.name, imageMode: data.imageMode, initialsMode: data.initialsMode,
                                    width: 64, height: 64, source: source });
        const image = layerOf(avatar, "avatarImage");
        if (data.picture === "ready")
            tryCompare(image, "status", Image.Ready);
        else if (data.picture === "missing")
            tryCompare(image, "status", Image.Error);
        compare(image.visible, data.image, "picture");
        compare(layerOf(avatar, "avatarInitials").visible, data.initials, "initials");
        compare(layerOf(avatar, "avatarIcon").visible, data.icon, "icon");
    }

    function test_pictureFollowsItsLoading(): void {
        const avatar = makeAvatar({ name: "John Doe", width: 64, height: 64 });
        const image = layerOf(avatar, "avatarImage");
        const initials = layerOf(avatar, "avatarInitials");

        // A picture never loaded before arrives later: initials meanwhile.
        avatar.source = testCase.writeImage("#c02060");
        compare(image.status, Image.Loading);
        verify(!image.visible);
        verify(initials.visible);
        tryCompare(image, "visible", true);
        verify(!initials.visible);

        // And back when the next picture fails.
        ignoreWarning(/Cannot open/);
        avatar.source = testCase.missingImage;
        tryCompare(image, "status", Image.Error);
        verify(!image.visible);
        verify(initials.visible);
    }

    function test_initialsAndColours(): void {
        const avatar = makeAvatar({ name: "Élise Vantour", width: 64, height: 64 });
        const initials = layerOf(avatar, "avatarInitials");
        compare(initials.text, "EV");
        compare(avatar.color, NameUtils.colorsFromString("Élise Vantour"));
        compare(initials.color, avatar.color);
        compare(initials.font.pixelSize, Math.round((64 - Plicora.Units.largeSpacing) / 2));
        compare(avatar.initialsColor, avatar.defaultInitialsColor);
        compare(avatar.iconSource, "user");

        avatar.name = "王小明";
        compare(initials.text, "王");
        compare(avatar.color, NameUtils.colorsFromString("王小明"));
        compare(avatar.Accessible.role, Accessible.Graphic);
        compare(avatar.Accessible.name, "王小明");

        avatar.color = "#123456";
        compare(initials.color, Qt.color("#123456"));
    }

    function test_defaultInitialsColor_data() {
        return [
            { tag: "light colour", colour: "#ffeb3b", expected: "black" },
            { tag: "dark colour", colour: "#3f51b5", expected: "white" },
            { tag: "white", colour: "#ffffff", expected: "black" },
            { tag: "black", colour: "#000000", expected: "white" },
        ];
    }

    function test_defaultInitialsColor(data) {
        const avatar = makeAvatar({ name: "42", color: data.colour });
        compare(avatar.defaultInitialsColor, Qt.color(data.expected));
        compare(avatar.initialsColor, Qt.color(data.expected));
    }

    function test_iconReadsOnTheFill_data() {
        return [
            { tag: "light background, dark colour", background: "#ffffff", colour: "#3f51b5", icon: "black" },
            { tag: "light background, light colour", background: "#ffffff", colour: "#ffeb3b", icon: "black" },
            { tag: "dark background, dark colour", background: "#141619", colour: "#3f51b5", icon: "white" },
            { tag: "dark background, light colour", background: "#141619", colour: "#ffeb3b", icon: "white" },
        ];
    }

    function test_iconReadsOnTheFill(data) {
        const avatar = makeAvatar({ name: "42", color: data.colour, width: 64, height: 64 });
        avatar.Plicora.Theme.backgroundColor = data.background;
        const icon = layerOf(avatar, "avatarIcon");
        verify(icon.visible);
        compare(icon.color, Qt.color(data.icon));
        compare(icon.source, "user");
        avatar.iconSource = "im-user";
        compare(icon.source, "im-user");
    }

    function test_smallSizes_data() {
        const grid = Plicora.Units.gridUnit;
        return [
            { tag: "half a grid unit", size: Math.round(grid / 2), initials: false },
            { tag: "a grid unit", size: grid, initials: false },
            { tag: "just over a grid unit", size: grid + 1, initials: true },
            { tag: "tiny", size: 2, initials: false },
            { tag: "nothing", size: 0, initials: false },
        ];
    }

    function test_smallSizes(data) {
        const avatar = makeAvatar({ name: "John Doe", width: data.size, height: data.size });
        const initials = layerOf(avatar, "avatarInitials");
        compare(initials.visible, data.initials);
        // Neither initials nor icon: only the tinted, bordered circle.
        verify(!layerOf(avatar, "avatarIcon").visible);
        verify(initials.font.pixelSize >= 1);
        // Drawn at that size without complaint.
        verify(grabImage(root));
    }

    function test_geometryAndDecodeSize(): void {
        const avatar = makeAvatar({ name: "John Doe", width: 100, height: 60 });
        compare(avatar.implicitWidth, Plicora.Units.iconSizes.large);
        compare(avatar.implicitHeight, Plicora.Units.iconSizes.large);
        const content = avatar.clippedContent;
        compare(content.width, 60);
        compare(content.height, 60);
        compare(content.x, 20);
        compare(content.y, 0);
        const ratio = avatar.Screen.devicePixelRatio;
        compare(avatar.sourceSize, Qt.size(60 * ratio, 60 * ratio));
        avatar.height = 80;
        compare(avatar.sourceSize, Qt.size(80 * ratio, 80 * ratio));
        verify(avatar.cache);
        avatar.sourceSize = Qt.size(16, 16);
        avatar.height = 90;
        compare(avatar.sourceSize, Qt.size(16, 16));
    }

    function test_roundClip_data() {
        return [
            { tag: "picture", picture: true },
            { tag: "tinted circle", picture: false },
            { tag: "application's child", picture: false, child: true },
        ];
    }

    function test_roundClip(data) {
        const avatar = makeAvatar({ name: "   ", color: "#ff0000", width: 64, height: 64, x: 10, y: 10,
                                    source: data.picture ? testCase.blueImage : "" });
        if (data.picture)
            tryCompare(layerOf(avatar, "avatarImage"), "visible", true);
        if (data.child) {
            const child = createTemporaryQmlObject("import QtQuick; Rectangle { anchors.fill: parent; color: \"#ffff00\" }",
                                                   avatar.clippedContent);
            verify(child);
        }
        const expected = data.child ? Qt.color("#ffff00")
                       : data.picture ? Qt.color("#0000ff")
                       : Plicora.ColorUtils.tintWithAlpha(avatar.Plicora.Theme.backgroundColor, avatar.color, 0.07);
        // The layer shows a picture that loaded late on one of the next frames.
        let image = null;
        tryVerify(() => {
            image = grabImage(root);
            return closeTo(image.pixel(10 + 32, 10 + 32), expected, 0.03);
        }, 5000, "the centre shows " + expected);
        const corner = image.pixel(10 + 2, 10 + 2);
        verify(closeTo(corner, root.color, 0.02), "corner " + corner);
        const farCorner = image.pixel(10 + 61, 10 + 61);
        verify(closeTo(farCorner, root.color, 0.02), "far corner " + farCorner);


        // The border: the avatar's colour at the edge, but none over a picture.
        const edge = image.pixel(10 + 32, 10);
        if (data.picture)
            verify(edge.r < 0.5, "edge " + edge);
        else if (!data.child)
            verify(edge.r > 0.7 && edge.g < 0.6, "edge " + edge);
    }

    function test_button(): void {
        const button = createTemporaryObject(avatarButtonComponent, root, { name: "John Doe", width: 66, height: 66 });
        verify(button);
        const clicked = signalSpy.createObject(button, { target: button, signalName: "clicked" });
        compare(button.text, "John Doe");
        compare(button.padding, 1);
        verify(button.hoverEnabled);
        compare(button.Plicora.Theme.colorSet, Plicora.Theme.Button);
        compare(button.Plicora.Theme.inherit, false);
        compare(button.Accessible.role, Accessible.Button);
        compare(button.Accessible.name, "John Doe");

        const avatar = button.contentItem as Avatar;
        verify(avatar);
        compare(avatar.name, "John Doe");
        compare(avatar.width, 64);
        button.imageMode = Avatar.AlwaysShowInitials;
        button.initialsMode = Avatar.UseIcon;
        button.color = "#00ff00";
        compare(avatar.imageMode, Avatar.AlwaysShowInitials);
        compare(avatar.initialsMode, Avatar.UseIcon);
        compare(avatar.color, Qt.color("#00ff00"));
        compare(button.defaultInitialsColor, avatar.defaultInitialsColor);
        compare(button.clippedContent, avatar.clippedContent);
        button.source = testCase.readyImage;
        compare(String(avatar.source), testCase.readyImage);

        const focusRing = button.background;
        verify(!focusRing.visible);
        mousePress(button);
        verify(focusRing.visible);
        mouseRelease(button);
        compare(clicked.count, 1);
        verify(!focusRing.visible);

        // The click gave it focus by mouse; the ring shows for keyboard focus.
        root.forceActiveFocus();
        verify(!focusRing.visible);
        button.forceActiveFocus(Qt.TabFocusReason);
        verify(focusRing.visible);
        keyClick(Qt.Key_Space);
        compare(clicked.count, 2);
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
