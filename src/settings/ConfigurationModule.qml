// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml
import org.vexal.plicoraaddons.settings.private as Private

/*!
    \qmltype ConfigurationModule
    \inqmlmodule org.vexal.plicoraaddons.settings
    \brief One page of an application's settings, for ConfigurationView.

    A module names a settings page: an identifier, a title, an icon, a
    function that yields the page's component and one that yields its
    initial properties, a visibility flag and a category:

    \qml
    ConfigurationModule {
        moduleId: "appearance"
        text: i18nc("@action:button", "Appearance")
        icon.name: "preferences-desktop-theme-global"
        page: () => Qt.createComponent("org.example.app", "AppearancePage")
    }
    \endqml

    Accessibility: the presentations list the module as a row named after
    \l text.
*/
QtObject {
    /*!
        The identifier of the module, unique within one view. The view's
        \c open() selects a module by it, and pages are cached under it.
    */
    required property string moduleId

    /*!
        The name of the module, shown in the lists and used as the page's
        title when the page has none.
    */
    required property string text

    /*!
        The icon: \c icon.name, \c icon.source, \c icon.width, \c icon.height
        and \c icon.color.
    */
    readonly property Private.ActionIconGroup icon: Private.ActionIconGroup {}

    /*!
        A function without arguments that returns the Component of the page.
        It is called when the page is first needed; the page is then reused.
    */
    required property var page

    /*!
        Whether the module is listed at all.
    */
    property bool visible: true

    /*!
        A function without arguments that returns the initial properties of
        the page, called each time a page is created.
    */
    property var initialProperties: () => ({})

    /*!
        The group of the module on phones; the default group is headed
        "Settings". The desktop window ignores it.
    */
    property string category: "_main_category"
}
