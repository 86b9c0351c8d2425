// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

/*
 * The gallery: one page for each module of the library, a list of pages at the
 * side, and switches for the dark scheme and right-to-left layout.
 */
ApplicationWindow {
    id: window

    // Set by the program: it swaps the application palette when this changes.
    property bool dark: false
    property bool rightToLeft: false
    property int pageIndex: 0
    readonly property list<QtObject> pages: [
        GalleryPage { name: "framework"; title: "Framework"; source: "pages/FrameworkGallery.qml" },
        GalleryPage { name: "formcard"; title: "Form cards"; source: "pages/FormCardGallery.qml" },
        GalleryPage { name: "components"; title: "People, banners and buttons"; source: "pages/ComponentsGallery.qml" },
        GalleryPage { name: "dialogs"; title: "Dialogs"; source: "pages/DialogsGallery.qml" },
        GalleryPage { name: "labscomponents"; title: "Media viewer"; source: "pages/LabsComponentsGallery.qml" },
        GalleryPage { name: "delegates"; title: "Delegates"; source: "pages/DelegatesGallery.qml" },
        GalleryPage { name: "treeview"; title: "Tree view"; source: "pages/TreeViewGallery.qml" },
        GalleryPage { name: "dateandtime"; title: "Date and time"; source: "pages/DateAndTimeGallery.qml" },
        GalleryPage { name: "tableview"; title: "Table view"; source: "pages/TableViewGallery.qml" },
        GalleryPage { name: "sounds"; title: "Sounds"; source: "pages/SoundsGallery.qml" },
        GalleryPage { name: "settings"; title: "Settings"; source: "pages/SettingsGallery.qml" },
        GalleryPage { name: "statefulapp"; title: "Shortcuts and commands"; source: "pages/StatefulAppGallery.qml" }
    ]
    readonly property GalleryPage currentPage: pages[pageIndex] as GalleryPage

    component GalleryPage: QtObject {
        required property string name
        required property string title
        required property string source
    }

    width: 1000
    height: 700
    visible: true
    title: "Plicora Addons Gallery"

    header: ToolBar {
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            Label {
                text: window.currentPage ? window.currentPage.title : ""
                font.bold: true
                Layout.fillWidth: true
            }
            Switch {
                text: "Dark"
                checked: window.dark
                onToggled: window.dark = checked
            }
            Switch {
                text: "Right to left"
                checked: window.rightToLeft
                onToggled: window.rightToLeft = checked
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        ListView {
            id: pageList

            Layout.preferredWidth: 200
            Layout.fillHeight: true
            model: window.pages
            currentIndex: window.pageIndex
            activeFocusOnTab: true
            keyNavigationEnabled: true
            onCurrentIndexChanged: window.pageIndex = currentIndex
            delegate: ItemDelegate {
                required property GalleryPage modelData
                required property int index

                width: ListView.view.width
                text: modelData.title
                highlighted: ListView.isCurrentItem
                onClicked: window.pageIndex = index
            }
        }

        Loader {
            id: pageLoader

            objectName: "pageLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: window.currentPage ? window.currentPage.source : ""
        }
    }
}
