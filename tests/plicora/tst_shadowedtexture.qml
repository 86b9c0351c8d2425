// SPDX-License-Identifier: LGPL-2.1-or-later
import QtCore
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

// ShadowedTexture over what it clips: a picture that loads after the first
// frame, sources of every kind shown upright with the fill behind their
// transparent parts, live and not live content, and sources that go away.
TestCase {
    id: testCase

    name: "ShadowedTexture"
    when: windowShown
    width: 300
    height: 200
    visible: true

    // Pictures written by the test; a unique name keeps the two backends,
    // which run at once, and the image cache apart.
    property string bluePicture
    property string redPicture

    // Mid grey: neither the pictures' nor the fill's colour.
    Rectangle {
        id: root

        width: 300
        height: 200
        color: "#808080"
    }

    Component {
        id: solidComponent

        Rectangle {
            width: 48
            height: 32
        }
    }

    // A square at (20, 20) clipped to a circle, the picture filling it.
    Component {
        id: pictureComponent

        Item {
            id: clipped

            property alias image: picture

            x: 20
            y: 20
            width: 64
            height: 64
            layer.enabled: true
            layer.effect: Plicora.ShadowedTexture {
                radius: clipped.width / 2
            }

            Image {
                id: picture

                anchors.fill: parent
            }
        }
    }

    // Blue over the top half, yellow in the bottom-left quarter, nothing in
    // the bottom-right one: shows which way up a texture arrives and whether
    // the fill shows through.
    Component {
        id: contentComponent

        Item {
            property alias upper: topHalf

            width: 60
            height: 60

            Rectangle {
                id: topHalf

                width: 60
                height: 30
                color: "blue"
            }
            Rectangle {
                y: 30
                width: 30
                height: 30
                color: "yellow"
            }
        }
    }

    Component {
        id: textureComponent

        Plicora.ShadowedTexture {
            x: 200
            y: 20
            width: 60
            height: 60
            color: "lime"
        }
    }

    Component {
        id: effectSourceComponent

        ShaderEffectSource {
            hideSource: true
        }
    }

    function writePicture(colour: color): string {
        const rect = createTemporaryObject(solidComponent, root, { color: colour });
        waitForRendering(rect);
        const folder = String(StandardPaths.writableLocation(StandardPaths.TempLocation));
        const url = folder + "/plicora-shadowedtexture-" + String(colour).slice(1) + "-" + Date.now() + "-"
                    + Math.floor(Math.random() * 1e9) + ".png";
        // Throws when the file cannot be written.
        grabImage(rect).save(url.replace(/^file:\/\//, ""));
        rect.destroy();
        return url;
    }

    function initTestCase(): void {
        testCase.bluePicture = testCase.writePicture("#0000ff");
        testCase.redPicture = testCase.writePicture("#ff0000");
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function near(actual: color, expected: color): bool {
        return Math.abs(actual.r - expected.r) <= 0.03 && Math.abs(actual.g - expected.g) <= 0.03
            && Math.abs(actual.b - expected.b) <= 0.03;
    }

    // Waits until the scene shows `expected` at (x, y) of the root.
    function expectSoon(x: int, y: int, expected: color, what: string): void {
        let actual;
        tryVerify(() => {
            actual = grabImage(root).pixel(x, y);
            return near(actual, expected);
        }, 5000, what + " at " + x + "," + y + " shows " + expected);
    }

    function expectNow(image: var, x: int, y: int, expected: color, what: string): void {
        const actual = image.pixel(x, y);
        verify(near(actual, expected), what + " at " + x + "," + y + ": " + actual + ", expected " + expected);
    }

    function test_layerEffectClipsAPicture_data() {
        return [
            { tag: "asynchronous", asynchronous: true, fillMode: Image.Stretch },
            { tag: "synchronous", asynchronous: false, fillMode: Image.Stretch },
            { tag: "asynchronous, cropped", asynchronous: true, fillMode: Image.PreserveAspectCrop },
            { tag: "synchronous, cropped", asynchronous: false, fillMode: Image.PreserveAspectCrop },
        ];
    }

    function test_layerEffectClipsAPicture(data) {
        const item = createTemporaryObject(pictureComponent, root);
        verify(item);
        item.image.asynchronous = data.asynchronous;
        item.image.fillMode = data.fillMode;
        // The layer has drawn its empty content before the picture arrives.
        waitForRendering(item);
        item.image.source = testCase.bluePicture;
        tryCompare(item.image, "status", Image.Ready);
        expectSoon(20 + 32, 20 + 32, "#0000ff", "the picture in the centre");
        const image = grabImage(root);
        expectNow(image, 20 + 32, 20 + 1, "#0000ff", "the top of the circle");
        expectNow(image, 20 + 1, 20 + 32, "#0000ff", "the left of the circle");
        // Outside the circle the layer is transparent: the background shows.
        expectNow(image, 20 + 2, 20 + 2, root.color, "the top-left corner");
        expectNow(image, 20 + 61, 20 + 61, root.color, "the bottom-right corner");

        // Another picture replaces it, clipped the same way.
        item.image.source = testCase.redPicture;
        expectSoon(20 + 32, 20 + 32, "#ff0000", "the new picture");
        expectNow(grabImage(root), 20 + 2, 20 + 2, root.color, "the corner, still clipped");
    }

    function test_sourceShowsUpright_data() {
        return [
            { tag: "layer effect", kind: "effect" },
            { tag: "layered item", kind: "layered" },
            { tag: "effect source", kind: "source", mirroring: ShaderEffectSource.MirrorVertically },
            { tag: "effect source, not mirrored", kind: "source", mirroring: ShaderEffectSource.NoMirroring },
            { tag: "effect source, mirrored horizontally", kind: "source", mirroring: ShaderEffectSource.MirrorHorizontally },
            { tag: "effect source, mirrored both ways", kind: "source",
              mirroring: ShaderEffectSource.MirrorHorizontally | ShaderEffectSource.MirrorVertically },
        ];
    }

    function test_sourceShowsUpright(data) {
        let x = 200;
        let content;
        if (data.kind === "effect") {
            content = createTemporaryObject(contentComponent, root, { x: 200, y: 20 });
            content.layer.enabled = true;
            content.layer.effect = textureComponent;
        } else {
            // The shown item lies apart from the ShadowedTexture at (200, 20).
            content = createTemporaryObject(contentComponent, root, { x: 20, y: 100 });
            let source = content;
            if (data.kind === "layered") {
                content.layer.enabled = true;
            } else {
                source = createTemporaryObject(effectSourceComponent, content,
                                               { sourceItem: content, textureMirroring: data.mirroring });
            }
            verify(createTemporaryObject(textureComponent, root, { source: source }));
        }
        verify(content);
        expectSoon(x + 15, 20 + 15, "blue", "the top half");
        const image = grabImage(root);
        expectNow(image, x + 45, 20 + 15, "blue", "the top right");
        expectNow(image, x + 15, 20 + 45, "yellow", "the bottom left");
        expectNow(image, x + 45, 20 + 45, "lime", "the fill behind the transparent bottom right");

        // Live content: a change shows on a following frame.
        content.upper.color = "red";
        expectSoon(x + 15, 20 + 15, "red", "the changed top half");
        expectNow(grabImage(root), x + 45, 20 + 45, "lime", "the fill, unchanged");
    }

    function test_sourceRect(): void {
        // The right half: blue over nothing.
        const content = createTemporaryObject(contentComponent, root, { x: 20, y: 100 });
        const source = createTemporaryObject(effectSourceComponent, content,
                                             { sourceItem: content, sourceRect: Qt.rect(30, 0, 30, 60) });
        verify(createTemporaryObject(textureComponent, root, { source: source }));
        expectSoon(200 + 15, 20 + 15, "blue", "the top of the right half");
        const image = grabImage(root);
        expectNow(image, 200 + 45, 20 + 15, "blue", "the top of the right half, stretched");
        expectNow(image, 200 + 15, 20 + 45, "lime", "the fill behind the bottom right");
        expectNow(image, 200 + 45, 20 + 45, "lime", "the fill behind the bottom right, stretched");
    }

    function test_notLiveUntilScheduled(): void {
        const content = createTemporaryObject(contentComponent, root, { x: 20, y: 100 });
        const source = createTemporaryObject(effectSourceComponent, content, { sourceItem: content, live: false });
        verify(createTemporaryObject(textureComponent, root, { source: source }));
        expectSoon(200 + 15, 20 + 15, "blue", "the first grab");
        content.upper.color = "red";
        // Each grab renders a frame; none of them may take the new content.
        for (let frame = 0; frame < 3; ++frame) {
            wait(20);
            expectNow(grabImage(root), 200 + 15, 20 + 15, "blue", "the old content until asked");
        }
        source.scheduleUpdate();
        expectSoon(200 + 15, 20 + 15, "red", "the content grabbed when asked");
    }

    function test_goneSourceLeavesTheFill_data() {
        return [
            { tag: "source unset", change: "unset" },
            { tag: "effect source without an item", change: "clear" },
            { tag: "shown item destroyed", change: "destroy" },
            { tag: "layer disabled", change: "disable" },
        ];
    }

    function test_goneSourceLeavesTheFill(data) {
        // Not temporary: the test destroys it itself.
        const shown = contentComponent.createObject(root, { x: 20, y: 100 });
        verify(shown);
        let source = shown;
        if (data.change === "disable") {
            shown.layer.enabled = true;
        } else {
            source = createTemporaryObject(effectSourceComponent, root, { sourceItem: shown });
        }
        const texture = createTemporaryObject(textureComponent, root, { source: source });
        expectSoon(200 + 15, 20 + 15, "blue", "the source before");
        if (data.change === "unset")
            texture.source = null;
        else if (data.change === "clear")
            source.sourceItem = null;
        else if (data.change === "destroy")
            shown.destroy();
        else
            shown.layer.enabled = false;
        expectSoon(200 + 15, 20 + 15, "lime", "the fill alone");
        expectNow(grabImage(root), 200 + 15, 20 + 45, "lime", "nothing of the source left");
        if (data.change !== "destroy")
            shown.destroy();
    }
}
