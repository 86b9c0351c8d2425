// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

// FloatingButton, DoubleFloatingButton and FloatingToolBar: the padding and
// icon-size rules, margins that grow the clickable area but not the drawn
// button, colours by state, mirroring, the enabled state of the halves and
// the z order that lifts the hovered half.
TestCase {
    id: testCase

    name: "FloatingButtons"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Rectangle {
        id: root

        width: 400
        height: 300
        color: "#808080"
    }

    Component {
        id: floatingComponent

        FloatingButton {
            x: 50
            y: 50
            icon.name: "list-add"
        }
    }

    Component {
        id: doubleComponent

        DoubleFloatingButton {
            x: 50
            y: 50
            leadingAction: Plicora.Action {
                icon.name: "zoom-out"
                text: "Zoom out"
                tooltip: "Make it smaller"
            }
            trailingAction: Plicora.Action {
                icon.name: "zoom-in"
                text: "Zoom in"
            }
        }
    }

    Component {
        id: mirroredComponent

        Item {
            property alias button: mirrored

            width: 300
            height: 200
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            DoubleFloatingButton {
                id: mirrored

                leadingAction: Plicora.Action {
                    icon.name: "go-previous"
                }
                trailingAction: Plicora.Action {
                    icon.name: "go-next"
                }
            }
        }
    }

    Component {
        id: actionComponent

        Plicora.Action {
            text: "Add"
            tooltip: "Add an entry"
            icon.name: "list-add"
        }
    }

    Component {
        id: toolBarComponent

        FloatingToolBar {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function cleanup(): void {
        Plicora.Settings.hasTransientTouchInput = undefined;
        mouseMove(root, root.width - 1, root.height - 1);
    }

    function shapeOf(button: Item): Item {
        const shape = findChild(button, "floatingButtonShape");
        verify(shape);
        return shape;
    }

    function test_padding_data() {
        const medium = Plicora.Units.iconSizes.medium;
        const spacing = Plicora.Units.largeSpacing;
        return [
            { tag: "default", radius: undefined, touch: false, iconWidth: 0, iconHeight: 0, padding: spacing },
            { tag: "touch input", radius: undefined, touch: true, iconWidth: 0, iconHeight: 0, padding: 2 * spacing },
            { tag: "finite radius, large icon", radius: 30, touch: false, iconWidth: 48, iconHeight: 48, padding: spacing },
            { tag: "circle, medium icon", radius: Infinity, touch: false, iconWidth: 0, iconHeight: 0,
              padding: Math.round(medium * (Math.SQRT2 - 1)) },
            { tag: "circle on touch input", radius: Infinity, touch: true, iconWidth: 0, iconHeight: 0,
              padding: Math.round(medium * (Math.SQRT2 - 1)) },
            { tag: "circle, large icon", radius: Infinity, touch: false, iconWidth: 48, iconHeight: 48,
              padding: Math.round(48 * (Math.SQRT2 - 1)) },
            { tag: "circle, wide icon", radius: Infinity, touch: false, iconWidth: 40, iconHeight: 10,
              padding: Math.round(40 * (Math.SQRT2 - 1)) },
        ];
    }

    function test_padding(data) {
        Plicora.Settings.hasTransientTouchInput = data.touch;
        const button = createTemporaryObject(floatingComponent, root, {});
        verify(button);
        button.icon.width = data.iconWidth;
        button.icon.height = data.iconHeight;
        if (data.radius !== undefined)
            button.radius = data.radius;
        compare(button.padding, data.padding);
        compare(button.leftPadding, data.padding);
        compare(button.topPadding, data.padding);
        compare(button.hoverEnabled, !data.touch);

        // Also in DoubleFloatingButton, from the actions' icons.
        const pair = createTemporaryObject(doubleComponent, root, {});
        verify(pair);
        if (data.radius !== undefined)
            pair.radius = data.radius;
        pair.leadingAction.icon.width = data.iconWidth;
        pair.leadingAction.icon.height = data.iconHeight;
        const leading = findChild(pair, "leadingButton");
        const trailing = findChild(pair, "trailingButton");
        compare(leading.padding, data.padding);
        compare(trailing.padding, data.padding);
        compare(leading.hoverEnabled, !data.touch);
    }

    function test_sharedPaddingTakesTheLargerIcon(): void {
        const pair = createTemporaryObject(doubleComponent, root, { radius: Infinity });
        pair.trailingAction.icon.width = 64;
        pair.trailingAction.icon.height = 64;
        const expected = Math.round(64 * (Math.SQRT2 - 1));
        compare(findChild(pair, "leadingButton").padding, expected);
        compare(findChild(pair, "trailingButton").padding, expected);
    }

    function test_effectiveIconSize_data() {
        const medium = Plicora.Units.iconSizes.medium;
        return [
            { tag: "unset", iconWidth: 0, iconHeight: 0, width: medium, height: medium },
            { tag: "square", iconWidth: 24, iconHeight: 24, width: 24, height: 24 },
            { tag: "32 wide, 16 high", iconWidth: 32, iconHeight: 16, width: 16, height: 32 },
            { tag: "height only", iconWidth: 0, iconHeight: 20, width: 20, height: medium },
            { tag: "negative width", iconWidth: -5, iconHeight: 0, width: medium, height: medium },
        ];
    }

    function test_effectiveIconSize(data) {
        const button = createTemporaryObject(floatingComponent, root, {});
        verify(button);
        button.icon.width = data.iconWidth;
        button.icon.height = data.iconHeight;
        compare(button.contentItem.implicitWidth, data.width);
        compare(button.contentItem.implicitHeight, data.height);
        compare(button.contentItem.width, data.width);
        compare(button.contentItem.height, data.height);
        compare(button.implicitWidth, data.width + 2 * button.padding);
        compare(button.implicitHeight, data.height + 2 * button.padding);
        compare(button.contentItem.children[0].source, "list-add");
    }

    function test_marginsGrowTheClickableArea_data() {
        return [
            { tag: "all sides", properties: { margins: 10 }, top: 10, left: 10, right: 10, bottom: 10 },
            { tag: "one side", properties: { leftMargin: 7 }, top: 0, left: 7, right: 0, bottom: 0 },
            { tag: "all but one", properties: { margins: 6, bottomMargin: 12 }, top: 6, left: 6, right: 6, bottom: 12 },
        ];
    }

    function test_marginsGrowTheClickableArea(data) {
        const plain = createTemporaryObject(floatingComponent, root, {});
        const button = createTemporaryObject(floatingComponent, root, data.properties);
        verify(plain && button);
        const clicked = spyComponent.createObject(button, { target: button, signalName: "clicked" });

        compare(button.implicitWidth, plain.implicitWidth + data.left + data.right);
        compare(button.implicitHeight, plain.implicitHeight + data.top + data.bottom);
        compare(button.topInset, data.top);
        compare(button.leftInset, data.left);
        compare(button.rightInset, data.right);
        compare(button.bottomInset, data.bottom);
        compare(button.leftPadding, button.padding + data.left);
        compare(button.bottomPadding, button.padding + data.bottom);
        // The drawn button keeps its size.
        compare(shapeOf(button).width, shapeOf(plain).width);
        compare(shapeOf(button).height, shapeOf(plain).height);
        compare(button.background.x, data.left);
        compare(button.background.y, data.top);

        // A click inside a margin still hits.
        if (data.left > 0) {
            mouseClick(button, 2, button.height / 2);
            compare(clicked.count, 1);
        }
        if (data.bottom > 0) {
            mouseClick(button, button.width / 2, button.height - 2);
            verify(clicked.count >= 1);
        }
        const before = clicked.count;
        mouseClick(button, -3, button.height / 2);
        compare(clicked.count, before);
    }

    function test_coloursByState(): void {
        const button = createTemporaryObject(floatingComponent, root, {});
        verify(button);
        const shape = shapeOf(button);
        const theme = shape.Plicora.Theme;
        compare(button.Plicora.Theme.colorSet, Plicora.Theme.Button);
        compare(button.Plicora.Theme.inherit, false);
        compare(shape.radius, Plicora.Units.largeSpacing);
        compare(shape.border.width, 1);
        compare(shape.shadow.size, 10);
        compare(shape.shadow.yOffset, 2);
        compare(shape.shadow.color, Qt.rgba(0, 0, 0, 0.2));

        tryCompare(shape, "color", theme.backgroundColor);
        tryCompare(shape.border, "color", Plicora.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor,
                                                                                 theme.frameContrast));
        mouseMove(button, button.width / 2, button.height / 2);
        tryVerify(() => button.hovered);
        tryCompare(shape, "color", Plicora.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.8));
        tryCompare(shape.border, "color", Plicora.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.6));
        mousePress(button, button.width / 2, button.height / 2);
        tryCompare(shape, "color", Plicora.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.6));
        tryCompare(shape.border, "color", Plicora.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.4));
        mouseRelease(button, button.width / 2, button.height / 2);

        // Hover on a disabled button changes nothing.
        button.enabled = false;
        tryCompare(shape, "color", theme.backgroundColor);

        button.enabled = true;
        mouseMove(root, root.width - 1, root.height - 1);
        // The click gave it focus by mouse; focus by keyboard shows.
        root.forceActiveFocus();
        button.forceActiveFocus(Qt.TabFocusReason);
        verify(button.visualFocus);
        tryCompare(shape, "color", Plicora.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, 0.6));
    }

    function test_actionAndAccessibility(): void {
        const action = createTemporaryObject(actionComponent, testCase);
        const button = createTemporaryObject(floatingComponent, root, { action: action });
        verify(button);
        const triggered = spyComponent.createObject(button, { target: action, signalName: "triggered" });
        compare(button.display, T.AbstractButton.IconOnly);
        compare(button.Accessible.role, Accessible.Button);
        compare(button.Accessible.name, "Add");
        compare(button.Accessible.description, "Add an entry");
        button.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        compare(triggered.count, 1);
    }

    function test_circle(): void {
        const button = createTemporaryObject(floatingComponent, root, { radius: Infinity });
        verify(button);
        compare(button.implicitWidth, button.implicitHeight);
        waitForRendering(button);
        // Round, not square: the corner of the drawn square shows the page.
        const image = grabImage(root);
        const shape = shapeOf(button);
        const corner = shape.mapToItem(root, 1, 1);
        const centre = shape.mapToItem(root, shape.width / 2, shape.height / 2);
        const cornerPixel = image.pixel(Math.round(corner.x), Math.round(corner.y));
        const centrePixel = image.pixel(Math.round(centre.x), Math.round(centre.y - shape.height / 2 + 3));
        verify(Math.abs(cornerPixel.r - root.color.r) < 0.1, "corner " + cornerPixel);
        verify(Math.abs(centrePixel.r - shape.color.r) < 0.1, "inside " + centrePixel);
    }

    function test_doubleGeometry(): void {
        const pair = createTemporaryObject(doubleComponent, root, {});
        verify(pair);
        const leading = findChild(pair, "leadingButton");
        const trailing = findChild(pair, "trailingButton");
        const h = pair.implicitHeight;
        compare(h, leading.implicitContentHeight + leading.topPadding + leading.bottomPadding);
        compare(pair.implicitWidth, 2 * h - 1);
        compare(pair.width, 2 * h - 1);
        compare(leading.width, h);
        compare(leading.height, h);
        compare(trailing.width, h);
        compare(leading.x, 0);
        compare(trailing.x, h - 1);
        compare(pair.radius, Plicora.Units.largeSpacing);
        compare(pair.color, pair.Plicora.Theme.backgroundColor);
        compare(pair.shadow.size, 10);
        compare(pair.shadow.yOffset, 2);

        // Rounded on the outer side of each half.
        const lb = leading.background;
        const tb = trailing.background;
        compare(lb.corners.topLeftRadius, pair.radius);
        compare(lb.corners.bottomLeftRadius, pair.radius);
        compare(lb.corners.topRightRadius, 0);
        compare(tb.corners.topRightRadius, pair.radius);
        compare(tb.corners.bottomRightRadius, pair.radius);
        compare(tb.corners.bottomLeftRadius, 0);
        compare(lb.Plicora.Theme.colorSet, Plicora.Theme.Button);

        compare(leading.Accessible.name, "Zoom out");
        compare(leading.Accessible.description, "Make it smaller");
        compare(trailing.Accessible.name, "Zoom in");

        pair.margins = 5;
        compare(pair.implicitHeight, h + 10);
        compare(leading.topInset, 5);
        compare(trailing.rightInset, 5);
    }

    function test_doubleMirrored(): void {
        const holder = createTemporaryObject(mirroredComponent, root, {});
        verify(holder);
        const pair = holder.button as DoubleFloatingButton;
        const leading = findChild(pair, "leadingButton");
        const trailing = findChild(pair, "trailingButton");
        verify(leading.mirrored);
        compare(leading.x, pair.width - leading.width);
        compare(trailing.x, 0);
        compare(leading.background.corners.topRightRadius, pair.radius);
        compare(leading.background.corners.bottomRightRadius, pair.radius);
        compare(leading.background.corners.topLeftRadius, 0);
        compare(trailing.background.corners.topLeftRadius, pair.radius);
        compare(trailing.background.corners.topRightRadius, 0);
    }

    function test_doubleEnabledByAction(): void {
        const pair = createTemporaryObject(doubleComponent, root, {});
        const leading = findChild(pair, "leadingButton");
        const trailing = findChild(pair, "trailingButton");
        verify(leading.enabled && trailing.enabled);
        const triggered = spyComponent.createObject(pair, { target: pair.leadingAction, signalName: "triggered" });
        mouseClick(leading);
        compare(triggered.count, 1);

        pair.leadingAction.enabled = false;
        verify(!leading.enabled);
        mouseClick(leading);
        compare(triggered.count, 1);
        pair.leadingAction.enabled = true;
        verify(leading.enabled);

        pair.trailingAction = null;
        verify(!trailing.enabled);
        verify(leading.enabled);
    }

    function test_hoverRaisesOneHalf(): void {
        const pair = createTemporaryObject(doubleComponent, root, {});
        const leading = findChild(pair, "leadingButton");
        const trailing = findChild(pair, "trailingButton");
        // Give the border animation a length the test can see.
        const animation = findChild(leading.background, "borderAnimation");
        verify(animation);
        animation.duration = 400;

        compare(leading.z, 0);
        compare(trailing.z, 0);
        mouseMove(leading, leading.width / 2, leading.height / 2);
        tryVerify(() => leading.hovered);
        compare(leading.z, 2);
        compare(trailing.z, 0);

        // Leaving: it stays above while its border colour fades back.
        mouseMove(trailing, trailing.width * 3 / 4, trailing.height / 2);
        tryVerify(() => trailing.hovered && !leading.hovered);
        compare(trailing.z, 2);
        verify(animation.running);
        compare(leading.z, 1);
        tryCompare(leading, "z", 0);
        compare(trailing.z, 2);
    }

    function test_doubleOnTouchIgnoresHover(): void {
        Plicora.Settings.hasTransientTouchInput = true;
        const pair = createTemporaryObject(doubleComponent, root, {});
        const leading = findChild(pair, "leadingButton");
        mouseMove(leading, leading.width / 2, leading.height / 2);
        wait(0);
        verify(!leading.hovered);
        compare(leading.z, 0);
    }

    function test_toolBar(): void {
        const bar = createTemporaryObject(toolBarComponent, root, {});
        verify(bar);
        const background = bar.background as Plicora.ShadowedRectangle;
        verify(background);
        compare(background.radius, 5);
        compare(background.shadow.size, 15);
        compare(background.shadow.yOffset, 3);
        compare(background.border.width, 1);
        compare(background.Plicora.Theme.colorSet, Plicora.Theme.Window);
        compare(background.color, background.Plicora.Theme.backgroundColor);
        const theme = background.Plicora.Theme;
        compare(background.border.color, Plicora.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.textColor,
                                                                          theme.frameContrast));
        compare(bar.Accessible.role, Accessible.ToolBar);
    }
}
