// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components
import org.vexal.plicoraaddons.delegates

Item {
    id: root

    width: 600
    height: 300

    Component {
        id: segmentedComponent

        SegmentedButton {
            id: segmented

            property int count: 3
            readonly property list<T.Action> allActions: [
                Plicora.Action {
                    text: "Day"
                    checkable: true
                    checked: true
                },
                Plicora.Action {
                    text: "Month"
                    checkable: true
                },
                Plicora.Action {
                    text: "Year"
                    checkable: true
                }
            ]

            actions: allActions.slice(0, count)
        }
    }

    Component {
        id: mixedComponent

        SegmentedButton {
            actions: [
                Plicora.Action {
                    text: "Previous"
                    icon.name: "go-previous"
                    displayHint: Plicora.DisplayHint.IconOnly
                },
                Plicora.Action {
                    text: "Today"
                    icon.name: "view-calendar"
                },
                T.Action {
                    text: "Next"
                    icon.name: "go-next"
                },
                Plicora.Action {
                    text: "Disabled"
                    enabled: false
                }
            ]
        }
    }

    Component {
        id: columnComponent

        ColumnLayout {
            property alias segmented: inColumn

            width: 300
            height: 400

            SegmentedButton {
                id: inColumn

                actions: [
                    T.Action {
                        text: "One"
                    },
                    T.Action {
                        text: "Two"
                    }
                ]
            }
        }
    }

    // Mirrored from above, as an application mirrors its whole window.
    Component {
        id: mirroredContainerComponent

        Item {
            width: 400
            height: 100
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    Component {
        id: focusBeforeComponent

        Rectangle {
            width: 50
            height: 20
            activeFocusOnTab: true
        }
    }

    TestCase {
        id: testCase

        name: "SegmentedButton"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function buttons(segmented) {
            return segmented.children.filter(c => c instanceof T.AbstractButton);
        }

        function child(item, name) {
            for (const c of item.children) {
                if (c.objectName === name)
                    return c;
            }
            return null;
        }

        function make(component, properties) {
            const segmented = createTemporaryObject(component, root, properties);
            verify(segmented);
            waitForRendering(segmented);
            return segmented;
        }

        function test_corners_data() {
            const r = Plicora.Units.mediumSpacing;
            return [
                { tag: "one", count: 1, mirrored: false, left: [r], right: [r] },
                { tag: "two", count: 2, mirrored: false, left: [r, 0], right: [0, r] },
                { tag: "three", count: 3, mirrored: false, left: [r, 0, 0], right: [0, 0, r] },
                { tag: "one, right to left", count: 1, mirrored: true, left: [r], right: [r] },
                { tag: "three, right to left", count: 3, mirrored: true, left: [0, 0, r], right: [r, 0, 0] },
                { tag: "three, inherited right to left", count: 3, mirrored: true, inherited: true, left: [0, 0, r], right: [r, 0, 0] },
                { tag: "three, mirrored later from above", count: 3, mirrored: true, inherited: true, later: true, left: [0, 0, r], right: [r, 0, 0] },
            ];
        }

        function test_corners(data) {
            const container = data.inherited ? createTemporaryObject(mirroredContainerComponent, root) : root;
            if (data.later)
                container.LayoutMirroring.enabled = false;
            const segmented = createTemporaryObject(segmentedComponent, container, { count: data.count });
            waitForRendering(segmented);
            if (data.later)
                container.LayoutMirroring.enabled = true;
            if (!data.inherited)
                segmented.LayoutMirroring.enabled = data.mirrored;
            waitForItemPolished(segmented);
            const list = buttons(segmented);
            compare(list.length, data.count);
            for (let i = 0; i < data.count; ++i) {
                const corners = list[i].background.corners;
                const shade = child(list[i].background, "shade");
                compare(corners.topLeftRadius, data.left[i], `segment ${i} top left`);
                compare(corners.bottomLeftRadius, data.left[i], `segment ${i} bottom left`);
                compare(corners.topRightRadius, data.right[i], `segment ${i} top right`);
                compare(corners.bottomRightRadius, data.right[i], `segment ${i} bottom right`);
                compare(shade.corners.topLeftRadius, data.left[i], `shade ${i}`);
                compare(shade.corners.bottomRightRadius, data.right[i], `shade ${i}`);
            }
            // The segments run the way the row does.
            if (data.count > 1)
                compare(list[0].x > list[1].x, data.mirrored);
        }

        function test_cornersFollowTheActions() {
            const r = Plicora.Units.mediumSpacing;
            const segmented = make(segmentedComponent, { count: 3 });
            segmented.count = 2;
            let list = buttons(segmented);
            compare(list.length, 2);
            compare(list[1].background.corners.topRightRadius, r, "the new last segment is rounded");
            segmented.count = 3;
            list = buttons(segmented);
            compare(list[1].background.corners.topRightRadius, 0, "and square again in the middle");
            compare(list[2].background.corners.bottomRightRadius, r);
        }

        function test_layout() {
            const segmented = make(segmentedComponent, {});
            const list = buttons(segmented);
            compare(segmented.spacing, Math.round(Plicora.Units.smallSpacing / 2));
            compare(list[1].x, list[0].x + list[0].width + segmented.spacing);
            segmented.height = 80;
            waitForItemPolished(segmented);
            for (const button of list) {
                compare(button.height, 80, "fills the row's height");
                verify(button.width >= button.height, "at least as wide as high");
                compare(button.padding, Plicora.Units.mediumSpacing);
                compare(button.icon.width, Plicora.Units.iconSizes.smallMedium);
            }
            verify(list[0].focus);
            verify(!list[1].focus);
            verify(!list[2].focus);
        }

        function test_keepsItsHeightInAColumn() {
            const column = createTemporaryObject(columnComponent, root);
            waitForItemPolished(column);
            const segmented = column.segmented;
            verify(segmented.implicitHeight > 0);
            compare(segmented.height, segmented.implicitHeight, "the segments' fill does not stretch the row");
        }

        function test_states_data() {
            return [
                { tag: "idle", row: 1, action: null, fill: false, border: false },
                { tag: "checked", row: 0, action: null, fill: true, border: true },
                { tag: "hovered", row: 1, action: "hover", fill: false, border: true },
                { tag: "pressed", row: 1, action: "press", fill: true, border: true },
            ];
        }

        function test_states(data) {
            const segmented = make(segmentedComponent, {});
            const button = buttons(segmented)[data.row];
            button.hoverEnabled = true;
            mouseMove(root, root.width - 1, root.height - 1);
            if (data.action === "hover" || data.action === "press")
                mouseMove(button, button.width / 2, button.height / 2);
            if (data.action === "press")
                mousePress(button);
            compare(button.highlightBackground, data.fill);
            compare(button.highlightBorder, data.border);
            const background = button.background;
            const fill = data.fill ? Plicora.Theme.alternateBackgroundColor : Plicora.Theme.backgroundColor;
            const frame = data.border ? Plicora.Theme.focusColor
                                      : Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor, Plicora.Theme.frameContrast);
            tryVerify(() => Qt.colorEqual(background.color, fill), 1000, `fill ${background.color}`);
            tryVerify(() => Qt.colorEqual(background.border.color, frame), 1000, `border ${background.border.color}`);
            compare(background.border.width, 1);
            const shade = child(background, "shade");
            verify(shade.visible);
            compare(shade.opacity, data.action === "press" ? 0 : 1, "a press hides the shade");
            compare(shade.z, -1);
            compare(shade.y, 1);
            compare(shade.height, button.height);
            if (data.action === "press")
                mouseRelease(button);
        }

        function test_display_data() {
            return [
                { tag: "icon-only hint", row: 0, display: T.AbstractButton.IconOnly, label: false, iconFills: true },
                { tag: "no hint", row: 1, display: T.AbstractButton.TextBesideIcon, label: true, iconFills: false },
                { tag: "plain action", row: 2, display: T.AbstractButton.TextBesideIcon, label: true, iconFills: true },
            ];
        }

        function test_display(data) {
            const segmented = make(mixedComponent, {});
            const button = buttons(segmented)[data.row];
            const content = button.contentItem as DefaultContentItem;
            verify(content, "a DefaultContentItem");
            waitForItemPolished(content);
            compare(button.display, data.display);
            compare(content.labelItem.visible, data.label);
            compare(content.iconItem.visible, true);
            compare(content.iconItem.Layout.fillWidth, data.iconFills);
            if (!data.label)
                compare(content.iconItem.width, content.width, "the icon takes the whole width");
            compare(content.labelItem.horizontalAlignment, Text.AlignHCenter);
            verify(content.labelItem.Accessible.ignored);
        }

        function test_disabled() {
            const segmented = make(mixedComponent, {});
            const list = buttons(segmented);
            const disabled = list[3];
            verify(!disabled.enabled);
            verify(!child(disabled.background, "shade").visible, "no shade when disabled");
            verify(child(list[1].background, "shade").visible);
            mouseClick(disabled);
            verify(!disabled.highlightBackground);
        }

        function test_triggers() {
            const before = createTemporaryObject(focusBeforeComponent, root);
            const segmented = make(segmentedComponent, { y: 40 });
            const list = buttons(segmented);
            const month = segmented.actions[1];
            const spy = createTemporaryObject(signalSpy, testCase, { target: month, signalName: "triggered" });
            mouseClick(list[1]);
            compare(spy.count, 1);
            verify(month.checked, "a checkable action toggles");
            verify(list[1].checked);
            compare(list[1].background.color, Plicora.Theme.alternateBackgroundColor);

            before.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(list[0].activeFocus, "Tab reaches the first segment");
            verify(list[0].highlightBorder, "and shows it");
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Space);
            compare(spy.count, 2);
            verify(!month.checked);
        }

        Component {
            id: signalSpy

            SignalSpy {}
        }
    }
}
