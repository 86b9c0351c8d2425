// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components
import org.vexal.plicoraaddons.delegates

// The rounded row look of the library: a settings-style list, a message list
// with unread markers, a grid of places, and segmented buttons. On a wide
// window the two lists stand side by side, on a phone one above the other;
// the grid has as many columns as names fit in, and the segmented buttons
// wrap.
Item {
    id: page

    readonly property bool wide: page.width >= Plicora.Units.gridUnit * 30
    // Icons that point a way follow the layout direction.
    readonly property bool rightToLeft: Application.layoutDirection === Qt.RightToLeft

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    Rectangle {
        anchors.fill: parent
        color: Plicora.Theme.backgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Plicora.Units.largeSpacing
        spacing: Plicora.Units.mediumSpacing

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: page.wide ? 2 : 1
            rowSpacing: Plicora.Units.mediumSpacing
            columnSpacing: Plicora.Units.largeSpacing

            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Label {
                    text: "RoundedItemDelegate"
                    font.bold: true
                }
                ListView {
                    id: settingsList

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    activeFocusOnTab: true
                    currentIndex: 1
                    model: ListModel {
                        ListElement { title: "Appearance"; detail: "Colours, fonts and icons"; iconName: "preferences-desktop-theme" }
                        ListElement { title: "Notifications"; detail: "Sounds and pop-ups"; iconName: "preferences-desktop-notification" }
                        ListElement { title: "Network"; detail: ""; iconName: "network-wired" }
                        ListElement { title: "Accounts"; detail: "Two accounts signed in"; iconName: "system-users" }
                        ListElement { title: "Privacy"; detail: ""; iconName: "preferences-system-privacy" }
                    }
                    delegate: RoundedItemDelegate {
                        id: settingsRow

                        required property int index
                        required property string title
                        required property string detail
                        required property string iconName

                        text: title
                        icon.name: iconName
                        onClicked: settingsList.currentIndex = index
                        contentItem: SubtitleContentItem {
                            itemDelegate: settingsRow
                            subtitle: settingsRow.detail
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Label {
                    text: "IndicatorItemDelegate"
                    font.bold: true
                }
                ListView {
                    id: messageList

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    activeFocusOnTab: true
                    currentIndex: -1
                    model: ListModel {
                        ListElement { sender: "Ana Reyes"; preview: "Are we still on for Friday?"; unread: true }
                        ListElement { sender: "Build bot"; preview: "All checks passed"; unread: false }
                        ListElement { sender: "Jonas Weber"; preview: "The draft is attached, have a look when you can"; unread: true }
                        ListElement { sender: "Mei Lin"; preview: "Thanks!"; unread: false }
                        ListElement { sender: "Calendar"; preview: "Team meeting in 15 minutes"; unread: false }
                    }
                    delegate: IndicatorItemDelegate {
                        id: messageRow

                        required property string sender
                        required property string preview

                        text: sender
                        icon.name: "mail-message"
                        onClicked: messageList.currentIndex = index
                        contentItem: SubtitleContentItem {
                            itemDelegate: messageRow
                            subtitle: messageRow.preview
                            bold: messageRow.unread
                        }
                    }
                }
            }
        }

        Label {
            text: "In a grid"
            font.bold: true
        }
        GridView {
            id: placesGrid

            // Columns of at least seven grid units, so that no name elides.
            readonly property int columns: Math.max(1, Math.min(count, Math.floor(width / (Plicora.Units.gridUnit * 7))))

            Layout.fillWidth: true
            Layout.preferredHeight: cellHeight * Math.ceil(count / columns)
            cellWidth: Math.floor(width / columns)
            cellHeight: Plicora.Units.gridUnit * 3
            interactive: false
            activeFocusOnTab: true
            currentIndex: 0
            model: ListModel {
                ListElement { name: "Home"; iconName: "user-home" }
                ListElement { name: "Desktop"; iconName: "user-desktop" }
                ListElement { name: "Documents"; iconName: "folder-documents" }
                ListElement { name: "Music"; iconName: "folder-music" }
                ListElement { name: "Pictures"; iconName: "folder-pictures" }
                ListElement { name: "Trash"; iconName: "user-trash" }
            }
            delegate: RoundedItemDelegate {
                required property int index
                required property string name
                required property string iconName

                text: name
                icon.name: iconName
                onClicked: placesGrid.currentIndex = index
            }
        }

        Label {
            text: "SegmentedButton"
            font.bold: true
        }
        Flow {
            Layout.fillWidth: true
            spacing: Plicora.Units.largeSpacing

            SegmentedButton {
                actions: [
                    Plicora.Action {
                        text: "Day"
                        checkable: true
                        checked: true
                        T.ActionGroup.group: viewGroup
                    },
                    Plicora.Action {
                        text: "Month"
                        checkable: true
                        T.ActionGroup.group: viewGroup
                    },
                    Plicora.Action {
                        text: "Year"
                        checkable: true
                        T.ActionGroup.group: viewGroup
                    }
                ]

                T.ActionGroup {
                    id: viewGroup
                }
            }
            SegmentedButton {
                actions: [
                    Plicora.Action {
                        text: "Previous"
                        icon.name: page.rightToLeft ? "go-next" : "go-previous"
                        displayHint: Plicora.DisplayHint.IconOnly
                    },
                    // Its name, not an icon: the theme's calendar icons read as
                    // an unchecked box at this size.
                    Plicora.Action {
                        text: "Today"
                    },
                    Plicora.Action {
                        text: "Next"
                        icon.name: page.rightToLeft ? "go-previous" : "go-next"
                        displayHint: Plicora.DisplayHint.IconOnly
                    }
                ]
            }
            SegmentedButton {
                actions: [
                    Plicora.Action {
                        text: "Copy"
                        icon.name: "edit-copy"
                    },
                    Plicora.Action {
                        text: "Paste"
                        icon.name: "edit-paste"
                        enabled: false
                    }
                ]
            }
        }
    }
}
