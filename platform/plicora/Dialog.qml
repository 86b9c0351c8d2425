// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

/*!
    \qmltype Dialog
    \inqmlmodule org.vexal.plicora
    \brief A modal dialog centred over the window.

    A modal dialog centred over the window: a title bar with an optional
    close button, the application's content and a footer of buttons.

    Escape closes it, as does a click outside.

    \list
    \li title: the heading of the dialog.
    \li standardButtons: Dialog.Ok, Dialog.Cancel, ... (any of T.Dialog's);
    they accept, reject, apply, reset as their roles say.
    \li padding: around the content (Units.largeSpacing).
    \endlist

    The whole dialog, content included, mirrors itself when the application's
    layout direction is right-to-left.

    Accessibility: announced as a dialog (the popup's own role) named after
    its title; its buttons are reached with Tab, focus starts inside it.
*/
T.Dialog {
    id: root

    /*!
        More buttons in the footer, one per action.
    */
    property list<T.Action> customFooterActions
    /*!
        A close button in the title bar (default true).
    */
    property bool showCloseButton: true
    /*!
        The size the dialog asks for; it never grows beyond the window, less
        a margin. Unset (-1), the content decides.
    */
    property real preferredWidth: -1
    /*!
        The size the dialog asks for; it never grows beyond the window, less
        a margin. Unset (-1), the content decides.
    */
    property real preferredHeight: -1
    readonly property real maximumWidth: root.parent ? Math.max(0, root.parent.width - Units.gridUnit * 2) : Infinity
    readonly property real maximumHeight: root.parent ? Math.max(0, root.parent.height - Units.gridUnit * 2) : Infinity

    parent: T.Overlay.overlay
    anchors.centerIn: root.parent
    z: OverlayZStacking.z
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: Units.largeSpacing
    topPadding: Units.smallSpacing
    margins: Units.gridUnit

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    width: Math.min(root.preferredWidth > 0 ? root.preferredWidth : implicitWidth, root.maximumWidth)
    height: Math.min(root.preferredHeight > 0 ? root.preferredHeight : implicitHeight, root.maximumHeight)

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Units.shortDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Units.shortDuration
        }
    }

    header: T.Control {
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        visible: root.title.length > 0 || root.showCloseButton
        padding: Units.largeSpacing
        bottomPadding: Units.smallSpacing
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        contentItem: RowLayout {
            spacing: Units.smallSpacing

            Heading {
                text: root.title
                level: 2
                visible: text.length > 0
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                visible: root.title.length === 0
                Layout.fillWidth: true
            }
            FieldButton {
                visible: root.showCloseButton
                iconName: "dialog-close"
                text: Translation.tr("@action:button", "Close")
                Layout.alignment: Qt.AlignTop
                onClicked: root.reject()
            }
        }
    }

    footer: DialogButtonBox {
        standardButtons: root.standardButtons
        extraActions: root.customFooterActions
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
    }

    background: DialogBackground {}

    // The popup's own item, which holds the header, the content and the
    // footer, lies in the overlay, out of reach of any item's mirroring: it
    // follows the application's direction.
    Binding {
        target: root.contentItem ? root.contentItem.parent : null
        property: "LayoutMirroring.enabled"
        value: Application.layoutDirection === Qt.RightToLeft
    }
    Binding {
        target: root.contentItem ? root.contentItem.parent : null
        property: "LayoutMirroring.childrenInherit"
        value: true
    }

    T.Overlay.modal: Rectangle {
        color: "#59000000"
    }

    T.Overlay.modeless: Rectangle {
        color: "#26000000"
    }
}
