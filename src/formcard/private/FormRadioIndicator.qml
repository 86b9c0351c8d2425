// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * The circle of a form row's radio button, the same in every style: an
 * outline that stands out from the row in light and dark, with a dot of the
 * accent when checked, dimmed when disabled.
 *
 * Accessibility: decorative; the row is announced as the radio button.
 *
 * \internal
 */
Rectangle {
    id: root

    required property T.RadioButton control
    // The row's theme, which the indicator's own would only repeat, at the
    // cost of an object for each of its items.
    required property T.AbstractButton row

    implicitWidth: Plicora.Units.iconSizes.small + 2
    implicitHeight: Plicora.Units.iconSizes.small + 2
    x: root.control.leftPadding + (root.control.availableWidth - width) / 2
    y: root.control.topPadding + (root.control.availableHeight - height) / 2
    radius: width / 2
    opacity: root.control.enabled ? 1 : 0.4
    color: root.row.Plicora.Theme.backgroundColor
    border.width: root.control.checked ? 2 : 1
    border.color: root.control.checked ? Plicora.ColorUtils.darker(root.row.Plicora.Theme.highlightColor, 1.3)
                                       : Plicora.ColorUtils.linearInterpolation(root.row.Plicora.Theme.backgroundColor, root.row.Plicora.Theme.textColor, 0.6)

    // The dot, made the first time the button is checked: most buttons of
    // a form never are.
    property Item _dot: null
    readonly property bool _checked: root.control.checked

    // Also runs for the state the indicator is made with.
    on_CheckedChanged: root._makeDot()

    function _makeDot(): void {
        if (root._checked && root._dot === null) {
            root._dot = dotComponent.createObject(root) as Item;
        }
    }

    Component {
        id: dotComponent

        Rectangle {
            visible: root.control.checked
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            color: root.row.Plicora.Theme.highlightColor
        }
    }
}
