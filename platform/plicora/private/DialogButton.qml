// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora

// A raised push button with an optional icon: the buttons of dialogs and of
// placeholder messages.
T.Button {
    id: control

    readonly property string _iconSource: control.icon.source
    readonly property bool _hasIcon: control.icon.name.length > 0 || control._iconSource.length > 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: Units.smallSpacing
    horizontalPadding: Units.largeSpacing
    spacing: Units.smallSpacing
    hoverEnabled: true
    icon.width: Units.iconSizes.small
    icon.height: Units.iconSizes.small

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
            visible: control.display !== T.AbstractButton.IconOnly || !control._hasIcon
            text: control.text
            font: control.font
            color: control.enabled ? Theme.textColor : Theme.disabledTextColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }

    background: ButtonBackground {
        control: control
        implicitWidth: Units.gridUnit * 4
        highlighted: control.highlighted
    }

    Accessible.role: Accessible.Button
    Accessible.name: control.text
}
