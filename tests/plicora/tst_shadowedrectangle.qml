// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "ShadowedRectangle"
    when: windowShown
    width: 300
    height: 300
    visible: true

    // The rectangles under test lie at (50, 50) on a white background, so
    // that their shadows fall inside the grabbed area.
    Rectangle {
        id: root
        width: 300
        height: 300
        color: "white"
    }

    Component {
        id: rectangleComponent
        Plicora.ShadowedRectangle {
            x: 50
            y: 50
            width: 100
            height: 60
            color: "red"
        }
    }

    Component {
        id: sourceComponent
        // Blue over yellow: shows whether a texture arrives upright.
        Item {
            x: 50
            y: 50
            width: 60
            height: 60
            Rectangle {
                width: 60
                height: 30
                color: "blue"
            }
            Rectangle {
                y: 30
                width: 60
                height: 30
                color: "yellow"
            }
        }
    }

    Component {
        id: layeredComponent
        Rectangle {
            x: 50
            y: 50
            width: 60
            height: 60
            color: "blue"
            layer.enabled: true
            layer.effect: Plicora.ShadowedTexture {
                radius: 60
            }
        }
    }

    Component {
        id: textureComponent
        Plicora.ShadowedTexture {
            x: 150
            y: 50
            width: 60
            height: 60
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    // The colour of the scene at (x, y) of the root.
    function sceneAt(x: int, y: int): color {
        return grabImage(root).pixel(x, y);
    }

    function near(actual: color, expected: color, tolerance: real): bool {
        return Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
            && Math.abs(actual.b - expected.b) <= tolerance;
    }

    function expectColor(x: int, y: int, expected: color, what: string): void {
        const actual = sceneAt(x, y);
        verify(near(actual, expected, 0.02), what + " at " + x + "," + y + ": " + actual + ", expected " + expected);
    }

    function make(properties: var): Plicora.ShadowedRectangle {
        const item = createTemporaryObject(rectangleComponent, root, properties);
        verify(item);
        waitForRendering(item);
        return item;
    }

    function test_roundedCorners(): void {
        const r = make({ radius: 20 });
        // Inside the corner's square but outside its arc: background.
        expectColor(51, 51, "white", "top-left corner");
        expectColor(148, 51, "white", "top-right corner");
        expectColor(51, 108, "white", "bottom-left corner");
        expectColor(148, 108, "white", "bottom-right corner");
        expectColor(100, 80, "red", "centre");
        expectColor(100, 50, "red", "top edge");
        expectColor(50, 80, "red", "left edge");
        // The arc of radius 20 passes 45° at 20 - 20 / sqrt(2) = 5.9 from each side.
        expectColor(50 + 8, 50 + 8, "red", "inside the arc");
        expectColor(50 + 4, 50 + 4, "white", "outside the arc");
    }

    function test_squareWithoutRadius(): void {
        make({ radius: 0 });
        expectColor(50, 50, "red", "corner pixel");
        expectColor(149, 109, "red", "opposite corner pixel");
        expectColor(49, 50, "white", "just outside");
        expectColor(150, 109, "white", "just outside on the right");
    }

    function test_perCornerRadii_data() {
        return [
            { tag: "top-left square", corner: "topLeftRadius", square: [50, 50], round: [[148, 51], [51, 108], [148, 108]] },
            { tag: "top-right square", corner: "topRightRadius", square: [149, 50], round: [[51, 51], [51, 108], [148, 108]] },
            { tag: "bottom-left square", corner: "bottomLeftRadius", square: [50, 109], round: [[51, 51], [148, 51], [148, 108]] },
            { tag: "bottom-right square", corner: "bottomRightRadius", square: [149, 109], round: [[51, 51], [148, 51], [51, 108]] },
        ];
    }

    function test_perCornerRadii(data) {
        const r = make({ radius: 20 });
        r.corners[data.corner] = 0;
        waitForRendering(r);
        expectColor(data.square[0], data.square[1], "red", "square corner");
        for (const p of data.round)
            expectColor(p[0], p[1], "white", "rounded corner");
        // Back to -1: the corner takes the radius again.
        r.corners[data.corner] = -1;
        waitForRendering(r);
        expectColor(data.square[0], data.square[1], "white", "rounded again");
    }

    function test_circleFromAnOversizedRadius_data() {
        return [
            { tag: "half the side", radius: 30 },
            { tag: "the whole side", radius: 60 },
            { tag: "infinity", radius: Infinity },
        ];
    }

    function test_circleFromAnOversizedRadius(data) {
        make({ width: 60, height: 60, radius: data.radius });
        expectColor(80, 80, "red", "centre");
        expectColor(80, 50, "red", "top");
        expectColor(50, 80, "red", "left");
        // (9, 9) from a corner lies 29.7 from the centre: just inside; (6, 6) outside.
        expectColor(50 + 10, 50 + 10, "red", "inside the circle");
        expectColor(50 + 6, 50 + 6, "white", "outside the circle");
        expectColor(109 - 6, 109 - 6, "white", "outside the circle, bottom right");
    }

    function test_border(): void {
        make({ radius: 10, "border.width": 4, "border.color": "blue" });
        expectColor(100, 50, "blue", "top border");
        expectColor(100, 53, "blue", "inner row of the top border");
        expectColor(100, 55, "red", "inside the border");
        expectColor(50, 80, "blue", "left border");
        expectColor(149, 80, "blue", "right border");
        expectColor(100, 80, "red", "centre");
        expectColor(51, 51, "white", "rounded corner outside the border");
    }

    function test_translucentColourBlends(): void {
        make({ color: Qt.rgba(1, 0, 0, 0.5) });
        expectColor(100, 80, Qt.rgba(1, 0.5, 0.5, 1), "half red over white");
    }

    function test_softShadow(): void {
        make({ radius: 5, "shadow.size": 10, "shadow.color": "black" });
        expectColor(100, 80, "red", "the shadow lies under the shape");
        const edge = sceneAt(100, 47);
        verify(edge.r < 0.8 && edge.r > 0.2, "the shadow shows just outside: " + edge);
        const fainter = sceneAt(100, 44);
        verify(fainter.r > edge.r, "and fades outwards: " + fainter + " vs " + edge);
        expectColor(100, 38, "white", "beyond the shadow's size");
        expectColor(35, 80, "white", "beyond the shadow's size on the left");
    }

    function test_offsetShadow(): void {
        make({ "shadow.size": 0, "shadow.yOffset": 8, "shadow.color": "black" });
        expectColor(100, 113, "black", "below the shape, hard edge");
        expectColor(100, 47, "white", "above the shape");
        expectColor(100, 119, "white", "beyond the offset");
    }

    function test_noShadowWithoutSizeOrOffset(): void {
        // A see-through shape shows no black shadow under it.
        make({ color: "transparent", "shadow.color": "black" });
        expectColor(100, 80, "white", "nothing drawn");
    }

    function test_badValuesFallBack_data() {
        return [
            { tag: "negative radius", properties: { radius: -5 } },
            { tag: "NaN radius", properties: { radius: NaN } },
            { tag: "negative border", properties: { "border.width": -3, "border.color": "blue" } },
            { tag: "NaN shadow", properties: { "shadow.size": NaN, "shadow.color": "black" } },
        ];
    }

    function test_badValuesFallBack(data) {
        make(data.properties);
        expectColor(50, 50, "red", "a square corner");
        expectColor(100, 80, "red", "centre");
        expectColor(100, 47, "white", "nothing outside");
    }

    function test_textureSourceIsUpright(): void {
        const source = createTemporaryObject(sourceComponent, root);
        const effectSource = Qt.createQmlObject("import QtQuick; ShaderEffectSource { hideSource: true }", source);
        effectSource.sourceItem = source;
        const t = createTemporaryObject(textureComponent, root, { source: effectSource, radius: 10 });
        waitForRendering(t);
        tryVerify(() => near(sceneAt(180, 60), "blue", 0.05), 2000, "top half blue: " + sceneAt(180, 60));
        expectColor(180, 100, "yellow", "bottom half");
        expectColor(151, 51, "white", "rounded corner");
        expectColor(208, 108, "white", "rounded bottom corner");
    }

    function test_layerEffectClipsToACircle(): void {
        const item = createTemporaryObject(layeredComponent, root);
        waitForRendering(item);
        tryVerify(() => near(sceneAt(80, 80), "blue", 0.05), 2000, "centre: " + sceneAt(80, 80));
        expectColor(80, 51, "blue", "top of the circle");
        expectColor(50 + 10, 50 + 10, "blue", "inside the circle");
        expectColor(50 + 5, 50 + 5, "white", "corner clipped away");
        expectColor(109 - 5, 109 - 5, "white", "other corner clipped away");
    }

    function test_textureOverFillUnderBorder(): void {
        // A source that is transparent but for a blue square in its middle.
        const source = createTemporaryObject(sourceComponent, root);
        source.children[0].visible = false;
        source.children[1].x = 20;
        source.children[1].y = 20;
        source.children[1].width = 20;
        source.children[1].height = 20;
        source.children[1].color = "blue";
        const effectSource = Qt.createQmlObject("import QtQuick; ShaderEffectSource { hideSource: true }", source);
        effectSource.sourceItem = source;
        const t = createTemporaryObject(textureComponent, root, {
            source: effectSource, radius: 30, color: "lime", "border.width": 3, "border.color": "red"
        });
        waitForRendering(t);
        tryVerify(() => near(sceneAt(180, 80), "blue", 0.05), 2000, "the texture: " + sceneAt(180, 80));
        expectColor(165, 80, "lime", "the fill where the texture is transparent");
        expectColor(180, 51, "red", "the border over it");
        expectColor(153, 53, "white", "outside the circle");
        // New content replaces the old, leaving no trace.
        source.children[1].x = 0;
        source.children[1].color = "magenta";
        tryVerify(() => near(sceneAt(160, 80), "magenta", 0.05), 2000, "moved texture: " + sceneAt(160, 80));
        expectColor(180, 80, "lime", "where the texture was");
    }
    // A rectangle changed after it was drawn looks like one made that way:
    // changes of colour or radius alone keep the drawn rectangle, changes of
    // size or shadow make a new one.
    function test_changesAfterTheFirstFrame_data() {
        return [
            { tag: "colour", change: { color: "blue" } },
            { tag: "border colour", change: { "border.width": 3, "border.color": "green" } },
            { tag: "radius", change: { radius: 12 } },
            { tag: "size", change: { width: 80, height: 90 } },
            { tag: "shadow appears", change: { "shadow.size": 8, "shadow.color": "black" } },
        ];
    }

    function test_changesAfterTheFirstFrame(data) {
        const changed = make({ radius: 4 });
        for (const name in data.change) {
            const path = name.split(".");
            const target = path.length === 2 ? changed[path[0]] : changed;
            target[path[path.length - 1]] = data.change[name];
        }
        waitForRendering(changed);
        const after = grabImage(root);
        changed.visible = false;
        const properties = Object.assign({ radius: 4 }, data.change);
        make(properties);
        const expected = grabImage(root);
        let differing = [];
        for (let y = 30; y < 170; y += 4) {
            for (let x = 30; x < 170; x += 4) {
                if (!Qt.colorEqual(after.pixel(x, y), expected.pixel(x, y)))
                    differing.push(x + "," + y);
            }
        }
        compare(differing.length, 0, "pixels that differ: " + differing.slice(0, 5).join(" "));
    }

    // The groups are made when first used: one read before anything is set
    // holds the defaults and changes nothing drawn, and one first set after
    // the first frame draws as if it had been set from the start.
    function test_groupsMadeOnFirstUse_data() {
        return [
            { tag: "corners", group: "corners", defaults: { topLeftRadius: -1, topRightRadius: -1, bottomLeftRadius: -1, bottomRightRadius: -1 },
              change: { topLeftRadius: 0, bottomRightRadius: 25 } },
            { tag: "border", group: "border", defaults: { width: 0, color: Qt.color("black") },
              change: { width: 5, color: "blue" } },
            { tag: "shadow", group: "shadow", defaults: { size: 0, xOffset: 0, yOffset: 0, color: Qt.color("black") },
              change: { size: 6, yOffset: 4 } },
        ];
    }

    function grabScene(): var {
        return grabImage(root);
    }

    function differingPixels(a: var, b: var): list<string> {
        let differing = [];
        for (let y = 30; y < 170; y += 2) {
            for (let x = 30; x < 170; x += 2) {
                if (!Qt.colorEqual(a.pixel(x, y), b.pixel(x, y)))
                    differing.push(x + "," + y);
            }
        }
        return differing;
    }

    function test_groupsMadeOnFirstUse(data) {
        const untouched = make({ radius: 10 });
        const plain = grabScene();
        untouched.visible = false;

        const r = make({ radius: 10 });
        const group = r[data.group];
        verify(group, "the group exists when asked for");
        verify(r[data.group] === group, "and stays the same object");
        for (const name in data.defaults)
            compare(group[name], data.defaults[name], name);
        waitForRendering(r);
        let differing = differingPixels(grabScene(), plain);
        compare(differing.length, 0, "reading the group changed pixels: " + differing.slice(0, 5).join(" "));

        const spies = {};
        for (const name in data.change)
            spies[name] = spy(group, name + "Changed");
        for (const name in data.change)
            group[name] = data.change[name];
        for (const name in data.change) {
            compare(spies[name].count, 1, name + " announced");
            group[name] = data.change[name];
            compare(spies[name].count, 1, name + " again: no change");
        }
        waitForRendering(r);
        const after = grabScene();
        verify(differingPixels(after, plain).length > 0, "the change shows");
        r.visible = false;
        const properties = { radius: 10 };
        for (const name in data.change)
            properties[data.group + "." + name] = data.change[name];
        make(properties);
        differing = differingPixels(after, grabScene());
        compare(differing.length, 0, "set later differs from set at creation: " + differing.slice(0, 5).join(" "));
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spy(target: QtObject, signalName: string): SignalSpy {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    Component {
        id: boundComponent
        Plicora.ShadowedRectangle {
            property bool rounded: false
            x: 50
            y: 50
            width: 100
            height: 60
            color: "red"
            corners.topLeftRadius: rounded ? 20 : 0
            border.width: rounded ? 0 : 4
            border.color: "blue"
        }
    }

    // Bindings on group members follow their dependencies after the first
    // frame like the rectangle's own properties.
    function test_groupBindingsFollow(): void {
        const r = createTemporaryObject(boundComponent, root);
        waitForRendering(r);
        expectColor(50, 50, "blue", "square corner with a border");
        r.rounded = true;
        waitForRendering(r);
        expectColor(51, 51, "white", "rounded corner");
        expectColor(100, 51, "red", "no border");
        compare(r.corners.topLeftRadius, 20);
        compare(r.corners.topRightRadius, -1);
    }
}
