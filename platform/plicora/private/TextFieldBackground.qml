// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora

// The frame of the framework's text fields: the view colours, a frame that
// takes the focus colour while the field has focus.
Rectangle {
    id: root

    required property T.TextField control

    implicitWidth: Units.gridUnit * 12
    implicitHeight: Units.gridUnit + Units.smallSpacing * 3
    radius: 3
    color: root.control.enabled ? Theme.backgroundColor : Theme.alternateBackgroundColor
    border.width: root.control.activeFocus ? 2 : 1
    border.color: {
        if (root.control.activeFocus)
            return Theme.focusColor;
        if (root.control.enabled && root.control.hovered && !Settings.tabletMode)
            return Theme.hoverColor;
        return ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast);
    }
}
