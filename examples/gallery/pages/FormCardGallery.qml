// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

// The settings page of a mail application, built from form cards: headings,
// cards of every row type, explanatory texts, disabled rows and rows with
// items at their ends. "Narrow window" shows the same page as on a phone,
// where the cards span the whole width with square corners.
Item {
    id: gallery

    property bool narrow: false
    // Accounts that "Add account" added below the first one.
    property list<string> addedAccounts: []

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Controls.ToolBar {
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent

                Controls.Label {
                    // Follows the cards themselves, whatever made the page narrow.
                    text: accountCard.cardWidthRestricted ? "Wide window: cards are centred" : "Narrow window: cards span the width"
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.leftMargin: Plicora.Units.largeSpacing
                }
                // On a window that is narrow already the switch would change nothing.
                Controls.Switch {
                    visible: gallery.width > Plicora.Units.gridUnit * 30
                    text: "Narrow window"
                    checked: gallery.narrow
                    onToggled: gallery.narrow = checked
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Outlines the narrow window against the rest of the gallery.
            Rectangle {
                anchors.fill: page
                anchors.margins: -1
                visible: gallery.narrow
                color: "transparent"
                border.color: Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor,
                                                                     Plicora.Theme.frameContrast)
            }

            FormCard.FormCardPage {
                id: page

                title: "Settings"
                width: gallery.narrow ? Math.min(parent.width, Plicora.Units.gridUnit * 20) : parent.width
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter

                FormCard.FormHeader {
                    title: "Account"
                    actions: [
                        Plicora.Action {
                            icon.name: "list-add"
                            text: "Add account"
                            tooltip: "Add another mail account"
                            onTriggered: gallery.addedAccounts = gallery.addedAccounts.concat(["account" + (gallery.addedAccounts.length + 2) + "@example.org"])
                        }
                    ]
                }

                FormCard.FormCard {
                    id: accountCard

                    FormCard.FormTextDelegate {
                        text: "Ada Lovelace"
                        description: "ada@example.org"
                        icon.name: "user-identity"
                        trailing: Controls.Button {
                            text: "Sign out"
                        }
                    }

                    Repeater {
                        model: gallery.addedAccounts

                        delegate: FormCard.FormTextDelegate {
                            required property string modelData

                            text: "New account"
                            description: modelData
                            icon.name: "user-identity"
                        }
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormButtonDelegate {
                        text: "Signatures"
                        description: "Two signatures, one used for replies"
                        icon.name: "document-edit"
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormButtonDelegate {
                        text: "Encryption keys"
                        description: "Needs a key server, which this account does not have"
                        icon.name: "document-encrypt"
                        enabled: false
                    }
                }

                FormCard.FormHeader {
                    title: "General"
                }

                FormCard.FormCard {
                    FormCard.FormSwitchDelegate {
                        id: startAtLogin

                        text: "Start at login"
                        checked: true
                    }

                    FormCard.FormDelegateSeparator {
                        above: startAtLogin
                        below: systemTray
                    }

                    FormCard.FormSwitchDelegate {
                        id: systemTray

                        text: "Show in the system tray"
                        description: "Closing the main window keeps the application running"
                    }

                    FormCard.FormDelegateSeparator {
                        above: systemTray
                        below: confirmQuit
                    }

                    FormCard.FormCheckDelegate {
                        id: confirmQuit

                        text: "Ask before quitting while mail is being sent"
                        checked: true
                    }
                }

                FormCard.FormSectionText {
                    text: "Messages that are still being sent when you quit are sent the next time the application starts."
                }

                FormCard.FormHeader {
                    title: "Appearance"
                }

                FormCard.FormCard {
                    FormCard.FormRadioDelegate {
                        text: "Follow the system colour scheme"
                        checked: true
                    }
                    FormCard.FormRadioDelegate {
                        text: "Light"
                    }
                    FormCard.FormRadioDelegate {
                        text: "Dark"
                        description: "Also darkens the messages themselves"
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormCheckDelegate {
                        text: "Show message previews"
                        description: "Some folders show previews, others do not"
                        tristate: true
                        checkState: Qt.PartiallyChecked
                        leading: Plicora.Icon {
                            source: "view-preview"
                            implicitWidth: Plicora.Units.iconSizes.smallMedium
                            implicitHeight: Plicora.Units.iconSizes.smallMedium
                        }
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormButtonDelegate {
                        text: "Fonts"
                        description: "Noto Sans, 10 pt"
                        icon.name: "font-select"
                    }
                }

                FormCard.FormHeader {
                    title: "Notifications"
                }

                FormCard.FormCard {
                    FormCard.FormSwitchDelegate {
                        id: doNotDisturb

                        text: "Do not disturb"
                        description: "Hides every notification until you turn it off"
                        leading: Plicora.Icon {
                            source: "preferences-desktop-notification-bell"
                            implicitWidth: Plicora.Units.iconSizes.smallMedium
                            implicitHeight: Plicora.Units.iconSizes.smallMedium
                        }
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormCheckDelegate {
                        text: "Play a sound for new mail"
                        description: doNotDisturb.checked ? "Unavailable while Do not disturb is on" : ""
                        checked: true
                        enabled: !doNotDisturb.checked
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormSwitchDelegate {
                        text: "Show the sender's picture"
                        checked: true
                        enabled: false
                        description: "Set by your administrator"
                        trailing: Plicora.Icon {
                            source: "object-locked"
                            implicitWidth: Plicora.Units.iconSizes.small
                            implicitHeight: Plicora.Units.iconSizes.small
                        }
                    }
                }

                FormCard.FormHeader {
                    title: "About"
                }

                FormCard.FormCard {
                    FormCard.FormTextDelegate {
                        text: "Version"
                        description: "1.0.0 (built on 22 December 2026)"
                        trailing: Controls.Button {
                            icon.name: "edit-copy"
                            text: "Copy"
                        }
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormTextDelegate {
                        text: "Licence"
                        description: "Free software under the <a href=\"https://www.gnu.org/licenses/lgpl-2.1.html\">LGPL 2.1</a> or later"
                        onLinkActivated: link => Qt.openUrlExternally(link)
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormButtonDelegate {
                        text: "Report a bug"
                        icon.name: "tools-report-bug"
                    }
                }
            }
        }
    }
}
