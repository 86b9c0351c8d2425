// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 600
    height: 400

    Item {
        id: rtl

        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: spinComponent

        FormCard.FormSpinBoxDelegate {
            width: 400
            label: "Messages kept"
            from: 0
            to: 10
            value: 5
        }
    }

    function spinBox(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof T.SpinBox) {
                return child;
            }
        }
        return null;
    }
    // Minus button, value pane, plus button.
    function mobileParts(row) {
        const children = row.contentItem.children[0].children;
        return { minus: children[1], pane: children[2], plus: children[3] };
    }
    function radii(button) {
        const c = button.background.corners;
        return [c.topLeftRadius, c.topRightRadius, c.bottomLeftRadius, c.bottomRightRadius];
    }

    TestCase {
        name: "FormSpinBoxDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            mouseMove(root, root.width - 1, root.height - 1);
        }

        function cleanup() {
            Plicora.Settings.isMobile = undefined;
        }

        function test_presentation_data() {
            return [
                { tag: "desktop", mobile: false },
                { tag: "mobile", mobile: true },
            ];
        }

        function test_presentation(data) {
            Plicora.Settings.isMobile = data.mobile;
            const row = createTemporaryObject(spinComponent, root);
            const parts = mobileParts(row);
            compare(spinBox(row).visible, !data.mobile);
            compare(parts.minus.visible, data.mobile);
            compare(parts.pane.visible, data.mobile);
            compare(parts.plus.visible, data.mobile);
            compare(row.focusPolicy, data.mobile ? Qt.StrongFocus : Qt.NoFocus);
            verify(row.background === null);
        }

        // Switching the presentation at run time keeps the value.
        function test_switchingKeepsValue() {
            Plicora.Settings.isMobile = false;
            const row = createTemporaryObject(spinComponent, root);
            row.increase();
            compare(row.value, 6);
            Plicora.Settings.isMobile = true;
            compare(row.value, 6);
            const parts = mobileParts(row);
            verify(parts.plus.visible);
            mouseClick(parts.plus);
            compare(row.value, 7);
            Plicora.Settings.isMobile = false;
            compare(spinBox(row).value, 7);
            verify(spinBox(row).visible);
        }

        function test_buttonsClamp_data() {
            return [
                { tag: "minus at the lowest", value: 0, button: "minus", expected: 0 },
                { tag: "minus above it", value: 3, button: "minus", expected: 2 },
                { tag: "plus at the highest", value: 10, button: "plus", expected: 10 },
                { tag: "plus below it", value: 9, button: "plus", expected: 10 },
            ];
        }

        function test_buttonsClamp(data) {
            Plicora.Settings.isMobile = true;
            const row = createTemporaryObject(spinComponent, root, { value: data.value });
            mouseClick(mobileParts(row)[data.button]);
            compare(row.value, data.expected);
        }

        function test_customText() {
            Plicora.Settings.isMobile = true;
            const row = createTemporaryObject(spinComponent, root);
            row.textFromValue = (value, locale) => value + " days";
            compare(mobileParts(row).pane.contentItem.text, "5 days");
            row.increase();
            compare(mobileParts(row).pane.contentItem.text, "6 days");
            compare(row.displayText, "6 days");
        }

        // The value between the buttons is written in the row's locale, and
        // follows a change of it.
        function test_localeText_data() {
            return [
                { tag: "English", locale: "en_US", text: "1,234", other: "de_DE", otherText: "1.234" },
                { tag: "German", locale: "de_DE", text: "1.234", other: "en_US", otherText: "1,234" },
            ];
        }

        function test_localeText(data) {
            Plicora.Settings.isMobile = true;
            const row = createTemporaryObject(spinComponent, root, { to: 5000, value: 1234, locale: Qt.locale(data.locale) });
            const pane = mobileParts(row).pane;
            compare(pane.contentItem.text, data.text);
            row.locale = Qt.locale(data.other);
            compare(pane.contentItem.text, data.otherText);
            compare(row.displayText, data.otherText);
        }

        function test_corners_data() {
            return [
                { tag: "left to right", mirrored: false, minus: [4, 0, 4, 0], plus: [0, 4, 0, 4] },
                { tag: "right to left", mirrored: true, minus: [0, 4, 0, 4], plus: [4, 0, 4, 0] },
            ];
        }

        // The outer ends of the control are rounded, on whichever side they lie.
        function test_corners(data) {
            Plicora.Settings.isMobile = true;
            const row = createTemporaryObject(spinComponent, data.mirrored ? rtl : root);
            const parts = mobileParts(row);
            compare(radii(parts.minus), data.minus);
            compare(radii(parts.plus), data.plus);
            compare(parts.minus.mapToItem(row, 0, 0).x < parts.plus.mapToItem(row, 0, 0).x, !data.mirrored);
        }

        function test_borderColour() {
            Plicora.Settings.isMobile = true;
            const row = createTemporaryObject(spinComponent, root);
            const plus = mobileParts(row).plus;
            const frame = Plicora.ColorUtils.linearInterpolation(plus.Plicora.Theme.backgroundColor, plus.Plicora.Theme.textColor,
                                                                 plus.Plicora.Theme.frameContrast);
            verify(Qt.colorEqual(plus.borderColor, frame));
            mouseMove(plus, plus.width / 2, plus.height / 2);
            tryVerify(() => plus.hovered);
            verify(Qt.colorEqual(plus.borderColor, plus.Plicora.Theme.focusColor));
            row.enabled = false;
            verify(Qt.colorEqual(plus.borderColor, frame));
        }

        function test_statusMessage() {
            const row = createTemporaryObject(spinComponent, root);
            const message = row.contentItem.children[2];
            verify(!message.visible);
            row.statusMessage = "At most ten";
            verify(message.visible);
            compare(message.Layout.topMargin, Plicora.Units.smallSpacing);
        }

        function test_clickFocusesSpinBox() {
            Plicora.Settings.isMobile = false;
            const row = createTemporaryObject(spinComponent, root);
            const title = row.contentItem.children[0].children[0];
            mouseClick(title, 5, title.height / 2);
            verify(spinBox(row).activeFocus);
        }
    }
}
