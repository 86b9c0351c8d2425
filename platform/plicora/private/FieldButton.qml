// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora

// A small icon button inside a text field: clear, show password.
T.ToolButton {
    id: control

    property string iconName

    implicitWidth: Units.iconSizes.small + Units.smallSpacing * 2
    implicitHeight: Units.iconSizes.small + Units.smallSpacing * 2
    padding: Units.smallSpacing
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    display: T.AbstractButton.IconOnly

    contentItem: Icon {
        source: control.iconName
        implicitWidth: Units.iconSizes.small
        implicitHeight: Units.iconSizes.small
    }

    background: Rectangle {
        radius: 3
        color: control.down ? ColorUtils.tintWithAlpha("transparent", Theme.highlightColor, 0.35)
                            : control.hovered && !Settings.tabletMode ? ColorUtils.tintWithAlpha("transparent", Theme.hoverColor, 0.2)
                                                                      : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focusColor
    }

    T.ToolTip.visible: control.hovered && !Settings.tabletMode
    T.ToolTip.text: control.text
    T.ToolTip.delay: Units.toolTipDelay

    Accessible.role: Accessible.Button
    Accessible.name: control.text
}
