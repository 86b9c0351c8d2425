// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 600
    height: 600

    component TestRow: FormCard.AbstractFormDelegate {
        contentItem: Item {
            implicitWidth: 120
            implicitHeight: 20
        }
    }

    // Rows given to the separator by the caller.
    Component {
        id: explicitComponent

        ColumnLayout {
            property alias first: first
            property alias second: second
            property alias separator: separator

            width: 400
            spacing: 0

            TestRow {
                id: first
            }
            FormCard.FormDelegateSeparator {
                id: separator

                above: first
                below: second
            }
            TestRow {
                id: second
            }
        }
    }

    // Rows found by the separator on its own.
    Component {
        id: lookupComponent

        ColumnLayout {
            property alias first: first
            property alias second: second
            property alias separator: separator

            width: 400
            spacing: 0

            TestRow {
                id: first
            }
            FormCard.FormDelegateSeparator {
                id: separator
            }
            TestRow {
                id: second
            }
        }
    }

    Component {
        id: halfGivenComponent

        ColumnLayout {
            property alias first: first
            property alias second: second
            property alias other: other
            property alias separator: separator

            width: 400
            spacing: 0

            TestRow {
                id: first
            }
            FormCard.FormDelegateSeparator {
                id: separator

                below: other
            }
            TestRow {
                id: second
            }
            TestRow {
                id: other
            }
        }
    }

    Component {
        id: marginsComponent

        ColumnLayout {
            property alias separator: separator
            property int _internal_formcard_margins: 0

            width: 400

            FormCard.FormDelegateSeparator {
                id: separator
            }
        }
    }

    TestCase {
        name: "FormDelegateSeparator"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            mouseMove(root, root.width - 1, root.height - 1);
        }

        function cleanup() {
            Plicora.Settings.tabletMode = undefined;
        }

        function test_neighbourState_data() {
            const cases = [
                { tag: "idle", opacity: 0.5 },
                { tag: "hovered", hover: true, opacity: 0 },
                { tag: "keyboard focus", focus: true, opacity: 0 },
                { tag: "pressed", press: true, opacity: 0 },
                { tag: "hovered in tablet mode", hover: true, tablet: true, opacity: 0.5 },
                { tag: "pressed in tablet mode", press: true, tablet: true, opacity: 0 },
                { tag: "keyboard focus in tablet mode", focus: true, tablet: true, opacity: 0 },
                { tag: "disabled and hovered", hover: true, disabled: true, opacity: 0.5 },
                { tag: "disabled and pressed", press: true, disabled: true, opacity: 0.5 },
                { tag: "without background, hovered", hover: true, noBackground: true, opacity: 0.5 },
                { tag: "without background, focused", focus: true, noBackground: true, opacity: 0.5 },
            ];
            // Which side the neighbour lies on does not matter.
            const result = [];
            for (const side of ["first", "second"]) {
                for (const c of cases) {
                    result.push(Object.assign({}, c, { tag: `${side} ${c.tag}`, side: side }));
                }
            }
            return result;
        }

        function test_neighbourState(data) {
            if (data.tablet) {
                Plicora.Settings.tabletMode = true;
            }
            const column = createTemporaryObject(explicitComponent, root);
            verify(column);
            const row = column[data.side];
            compare(column.separator.opacity, 0.5);
            if (data.disabled) {
                row.enabled = false;
            }
            if (data.noBackground) {
                row.background = null;
            }
            if (data.focus) {
                row.forceActiveFocus(Qt.TabFocusReason);
                verify(row.visualFocus);
            }
            if (data.hover || data.press) {
                mouseMove(row, 10, row.height / 2);
            }
            if (data.press) {
                mousePress(row, 10, row.height / 2);
                verify(row.pressed || data.disabled);
            }
            // No animation: the separator is at its new opacity at once.
            compare(column.separator.opacity, data.opacity);
            if (data.press) {
                mouseRelease(row, 10, row.height / 2);
                if (!data.hover && !data.tablet && !data.focus) {
                    mouseMove(root, root.width - 1, root.height - 1);
                }
            }
        }

        function test_fadesBackWhenTheNeighbourCalmsDown() {
            const column = createTemporaryObject(explicitComponent, root);
            mouseMove(column.second, 10, 5);
            compare(column.separator.opacity, 0);
            mouseMove(root, root.width - 1, root.height - 1);
            compare(column.separator.opacity, 0.5);
        }

        function test_neighboursFoundLater() {
            const column = createTemporaryObject(lookupComponent, root);
            const separator = column.separator;
            // Before the lookup a hovered neighbour does not hide the line.
            mouseMove(column.first, 10, 5);
            compare(separator.above, null);
            compare(separator.below, null);
            compare(separator.opacity, 0.5);
            tryVerify(() => separator.above !== null && separator.below !== null, 2000);
            // The focus chain forwards gives `above`, backwards gives `below`.
            compare(separator.above, column.second);
            compare(separator.below, column.first);
            compare(separator.opacity, 0);
            mouseMove(column.second, 10, 5);
            compare(separator.opacity, 0);
            mouseMove(root, root.width - 1, root.height - 1);
            compare(separator.opacity, 0.5);
        }

        function test_givenNeighbourIsKept() {
            const column = createTemporaryObject(halfGivenComponent, root);
            const separator = column.separator;
            tryVerify(() => separator.above !== null, 2000);
            compare(separator.below, column.other);
            compare(separator.above, column.second);
        }

        function test_margins_data() {
            return [
                { tag: "container without margins", margins: 0, expected: Plicora.Units.largeSpacing },
                { tag: "container margins", margins: 13, expected: 13 },
            ];
        }

        function test_margins(data) {
            const column = createTemporaryObject(marginsComponent, root, { _internal_formcard_margins: data.margins });
            const separator = column.separator;
            compare(separator.Layout.leftMargin, data.expected);
            compare(separator.Layout.rightMargin, data.expected);
            verify(separator.Layout.fillWidth);
            compare(separator.x, data.expected);
            compare(separator.width, 400 - 2 * data.expected);
        }
    }
}
