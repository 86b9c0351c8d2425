// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora

// One entry of an action menu: icon, text, check mark, shortcut and, for an
// action with child actions, the arrow of its submenu.
T.MenuItem {
    id: control

    readonly property Action plicoraAction: control.action as Action
    readonly property string _iconSource: control.icon.source
    readonly property bool _hasIcon: control.icon.name.length > 0 || control._iconSource.length > 0

    visible: control.plicoraAction ? control.plicoraAction.visible : true
    height: control.visible ? implicitHeight : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: Units.smallSpacing
    horizontalPadding: Units.largeSpacing
    spacing: Units.largeSpacing
    hoverEnabled: true
    icon.width: Units.iconSizes.small
    icon.height: Units.iconSizes.small

    contentItem: RowLayout {
        spacing: control.spacing

        Item {
            // Keeps the texts of checkable and plain entries in one column.
            implicitWidth: control.icon.width
            implicitHeight: control.icon.height
            Icon {
                anchors.fill: parent
                visible: control.checkable ? control.checked : control._hasIcon
                source: control.checkable ? "checkmark" : (control.icon.name.length > 0 ? control.icon.name : control.icon.source)
                color: control.checkable ? Theme.textColor : control.icon.color
            }
        }
        T.Label {
            text: control.text
            font: control.font
            color: control.enabled ? (control.highlighted ? Theme.highlightedTextColor : Theme.textColor) : Theme.disabledTextColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        T.Label {
            visible: text.length > 0
            text: control.action && control.action.shortcut ? control.action.shortcut.toString() : ""
            font: Theme.smallFont
            color: control.highlighted ? Theme.highlightedTextColor : Theme.disabledTextColor
            Accessible.ignored: true
        }
        Icon {
            visible: control.subMenu !== null
            source: control.mirrored ? "arrow-left" : "arrow-right"
            implicitWidth: Units.iconSizes.small
            implicitHeight: Units.iconSizes.small
        }
    }

    background: Rectangle {
        implicitWidth: Units.gridUnit * 8
        implicitHeight: Units.gridUnit + Units.smallSpacing * 2
        color: control.highlighted ? Theme.highlightColor : "transparent"
        border.width: control.visualFocus && !control.highlighted ? 1 : 0
        border.color: Theme.focusColor
        radius: 3
    }

    Accessible.role: control.subMenu ? Accessible.ButtonMenu : (control.checkable ? Accessible.CheckBox : Accessible.MenuItem)
    Accessible.name: control.text
    Accessible.description: control.plicoraAction ? control.plicoraAction.tooltip : ""
    Accessible.checkable: control.checkable
    Accessible.checked: control.checked
}
