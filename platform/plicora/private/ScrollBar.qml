// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora

// The framework's vertical scroll bar, driving the flickable it is given:
// a thin handle that widens under the pointer.
T.ScrollBar {
    id: control

    property Flickable flickable: null

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    orientation: Qt.Vertical
    padding: 2
    minimumSize: 0.05
    hoverEnabled: true
    visible: control.flickable !== null && control.size < 1
    size: control.flickable ? control.flickable.visibleArea.heightRatio : 1
    position: control.flickable ? control.flickable.visibleArea.yPosition : 0
    active: control.hovered || control.pressed || (control.flickable !== null && control.flickable.moving)

    onPositionChanged: {
        // Only the user's drags and clicks move the flickable; otherwise the
        // position merely follows it.
        if (control.pressed && control.flickable)
            control.flickable.contentY = control.position * control.flickable.contentHeight + control.flickable.originY;
    }

    contentItem: Rectangle {
        implicitWidth: control.hovered || control.pressed ? Units.smallSpacing * 2 : Units.smallSpacing
        implicitHeight: Units.gridUnit
        radius: width / 2
        color: control.pressed ? Theme.highlightColor : Theme.textColor
        opacity: control.active ? 0.6 : 0.3

        Behavior on implicitWidth {
            NumberAnimation {
                duration: Units.shortDuration
            }
        }
    }

    Accessible.role: Accessible.ScrollBar
}
