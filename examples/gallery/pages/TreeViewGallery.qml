// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicora.treemodels
import org.vexal.plicoraaddons.delegates

// Tree rows over a file tree: a list view of RoundedTreeDelegate rows over the
// descendants proxy model. Run the gallery with the Qt Quick Controls style
// org.vexal.desktop (QT_QUICK_CONTROLS_STYLE=org.vexal.desktop) to see the
// decoration that the desktop style draws.
Item {
    id: page

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    Rectangle {
        anchors.fill: parent
        color: Plicora.Theme.backgroundColor
    }

    ObjectTreeModel {
        id: files

        nodes: [
            {label: "Documents", iconName: "folder-documents", children: [
                {label: "Invoices", iconName: "folder", children: [
                    {label: "2025-03 Workshop.pdf", iconName: "application-pdf"},
                    {label: "2025-04 Hosting.pdf", iconName: "application-pdf"}
                ]},
                {label: "Letters", iconName: "folder", children: [
                    {label: "To the landlord.odt", iconName: "x-office-document"}
                ]},
                {label: "Budget.ods", iconName: "x-office-spreadsheet"}
            ]},
            {label: "Music", iconName: "folder-music", children: [
                {label: "Field recordings", iconName: "folder", children: [
                    {label: "Harbour at dawn.flac", iconName: "audio-x-generic"}
                ]}
            ]},
            {label: "Pictures", iconName: "folder-pictures", children: [
                {label: "Holidays", iconName: "folder", children: [
                    {label: "Lighthouse.jpg", iconName: "image-x-generic"},
                    {label: "Dunes.jpg", iconName: "image-x-generic"}
                ]},
                {label: "Portrait.png", iconName: "image-x-generic"}
            ]},
            {label: "Notes.txt", iconName: "text-x-generic"}
        ]
    }

    DescendantsProxyModel {
        id: tree

        model: files
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Plicora.Units.largeSpacing
        spacing: Plicora.Units.mediumSpacing

        Label {
            text: "RoundedTreeDelegate"
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: "Click an arrow, or use Right and Left, to expand and collapse a folder. "
                  + "Under the style org.vexal.desktop the desktop style draws the lines and arrows."
            wrapMode: Text.Wrap
            opacity: 0.7
        }

        ListView {
            id: treeView

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            activeFocusOnTab: true
            currentIndex: 0
            model: tree
            delegate: RoundedTreeDelegate {
                id: row

                required property string label
                required property string iconName

                text: label
                icon.name: iconName
                hoverEnabled: true
                onClicked: treeView.currentIndex = index
                onDoubleClicked: tree.toggleChildren(index)
            }

            Component.onCompleted: {
                // Documents and its invoices, and the holiday pictures.
                tree.expandChildren(0);
                tree.expandChildren(1);
                const pictures = tree.mapFromSource(files.indexOfPath([2])).row;
                tree.expandChildren(pictures);
                tree.expandChildren(pictures + 1);
                currentIndex = 2;
            }
        }
    }
}
