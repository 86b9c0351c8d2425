// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicoraaddons.statefulapp
import org.vexal.plicoraaddons.statefulapp.private
import org.vexal.plicoraaddons.statefulapp.labs

Item {
    id: root

    width: 300
    height: 200

    Component {
        id: menuItemComponent

        NativeMenuItem {
            application: DefaultPlicoraApplication
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        name: "NativeMenuItem"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function cleanup(): void {
            DefaultPlicoraApplication.shortcutsModel.resetAll();
        }

        function rowOf(name: string): int {
            const model = DefaultPlicoraApplication.shortcutsModel;
            const action = DefaultPlicoraApplication.action(name);
            for (let row = 0; row < model.rowCount(); ++row) {
                if (model.data(model.index(row, 0), Qt.UserRole + 1) === action.text)
                    return row;
            }
            return -1;
        }

        function test_missingAction(): void {
            const item = createTemporaryObject(menuItemComponent, root, { actionName: "no_such_action" });
            verify(item);
            compare(item._action, null);
            verify(!item.visible);
            verify(!item.enabled);
            compare(item.text, "");
            compare(item.icon.name, "");
            compare(item.alternateShortcut.sequences.length, 0);
        }

        function test_presentsTheAction(): void {
            const item = createTemporaryObject(menuItemComponent, root, { actionName: "open_command_bar" });
            const action = DefaultPlicoraApplication.action("open_command_bar");
            verify(item.visible);
            verify(item.enabled);
            compare(item.text, action.text);
            compare(item.icon.name, Helper.iconName(action.icon));
            verify(!item.checkable);
            compare(item.alternateShortcut.sequences.length, 0);

            action.enabled = false;
            verify(!item.enabled);
            action.enabled = true;
            verify(item.enabled);
        }

        function test_triggersOnce(): void {
            const item = createTemporaryObject(menuItemComponent, root, { actionName: "open_command_bar" });
            const requested = createTemporaryObject(spyComponent, root, {
                target: DefaultPlicoraApplication,
                signalName: "commandBarRequested"
            });
            item.triggered();
            compare(requested.count, 1);
        }

        function test_alternativeShortcuts(): void {
            const model = DefaultPlicoraApplication.shortcutsModel;
            const row = rowOf("configure_shortcuts");
            verify(row >= 0);
            model.updateShortcut(row, 1, "Ctrl+Alt+8");
            model.updateShortcut(row, 2, "Ctrl+Alt+9");
            const item = createTemporaryObject(menuItemComponent, root, { actionName: "configure_shortcuts" });
            const action = DefaultPlicoraApplication.action("configure_shortcuts");
            const alternates = Helper.alternateShortcuts(action);
            compare(alternates.length, 2);
            compare(item.alternateShortcut.sequences.length, 2);
            const requested = createTemporaryObject(spyComponent, root, {
                target: DefaultPlicoraApplication,
                signalName: "shortcutsEditorRequested"
            });
            // The application answers the keys of its actions itself; the
            // item's own shortcut triggers the item, and so the action.
            item.alternateShortcut.activated();
            compare(requested.count, 1);
            compare(Helper.alternateShortcuts(null).length, 0);
        }
    }
}
