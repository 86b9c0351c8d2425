// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

// withAlpha(), darker() and lighter() stand in for Qt.alpha(), Qt.darker()
// and Qt.lighter() in bindings: each must give exactly Qt's colour.
TestCase {
    name: "ColorUtilsLikeQt"
    when: windowShown

    // Opaque, translucent, black, white, and colours held in HSV and HSL,
    // whose spec the result must keep.
    readonly property var colours: [
        { name: "black", value: "#000000" },
        { name: "white", value: "#ffffff" },
        { name: "steel", value: "#336699" },
        { name: "translucent orange", value: "#80ff8000" },
        { name: "almost clear grey", value: "#03808080" },
        { name: "transparent", value: "transparent" },
        { name: "bright red", value: "#ff0000" },
        { name: "theme highlight", value: Plicora.Theme.highlightColor },
        { name: "hsv translucent", value: Qt.hsva(0.6, 0.5, 0.4, 0.35) },
        { name: "hsl", value: Qt.hsla(0.1, 0.8, 0.7, 1.0) },
        { name: "rgba fractions", value: Qt.rgba(0.123, 0.456, 0.789, 0.3) },
    ]

    function init(): void {
        failOnWarning(/.?/);
    }

    // Every component QML shows, each strictly equal (compare() would let
    // one step of 1/65535 pass), so that a difference in value or in colour
    // spec (which changes the converted components) fails.
    function compareExactly(actual: color, expected: color): void {
        for (const component of ["valid", "r", "g", "b", "a", "hsvHue", "hsvSaturation", "hsvValue",
                                 "hslHue", "hslSaturation", "hslLightness"]) {
            verify(actual[component] === expected[component],
                   component + ": " + actual[component] + " instead of " + expected[component]);
        }
    }

    function crossed(values: var, key: string): var {
        const rows = [];
        for (const c of colours) {
            for (const v of values) {
                const row = { tag: c.name + " " + key + " " + v, color: c.value };
                row[key] = v;
                rows.push(row);
            }
        }
        return rows;
    }

    function test_withAlpha_data() {
        return crossed([0, 0.1, 0.3, 0.5, 0.66, 0.999, 1, 1 / 3], "alpha");
    }

    function test_withAlpha(data) {
        compareExactly(Plicora.ColorUtils.withAlpha(data.color, data.alpha), Qt.alpha(data.color, data.alpha));
    }

    // Out of range, Qt clamps and warns once per call; so must the copy.
    function test_withAlphaOutOfRange_data() {
        return [
            { tag: "above 1", color: "#336699", alpha: 1.5 },
            { tag: "below 0", color: "#80ff8000", alpha: -0.2 },
        ];
    }

    function test_withAlphaOutOfRange(data) {
        ignoreWarning(/setAlphaF/);
        const ours = Plicora.ColorUtils.withAlpha(data.color, data.alpha);
        ignoreWarning(/setAlphaF/);
        compareExactly(ours, Qt.alpha(data.color, data.alpha));
    }

    // Whole and fractional percentages, ones that round either way, below 1
    // (the other direction), 0 and below (unchanged) and large ones.
    readonly property var factors: [1.0, 1.2, 1.3, 1.5, 2.0, 1.005, 1.004, 1.0151, 0.5, 0.8, 0.004, 0.006, 0, -1, 3.7, 10]

    function test_darker_data() {
        return crossed(factors, "factor");
    }

    function test_darker(data) {
        compareExactly(Plicora.ColorUtils.darker(data.color, data.factor), Qt.darker(data.color, data.factor));
    }

    function test_lighter_data() {
        return crossed(factors, "factor");
    }

    function test_lighter(data) {
        compareExactly(Plicora.ColorUtils.lighter(data.color, data.factor), Qt.lighter(data.color, data.factor));
    }

    function test_defaultFactors_data() {
        return crossed([true], "default");
    }

    function test_defaultFactors(data) {
        compareExactly(Plicora.ColorUtils.darker(data.color), Qt.darker(data.color));
        compareExactly(Plicora.ColorUtils.lighter(data.color), Qt.lighter(data.color));
    }

    // Channels inside, on and outside 0 to 1, with fractions that round
    // either way on QColor's 16-bit scale.
    readonly property var channels: [
        [0, 0, 0, 0.3], [0, 0, 0, 0.5], [0, 0, 0, 0.1], [1, 1, 1, 1], [0.123, 0.456, 0.789, 0.3],
        [1 / 3, 2 / 3, 0.5, 0.0000076], [0.5, 0.25, 0.75, 0.999999], [-0.5, 1.5, 0.2, 2], [0.2, 0.4, 0.6, -1],
        // hslHue of a grey is -1, and Banner passes it on.
        [-1, 0, 0.5, 1], [-1, 0.3, 0.2, 0.4],
    ]

    function test_rgba_data() {
        return channels.map(c => ({ tag: c.join(","), channels: c }));
    }

    function test_rgba(data) {
        const c = data.channels;
        compareExactly(Plicora.ColorUtils.rgba(c[0], c[1], c[2], c[3]), Qt.rgba(c[0], c[1], c[2], c[3]));
        compareExactly(Plicora.ColorUtils.rgba(c[0], c[1], c[2]), Qt.rgba(c[0], c[1], c[2]));
    }

    function test_hsla_data() {
        return channels.map(c => ({ tag: c.join(","), channels: c }));
    }

    function test_hsla(data) {
        const c = data.channels;
        compareExactly(Plicora.ColorUtils.hsla(c[0], c[1], c[2], c[3]), Qt.hsla(c[0], c[1], c[2], c[3]));
    }

    // A check of the comparison itself: one step of darkening is seen.
    function test_comparisonSeesADifference(): void {
        const a = Plicora.ColorUtils.darker("#336699", 1.3);
        const b = Plicora.ColorUtils.darker("#336699", 1.31);
        verify(a.hsvValue !== b.hsvValue);
        verify(Plicora.ColorUtils.withAlpha("#336699", 0.5).a !== Plicora.ColorUtils.withAlpha("#336699", 0.502).a);
    }
}
