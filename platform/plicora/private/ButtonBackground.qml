// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora

// The frame behind the framework's buttons: the button colours when raised,
// nothing but feedback when flat, and a focus ring that keyboard users see.
Rectangle {
    id: root

    required property T.AbstractButton control
    property bool flat: false
    property bool highlighted: false

    readonly property color _base: root.flat ? "transparent" : Theme.backgroundColor
    readonly property color _frame: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)

    Theme.colorSet: Theme.Button
    Theme.inherit: false

    implicitWidth: Units.gridUnit + Units.smallSpacing * 2
    implicitHeight: Units.gridUnit + Units.smallSpacing * 2
    radius: 3
    color: {
        if (!root.control.enabled)
            return root._base;
        if (root.control.down)
            return ColorUtils.tintWithAlpha(root._base, Theme.highlightColor, 0.4);
        if (root.control.checked || root.highlighted)
            return ColorUtils.tintWithAlpha(root._base, Theme.highlightColor, 0.25);
        if (root.control.hovered && !Settings.tabletMode)
            return ColorUtils.tintWithAlpha(root._base, Theme.hoverColor, 0.15);
        return root._base;
    }
    border.width: root.control.visualFocus ? 2 : 1
    border.color: {
        if (root.control.visualFocus)
            return Theme.focusColor;
        if (root.control.enabled && root.control.hovered && !Settings.tabletMode)
            return Theme.hoverColor;
        return root.flat ? "transparent" : root._frame;
    }
}
