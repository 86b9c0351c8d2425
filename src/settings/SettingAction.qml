// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml
import org.vexal.plicora as Plicora

/*!
    \qmltype SettingAction
    \inherits PagePoolAction
    \inqmlmodule org.vexal.plicoraaddons.settings
    \brief One page of a CategorizedSettings area.

    Declared in the \c actions of a CategorizedSettings, which hands it its
    page row and page pool: triggering it loads \c page from the pool and
    shows it after the list of pages.

    \qml
    CategorizedSettings {
        actions: [
            SettingAction { actionName: "general"; text: "General"; icon.name: "configure"; page: "GeneralPage.qml" }
        ]
    }
    \endqml

    Accessibility: listed as a row named after its \c text.
*/
Plicora.PagePoolAction {
    /*!
        The name of the page, which CategorizedSettings::defaultPage names.
    */
    required property string actionName

    checkable: false
}
