// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

// The account page of a mail application, built from the form rows that take
// typed input: a name with a length limit, a password, a signature that may
// grow past its advised length, a validated port with its status message, and
// numbers kept with spin boxes, whose phone presentation a switch shows, and
// choices in each presentation of the combo box row.
Item {
    id: gallery

    FormCard.FormCardDialog {
        id: signatureDialog

        title: "New signature"
        standardButtons: Controls.Dialog.Save | Controls.Dialog.Cancel

        FormCard.FormTextFieldDelegate {
            label: "Name"
            placeholderText: "Work, Home, …"
        }
        FormCard.FormCheckDelegate {
            text: "Use for replies"
        }
    }

    // The presentation is the framework's: give it back when the page goes.
    Component.onDestruction: Plicora.Settings.isMobile = undefined

    FormCard.FormCardPage {
        anchors.fill: parent
        title: "Input rows"

        FormCard.FormHeader {
            title: "Mailbox"
        }
        FormCard.FormGridContainer {
            infoCards: [
                FormCard.FormGridContainer.InfoCard {
                    title: "1,204"
                    subtitle: "Messages"
                },
                FormCard.FormGridContainer.InfoCard {
                    id: unreadCount

                    title: "17"
                    subtitle: "Unread"
                    buttonIcon: "mail-unread"
                    tooltipText: "Mark every message as read"
                    action: Plicora.Action {
                        onTriggered: unreadCount.title = "0"
                    }
                },
                FormCard.FormGridContainer.InfoCard {
                    title: "3"
                    subtitle: "Drafts"
                }
            ]
        }

        FormCard.FormHeader {
            title: "Account"
        }
        FormCard.FormCard {
            FormCard.FormTextFieldDelegate {
                id: nameRow

                label: "Display name"
                placeholderText: "Shown to the people you write to"
                maximumLength: 24
                text: "Ada Lovelace"
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormPasswordFieldDelegate {
                label: "Password"
                placeholderText: "At least eight characters"
                statusMessage: text.length > 0 && text.length < 8 ? "The password is too short" : ""
                status: Plicora.MessageType.Warning
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormTextFieldDelegate {
                label: "Server port"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator {
                    bottom: 1
                    top: 65535
                }
                text: "99999"
                statusMessage: acceptableInput ? "" : "A port is a number from 1 to 65535"
                status: Plicora.MessageType.Error
            }
        }

        FormCard.FormHeader {
            title: "Signature"
        }
        FormCard.FormCard {
            FormCard.FormTextAreaDelegate {
                label: "Signature"
                placeholderText: "Added under every message"
                maximumLength: 80
                text: nameRow.text + "\nSent from my phone, so please forgive the short replies and the occasional typo."
                statusMessage: text.length > maximumLength ? "Long signatures are cut by some mail programs" : ""
                status: Plicora.MessageType.Information
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormButtonDelegate {
                text: "New signature…"
                description: "Opens a card dialog"
                onClicked: signatureDialog.open()
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormTextFieldDelegate {
                label: "Reply prefix"
                text: "Re:"
                readOnly: true
                enabled: false
            }
        }

        FormCard.FormHeader {
            title: "Storage"
        }
        FormCard.FormCard {
            FormCard.FormSwitchDelegate {
                text: "Phone presentation"
                description: "Touch-sized buttons beside the title, as on a phone"
                checked: Plicora.Settings.isMobile
                onToggled: Plicora.Settings.isMobile = checked
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormSpinBoxDelegate {
                label: "Messages kept offline"
                from: 0
                to: 500
                stepSize: 50
                value: 200
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormSpinBoxDelegate {
                label: "Days before the bin is emptied"
                from: 1
                to: 60
                value: 30
                textFromValue: (value, locale) => value === 1 ? "1 day" : value + " days"
                statusMessage: value > 30 ? "Mail older than a month is kept on the server only" : ""
            }
        }

        FormCard.FormHeader {
            title: "Reading"
        }
        FormCard.FormCard {
            FormCard.FormComboBoxDelegate {
                text: "Sort messages by"
                description: "A drop-down list on the desktop"
                displayMode: FormCard.FormComboBoxDelegate.ComboBox
                model: ["Date", "Sender", "Subject", "Size"]
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormColorDelegate {
                text: "Colour of unread messages"
                color: "#3daee9"
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormComboBoxDelegate {
                text: "Mark as read"
                description: "A dialog of the choices, as on a phone"
                displayMode: FormCard.FormComboBoxDelegate.Dialog
                textRole: "label"
                valueRole: "seconds"
                model: [
                    { label: "At once", seconds: 0 },
                    { label: "After 5 seconds", seconds: 5 },
                    { label: "Never", seconds: -1 },
                ]
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormComboBoxDelegate {
                text: "Quote style"
                description: "A page of the choices"
                displayMode: FormCard.FormComboBoxDelegate.Page
                model: ["Bar at the side", "Greater-than signs", "None"]
            }
        }
    }
}
