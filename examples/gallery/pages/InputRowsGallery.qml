// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

// The account page of a mail application, built from the form rows that take
// typed input: a name with a length limit, a password, a signature that may
// grow past its advised length, and a validated port with its status message.
Item {
    id: gallery

    FormCard.FormCardPage {
        anchors.fill: parent
        title: "Input rows"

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
            FormCard.FormTextFieldDelegate {
                label: "Reply prefix"
                text: "Re:"
                readOnly: true
                enabled: false
            }
        }
    }
}
