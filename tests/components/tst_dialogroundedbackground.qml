// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components
import org.vexal.plicoraaddons.labs.components as Labs

// DialogRoundedBackground: the view colours whatever the colour set around
// it, its corner, frame and shadow, as values and as drawn, and the same
// type in the labs module.
TestCase {
    id: testCase

    name: "DialogRoundedBackground"
    when: windowShown
    width: 400
    height: 300
    visible: true

    // Mid grey, neither the view background nor the shadow.
    Rectangle {
        id: root

        anchors.fill: parent
        color: "#808080"
    }

    // The colours of the view set, to compare with.
    Item {
        id: viewColors

        Plicora.Theme.colorSet: Plicora.Theme.View
        Plicora.Theme.inherit: false
    }

    Item {
        id: windowColors

        Plicora.Theme.colorSet: Plicora.Theme.Window
        Plicora.Theme.inherit: false
    }

    Component {
        id: inWindowSetComponent

        // A background inside a page of another colour set.
        Item {
            property alias background: background

            anchors.fill: parent
            Plicora.Theme.colorSet: Plicora.Theme.Window

            DialogRoundedBackground {
                id: background

                x: 80
                y: 80
                width: 200
                height: 120
            }
        }
    }

    Component {
        id: labsComponent

        Labs.DialogRoundedBackground {
            x: 80
            y: 80
            width: 200
            height: 120
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_values_data() {
        return [
            { tag: "components", labs: false },
            { tag: "labs.components", labs: true },
        ];
    }

    function test_values(data) {
        const background = data.labs
                ? createTemporaryObject(labsComponent, root) as Plicora.ShadowedRectangle
                : (createTemporaryObject(inWindowSetComponent, root) as Item)["background"] as Plicora.ShadowedRectangle;
        verify(background);
        const view = viewColors.Plicora.Theme;
        compare(background.Plicora.Theme.colorSet, Plicora.Theme.View);
        compare(background.Plicora.Theme.inherit, false);
        compare(background.radius, 5 + Plicora.Units.smallSpacing);
        compare(background.color, view.backgroundColor);
        compare(background.border.width, 1);
        compare(background.border.color,
                Plicora.ColorUtils.linearInterpolation(view.backgroundColor, view.textColor, view.frameContrast));
        compare(background.shadow.size, Plicora.Units.gridUnit);
        compare(background.shadow.xOffset, 0);
        compare(background.shadow.yOffset, 0);
        compare(background.shadow.color, Qt.rgba(0, 0, 0, 0.2));
    }

    // The colours come from the view set even inside a window-coloured page.
    function test_viewColoursInsideOtherSet() {
        verify(!Qt.colorEqual(windowColors.Plicora.Theme.backgroundColor, viewColors.Plicora.Theme.backgroundColor),
               "the test needs two colour sets that differ");
        const holder = createTemporaryObject(inWindowSetComponent, root) as Item;
        compare(holder.Plicora.Theme.backgroundColor, windowColors.Plicora.Theme.backgroundColor);
        const background = holder["background"] as Plicora.ShadowedRectangle;
        compare(background.color, viewColors.Plicora.Theme.backgroundColor);
    }

    function channelsNear(actual: color, expected: color, delta: real): bool {
        return Math.abs(actual.r - expected.r) <= delta && Math.abs(actual.g - expected.g) <= delta
                && Math.abs(actual.b - expected.b) <= delta;
    }

    // Drawn: the fill, the one-pixel frame, the square corner cut round, and
    // the shadow outside the bounds fading out within a grid unit.
    function test_pixels() {
        const holder = createTemporaryObject(inWindowSetComponent, root) as Item;
        const background = holder["background"] as Plicora.ShadowedRectangle;
        waitForRendering(root);
        const image = grabImage(root);
        const grey = Qt.color("#808080");
        const fill = image.pixel(180, 140);
        verify(channelsNear(fill, background.color, 1 / 255), "fill " + fill);
        verify(!channelsNear(background.border.color, background.color, 6 / 255), "the frame must show against the fill");
        const frame = image.pixel(80, 140);
        verify(channelsNear(frame, background.border.color, 3 / 255), "frame " + frame + ", expected " + background.border.color);
        // The corner pixel lies outside the rounding: only shadow there.
        const corner = image.pixel(80, 80);
        verify(!channelsNear(corner, background.color, 0.1), "corner " + corner);
        // Close outside: darker than the page; far outside: the page itself.
        const near = image.pixel(180, 78);
        verify(near.r < grey.r - 2 / 255, "shadow " + near);
        const far = image.pixel(180, 80 - Plicora.Units.gridUnit - 2);
        verify(channelsNear(far, grey, 1 / 255), "beyond the shadow " + far);
    }
}
