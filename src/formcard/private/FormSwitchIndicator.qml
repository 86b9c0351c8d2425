// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * The track and handle of a form row's switch, the same in every style: off,
 * an outlined track with the handle in the outline's colour at the start;
 * on, a track of the accent with a light handle at the end (the start and
 * end follow mirroring); dimmed when disabled.
 *
 * Accessibility: decorative; the row is announced as the switch.
 *
 * \internal
 */
Rectangle {
    id: root

    required property T.Switch control

    readonly property color _outline: Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor, 0.6)

    implicitWidth: Plicora.Units.iconSizes.small * 2 + 4
    implicitHeight: Plicora.Units.iconSizes.small + 2
    x: root.control.leftPadding + (root.control.availableWidth - width) / 2
    y: root.control.topPadding + (root.control.availableHeight - height) / 2
    radius: height / 2
    opacity: root.control.enabled ? 1 : 0.4
    color: root.control.checked ? Plicora.Theme.highlightColor : Plicora.Theme.backgroundColor
    border.width: 1
    border.color: root.control.checked ? Qt.darker(Plicora.Theme.highlightColor, 1.3) : root._outline

    Rectangle {
        readonly property real _travel: root.width - width - 6

        x: 3 + root.control.visualPosition * _travel
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 6
        height: width
        radius: width / 2
        color: root.control.checked ? Plicora.Theme.highlightedTextColor : root._outline

        Behavior on x {
            enabled: !root.control.down && Plicora.Units.shortDuration > 0
            NumberAnimation {
                duration: Plicora.Units.shortDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
}
