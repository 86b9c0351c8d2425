// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
 * A message strip for the header or footer of a page: an icon and colours by
 * message type, an optional title, a text that may hold links, an optional
 * close button and an optional row of actions. Hidden until the application
 * sets `visible`; the close button hides it again.
 *
 * - type: Plicora.MessageType.Information (the default and the look of any
 *   unknown value), Positive, Warning or Error.
 * - title, text: the heading (hidden when empty) and the message.
 * - showCloseButton: whether the close button is shown.
 * - actions: Plicora.Action objects, laid out from the right, the excess in
 *   an overflow menu.
 * - linkHovered(link), linkActivated(link), hoveredLink: the text's links.
 *
 * A one-pixel line on the page's side (below a header, above a footer)
 * separates the strip from the content.
 *
 * Accessibility: announced as an alert with the title (or, without one, the
 * text) as name and the text as description; the close button is a button
 * named "Close" and the actions are buttons of their own.
 */
T.ToolBar {
    id: root

    signal linkHovered(string link)
    signal linkActivated(string link)

    readonly property alias hoveredLink: label.hoveredLink
    property int type: Plicora.MessageType.Information
    property string title
    property string text
    property bool showCloseButton: false
    property list<Plicora.Action> actions

    readonly property real __iconCellSize: closeButton.visible ? closeButton.implicitWidth : Plicora.Units.iconSizes.medium

    padding: Plicora.Units.smallSpacing
    visible: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.title.length > 0 ? root.title : root.text
    Accessible.description: root.title.length > 0 ? root.text : ""

    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: Plicora.Units.mediumSpacing
        rowSpacing: 0

        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: 2
            Layout.preferredWidth: root.__iconCellSize
            Layout.preferredHeight: root.__iconCellSize
            Layout.alignment: Qt.AlignTop

            Plicora.Icon {
                objectName: "bannerIcon"
                anchors.centerIn: parent
                source: {
                    switch (root.type) {
                    case Plicora.MessageType.Positive:
                        return "emblem-positive";
                    case Plicora.MessageType.Warning:
                        return "data-warning";
                    case Plicora.MessageType.Error:
                        return "data-error";
                    default:
                        return "data-information";
                    }
                }
            }
        }

        Plicora.Heading {
            id: heading

            objectName: "bannerTitle"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            level: 2
            text: root.title
            visible: root.title.length > 0
        }

        Plicora.SelectableLabel {
            id: label

            objectName: "bannerText"
            Layout.row: heading.visible ? 1 : 0
            Layout.column: 1
            Layout.fillWidth: true
            // The width the actions row leaves over goes to the text, not
            // to the other columns that the row spans.
            Layout.horizontalStretchFactor: 1
            Layout.fillHeight: true
            Layout.minimumHeight: root.__iconCellSize
            // A single line sits on the icon's baseline; several lines, or a
            // text under a title, start at the top.
            Layout.alignment: heading.visible || label.lineCount > 1 ? Qt.AlignTop : Qt.AlignBaseline
            color: Plicora.Theme.textColor
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            text: root.text

            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)
        }

        T.ToolButton {
            id: closeButton

            objectName: "bannerCloseButton"
            Layout.row: 0
            Layout.column: 2
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignTop
            visible: root.showCloseButton
            display: T.AbstractButton.IconOnly
            icon.name: "dialog-close"
            icon.width: Plicora.Units.iconSizes.smallMedium
            icon.height: Plicora.Units.iconSizes.smallMedium
            // In the theme's text colour, as the banner's own text.
            icon.color: Plicora.Theme.textColor
            text: i18ndc("plicora-addons6", "@action:button", "Close")
            padding: Plicora.Units.smallSpacing
            hoverEnabled: true

            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)

            Accessible.role: Accessible.Button
            Accessible.name: closeButton.text

            T.ToolTip.text: closeButton.text
            T.ToolTip.delay: Plicora.Units.toolTipDelay
            T.ToolTip.visible: Plicora.Settings.tabletMode ? closeButton.pressed : closeButton.hovered

            contentItem: Plicora.Icon {
                implicitWidth: closeButton.icon.width
                implicitHeight: closeButton.icon.height
                source: closeButton.icon.name
                color: closeButton.icon.color
            }

            background: Rectangle {
                radius: Plicora.Units.smallSpacing
                color: Plicora.ColorUtils.tintWithAlpha("transparent", Plicora.Theme.textColor,
                                                        closeButton.down ? 0.2 : closeButton.hovered ? 0.07 : 0)
                border.width: closeButton.visualFocus ? 1 : 0
                border.color: Plicora.Theme.focusColor
            }

            onClicked: root.visible = false
        }

        Plicora.ActionToolBar {
            objectName: "bannerActions"
            Layout.row: 2
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            actions: root.actions
            flat: false
            alignment: Qt.AlignRight
            visible: root.actions.length > 0
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: {
                switch (root.type) {
                case Plicora.MessageType.Positive:
                    return Plicora.Theme.positiveBackgroundColor;
                case Plicora.MessageType.Warning:
                    return Plicora.Theme.neutralBackgroundColor;
                case Plicora.MessageType.Error:
                    return Plicora.Theme.negativeBackgroundColor;
                default:
                    return Plicora.Theme.activeBackgroundColor;
                }
            }
        }

        Rectangle {
            id: line

            readonly property color typeColor: {
                switch (root.type) {
                case Plicora.MessageType.Positive:
                    return Plicora.Theme.positiveTextColor;
                case Plicora.MessageType.Warning:
                    return Plicora.Theme.neutralTextColor;
                case Plicora.MessageType.Error:
                    return Plicora.Theme.negativeTextColor;
                default:
                    return Plicora.Theme.activeTextColor;
                }
            }
            readonly property color frameColor: Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor,
                                                                                      Plicora.Theme.textColor,
                                                                                      Plicora.Theme.frameContrast)

            objectName: "bannerLine"
            width: parent.width
            height: 1
            // Outside the strip, on the side of the page's content.
            y: root.position === T.ToolBar.Header ? parent.height : -height
            color: Qt.hsla(line.typeColor.hslHue, line.typeColor.hslSaturation, line.frameColor.hslLightness, 1)
        }
    }
}
