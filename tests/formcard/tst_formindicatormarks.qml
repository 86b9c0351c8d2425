// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicoraaddons.formcard as FormCard

// What a toggle row's indicator draws inside its box or circle, for the
// state a row is made with and after every later change: a check mark of
// two strokes, a dash, a dot, or nothing.
Item {
    id: root

    width: 600
    height: 400

    Component {
        id: checkComponent

        FormCard.FormCheckDelegate {
            width: 400
            text: "Show hidden files"
        }
    }
    Component {
        id: radioComponent

        FormCard.FormRadioDelegate {
            width: 400
            text: "Compact"
        }
    }

    function indicator(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof T.AbstractButton) {
                return child.indicator;
            }
        }
        return null;
    }

    // The shapes drawn inside the indicator: every visible rectangle below it.
    function shapes(item) {
        let count = 0;
        for (const child of item.children) {
            if (!child.visible) {
                continue;
            }
            if (child instanceof Rectangle) {
                ++count;
            }
            count += shapes(child);
        }
        return count;
    }

    TestCase {
        name: "FormIndicatorMarks"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_checkBox_data() {
            return [
                { tag: "made unchecked", initial: Qt.Unchecked },
                { tag: "made checked", initial: Qt.Checked },
                { tag: "made partly checked", initial: Qt.PartiallyChecked },
            ];
        }

        function test_checkBox(data) {
            const row = createTemporaryObject(checkComponent, root, { tristate: true, checkState: data.initial });
            verify(row);
            const box = indicator(row);
            const drawn = { [Qt.Unchecked]: 0, [Qt.Checked]: 2, [Qt.PartiallyChecked]: 1 };
            compare(shapes(box), drawn[data.initial]);
            for (const state of [Qt.Checked, Qt.Unchecked, Qt.PartiallyChecked, Qt.Checked, Qt.Unchecked]) {
                row.checkState = state;
                compare(shapes(box), drawn[state], `after a change to ${state}`);
            }
        }

        function test_radioButton_data() {
            return [
                { tag: "made unchecked", checked: false },
                { tag: "made checked", checked: true },
            ];
        }

        function test_radioButton(data) {
            const row = createTemporaryObject(radioComponent, root, { checked: data.checked });
            verify(row);
            const circle = indicator(row);
            compare(shapes(circle), data.checked ? 1 : 0);
            row.checked = !data.checked;
            compare(shapes(circle), data.checked ? 0 : 1);
            row.checked = data.checked;
            compare(shapes(circle), data.checked ? 1 : 0);
        }
    }
}
