// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora

// The button a tool bar shows for one action. An action with child actions
// opens them as a menu instead of triggering.
T.ToolButton {
    id: control

    readonly property Action plicoraAction: control.action as Action

    readonly property bool hasChildren: control.plicoraAction !== null && control.plicoraAction.children.length > 0
    readonly property string _iconSource: control.icon.source
    readonly property bool _hasIcon: control.icon.name.length > 0 || control._iconSource.length > 0
    readonly property string _tooltip: {
        if (control.plicoraAction && control.plicoraAction.tooltip.length > 0)
            return control.plicoraAction.tooltip;
        return control.display === T.AbstractButton.IconOnly ? control.text : "";
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    flat: true
    padding: Units.smallSpacing
    horizontalPadding: control.display === T.AbstractButton.IconOnly ? Units.smallSpacing : Units.mediumSpacing
    spacing: Units.smallSpacing
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    icon.width: Units.iconSizes.smallMedium
    icon.height: Units.iconSizes.smallMedium

    contentItem: RowLayout {
        spacing: control.spacing

        Icon {
            visible: control._hasIcon && control.display !== T.AbstractButton.TextOnly
            source: control.icon.name.length > 0 ? control.icon.name : control.icon.source
            color: control.icon.color
            implicitWidth: control.icon.width
            implicitHeight: control.icon.height
            Layout.alignment: Qt.AlignCenter
        }
        T.Label {
            visible: control.text.length > 0 && (control.display !== T.AbstractButton.IconOnly || !control._hasIcon)
            text: control.text
            font: control.font
            color: control.enabled ? Theme.textColor : Theme.disabledTextColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Icon {
            visible: control.hasChildren && !control.plicoraAction.displayHintSet(DisplayHint.HideChildIndicator)
            source: "arrow-down"
            implicitWidth: Units.iconSizes.small
            implicitHeight: Units.iconSizes.small
            Layout.alignment: Qt.AlignCenter
        }
    }

    background: ButtonBackground {
        control: control
        flat: control.flat
        highlighted: childMenu.visible
    }

    T.ToolTip.visible: control._tooltip.length > 0 && (Settings.tabletMode ? control.pressed : control.hovered)
    T.ToolTip.text: control._tooltip
    T.ToolTip.delay: Units.toolTipDelay

    Accessible.role: control.hasChildren ? Accessible.ButtonMenu : Accessible.Button
    Accessible.name: control.text
    Accessible.description: control.plicoraAction ? control.plicoraAction.tooltip : ""

    onClicked: {
        if (!control.hasChildren)
            return;
        // Taken as they are now, like the overflow menu's entries.
        childMenu.actions = Array.from(control.plicoraAction.children);
        childMenu.popup(control, control.mirrored ? control.width - childMenu.width : 0, control.height);
    }

    ActionMenu {
        id: childMenu

        objectName: "childMenu"
    }
}
