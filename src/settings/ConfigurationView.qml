// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml
import org.vexal.plicora as Plicora

/*!
    \qmltype ConfigurationView
    \inqmlmodule org.vexal.plicoraaddons.settings
    \brief Opens an application's settings: a window on the desktop, a page
    on phones.

    The application lists its \l modules and calls \l open(). On a
    phone-style system (\c Plicora.Settings.isMobile) a settings page goes
    onto the layer stack of \l window, grouping the modules by category;
    elsewhere a settings window opens with the list of modules beside the
    chosen module's page. The choice is made at every call.

    \qml
    ConfigurationView {
        id: settings
        window: applicationWindow()
        modules: [
            ConfigurationModule { moduleId: "general"; text: "General"; page: () => generalPage }
        ]
    }
    // ...
    onTriggered: settings.open("general")
    \endqml

    Accessibility: the window and the page carry \l title; their lists and
    search fields are reached with Tab.
*/
QtObject {
    /*!
        The title of the settings window or page.
    */
    property string title: i18ndc("plicora-addons6", "@title:window", "Settings")

    /*!
        The modules, in the order in which they are listed.
    */
    property list<ConfigurationModule> modules

    /*!
        The application's main window, whose layer stack receives the page on
        phones. It must be set before \l open() there.
    */
    property Plicora.ApplicationWindow window: null

    /*!
        Opens the settings. On the desktop \a defaultModule, a module's
        \c moduleId, is the module shown first.
    */
    function open(defaultModule): void {
        const module = defaultModule === undefined ? "" : defaultModule;
        if (Plicora.Settings.isMobile) {
            const component = Qt.createComponent("org.vexal.plicoraaddons.settings.private", "ConfigMobilePage");
            if (component.status === Component.Error) {
                console.error(component.errorString());
                return;
            }
            window.pageStack.layers.push(component, {
                defaultModule: module,
                modules: modules,
                title: title,
                window: window
            });
        } else {
            const component = Qt.createComponent("org.vexal.plicoraaddons.settings.private", "ConfigWindow");
            if (component.status === Component.Error) {
                console.error(component.errorString());
                return;
            }
            component.createObject(null, {
                defaultModule: module,
                modules: modules,
                width: Plicora.Units.gridUnit * 50,
                height: Plicora.Units.gridUnit * 30,
                minimumWidth: Plicora.Units.gridUnit * 50,
                minimumHeight: Plicora.Units.gridUnit * 30,
                title: title
            });
        }
    }
}
