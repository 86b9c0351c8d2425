// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.settings

// The defaults of a configuration module and its icon, and the actions of
// a settings area, which it hands its page row, pool and list page whenever
// its list of actions is given.
TestCase {
    id: testCase

    name: "SettingsParts"
    when: windowShown
    width: 800
    height: 500
    visible: true

    Item {
        id: root

        width: 800
        height: 500
    }

    Component {
        id: moduleComponent

        ConfigurationModule {
            moduleId: "general"
            text: "General"
            page: () => null
        }
    }

    Component {
        id: settingsComponent

        CategorizedFixture {}
    }

    Component {
        id: actionComponent

        SettingAction {
            actionName: "later"
            text: "Later"
            page: Qt.resolvedUrl("SettingsFixturePage.qml")
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function test_moduleDefaults(): void {
        const module = createTemporaryObject(moduleComponent, root) as ConfigurationModule;
        verify(module);
        compare(module.visible, true);
        compare(module.category, "_main_category");
        compare(JSON.stringify(module.initialProperties()), "{}");
        compare(module.icon.name, "");
        compare(module.icon.source, "");
        compare(module.icon.width, 0);
        compare(module.icon.height, 0);
        // Fully transparent black, not merely invisible.
        compare([module.icon.color.r, module.icon.color.g, module.icon.color.b, module.icon.color.a], [0, 0, 0, 0]);
        verify(Qt.colorEqual(module.icon.color, Qt.rgba(0, 0, 0, 0)));
    }

    function test_iconColourIsWritable(): void {
        const module = createTemporaryObject(moduleComponent, root) as ConfigurationModule;
        module.icon.color = "#80ff0000";
        verify(Qt.colorEqual(module.icon.color, Qt.rgba(1, 0, 0, 128 / 255)));
    }

    function test_actionsAreAdopted_data() {
        return [
            { tag: "declared" },
            { tag: "given later", later: true }
        ];
    }

    function test_actionsAreAdopted(data) {
        const settings = createTemporaryObject(settingsComponent, root) as CategorizedSettings;
        verify(settings);
        if (data.later) {
            const action = createTemporaryObject(actionComponent, root);
            settings.actions = [action];
            compare(settings.actions.length, 1);
        }
        const listPage = settings.get(0);
        verify(listPage);
        for (let i = 0; i < settings.actions.length; ++i) {
            const action = settings.actions[i];
            compare(action.pageStack, settings, action.text);
            compare(action.pagePool, settings._pool, action.text);
            compare(action.basePage, listPage, action.text);
        }
    }
}
