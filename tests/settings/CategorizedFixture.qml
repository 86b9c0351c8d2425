// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicoraaddons.settings

// A settings area as an application declares it, at the root of its file.
CategorizedSettings {
    width: 300
    height: 400

    actions: [
        SettingAction {
            actionName: "general"
            text: "General"
            icon.name: "configure"
            page: Qt.resolvedUrl("SettingsFixturePage.qml")
        },
        SettingAction {
            actionName: "privacy"
            text: "Privacy"
            icon.name: "security-high"
            page: Qt.resolvedUrl("TitledFixturePage.qml")
        },
        SettingAction {
            actionName: "hidden"
            text: "Hidden"
            visible: false
            page: Qt.resolvedUrl("SettingsFixturePage.qml")
        }
    ]
}
