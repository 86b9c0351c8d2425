// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * The box of a form row's check box, the same in every style: an outline
 * that stands out from the row in light and dark, filled with the accent and
 * a check mark (or a dash, partly checked) when checked, dimmed when
 * disabled.
 *
 * Accessibility: decorative; the row is announced as the check box.
 *
 * \internal
 */
Rectangle {
    id: root

    required property T.CheckBox control
    // The row's theme, which the indicator's own would only repeat, at the
    // cost of an object for each of its items.
    required property T.AbstractButton row

    readonly property bool _on: root.control.checkState !== Qt.Unchecked

    implicitWidth: Plicora.Units.iconSizes.small + 2
    implicitHeight: Plicora.Units.iconSizes.small + 2
    x: root.control.leftPadding + (root.control.availableWidth - width) / 2
    y: root.control.topPadding + (root.control.availableHeight - height) / 2
    radius: 3
    opacity: root.control.enabled ? 1 : 0.4
    color: root._on ? root.row.Plicora.Theme.highlightColor : root.row.Plicora.Theme.backgroundColor
    border.width: 1
    border.color: root._on ? Plicora.ColorUtils.darker(root.row.Plicora.Theme.highlightColor, 1.3)
                           : Plicora.ColorUtils.linearInterpolation(root.row.Plicora.Theme.backgroundColor, root.row.Plicora.Theme.textColor, 0.6)

    // The check mark and the dash, made the first time the box is not
    // unchecked: most boxes of a form never are.
    property Item _marks: null

    // Also runs for the state the indicator is made with.
    on_OnChanged: root._makeMarks()

    function _makeMarks(): void {
        if (root._on && root._marks === null) {
            root._marks = marksComponent.createObject(root) as Item;
        }
    }

    Component {
        id: marksComponent

        Item {
            anchors.fill: parent

            // The check mark: a short and a long stroke.
            Item {
                visible: root.control.checkState === Qt.Checked
                anchors.fill: parent

                Rectangle {
                    x: parent.width * 0.2
                    y: parent.height * 0.5
                    width: parent.width * 0.3
                    height: 2
                    radius: 1
                    rotation: 45
                    transformOrigin: Item.Left
                    antialiasing: true
                    color: root.row.Plicora.Theme.highlightedTextColor
                }
                Rectangle {
                    x: parent.width * 0.38
                    y: parent.height * 0.71
                    width: parent.width * 0.5
                    height: 2
                    radius: 1
                    rotation: -50
                    transformOrigin: Item.Left
                    antialiasing: true
                    color: root.row.Plicora.Theme.highlightedTextColor
                }
            }

            Rectangle {
                visible: root.control.checkState === Qt.PartiallyChecked
                anchors.centerIn: parent
                width: parent.width * 0.5
                height: 2
                radius: 1
                color: root.row.Plicora.Theme.highlightedTextColor
            }
        }
    }
}
