// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

/*!
    \qmltype OverlaySheet
    \inqmlmodule org.vexal.plicora
    \brief A modal sheet over the window for a longer task than a dialog's.

    A modal sheet over the window for a longer task than a dialog's: a
    header (the \c title, or an item of the application's), content that
    scrolls when it is taller than the window allows, and an optional
    footer. On phones it rises from the bottom edge; elsewhere it is centred
    near the top. Escape, a click outside and the close button close it.

    \list
    \li the first item declared inside is the content; it gets the sheet's
    width, and its height decides how tall the sheet is.
    \endlist

    Accessibility: announced as a dialog (the popup's own role); the title
    is read as a heading.
*/
T.Popup {
    id: root

    /*!
        The header item replaces the title.
    */
    property string title
    /*!
        The header item replaces the title.
    */
    property Item header: null
    /*!
        The header item replaces the title.
    */
    property Item footer: null
    /*!
        Default true.
    */
    property bool showCloseButton: true
    /*! \internal */
    default property alias _content: holder.data

    /*! \internal */
    readonly property real _maximumHeight: root.parent ? root.parent.height - (Settings.isMobile ? Units.gridUnit : Units.gridUnit * 4) : 0

    signal sheetClosed

    parent: T.Overlay.overlay
    modal: true
    focus: true
    z: OverlayZStacking.z
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0
    width: root.parent ? Math.min(root.parent.width, Math.max(Units.gridUnit * 25, holder.implicitWidth)) : 0
    height: Math.min(root._maximumHeight, layout.implicitHeight)
    x: root.parent ? Math.round((root.parent.width - width) / 2) : 0
    y: Settings.isMobile && root.parent ? root.parent.height - height : Units.gridUnit * 2

    /*! \internal */
    function _placeHeader(): void {
        if (!root.header)
            return;
        root.header.parent = headerSlot;
        root.header.width = Qt.binding(() => headerSlot.width);
    }
    /*! \internal */
    function _placeFooter(): void {
        if (!root.footer)
            return;
        root.footer.parent = footerSlot;
        root.footer.width = Qt.binding(() => footerSlot.width);
    }

    onHeaderChanged: root._placeHeader()
    onFooterChanged: root._placeFooter()
    Component.onCompleted: {
        root._placeHeader();
        root._placeFooter();
    }
    onClosed: root.sheetClosed()

    contentItem: ColumnLayout {
        id: layout

        spacing: 0
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        RowLayout {
            spacing: Units.smallSpacing
            Layout.fillWidth: true
            Layout.margins: Units.largeSpacing

            Item {
                id: headerSlot

                implicitHeight: root.header ? root.header.implicitHeight : titleHeading.implicitHeight
                Layout.fillWidth: true

                Heading {
                    id: titleHeading

                    visible: !root.header
                    width: parent.width
                    text: root.title
                    level: 2
                    elide: Text.ElideRight
                }
            }
            FieldButton {
                visible: root.showCloseButton
                iconName: "dialog-close"
                text: Translation.tr("@action:button", "Close")
                Layout.alignment: Qt.AlignTop
                onClicked: root.close()
            }
        }

        Separator {
            Layout.fillWidth: true
        }

        Flickable {
            id: scroller

            clip: true
            contentWidth: width
            contentHeight: holder.height + Units.largeSpacing * 2
            boundsBehavior: Flickable.StopAtBounds
            implicitHeight: contentHeight
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: holder

                x: Units.largeSpacing
                y: Units.largeSpacing
                width: scroller.width - Units.largeSpacing * 2
                implicitWidth: children.length > 0 ? children[0].implicitWidth + Units.largeSpacing * 2 : 0
                height: children.length > 0 ? Math.max(children[0].implicitHeight, children[0].height) : 0
                onChildrenChanged: {
                    if (children.length > 0)
                        children[0].width = Qt.binding(() => holder.width);
                }
            }

            ScrollBar {
                flickable: scroller
                parent: scroller
                x: root.mirrored ? 0 : scroller.width - width
                height: scroller.height
            }
        }

        Separator {
            visible: root.footer !== null
            Layout.fillWidth: true
        }

        Item {
            id: footerSlot

            visible: root.footer !== null
            implicitHeight: root.footer ? root.footer.implicitHeight : 0
            Layout.fillWidth: true
            Layout.margins: root.footer ? Units.largeSpacing : 0
        }
    }

    background: DialogBackground {}

    T.Overlay.modal: Rectangle {
        color: "#59000000"
    }
}
