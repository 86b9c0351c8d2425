// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    name: "ColorUtils"
    when: windowShown

    function init(): void {
        failOnWarning(/.?/);
    }

    function colorName(c: color): string {
        return "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255) + ","
            + Math.round(c.b * 255) + "," + Math.round(c.a * 255) + ")";
    }

    function test_tintWithAlpha_data() {
        return [
            { tag: "half black over white", target: "#ffffff", tint: "#000000", alpha: 0.5, expected: "rgba(128,128,128,255)" },
            { tag: "quarter blue over red", target: "#ff0000", tint: "#0000ff", alpha: 0.25, expected: "rgba(191,0,64,255)" },
            { tag: "tint's own alpha counts", target: "#ffffff", tint: "#80000000", alpha: 1.0, expected: "rgba(127,127,127,255)" },
            { tag: "alpha 0 keeps the target", target: "#336699", tint: "#ff0000", alpha: 0.0, expected: "rgba(51,102,153,255)" },
            { tag: "alpha 1 gives the tint", target: "#336699", tint: "#ff0000", alpha: 1.0, expected: "rgba(255,0,0,255)" },
            { tag: "alpha above 1 is clamped", target: "#336699", tint: "#ff0000", alpha: 3.0, expected: "rgba(255,0,0,255)" },
            { tag: "over transparent", target: "transparent", tint: "#0000ff", alpha: 0.5, expected: "rgba(0,0,255,128)" },
            { tag: "over half-transparent", target: "#66ff0000", tint: "#0000ff", alpha: 0.4, expected: "rgba(96,0,159,163)" },
            { tag: "nothing over nothing", target: "transparent", tint: "transparent", alpha: 0.5, expected: "rgba(0,0,0,0)" },
        ];
    }

    function test_tintWithAlpha(data) {
        compare(colorName(Plicora.ColorUtils.tintWithAlpha(data.target, data.tint, data.alpha)), data.expected);
    }

    function test_linearInterpolation_data() {
        return [
            { tag: "15 % towards black", one: "#ffffff", two: "#000000", balance: 0.15, expected: "rgba(217,217,217,255)" },
            { tag: "halfway per channel", one: "#ff0000", two: "#0000ff", balance: 0.5, expected: "rgba(128,0,128,255)" },
            { tag: "balance 0", one: "#102030", two: "#f0e0d0", balance: 0.0, expected: "rgba(16,32,48,255)" },
            { tag: "balance 1", one: "#102030", two: "#f0e0d0", balance: 1.0, expected: "rgba(240,224,208,255)" },
            { tag: "below 0 is clamped", one: "#102030", two: "#f0e0d0", balance: -2.0, expected: "rgba(16,32,48,255)" },
            { tag: "alpha interpolates", one: "#00ffffff", two: "#ffffffff", balance: 0.5, expected: "rgba(255,255,255,128)" },
            { tag: "from transparent keeps the hue", one: "transparent", two: "#ff8000", balance: 0.5, expected: "rgba(255,128,0,128)" },
            { tag: "to transparent keeps the hue", one: "#ff8000", two: "transparent", balance: 0.25, expected: "rgba(255,128,0,191)" },
        ];
    }

    function test_linearInterpolation(data) {
        compare(colorName(Plicora.ColorUtils.linearInterpolation(data.one, data.two, data.balance)), data.expected);
    }

    function test_brightnessForColor_data() {
        return [
            { tag: "white", color: "#ffffff", expected: Plicora.ColorUtils.Light },
            { tag: "black", color: "#000000", expected: Plicora.ColorUtils.Dark },
            // 0.299 * 255 = 76.2: pure red is dark, pure green (149.7) light.
            { tag: "red", color: "#ff0000", expected: Plicora.ColorUtils.Dark },
            { tag: "green", color: "#00ff00", expected: Plicora.ColorUtils.Light },
            { tag: "yellow", color: "#ffff00", expected: Plicora.ColorUtils.Light },
            { tag: "blue", color: "#0000ff", expected: Plicora.ColorUtils.Dark },
            // Luma 128 and 127 sit either side of the threshold 127.5.
            { tag: "grey 128", color: "#808080", expected: Plicora.ColorUtils.Light },
            { tag: "grey 127", color: "#7f7f7f", expected: Plicora.ColorUtils.Dark },
            { tag: "alpha is ignored", color: "#10ffffff", expected: Plicora.ColorUtils.Light },
        ];
    }

    function test_brightnessForColor(data) {
        compare(Plicora.ColorUtils.brightnessForColor(data.color), data.expected);
    }

    function test_invalidColourWarnsAndCountsAsTransparent(): void {
        ignoreWarning(/ColorUtils.tintWithAlpha: invalid colour/);
        compare(colorName(Plicora.ColorUtils.tintWithAlpha("no colour", "#000000", 1.0)), "rgba(0,0,0,255)");
    }
}
