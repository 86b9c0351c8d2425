// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard
import org.vexal.plicoraaddons.settings as Settings

// Settings: a configuration view with modules in two categories, opened as
// the desktop window or as the phone page, and the older categorized
// settings area as a dialog layer.
FormCard.FormCardPage {
    id: page

    // Opens the view in one presentation, whatever the system is.
    function openSettings(mobile: bool, module: string): void {
        const wasMobile = Plicora.Settings.isMobile;
        Plicora.Settings.isMobile = mobile;
        configuration.open(module);
        Plicora.Settings.isMobile = wasMobile;
    }

    component ModulePage: FormCard.FormCardPage {
        id: modulePage

        property string heading
        property string detail

        FormCard.FormHeader {
            title: modulePage.heading
        }

        FormCard.FormCard {
            FormCard.FormSwitchDelegate {
                text: "Enabled"
                description: modulePage.detail
                checked: true
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormCheckDelegate {
                text: "Show in the tray"
            }
        }
    }

    Component {
        id: generalPage

        ModulePage {
            heading: "Startup"
            detail: "Open the last window when the application starts"
        }
    }

    Component {
        id: appearancePage

        ModulePage {
            title: "Appearance and colours"
            heading: "Theme"
            detail: "Follow the system's colour scheme"
        }
    }

    Component {
        id: notificationsPage

        ModulePage {
            heading: "Notifications"
            detail: "Play a sound for new messages"
        }
    }

    Component {
        id: accountsPage

        ModulePage {
            heading: "Accounts"
            detail: "Keep accounts signed in"
        }
    }

    Settings.ConfigurationView {
        id: configuration

        window: applicationWindow() as Plicora.ApplicationWindow
        title: "Gallery settings"
        modules: [
            Settings.ConfigurationModule {
                moduleId: "general"
                text: "General"
                icon.name: "configure"
                page: () => generalPage
            },
            Settings.ConfigurationModule {
                moduleId: "appearance"
                text: "Appearance"
                icon.name: "preferences-desktop-theme"
                page: () => appearancePage
            },
            Settings.ConfigurationModule {
                moduleId: "notifications"
                text: "Notifications"
                icon.name: "preferences-desktop-notification"
                category: "Communication"
                page: () => notificationsPage
            },
            Settings.ConfigurationModule {
                moduleId: "accounts"
                text: "Accounts"
                icon.name: "system-users"
                category: "Communication"
                page: () => accountsPage
            },
            Settings.SpellcheckingConfigurationModule {}
        ]
    }

    Component {
        id: categorizedLayer

        Plicora.Page {
            title: "Categorized settings"
            padding: 0

            Settings.CategorizedSettings {
                anchors.fill: parent
                defaultPage: "general"
                actions: [
                    Settings.SettingAction {
                        actionName: "general"
                        text: "General"
                        icon.name: "configure"
                        page: Qt.resolvedUrl("SettingsGalleryPage.qml")
                    },
                    Settings.SettingAction {
                        actionName: "privacy"
                        text: "Privacy"
                        icon.name: "security-high"
                        page: Qt.resolvedUrl("SettingsGalleryPage.qml")
                        initialProperties: ({ title: "Privacy" })
                    }
                ]
            }
        }
    }

    FormCard.FormHeader {
        title: "Configuration view"
    }

    FormCard.FormCard {
        FormCard.FormButtonDelegate {
            text: "Open the settings window"
            description: "The desktop presentation: modules beside their pages"
            icon.name: "settings-configure"
            onClicked: page.openSettings(false, "")
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormButtonDelegate {
            text: "Open at Appearance"
            description: "The window with a module chosen first"
            icon.name: "preferences-desktop-theme"
            onClicked: page.openSettings(false, "appearance")
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormButtonDelegate {
            text: "Open the phone settings page"
            description: "The phone presentation: modules in cards by category"
            icon.name: "smartphone"
            onClicked: page.openSettings(true, "")
        }
    }

    FormCard.FormHeader {
        title: "Categorized settings"
    }

    FormCard.FormCard {
        FormCard.FormButtonDelegate {
            text: "Open the categorized settings"
            description: "The older settings area, as a layer"
            icon.name: "view-list-details"
            onClicked: (applicationWindow() as Plicora.ApplicationWindow).pageStack.layers.push(categorizedLayer)
        }
    }
}
