// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.labs.components as Labs
import GalleryMedia

// A chat: a search field that grows into a popup of the messages found, a
// conversation whose pictures and video open full-window in an album, a
// video that has to be downloaded first, and a bottom drawer of things to
// share, each of which adds a message.
Page {
    id: page

    property list<Labs.AlbumModelItem> album: [
        Labs.AlbumModelItem {
            source: Media.landscape
            caption: "The lake at dawn, from the eastern shore"
            sourceWidth: 640
            sourceHeight: 400
        },
        Labs.AlbumModelItem {
            source: Media.portrait
            caption: "The old lighthouse"
        },
        Labs.AlbumModelItem {
            id: videoEntry

            type: Labs.AlbumModelItem.Video
            // Arrives with the download.
            source: ""
            tempSource: Media.thumbnail
            caption: "A test picture that moves"
            sourceWidth: 320
            sourceHeight: 240
        },
        Labs.AlbumModelItem {
            source: Media.animation
            caption: ""
        }
    ]

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    background: Rectangle {
        color: Plicora.Theme.backgroundColor
    }

    ListModel {
        id: messages

        ListElement { sender: "Ana"; body: "We are at the lake!"; picture: 0 }
        ListElement { sender: "Ana"; body: ""; picture: 1 }
        ListElement { sender: "You"; body: "Beautiful. Is that the lighthouse?"; picture: -1 }
        ListElement { sender: "Kofi"; body: "I filmed the boat, tap to download it."; picture: 2 }
        ListElement { sender: "Kofi"; body: ""; picture: 3 }
        ListElement { sender: "You"; body: "See you tonight."; picture: -1 }
    }

    ListModel {
        id: found
    }

    header: T.ToolBar {
        implicitHeight: searchField.implicitHeight + 2 * Plicora.Units.smallSpacing
        padding: Plicora.Units.smallSpacing

        background: Rectangle {
            color: Plicora.Theme.alternateBackgroundColor
        }

        contentItem: Components.SearchPopupField {
            id: searchField

            onAccepted: {
                found.clear();
                const wanted = searchField.text.toLowerCase();
                for (let i = 0; i < messages.count; ++i) {
                    const message = messages.get(i);
                    if (message.body.toLowerCase().indexOf(wanted) >= 0)
                        found.append({ sender: message.sender, body: message.body, row: i });
                }
            }

            ListView {
                id: results

                activeFocusOnTab: true
                keyNavigationEnabled: true
                model: found
                delegate: Delegates.RoundedItemDelegate {
                    required property int index
                    required property string sender
                    required property string body
                    required property int row

                    width: ListView.view.width
                    text: sender + ": " + body
                    icon.name: "dialog-messages"
                    onClicked: {
                        conversation.positionViewAtIndex(row, ListView.Center);
                        conversation.currentIndex = row;
                        searchField.popup.close();
                    }
                }

                Plicora.PlaceholderMessage {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Plicora.Units.largeSpacing
                    visible: results.count === 0
                    text: searchField.text.length > 2 ? "No message contains “" + searchField.text + "”"
                                                      : "Type three letters to search the messages"
                }
            }
        }
    }

    ListView {
        id: conversation

        anchors.fill: parent
        anchors.margins: Plicora.Units.largeSpacing
        spacing: Plicora.Units.mediumSpacing
        clip: true
        model: messages
        keyNavigationEnabled: true
        activeFocusOnTab: true
        bottomMargin: shareButton.height + Plicora.Units.largeSpacing

        delegate: Item {
            id: message

            required property int index
            required property string sender
            required property string body
            required property int picture

            readonly property bool outgoing: sender === "You"
            readonly property Labs.AlbumModelItem entry: picture >= 0 ? page.album[picture] : null

            width: ListView.view.width
            implicitHeight: bubble.height

            Rectangle {
                id: bubble

                // Incoming messages at the start, one's own at the end,
                // in either direction.
                anchors.left: message.outgoing ? undefined : parent.left
                anchors.right: message.outgoing ? parent.right : undefined
                width: Math.min(bubbleColumn.implicitWidth + 2 * Plicora.Units.largeSpacing,
                                message.width * 0.8, Plicora.Units.gridUnit * 22)
                height: bubbleColumn.implicitHeight + 2 * Plicora.Units.mediumSpacing
                radius: Plicora.Units.largeSpacing
                color: message.outgoing ? Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, Plicora.Theme.highlightColor, 0.25)
                                        : Plicora.Theme.alternateBackgroundColor
                border.width: message.ListView.isCurrentItem && conversation.activeFocus ? 2 : 0
                border.color: Plicora.Theme.focusColor

                ColumnLayout {
                    id: bubbleColumn

                    x: Plicora.Units.largeSpacing
                    y: Plicora.Units.mediumSpacing
                    width: bubble.width - 2 * Plicora.Units.largeSpacing
                    spacing: Plicora.Units.smallSpacing

                    Label {
                        Layout.fillWidth: true
                        visible: !message.outgoing
                        text: message.sender
                        color: Plicora.Theme.textColor
                        font.bold: true
                        horizontalAlignment: Text.AlignLeft
                    }

                    Label {
                        Layout.fillWidth: true
                        visible: message.body.length > 0
                        text: message.body
                        color: Plicora.Theme.textColor
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }

                    AbstractButton {
                        id: thumbnail

                        visible: message.entry !== null
                        Layout.preferredWidth: Plicora.Units.gridUnit * 10
                        Layout.preferredHeight: Plicora.Units.gridUnit * 7
                        text: message.entry?.caption || "Animation"
                        Accessible.name: "Open " + thumbnail.text
                        onClicked: {
                            albumViewer.initialIndex = message.picture;
                            albumViewer.open();
                        }

                        contentItem: Image {
                            source: message.entry ? (message.entry.type === Labs.AlbumModelItem.Video ? message.entry.tempSource
                                                                                                       : message.entry.source)
                                                  : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true

                            Plicora.Icon {
                                anchors.centerIn: parent
                                width: Plicora.Units.iconSizes.large
                                height: width
                                visible: message.entry?.type === Labs.AlbumModelItem.Video
                                source: "media-playback-start"
                            }
                        }

                        background: Rectangle {
                            color: "transparent"
                            border.width: thumbnail.visualFocus ? 2 : 0
                            border.color: Plicora.Theme.focusColor
                        }
                    }
                }
            }
        }
    }

    Components.FloatingButton {
        id: shareButton

        anchors {
            right: parent.right
            bottom: parent.bottom
            margins: Plicora.Units.largeSpacing
        }
        radius: Infinity
        action: Plicora.Action {
            text: "Share"
            icon.name: "document-share"
            tooltip: "Share a photo, a video or your location"
            onTriggered: shareDrawer.open()
        }
    }

    Components.BottomDrawer {
        id: shareDrawer

        headerContentItem: Plicora.Heading {
            text: "Share"
            level: 2
            horizontalAlignment: Text.AlignLeft
        }

        ColumnLayout {
            spacing: 0

            Repeater {
                model: [
                    { text: "Photo", icon: "camera-photo", body: "You shared a photo." },
                    { text: "Video", icon: "camera-video", body: "You shared a video." },
                    { text: "Location", icon: "mark-location", body: "You shared your location." }
                ]

                delegate: Delegates.RoundedItemDelegate {
                    required property var modelData

                    Layout.fillWidth: true
                    text: modelData.text
                    icon.name: modelData.icon
                    onClicked: {
                        messages.append({ sender: "You", body: modelData.body, picture: -1 });
                        conversation.positionViewAtEnd();
                        shareDrawer.close();
                    }
                }
            }
        }
    }

    Labs.AlbumMaximizeComponent {
        id: albumViewer

        title: "Lake trip"
        subtitle: "Shared by Ana and Kofi"
        model: page.album
        downloadAction: Labs.DownloadAction {
            id: download

            onTriggered: downloadTimer.start()
        }
        onSaveItem: applicationWindow().showPassiveNotification("Saved to your pictures")
    }

    // Stands in for a real download: the progress grows for a second, then
    // the video has its source and plays.
    Timer {
        id: downloadTimer

        interval: 50
        repeat: true
        onTriggered: {
            download.progress = Math.min(100, download.progress + 5);
            if (download.completed) {
                stop();
                videoEntry.source = Media.video;
            }
        }
    }
}
