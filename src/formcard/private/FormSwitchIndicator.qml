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
    // The row's theme, which the indicator's own would only repeat, at the
    // cost of an object for each of its items.
    required property T.AbstractButton row

    readonly property color _outline: Plicora.ColorUtils.linearInterpolation(root.row.Plicora.Theme.backgroundColor, root.row.Plicora.Theme.textColor, 0.6)

    implicitWidth: Plicora.Units.iconSizes.small * 2 + 4
    implicitHeight: Plicora.Units.iconSizes.small + 2
    x: root.control.leftPadding + (root.control.availableWidth - width) / 2
    y: root.control.topPadding + (root.control.availableHeight - height) / 2
    radius: height / 2
    opacity: root.control.enabled ? 1 : 0.4
    color: root.control.checked ? root.row.Plicora.Theme.highlightColor : root.row.Plicora.Theme.backgroundColor
    border.width: 1
    border.color: root.control.checked ? Plicora.ColorUtils.darker(root.row.Plicora.Theme.highlightColor, 1.3) : root._outline

    // The handle follows the switch's position through an animation made
    // the first time the position changes, so that switches nobody touches
    // carry none; until the indicator is complete it moves at once.
    readonly property real _position: root.control.visualPosition
    property real _shownPosition: 0
    property real _lastPosition: 0
    property bool _ready: false
    property NumberAnimation _animation: null

    Component.onCompleted: {
        root._lastPosition = root._position;
        root._ready = true;
    }

    on_PositionChanged: {
        const from = root._animation ? root._shownPosition : root._lastPosition;
        root._lastPosition = root._position;
        if (!root._ready) {
            return;
        }
        const duration = Plicora.Units.shortDuration;
        if (root.control.down || duration <= 0) {
            if (root._animation) {
                root._animation.stop();
                root._shownPosition = root._position;
            }
            return;
        }
        if (!root._animation) {
            const component = Qt.createComponent("QtQuick", "NumberAnimation");
            const animation = component.createObject(root, {
                target: root,
                property: "_shownPosition",
                "easing.type": Easing.InOutQuad
            }) as NumberAnimation;
            if (!animation) {
                return;
            }
            root._shownPosition = from;
            root._animation = animation;
        }
        root._animation.stop();
        root._animation.duration = duration;
        root._animation.from = from;
        root._animation.to = root._position;
        root._animation.start();
    }

    Rectangle {
        id: handle

        readonly property real _travel: root.width - handle.width - 6

        x: 3 + (root._animation ? root._shownPosition : root._position) * handle._travel
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 6
        height: width
        radius: width / 2
        color: root.control.checked ? root.row.Plicora.Theme.highlightedTextColor : root._outline
    }
}
