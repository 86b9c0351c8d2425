// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.settings as Settings
import org.vexal.plicoraaddons.delegates as Delegates

/*!
    \qmltype ConfigWindow
    \inqmlmodule org.vexal.plicoraaddons.settings.private
    \brief The desktop settings window of ConfigurationView.
    \internal

    A window with the list of modules and a search field in a drawer at its
    side, and the chosen module's page beside it. Pages are created on first
    choice and kept for the life of the window.

    Accessibility: the search field and the list are reached with Tab;
    arrows move in the list, Return opens the module; Escape closes the
    window.
*/
Plicora.ApplicationWindow {
    id: root

    /*! The \c moduleId of the module shown first. */
    required property string defaultModule

    /*! All modules, in list order. */
    required property list<Settings.ConfigurationModule> modules

    /*! The pages created so far, by \c moduleId. */
    property var pageCache: Object.create(null)

    /*!
        Returns the page of \a module, creating and caching it on first use;
        null when it cannot be created.
    */
    function pageForModule(module: Settings.ConfigurationModule): Item {
        const id = module.moduleId;
        if (root.pageCache[id])
            return root.pageCache[id];
        // The module's function-valued properties, called on the module, as
        // the linter takes a direct call of a var property for a mistake.
        const component = module.page.call(module);
        if (!component) {
            console.error("Unable to create component for moduleId", id);
            return null;
        }
        if (component.status === Component.Error) {
            console.error("Unable to create component for moduleId: \"" + id + "\". Error: " + component.errorString());
            return null;
        }
        const page = component.createObject(root, module.initialProperties.call(module));
        if (!page)
            return null;
        if (!page.title)
            page.title = module.text;
        root.pageCache[id] = page;
        return page;
    }

    /*!
        Returns the first module whose \c moduleId is \a moduleId, or null.
    */
    function getModuleByName(moduleId: string): Settings.ConfigurationModule {
        for (let i = 0; i < root.modules.length; ++i) {
            const module = root.modules[i];
            if (module.moduleId === moduleId)
                return module;
        }
        return null;
    }

    pageStack.columnView.columnWidth: Plicora.Units.gridUnit * 13
    pageStack.popHiddenPages: true
    pageStack.globalToolBar.style: Plicora.ApplicationHeaderStyle.ToolBar
    pageStack.globalToolBar.showNavigationButtons: root.pageStack.depth > 1
                                                   ? Plicora.ApplicationHeaderStyle.ShowBackButton
                                                   : Plicora.ApplicationHeaderStyle.NoNavigationButtons

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: root.close()
    }

    globalDrawer: Plicora.OverlayDrawer {
        edge: Application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
        modal: false
        drawerOpen: true
        width: Plicora.Units.gridUnit * 13
        padding: 0
        Plicora.OverlayZStacking.layer: Plicora.OverlayZStacking.Drawer
        Plicora.Theme.colorSet: Plicora.Theme.View
        Plicora.Theme.inherit: false

        contentItem: ColumnLayout {
            spacing: 0

            T.ToolBar {
                Layout.fillWidth: true
                Layout.preferredHeight: root.pageStack.globalToolBar.preferredHeight
                padding: 3
                visible: !Plicora.Settings.isMobile

                contentItem: Plicora.SearchField {
                    id: searchField

                    onTextChanged: moduleList.filterText = searchField.text.toLowerCase()
                    KeyNavigation.down: moduleList
                    KeyNavigation.tab: moduleList
                }
            }

            Controls.ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ListView {
                    id: moduleList

                    property string filterText
                    property bool initDone: false
                    readonly property list<Settings.ConfigurationModule> shown: {
                        const wanted = moduleList.filterText;
                        const result = [];
                        for (let i = 0; i < root.modules.length; ++i) {
                            const module = root.modules[i];
                            if (!module.visible)
                                continue;
                            if (wanted.length > 0 && module.text.toLowerCase().indexOf(wanted) < 0)
                                continue;
                            result.push(module);
                        }
                        return result;
                    }

                    function choose(row: int): void {
                        const module = moduleList.shown[row];
                        const page = root.pageForModule(module);
                        // The row already shown replaces nothing; the keyboard
                        // may have made it current before Return chose it.
                        if (!page || (moduleList.currentIndex === row && root.pageStack.currentItem === page))
                            return;
                        if (root.pageStack.depth > 0)
                            root.pageStack.replace(page, undefined);
                        else
                            root.pageStack.push(page, undefined);
                        moduleList.currentIndex = row;
                        const current = root.pageStack.currentItem as T.Page;
                        if (current && !current.title)
                            current.title = module.text;
                    }

                    currentIndex: -1
                    model: moduleList.shown
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    Keys.onReturnPressed: moduleList.choose(moduleList.currentIndex)
                    Keys.onEnterPressed: moduleList.choose(moduleList.currentIndex)

                    // The first page waits until the window is laid out.
                    onWidthChanged: {
                        if (moduleList.initDone)
                            return;
                        const module = root.getModuleByName(root.defaultModule);
                        if (module) {
                            const page = root.pageForModule(module);
                            if (page)
                                root.pageStack.push(page, undefined);
                            moduleList.currentIndex = moduleList.shown.indexOf(module);
                        } else if (root.modules.length > 0) {
                            const first = root.modules[0];
                            const page = root.pageForModule(first);
                            if (page)
                                root.pageStack.push(page, undefined);
                            moduleList.currentIndex = 0;
                            const current = root.pageStack.currentItem as T.Page;
                            if (current && !current.title)
                                current.title = first.text;
                        }
                        moduleList.initDone = true;
                    }

                    delegate: Delegates.RoundedItemDelegate {
                        id: moduleRow

                        required property int index
                        required property Settings.ConfigurationModule modelData

                        width: ListView.view.width
                        text: moduleRow.modelData.text
                        icon.name: (moduleRow.modelData.icon as ActionIconGroup).name
                        icon.source: (moduleRow.modelData.icon as ActionIconGroup).source
                        checked: moduleRow.index === moduleList.currentIndex
                        onClicked: moduleList.choose(moduleRow.index)
                    }
                }
            }
        }
    }
}
