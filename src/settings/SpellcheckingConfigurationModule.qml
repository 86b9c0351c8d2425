// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml
import org.vexal.plicoraaddons.settings.private as Private

/*!
    \qmltype SpellcheckingConfigurationModule
    \inherits ConfigurationModule
    \inqmlmodule org.vexal.plicoraaddons.settings
    \brief The ready-made configuration module of the spell checker.

    Listed only off Android and with the desktop Qt Quick Controls styles
    ("org.vexal.desktop" or "morvane"). Its page is the type
    \c LexoraConfigPage of the private settings module, which the system
    that offers spell checking provides.

    Accessibility: listed as "Spell Checking".
*/
ConfigurationModule {
    moduleId: "spellchecking"
    text: i18ndc("plicora-addons6", "@action:button", "Spell Checking")
    icon.name: "tools-check-spelling"
    page: () => Qt.createComponent("org.vexal.plicoraaddons.settings.private", "LexoraConfigPage")
    visible: Qt.platform.os !== "android"
             && (Private.Helper.styleName === "org.vexal.desktop" || Private.Helper.styleName === "morvane")
}
