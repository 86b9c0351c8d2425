// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * The gallery: one page for each module of the library. The first column of
 * the window's page row lists the pages, the second shows the chosen one;
 * on a narrow window the list and the page take turns. The list page's
 * actions switch the dark scheme and right-to-left layout.
 */
Plicora.ApplicationWindow {
    id: window

    // Set by the program: it swaps the application palette and layout
    // direction when these change.
    property bool dark: false
    property bool rightToLeft: false
    property int pageIndex: 0
    readonly property list<QtObject> pages: [
        GalleryPage { name: "framework"; title: "Framework"; source: "pages/FrameworkGallery.qml" },
        GalleryPage { name: "formcard"; title: "Form cards"; source: "pages/FormCardGallery.qml" },
        GalleryPage { name: "inputrows"; title: "Input rows"; source: "pages/InputRowsGallery.qml" },
        GalleryPage { name: "components"; title: "People, banners and buttons"; source: "pages/ComponentsGallery.qml" },
        GalleryPage { name: "dialogs"; title: "Dialogs"; source: "pages/DialogsGallery.qml" },
        GalleryPage { name: "labscomponents"; title: "Media viewer"; source: "pages/LabsComponentsGallery.qml" },
        GalleryPage { name: "delegates"; title: "Delegates"; source: "pages/DelegatesGallery.qml" },
        GalleryPage { name: "treeview"; title: "Tree view"; source: "pages/TreeViewGallery.qml" },
        GalleryPage { name: "dateandtime"; title: "Date and time"; source: "pages/DateAndTimeGallery.qml" },
        GalleryPage { name: "tableview"; title: "Table view"; source: "pages/TableViewGallery.qml" },
        GalleryPage { name: "sounds"; title: "Sounds"; source: "pages/SoundsGallery.qml" },
        GalleryPage { name: "settings"; title: "Settings"; source: "pages/SettingsGallery.qml" },
        GalleryPage { name: "statefulapp"; title: "Shortcuts and commands"; source: "pages/StatefulAppGallery.qml" },
        GalleryPage { name: "about"; title: "About the gallery"; source: "pages/AboutPageGallery.qml" },
        GalleryPage { name: "aboutvexal"; title: "About Vexal"; source: "pages/AboutVexalGallery.qml" }
    ]
    readonly property GalleryPage currentPage: pages[pageIndex] as GalleryPage

    component GalleryPage: QtObject {
        required property string name
        required property string title
        required property string source
    }

    width: 1000
    height: 700
    title: "Plicora Addons Gallery"

    pageStack.columnView.columnWidth: Plicora.Units.gridUnit * 13
    pageStack.initialPage: [listPage, contentPage]

    Plicora.Page {
        id: listPage

        title: "Gallery"
        padding: 0
        actions: [
            Plicora.Action {
                text: "Dark"
                icon.name: "contrast"
                checkable: true
                checked: window.dark
                displayHint: Plicora.DisplayHint.IconOnly
                tooltip: "Dark colours"
                onTriggered: window.dark = checked
            },
            Plicora.Action {
                text: "Right to left"
                icon.name: "format-text-direction-rtl"
                checkable: true
                checked: window.rightToLeft
                displayHint: Plicora.DisplayHint.IconOnly
                tooltip: "Right-to-left layout"
                onTriggered: window.rightToLeft = checked
            }
        ]

        ListView {
            id: pageList

            anchors.fill: parent
            model: window.pages
            currentIndex: window.pageIndex
            activeFocusOnTab: true
            keyNavigationEnabled: true
            clip: true
            onCurrentIndexChanged: window.pageIndex = currentIndex
            Accessible.role: Accessible.List
            Accessible.name: listPage.title

            delegate: T.ItemDelegate {
                id: entry

                required property GalleryPage modelData
                required property int index

                width: ListView.view.width
                implicitHeight: Plicora.Units.gridUnit * 2
                leftPadding: Plicora.Units.largeSpacing
                rightPadding: Plicora.Units.largeSpacing
                text: modelData.title
                highlighted: ListView.isCurrentItem
                hoverEnabled: true
                onClicked: {
                    window.pageIndex = index;
                    window.pageStack.currentIndex = 1;
                }
                Accessible.name: text

                contentItem: T.Label {
                    text: entry.text
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    // Explicit, so that it mirrors in right-to-left layouts.
                    horizontalAlignment: Text.AlignLeft
                    color: entry.highlighted ? Plicora.Theme.highlightedTextColor : Plicora.Theme.textColor
                }
                background: Rectangle {
                    color: entry.highlighted ? Plicora.Theme.highlightColor
                                             : entry.hovered ? Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, Plicora.Theme.hoverColor, 0.2)
                                                             : "transparent"
                    // The list, not the row, has the keyboard: the current row
                    // shows it, in a colour that stands out on the highlight.
                    border.width: entry.ListView.isCurrentItem && entry.ListView.view.activeFocus ? 2 : 0
                    border.color: entry.highlighted ? Plicora.Theme.highlightedTextColor : Plicora.Theme.focusColor
                }
            }
        }
    }

    Plicora.Page {
        id: contentPage

        title: window.currentPage ? window.currentPage.title : ""
        padding: 0

        Loader {
            id: pageLoader

            objectName: "pageLoader"
            anchors.fill: parent
            // Screenshots are taken as soon as the page is set: it must be
            // complete by then.
            asynchronous: false
            source: window.currentPage ? window.currentPage.source : ""
        }
    }
}
