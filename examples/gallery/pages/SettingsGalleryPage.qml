// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicoraaddons.formcard as FormCard

// A page of the categorized settings on the gallery's settings page.
FormCard.FormCardPage {
    FormCard.FormCard {
        FormCard.FormSwitchDelegate {
            text: "Remember recent files"
            checked: true
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormSwitchDelegate {
            text: "Send usage statistics"
        }
    }
}
