// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.settings as Settings
import org.vexal.plicoraaddons.formcard as FormCard

/*!
    \qmltype ConfigMobilePage
    \inqmlmodule org.vexal.plicoraaddons.settings.private
    \brief The phone settings page of ConfigurationView.
    \internal

    A search card, then the modules grouped by category in form cards; a
    module's row pushes its page as a new layer of \l window.

    Accessibility: the search field and every module row are reached with
    Tab; a row is announced with the module's name.
*/
FormCard.FormCardPage {
    id: root

    /*! Accepted from the view; not used here. */
    required property string defaultModule

    /*! All modules. */
    required property list<Settings.ConfigurationModule> modules

    /*! The window whose layer stack receives the module pages. */
    required property Plicora.ApplicationWindow window

    /*! The pages created so far, by \c moduleId. */
    property var pageCache: Object.create(null)

    /*!
        Returns the page of \a module, creating and caching it on first use.
    */
    function pageForModule(module: Settings.ConfigurationModule): Item {
        const id = module.moduleId;
        if (root.pageCache[id])
            return root.pageCache[id];
        // The module's function-valued properties, called on the module, as
        // the linter takes a direct call of a var property for a mistake.
        const component = module.page.call(module);
        if (component.status === Component.Error)
            console.error(component.errorString());
        const page = component.createObject(root, module.initialProperties.call(module));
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

    title: i18ndc("plicora-addons6", "@title", "Settings")

    FormCard.FormCard {
        Layout.fillWidth: true
        Layout.topMargin: Plicora.Units.gridUnit

        FormCard.AbstractFormDelegate {
            Layout.fillWidth: true
            background: null
            topPadding: Plicora.Units.smallSpacing
            bottomPadding: Plicora.Units.smallSpacing

            contentItem: Plicora.SearchField {
                id: searchField

                autoAccept: true
                background: null
                onTextChanged: categories.filterText = searchField.text.toLowerCase()
            }
        }
    }

    Repeater {
        id: categories

        property string filterText
        // The listed modules grouped by category, in the order of each
        // category's first module.
        readonly property var groups: {
            const wanted = categories.filterText;
            const result = [];
            for (const module of root.modules) {
                if (!module.visible)
                    continue;
                if (wanted.length > 0 && module.text.toLowerCase().indexOf(wanted) < 0)
                    continue;
                let group = result.find(entry => entry.name === module.category);
                if (!group) {
                    group = { name: module.category, modules: [] };
                    result.push(group);
                }
                group.modules.push(module);
            }
            return result;
        }

        model: categories.groups

        delegate: ColumnLayout {
            id: category

            required property var modelData

            Layout.fillWidth: true
            spacing: 0

            FormCard.FormHeader {
                Layout.fillWidth: true
                title: category.modelData.name === "_main_category"
                       ? i18ndc("plicora-addons6", "@title:group", "Settings")
                       : category.modelData.name
            }

            FormCard.FormCard {
                Layout.fillWidth: true

                Repeater {
                    model: category.modelData.modules

                    delegate: ColumnLayout {
                        id: moduleRow

                        required property int index
                        required property Settings.ConfigurationModule modelData

                        Layout.fillWidth: true
                        spacing: 0

                        FormCard.FormDelegateSeparator {
                            visible: moduleRow.index > 0
                        }

                        FormCard.AbstractFormDelegate {
                            id: moduleDelegate

                            Layout.fillWidth: true
                            text: moduleRow.modelData.text
                            onClicked: root.window.pageStack.layers.push(root.pageForModule(moduleRow.modelData))

                            contentItem: RowLayout {
                                spacing: 0

                                Plicora.Icon {
                                    source: (moduleRow.modelData.icon as ActionIconGroup).name
                                    implicitWidth: Plicora.Units.iconSizes.medium
                                    implicitHeight: Plicora.Units.iconSizes.medium
                                    Layout.rightMargin: Plicora.Units.largeSpacing
                                }

                                T.Label {
                                    Layout.fillWidth: true
                                    text: moduleDelegate.text
                                    elide: Text.ElideRight
                                    color: Plicora.Theme.textColor
                                    horizontalAlignment: Text.AlignLeft
                                }

                                Plicora.Icon {
                                    // Towards the row's end, on the left in right-to-left layouts.
                                    source: moduleDelegate.mirrored ? "arrow-left" : "arrow-right"
                                    implicitWidth: Math.round(Plicora.Units.iconSizes.small * 0.75)
                                    implicitHeight: Math.round(Plicora.Units.iconSizes.small * 0.75)
                                    Layout.alignment: Qt.AlignRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
