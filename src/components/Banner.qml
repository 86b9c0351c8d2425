// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype Banner
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A message strip for the header or footer of a page.

    A message strip for the header or footer of a page: an icon and colours
    by message type, an optional title, a text that may hold links, an
    optional close button and an optional row of actions. Hidden until the
    application sets \c visible; the close button hides it again.

    A one-pixel line on the page's side (below a header, above a footer)
    separates the strip from the content.

    Accessibility: announced as an alert with the title (or, without one,
    the text) as name and the text as description; the close button is a
    button named "Close" and the actions are buttons of their own.

    \image gallery-components.png The components page of the gallery
*/
T.ToolBar {
    id: root

    /*!
        Emitted when the pointer enters or leaves a \a link of the text (an
        empty string when it leaves).
    */
    signal linkHovered(string link)
    /*!
        Emitted when a \a link of the text is clicked.
    */
    signal linkActivated(string link)

    /*!
        \qmlproperty string Banner::hoveredLink
        The link of the text under the pointer, or an empty string.
    */
    readonly property alias hoveredLink: label.hoveredLink
    /*!
        Plicora.MessageType.Information (the default and the look of any
        unknown value), Positive, Warning or Error.
    */
    property int type: Plicora.MessageType.Information
    /*!
        The heading (hidden when empty) and the message.
    */
    property string title
    /*!
        The heading (hidden when empty) and the message.
    */
    property string text
    /*!
        Whether the close button is shown.
    */
    property bool showCloseButton: false
    /*!
        Plicora.Action objects, laid out from the right, the excess in an
        overflow menu.
    */
    property list<Plicora.Action> actions

    /*! \internal */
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
            color: Plicora.ColorUtils.hsla(line.typeColor.hslHue, line.typeColor.hslSaturation, line.frameColor.hslLightness, 1)
        }
    }
}
