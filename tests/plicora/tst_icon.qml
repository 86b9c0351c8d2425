// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "Icon"
    when: windowShown
    width: 200
    height: 200
    visible: true

    // Mid grey: an icon pixel of any colour differs from it.
    Rectangle {
        id: root
        width: 200
        height: 200
        color: "#808080"
    }

    Component {
        id: iconComponent
        Plicora.Icon {
            width: 32
            height: 32
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function makeIcon(properties: var): Plicora.Icon {
        const icon = createTemporaryObject(iconComponent, root, properties);
        verify(icon);
        // Rendered in the next polish and frame.
        waitForRendering(icon);
        return icon;
    }

    // Counts the pixels where the icon shows over the grey background, and
    // those of them that are the background blended with one colour only.
    function pixelStats(icon: Item, near: color): var {
        const image = grabImage(icon);
        const bg = root.color;
        const d = [near.r - bg.r, near.g - bg.g, near.b - bg.b];
        const dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        let visible = 0;
        let matching = 0;
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const p = image.pixel(x, y);
                const e = [p.r - bg.r, p.g - bg.g, p.b - bg.b];
                if (Math.max(Math.abs(e[0]), Math.abs(e[1]), Math.abs(e[2])) < 0.1)
                    continue;
                ++visible;
                const a = (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / dd;
                const residual = Math.hypot(e[0] - a * d[0], e[1] - a * d[1], e[2] - a * d[2]);
                if (a > 0.1 && residual < 0.08)
                    ++matching;
            }
        }
        return { visible: visible, matching: matching };
    }

    function isBackground(p: color): bool {
        return Math.abs(p.r - root.color.r) < 0.02 && Math.abs(p.g - root.color.g) < 0.02 && Math.abs(p.b - root.color.b) < 0.02;
    }

    function test_implicitSizeIsSmallMedium(): void {
        const icon = createTemporaryObject(iconComponent, root, { source: "arrow-left" });
        icon.width = undefined;
        icon.height = undefined;
        compare(icon.implicitWidth, Plicora.Units.iconSizes.smallMedium);
        compare(icon.implicitHeight, Plicora.Units.iconSizes.smallMedium);
        compare(icon.width, Plicora.Units.iconSizes.smallMedium);
    }

    function test_themeNames_data() {
        return [
            { tag: "theme name", source: "arrow-left" },
            { tag: "user", source: "user" },
            { tag: "data-information", source: "data-information" },
            { tag: "data-warning", source: "data-warning" },
            { tag: "data-error", source: "data-error" },
            { tag: "data-success", source: "data-success" },
            { tag: "emblem-positive", source: "emblem-positive" },
        ];
    }

    function test_themeNames(data) {
        const icon = makeIcon({ source: data.source });
        compare(icon.status, Plicora.Icon.Ready);
        verify(icon.valid);
        const stats = pixelStats(icon, "black");
        verify(stats.visible > 40, "drawn: " + stats.visible + " visible pixels");
    }

    function test_missingNameDrawsTheFallback(): void {
        const icon = makeIcon({ source: "no-such-icon-anywhere" });
        compare(icon.status, Plicora.Icon.Error);
        verify(!icon.valid);
        verify(pixelStats(icon, "black").visible > 0, "the fallback is drawn");
        icon.fallback = "";
        waitForRendering(icon);
        compare(pixelStats(icon, "black").visible, 0);
        icon.fallback = "unknown";
        waitForRendering(icon);
        verify(pixelStats(icon, "black").visible > 0);
    }

    function test_emptySourceDrawsNothing(): void {
        const icon = makeIcon({ source: "" });
        compare(icon.status, Plicora.Icon.Null);
        compare(pixelStats(icon, "black").visible, 0);
        icon.source = "arrow-left";
        compare(icon.status, Plicora.Icon.Ready);
        icon.source = undefined;
        compare(icon.status, Plicora.Icon.Null);
    }

    function test_maskIsTinted_data() {
        return [
            { tag: "single-colour image", source: Qt.resolvedUrl("data/square.svg") },
            { tag: "relative path", source: "data/square.svg" },
            { tag: "theme action icon", source: "arrow-left" },
        ];
    }

    function test_maskIsTinted(data) {
        const icon = makeIcon({ source: data.source });
        compare(icon.status, Plicora.Icon.Ready);
        verify(icon.isMask, "a single-colour icon is a mask");
        compare(pixelStats(icon, "red").matching, 0);
        icon.color = "red";
        waitForRendering(icon);
        const tinted = pixelStats(icon, "red");
        verify(tinted.visible > 0);
        compare(tinted.matching, tinted.visible);
        // Transparent means: the icon's own colours.
        icon.color = "transparent";
        waitForRendering(icon);
        compare(pixelStats(icon, "red").matching, 0);
    }

    function test_colouredImageIsNoMask(): void {
        const icon = makeIcon({ source: Qt.resolvedUrl("data/twotone.svg"), color: "lime" });
        verify(!icon.isMask);
        compare(pixelStats(icon, "lime").matching, 0);
        // Forced, it is painted all over.
        icon.isMask = true;
        waitForRendering(icon);
        const stats = pixelStats(icon, "lime");
        compare(stats.matching, stats.visible);
        icon.isMask = undefined;
        verify(!icon.isMask);
    }

    function test_aspectRatioIsKept(): void {
        const icon = makeIcon({ source: Qt.resolvedUrl("data/wide.svg") });
        const image = grabImage(icon);
        // 32 x 16 drawn centred in 32 x 32: rows 0..7 and 24..31 stay empty.
        verify(isBackground(image.pixel(16, 2)), "above the image");
        verify(Qt.colorEqual(image.pixel(16, 16), "#00a000"), "the image");
        verify(isBackground(image.pixel(16, 29)), "below the image");
        verify(Qt.colorEqual(image.pixel(1, 16), "#00a000"), "the full width");
    }

    function test_missingFileIsAnError(): void {
        const icon = makeIcon({ source: Qt.resolvedUrl("data/none.svg"), fallback: "" });
        compare(icon.status, Plicora.Icon.Error);
        compare(pixelStats(icon, "black").visible, 0);
    }

    function test_remoteUrlWarns(): void {
        ignoreWarning(/Icon: cannot load/);
        const icon = makeIcon({ source: "https://example.org/icon.png", fallback: "" });
        compare(icon.status, Plicora.Icon.Error);
    }

    function test_windowIconAsSource(): void {
        // Undefined without an application icon: nothing to draw, no error.
        const icon = makeIcon({ source: Plicora.Settings.applicationWindowIcon });
        compare(icon.status, Plicora.Icon.Null);
    }
    function test_symbolicNameFallsBackToItsPlainName(): void {
        const symbolic = makeIcon({ source: "arrow-up-symbolic", fallback: "" });
        compare(symbolic.status, Plicora.Icon.Ready);
        verify(symbolic.isMask);
        const plain = makeIcon({ source: "arrow-up", x: 40 });
        const drawn = grabImage(symbolic);
        const expected = grabImage(plain);
        verify(pixelStats(symbolic, "black").visible > 40);
        for (let y = 0; y < 32; ++y) {
            for (let x = 0; x < 32; ++x)
                verify(Qt.colorEqual(drawn.pixel(x, y), expected.pixel(x, y)), "pixel " + x + ", " + y);
        }
    }

    function test_makersLogo(): void {
        const icon = makeIcon({ source: "vexal", fallback: "" });
        compare(icon.status, Plicora.Icon.Ready);
        verify(!icon.isMask, "the logo keeps its colours");
        const stats = pixelStats(icon, "#2a6fdb");
        verify(stats.matching > 200, "the blue tile: " + stats.matching);
        verify(stats.visible > stats.matching, "and the letter on it");
    }

    // Names the icon naming rules do not allow are refused at once, with a
    // warning, and nothing outside the theme is read.
    function test_refusedNames_data() {
        return [
            { tag: "dashes", source: "a-".repeat(128), fallback: "", warning: /a source of 256 characters is no icon name/ },
            { tag: "a mebibyte", source: "a".repeat(1 << 19), fallback: "", warning: /a source of 524288 characters/ },
            { tag: "fallback out of the theme", source: "no-such-icon-anywhere",
              fallback: "../../Papirus/22x22/actions/arrow-up", warning: /the fallback .* is not an icon name/ },
            { tag: "long fallback", source: "no-such-icon-anywhere", fallback: "b-".repeat(200),
              warning: /a fallback of 400 characters/ },
        ];
    }

    function test_refusedNames(data) {
        ignoreWarning(data.warning);
        const started = Date.now();
        const icon = makeIcon({ source: data.source, fallback: data.fallback });
        verify(Date.now() - started < 1000, (Date.now() - started) + " ms");
        compare(icon.status, Plicora.Icon.Error);
        compare(pixelStats(icon, "black").visible, 0);
    }

    // The longest name allowed costs one search of the theme, not seconds.
    function test_longestNameIsQuick(): void {
        const started = Date.now();
        const icon = makeIcon({ source: "a-".repeat(127) + "b", fallback: "" });
        compare(icon.status, Plicora.Icon.Error);
        verify(Date.now() - started < 1000, (Date.now() - started) + " ms");
    }

    Component {
        id: mirroredComponent
        Item {
            id: mirrored
            required property string source
            width: 32
            height: 32
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            readonly property Plicora.Icon icon: Plicora.Icon {
                parent: mirrored
                width: 32
                height: 32
                source: mirrored.source
            }
        }
    }

    // The name given is drawn under mirroring too: a collapsed tree row in
    // right-to-left asks for the left-pointing arrow and gets it, and the play
    // icon does not flip.
    function test_mirroringDrawsTheNameGiven_data() {
        return [
            { tag: "go-previous-symbolic", source: "go-previous-symbolic" },
            { tag: "media-playback-start", source: "media-playback-start" },
        ];
    }

    function test_mirroringDrawsTheNameGiven(data) {
        const plain = makeIcon({ source: data.source });
        const mirrored = createTemporaryObject(mirroredComponent, root, { source: data.source, x: 40 });
        verify(mirrored);
        waitForRendering(mirrored.icon);
        const expected = grabImage(plain);
        const drawn = grabImage(mirrored.icon);
        verify(pixelStats(plain, "black").visible > 40);
        for (let y = 0; y < 32; ++y) {
            for (let x = 0; x < 32; ++x)
                verify(Qt.colorEqual(drawn.pixel(x, y), expected.pixel(x, y)), "pixel " + x + ", " + y);
        }
    }
}
