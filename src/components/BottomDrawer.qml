// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype BottomDrawer
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A sheet that slides up from the bottom edge of the window.

    The drawer spans the application window's width and is as tall as its
    content, but never taller than four fifths of the window. It has rounded
    top corners, a drag handle, an optional header (\l headerContentItem) and
    the application's content, as a rule a column of item delegates:

    \qml
    BottomDrawer {
        id: drawer
        headerContentItem: Heading { text: "Share" }
        ColumnLayout {
            RoundedItemDelegate { text: "Copy link"; onClicked: drawer.close() }
        }
    }
    \endqml

    It opens only when the application calls \c open(): a drag up from the
    screen edge never opens it. Once open, the user drags it down to close it.

    Accessibility: announced as a dialog holding its header and content;
    Escape closes it, as for every drawer.
*/
T.Drawer {
    id: root

    /*!
        The content of the drawer. Items declared inside the drawer go here.
    */
    default property alias drawerContentItem: contentControl.contentItem

    /*!
        The content of the header. Without it no header is shown, and the
        drag handle stands on its own above the content.
    */
    property alias headerContentItem: headerControl.contentItem

    // The window this drawer spans; null before the window exists.
    readonly property T.ApplicationWindow __window: applicationWindow() as T.ApplicationWindow

    edge: Qt.BottomEdge
    focus: true
    width: root.__window?.width ?? 0
    height: Math.min(contentLayout.implicitHeight, Math.round((root.__window?.height ?? 0) * 0.8))
    padding: 0

    // Only open() opens it: a swipe from the screen edge must not.
    interactive: false
    onAboutToShow: root.interactive = true
    onClosed: root.interactive = false

    // The templates animate nothing: the position slides as in Qt's styles.
    enter: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }
    exit: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }

    component Handle: Rectangle {
        color: Plicora.Theme.textColor
        opacity: 0.5
        radius: height
        implicitWidth: Math.round(Plicora.Units.gridUnit * 2.5)
        implicitHeight: Math.round(Plicora.Units.gridUnit / 4)
        Layout.margins: Plicora.Units.mediumSpacing
        Layout.alignment: Qt.AlignHCenter
    }

    background: Plicora.ShadowedRectangle {
        color: Plicora.Theme.backgroundColor
        corners {
            topLeftRadius: Plicora.Units.largeSpacing
            topRightRadius: Plicora.Units.largeSpacing
            bottomLeftRadius: 0
            bottomRightRadius: 0
        }
        shadow {
            size: Plicora.Units.gridUnit
            color: Plicora.ColorUtils.rgba(0, 0, 0, 0.5)
        }
    }

    contentItem: ColumnLayout {
        id: contentLayout

        spacing: 0

        Plicora.ShadowedRectangle {
            id: header

            visible: headerControl.contentItem !== null
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight
            Plicora.Theme.colorSet: Plicora.Theme.Window
            color: Plicora.Theme.backgroundColor
            corners {
                topLeftRadius: 10
                topRightRadius: 10
            }

            ColumnLayout {
                id: headerColumn

                anchors.fill: parent
                spacing: 0
                clip: true

                Handle {
                    id: headerHandle
                }

                T.Control {
                    id: headerControl

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    topPadding: 0
                    leftPadding: Plicora.Units.mediumSpacing + headerHandle.height
                    rightPadding: Plicora.Units.mediumSpacing + headerHandle.height
                    bottomPadding: Plicora.Units.mediumSpacing + headerHandle.height
                    contentItem: null
                }
            }
        }

        Handle {
            visible: !header.visible
            Layout.topMargin: Plicora.Units.largeSpacing
            Layout.bottomMargin: Plicora.Units.largeSpacing
        }

        Plicora.Separator {
            Layout.fillWidth: true
        }

        T.Control {
            id: contentControl

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            padding: 0
            contentItem: null

            background: Rectangle {
                Plicora.Theme.colorSet: Plicora.Theme.View
                Plicora.Theme.inherit: false
                color: Plicora.Theme.backgroundColor
            }
        }
    }
}
