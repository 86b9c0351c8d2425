// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

// The items of the framework layer as a notes application would use them:
// headings, a tool bar whose actions overflow into a menu, search and
// password fields, inline messages of every kind, selectable text, an empty
// view's placeholder, and buttons that open the dialogs, the sheet and a
// passive notification. On a phone the fields, and the placeholder and its
// buttons, stand one above the other, and long headings wrap.
Item {
    id: gallery

    readonly property bool wide: gallery.width >= Plicora.Units.gridUnit * 30

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    Rectangle {
        anchors.fill: parent
        color: Plicora.Theme.backgroundColor
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: column.implicitHeight + Plicora.Units.gridUnit * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: Plicora.Units.gridUnit
            y: Plicora.Units.gridUnit
            width: scroller.width - Plicora.Units.gridUnit * 2
            spacing: Plicora.Units.largeSpacing

            Plicora.Heading {
                text: "Notes"
                level: 1
                type: Plicora.Heading.Type.Primary
            }
            Plicora.Heading {
                Layout.fillWidth: true
                text: "Headings of levels 2 to 5, and a secondary one"
                level: 2
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            Flow {
                Layout.fillWidth: true
                spacing: Plicora.Units.largeSpacing
                Repeater {
                    model: [3, 4, 5]
                    delegate: Plicora.Heading {
                        required property int modelData
                        text: "Level " + modelData
                        level: modelData
                    }
                }
                Plicora.Heading {
                    text: "Secondary"
                    level: 3
                    type: Plicora.Heading.Type.Secondary
                }
            }

            Plicora.Separator {
                Layout.fillWidth: true
            }

            Plicora.Heading {
                text: "Tool bar"
                level: 3
            }
            Plicora.ActionToolBar {
                Layout.fillWidth: true
                actions: [
                    Plicora.Action {
                        text: "New note"
                        icon.name: "document-new"
                        tooltip: "Start an empty note"
                    },
                    Plicora.Action {
                        text: "Pin"
                        icon.name: "pin"
                        checkable: true
                        checked: true
                        displayHint: Plicora.DisplayHint.IconOnly
                    },
                    Plicora.Action {
                        text: "Share"
                        icon.name: "document-share"
                        Plicora.Action { text: "By mail"; icon.name: "mail-message-new" }
                        Plicora.Action { text: "As a link"; icon.name: "edit-link" }
                    },
                    Plicora.Action {
                        text: "Export as PDF"
                        icon.name: "document-export"
                    },
                    Plicora.Action {
                        text: "Delete"
                        icon.name: "edit-delete"
                        displayHint: Plicora.DisplayHint.AlwaysHide
                    },
                    Plicora.Action {
                        displayComponent: Plicora.SearchField {
                            implicitWidth: Plicora.Units.gridUnit * 10
                            placeholderText: "Filter notes…"
                        }
                    }
                ]
            }

            Plicora.Heading {
                text: "Fields"
                level: 3
            }
            GridLayout {
                columns: gallery.wide ? 2 : 1
                rowSpacing: Plicora.Units.largeSpacing
                columnSpacing: Plicora.Units.largeSpacing
                Layout.fillWidth: true
                Plicora.SearchField {
                    text: "groceries"
                    Layout.fillWidth: true
                }
                Plicora.PasswordField {
                    text: "correct horse"
                    Layout.fillWidth: true
                }
            }

            Plicora.Heading {
                text: "Inline messages"
                level: 3
            }
            Plicora.InlineMessage {
                Layout.fillWidth: true
                type: Plicora.MessageType.Information
                text: "Notes are kept on this device only."
            }
            Plicora.InlineMessage {
                Layout.fillWidth: true
                type: Plicora.MessageType.Positive
                text: "All notes were saved."
                showCloseButton: true
            }
            Plicora.InlineMessage {
                Layout.fillWidth: true
                type: Plicora.MessageType.Warning
                text: "The note “Trip” was changed on another device."
                actions: [
                    Plicora.Action { text: "Compare"; icon.name: "view-split-left-right" },
                    Plicora.Action { text: "Keep mine"; icon.name: "dialog-ok" }
                ]
            }
            Plicora.InlineMessage {
                Layout.fillWidth: true
                type: Plicora.MessageType.Error
                text: "The notes folder cannot be read. <a href=\"help\">Why?</a>"
                showCloseButton: true
            }

            Plicora.Heading {
                text: "Selectable text"
                level: 3
            }
            Plicora.SelectableLabel {
                Layout.fillWidth: true
                text: "Select this text to copy the address of the shared notebook: notes.example.org/shared/4f7a."
            }

            GridLayout {
                columns: gallery.wide ? 2 : 1
                rowSpacing: Plicora.Units.largeSpacing
                columnSpacing: Plicora.Units.largeSpacing
                Layout.fillWidth: true

                Rectangle {
                    implicitHeight: placeholder.implicitHeight + Plicora.Units.gridUnit
                    Layout.fillWidth: true
                    color: Plicora.Theme.alternateBackgroundColor
                    radius: 5

                    Plicora.PlaceholderMessage {
                        id: placeholder

                        anchors.centerIn: parent
                        width: parent.width - Plicora.Units.gridUnit * 4
                        icon.name: "document-edit"
                        text: "No notes yet"
                        explanation: "Notes that you write appear here."
                        helpfulAction: Plicora.Action {
                            text: "Write a note"
                            icon.name: "document-new"
                        }
                    }
                }

                Flow {
                    spacing: Plicora.Units.smallSpacing
                    flow: gallery.wide ? Flow.TopToBottom : Flow.LeftToRight
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: !gallery.wide

                    Repeater {
                        model: [
                            { text: "Open a dialog", open: () => dialog.open() },
                            { text: "Ask in a prompt", open: () => prompt.open() },
                            { text: "Search notes", open: () => search.open() },
                            { text: "Open a sheet", open: () => sheet.open() },
                            { text: "Show a notification", open: () => gallery.notify() }
                        ]
                        delegate: Plicora.ActionToolBar {
                            id: opener

                            required property var modelData

                            flat: false
                            actions: [
                                Plicora.Action {
                                    text: opener.modelData.text
                                    onTriggered: opener.modelData.open()
                                }
                            ]
                        }
                    }
                }
            }
        }
    }

    function notify(): void {
        const window = gallery.Window.window as Plicora.ApplicationWindow;
        if (window)
            window.showPassiveNotification("Note moved to the archive", "short", "Undo", () => {});
    }

    Plicora.Dialog {
        id: dialog

        title: "Rename note"
        standardButtons: T.Dialog.Save | T.Dialog.Cancel
        preferredWidth: Plicora.Units.gridUnit * 20

        Plicora.SearchField {
            width: parent.width
            placeholderText: "Name"
        }
    }

    Plicora.PromptDialog {
        id: prompt

        title: "Delete note?"
        subtitle: "The note “Groceries” will be removed from every device."
        standardButtons: Plicora.PromptDialog.Apply | Plicora.PromptDialog.Cancel
    }

    Plicora.SearchDialog {
        id: search

        readonly property list<string> notes: ["Groceries", "Trip to the coast", "Books to read", "Gift ideas", "Recipes"]

        model: search.notes.filter(note => note.toLowerCase().indexOf(search.text.toLowerCase()) >= 0)
        emptyText: "No note matches"
        delegate: T.ItemDelegate {
            id: result

            required property string modelData

            width: ListView.view.width
            implicitHeight: Plicora.Units.gridUnit * 2
            leftPadding: Plicora.Units.largeSpacing
            text: modelData
            contentItem: T.Label {
                text: result.text
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: Plicora.Theme.textColor
            }
            onClicked: search.close()
        }
    }

    Plicora.OverlaySheet {
        id: sheet

        title: "Note details"

        ColumnLayout {
            spacing: Plicora.Units.smallSpacing
            Repeater {
                model: ["Created: 3 May", "Changed: today", "Words: 214", "Shared with: nobody"]
                delegate: T.Label {
                    required property string modelData
                    text: modelData
                    horizontalAlignment: Text.AlignLeft
                    color: Plicora.Theme.textColor
                }
            }
        }
    }
}
