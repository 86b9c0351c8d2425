// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype OverlayDrawer
    \inqmlmodule org.vexal.plicora
    \brief A drawer at an edge of the window.

    A drawer at an edge of the window: the global drawer of an application,
    or any panel that slides in. On phones (Settings.isMobile) it is modal:
    it dims the window, closes on Escape or a tap outside and can be dragged
    in from the edge. Elsewhere it is a side panel that stays open until the
    application closes it, and the window's page row makes room for it.

    \list
    \li edge: Qt.LeftEdge (Qt.RightEdge in right-to-left applications) by
    default; any edge.
    \li modal: Settings.isMobile by default.
    \li the content is what is declared inside it.
    \endlist

    Accessibility: its content is reached with Tab while it is open.
*/
T.Drawer {
    id: root

    /*!
        Open or closed, in both directions (it follows the user).
    */
    property bool drawerOpen: false

    /*! \internal */
    readonly property bool _vertical: root.edge === Qt.LeftEdge || root.edge === Qt.RightEdge

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    edge: Application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
    modal: Settings.isMobile
    interactive: root.modal
    dim: root.modal
    closePolicy: root.modal ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside : T.Popup.NoAutoClose
    width: root._vertical ? Math.min(Math.max(implicitWidth, Units.gridUnit * 15), root.parent ? root.parent.width : Infinity)
                          : (root.parent ? root.parent.width : 0)
    height: root._vertical ? (root.parent ? root.parent.height : 0)
                           : Math.min(implicitHeight, root.parent ? root.parent.height : Infinity)
    padding: Units.smallSpacing
    z: OverlayZStacking.z

    enter: Transition {
        NumberAnimation {
            property: "position"
            to: 1
            duration: Units.longDuration
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "position"
            to: 0
            duration: Units.longDuration
            easing.type: Easing.InCubic
        }
    }

    onDrawerOpenChanged: {
        if (root.drawerOpen)
            root.open();
        else
            root.close();
    }
    // Declared open: it opens once it is complete.
    Component.onCompleted: {
        if (root.drawerOpen)
            root.open();
    }
    onOpened: root.drawerOpen = true
    onClosed: root.drawerOpen = false

    background: Rectangle {
        color: Theme.backgroundColor

        Separator {
            // Along the edge that faces the content.
            visible: !root.modal
            x: root.edge === Qt.LeftEdge ? parent.width - width : 0
            y: root.edge === Qt.TopEdge ? parent.height - height : 0
            width: root._vertical ? 1 : parent.width
            height: root._vertical ? parent.height : 1
        }
    }

    T.Overlay.modal: Rectangle {
        color: "#59000000"
    }
}
