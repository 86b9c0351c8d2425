// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

// People, banners and buttons: a list of people and rooms with pictures,
// initials of many scripts and icons; banners of every type in the page's
// header and footer; floating buttons over the list and a floating tool bar
// over a canvas of avatars. On a wide window the list and the canvas stand
// side by side, on a phone one above the other. Every control acts: the
// banners' buttons, the zoom buttons (row size), the round button (adds a
// person) and the tool bar (pictures or initials on the canvas).
Page {
    id: page

    // Side by side once both columns get room for a name beside an avatar.
    readonly property bool wide: page.width >= Plicora.Units.gridUnit * 36
    readonly property list<int> rowAvatarSizes: [Plicora.Units.iconSizes.medium, Plicora.Units.iconSizes.large, Plicora.Units.iconSizes.huge]
    property int rowAvatarSizeIndex: 1
    property bool canvasShowsPictures: true
    property bool pictureUpdateUndone: false
    property int syncAttempts: 1
    property bool syncDetailsShown: false
    property int addedPeople: 0

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    background: Rectangle {
        color: Plicora.Theme.backgroundColor
    }

    header: Column {
        Banner {
            width: parent.width
            visible: true
            type: Plicora.MessageType.Information
            title: "Two people joined"
            text: "Ana and Kofi are now members of <a href=\"https://example.org/team\">the team</a>."
            showCloseButton: true
        }
        Banner {
            width: parent.width
            visible: !page.pictureUpdateUndone
            type: Plicora.MessageType.Positive
            text: "Your profile picture was updated."
            actions: [
                Plicora.Action {
                    text: "Undo"
                    icon.name: "edit-undo"
                    // The canvas's profile buttons go back to initials.
                    onTriggered: page.pictureUpdateUndone = true
                }
            ]
        }
    }

    footer: Column {
        Banner {
            width: parent.width
            visible: true
            position: T.ToolBar.Footer
            type: Plicora.MessageType.Warning
            text: "Three people have not confirmed their address yet."
            showCloseButton: true
        }
        Banner {
            id: syncBanner

            width: parent.width
            visible: !retryTimer.running
            position: T.ToolBar.Footer
            type: Plicora.MessageType.Error
            title: page.syncAttempts > 1 ? "Sync failed again" : "Sync failed"
            text: "The contact list could not be reached. Check the connection and try again."
                  + (page.syncDetailsShown ? " The server contacts.example.org did not answer within 30 seconds (attempt " + page.syncAttempts + ")." : "")
            actions: [
                Plicora.Action {
                    text: "Retry"
                    icon.name: "view-refresh"
                    // The gallery has no server: the new attempt fails too.
                    onTriggered: retryTimer.start()
                },
                Plicora.Action {
                    text: page.syncDetailsShown ? "Hide details" : "Details"
                    icon.name: "documentinfo"
                    onTriggered: page.syncDetailsShown = !page.syncDetailsShown
                }
            ]

            Timer {
                id: retryTimer

                interval: 1000
                onTriggered: page.syncAttempts += 1
            }
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Plicora.Units.largeSpacing
        columns: page.wide ? 2 : 1
        rowSpacing: Plicora.Units.largeSpacing
        columnSpacing: Plicora.Units.largeSpacing

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 3
            Layout.minimumHeight: Plicora.Units.gridUnit * 8

            ListView {
                id: people

                anchors.fill: parent
                // The last rows scroll clear of the floating buttons.
                bottomMargin: addButton.height
                clip: true
                activeFocusOnTab: true
                model: ListModel {
                    id: peopleModel

                    ListElement { person: "Élise Vantour"; detail: "Picture"; picture: "../images/portrait-amber.png" }
                    ListElement { person: "Ana Souza"; detail: "Picture"; picture: "../images/portrait-teal.png" }
                    ListElement { person: "Kofi Mensah"; detail: "Picture"; picture: "../images/portrait-violet.png" }
                    ListElement { person: "王小明"; detail: "Han: the first character"; picture: "" }
                    ListElement { person: "김민준"; detail: "Hangul: the first letter"; picture: "" }
                    ListElement { person: "Иван Петров"; detail: "Cyrillic initials"; picture: "" }
                    ListElement { person: "Γιώργος Παπαδόπουλος"; detail: "Greek: an icon"; picture: "" }
                    ListElement { person: "سارة أحمد"; detail: "Arabic: an icon"; picture: "" }
                    ListElement { person: "#design-reviews"; detail: "A room"; picture: "" }
                    ListElement { person: "🎉 Launch party"; detail: "An emoji stays whole"; picture: "" }
                    ListElement { person: "John (Work)"; detail: "Text before the bracket"; picture: "" }
                    ListElement { person: "42"; detail: "A number: an icon"; picture: "" }
                }
                delegate: T.ItemDelegate {
                    id: row

                    required property string person
                    required property string detail
                    required property string picture

                    width: ListView.view.width
                    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                             implicitContentHeight + topPadding + bottomPadding)
                    verticalPadding: Plicora.Units.smallSpacing
                    horizontalPadding: Plicora.Units.largeSpacing
                    hoverEnabled: true
                    text: row.person

                    background: Rectangle {
                        radius: Plicora.Units.smallSpacing
                        color: row.down ? Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, Plicora.Theme.highlightColor, 0.3)
                             : row.hovered ? Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, Plicora.Theme.highlightColor, 0.1)
                             : "transparent"
                        // The current row of the list that has the keyboard.
                        border.width: row.ListView.isCurrentItem && row.ListView.view.activeFocus ? 2 : 0
                        border.color: Plicora.Theme.focusColor
                    }

                    contentItem: RowLayout {
                        spacing: Plicora.Units.largeSpacing

                        Avatar {
                            Layout.preferredWidth: page.rowAvatarSizes[page.rowAvatarSizeIndex]
                            Layout.preferredHeight: page.rowAvatarSizes[page.rowAvatarSizeIndex]
                            name: row.person
                            source: row.picture.length > 0 ? Qt.resolvedUrl(row.picture) : ""
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            // Aligned explicitly: the names mirror with the
                            // layout, and a right-to-left name stays beside its
                            // avatar in a left-to-right one.
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: row.person
                                color: Plicora.Theme.textColor
                                font: Plicora.Theme.defaultFont
                                elide: Text.ElideRight
                            }
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: row.detail
                                color: Plicora.Theme.disabledTextColor
                                font: Plicora.Theme.smallFont
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            DoubleFloatingButton {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Plicora.Units.largeSpacing
                leadingAction: Plicora.Action {
                    text: "Smaller"
                    tooltip: "Show smaller rows"
                    icon.name: "zoom-out"
                    enabled: page.rowAvatarSizeIndex > 0
                    onTriggered: page.rowAvatarSizeIndex -= 1
                }
                trailingAction: Plicora.Action {
                    text: "Larger"
                    tooltip: "Show larger rows"
                    icon.name: "zoom-in"
                    enabled: page.rowAvatarSizeIndex < page.rowAvatarSizes.length - 1
                    onTriggered: page.rowAvatarSizeIndex += 1
                }
            }

            FloatingButton {
                id: addButton

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                margins: Plicora.Units.largeSpacing
                radius: Infinity
                action: Plicora.Action {
                    text: "Add a person"
                    tooltip: "Add a person to the list"
                    icon.name: "list-add"
                    onTriggered: {
                        page.addedPeople += 1;
                        peopleModel.append({ person: "New person " + page.addedPeople, detail: "Added just now", picture: "" });
                        people.positionViewAtEnd();
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: page.wide
            Layout.preferredWidth: 2
            // Below the list on a phone, as high as its avatars.
            Layout.preferredHeight: tools.height + canvasGrid.implicitHeight + 3 * Plicora.Units.largeSpacing
            Plicora.Theme.colorSet: Plicora.Theme.Window
            Plicora.Theme.inherit: false
            color: Plicora.Theme.backgroundColor
            radius: Plicora.Units.smallSpacing

            FloatingToolBar {
                id: tools

                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: Plicora.Units.largeSpacing
                contentItem: Plicora.ActionToolBar {
                    actions: [
                        Plicora.Action {
                            text: "Pictures"
                            icon.name: "view-preview"
                            checkable: true
                            checked: page.canvasShowsPictures
                            onTriggered: page.canvasShowsPictures = true
                        },
                        Plicora.Action {
                            text: "Initials"
                            icon.name: "format-text-bold"
                            checkable: true
                            checked: !page.canvasShowsPictures
                            onTriggered: page.canvasShowsPictures = false
                        }
                    ]
                }
            }

            GridLayout {
                id: canvasGrid

                anchors.top: tools.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Plicora.Units.largeSpacing
                // As many columns of the largest avatar as fit.
                columns: Math.max(1, Math.floor((width + columnSpacing) / (Plicora.Units.iconSizes.huge + 2 + columnSpacing)))
                rowSpacing: Plicora.Units.largeSpacing
                columnSpacing: Plicora.Units.largeSpacing

                Repeater {
                    model: [Plicora.Units.iconSizes.small, Plicora.Units.iconSizes.medium, Plicora.Units.iconSizes.huge]

                    AvatarButton {
                        required property int modelData

                        Layout.alignment: Qt.AlignCenter
                        Layout.preferredWidth: modelData + 2
                        Layout.preferredHeight: modelData + 2
                        name: "Ana Souza"
                        source: page.pictureUpdateUndone ? "" : Qt.resolvedUrl("../images/portrait-teal.png")
                        imageMode: page.canvasShowsPictures ? Avatar.AdaptiveImageOrInitals : Avatar.AlwaysShowInitials
                    }
                }
                Avatar {
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: Plicora.Units.iconSizes.huge
                    Layout.preferredHeight: Plicora.Units.iconSizes.huge
                    name: "Élise Vantour"
                    imageMode: page.canvasShowsPictures ? Avatar.AdaptiveImageOrInitals : Avatar.AlwaysShowInitials
                    source: Qt.resolvedUrl("../images/portrait-amber.png")
                }
                Avatar {
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: Plicora.Units.iconSizes.huge
                    Layout.preferredHeight: Plicora.Units.iconSizes.huge
                    name: "Kofi Mensah"
                    initialsMode: Avatar.UseIcon
                }
                Avatar {
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: Plicora.Units.iconSizes.huge
                    Layout.preferredHeight: Plicora.Units.iconSizes.huge
                    name: "👩‍👩‍👧 Family"
                }
            }
        }
    }
}
