// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype AbstractMaximizeComponent
    \inqmlmodule org.vexal.plicoraaddons.labs.components
    \brief A full-window frame for showing media at the largest size.

    The frame covers the application window with a header bar (an optional
    \l leading item, \l title, \l subtitle, \l actions and a close button),
    the \l content below it and an optional \l footer. The window behind it
    is dimmed. AlbumMaximizeComponent builds an album viewer on it.

    Accessibility: Escape and the close button ("Close") close the frame;
    the header's buttons are reached with Tab.
*/
T.Popup {
    id: root

    /*!
        The title shown in the header.
    */
    property alias title: titleLabel.text

    /*!
        The subtitle shown under the title; hidden when empty.
    */
    property alias subtitle: subtitleLabel.text

    /*!
        Actions shown in the header, at its end before the close button.
    */
    property alias actions: actionToolBar.actions

    /*!
        The main item, sized to the space below the header.
    */
    property Item content

    /*!
        An item shown before the title.
    */
    property Item leading

    /*!
        An item shown under the content, at most twelve grid units high.
    */
    property Item footer

    // Whether the footer is hidden though set: the album's hidden caption.
    property bool __footerHidden: false

    // Moves an item into its holder and makes it fill it; null leaves the
    // holder as it is.
    function __adopt(item: Item, holder: Item): void {
        if (!item)
            return;
        item.parent = holder;
        item.anchors.fill = holder;
    }

    onLeadingChanged: root.__adopt(root.leading, leadingHolder)
    onContentChanged: root.__adopt(root.content, contentHolder)
    onFooterChanged: root.__adopt(root.footer, footerHolder)

    parent: (applicationWindow() as T.ApplicationWindow)?.overlay ?? null
    width: root.parent?.width ?? 0
    height: root.parent?.height ?? 0
    closePolicy: T.Popup.CloseOnEscape
    modal: true
    focus: true
    padding: 0
    Plicora.OverlayZStacking.layer: Plicora.OverlayZStacking.FullScreen
    z: Plicora.OverlayZStacking.z

    background: Item {}

    T.Overlay.modal: Rectangle {
        color: Plicora.ColorUtils.rgba(0, 0, 0, 0.5)
    }

    contentItem: ColumnLayout {
        spacing: 0

        T.Control {
            id: header

            Layout.fillWidth: true
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            padding: Plicora.Units.smallSpacing
            leftPadding: Plicora.Units.largeSpacing

            background: Rectangle {
                color: Plicora.Theme.alternateBackgroundColor

                Plicora.Separator {
                    anchors {
                        left: parent.left
                        right: parent.right
                        bottom: parent.bottom
                    }
                    height: 1
                }
            }

            contentItem: RowLayout {
                spacing: Plicora.Units.largeSpacing

                Item {
                    id: leadingHolder

                    visible: root.leading !== null
                    implicitWidth: root.leading?.implicitWidth ?? 0
                    implicitHeight: root.leading?.implicitHeight ?? 0
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Plicora.Units.smallSpacing

                    T.Label {
                        id: titleLabel

                        color: Plicora.Theme.textColor
                        Layout.fillWidth: true
                        Layout.maximumWidth: titleLabel.implicitWidth + Plicora.Units.largeSpacing
                        font.bold: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                    }

                    T.Label {
                        id: subtitleLabel

                        Layout.fillWidth: true
                        Layout.maximumWidth: subtitleLabel.implicitWidth + Plicora.Units.largeSpacing
                        visible: text.length > 0
                        color: Plicora.Theme.disabledTextColor
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                    }
                }

                Plicora.ActionToolBar {
                    id: actionToolBar

                    alignment: Qt.AlignRight
                    display: T.AbstractButton.IconOnly
                }

                Controls.ToolButton {
                    id: closeButton

                    Layout.preferredWidth: Plicora.Units.gridUnit * 2
                    Layout.preferredHeight: Plicora.Units.gridUnit * 2
                    display: T.AbstractButton.IconOnly
                    action: Plicora.Action {
                        id: closeAction

                        text: i18nd("plicora-addons6", "Close")
                        icon.name: "dialog-close"
                        onTriggered: root.close()
                    }
                    // The button shows its action's text.
                    T.ToolTip.text: closeAction.text
                    T.ToolTip.visible: closeButton.hovered
                    T.ToolTip.delay: Plicora.Units.toolTipDelay
                }
            }
        }

        Item {
            id: contentHolder

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Item {
            id: footerHolder

            Layout.fillWidth: true
            Layout.preferredHeight: root.footer ? Math.min(root.footer.implicitHeight, Plicora.Units.gridUnit * 12) : 0
            visible: root.footer !== null && !root.__footerHidden
        }
    }
}
