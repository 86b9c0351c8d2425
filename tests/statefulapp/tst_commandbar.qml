// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.statefulapp
import org.vexal.plicoraaddons.statefulapp.private

Item {
    id: root

    width: 700
    height: 500

    Component {
        id: barComponent

        VQuickCommandBarPage {
            application: DefaultPlicoraApplication
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        name: "VQuickCommandBarPage"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function cleanup(): void {
            DefaultPlicoraApplication.shortcutsModel.resetAll();
        }

        function openBar(): VQuickCommandBarPage {
            const bar = createTemporaryObject(barComponent, root);
            verify(bar);
            bar.open();
            tryCompare(bar, "opened", true);
            return bar;
        }

        function spy(signalName: string): SignalSpy {
            return createTemporaryObject(spyComponent, root, {
                target: DefaultPlicoraApplication,
                signalName: signalName
            });
        }

        function rows(bar: VQuickCommandBarPage): var {
            const names = [];
            const model = bar.model;
            for (let i = 0; i < bar.count; ++i)
                names.push(model.data(model.index(i, 0), Qt.UserRole + 2));
            return names;
        }

        function placeholder(bar: VQuickCommandBarPage): Plicora.PlaceholderMessage {
            for (const child of bar.contentItem.children) {
                if (child instanceof Plicora.PlaceholderMessage)
                    return child as Plicora.PlaceholderMessage;
            }
            return null;
        }

        function test_filtering_data() {
            return [
                { tag: "everything", text: "", names: ["Open Command Bar", "Configure Keyboard Shortcuts…"] },
                { tag: "part of a name", text: "keyboard", names: ["Configure Keyboard Shortcuts…"] },
                { tag: "any case", text: "COMMAND", names: ["Open Command Bar"] },
                { tag: "nothing", text: "xylophone", names: [] }
            ];
        }

        function test_filtering(data) {
            const bar = openBar();
            bar.text = data.text;
            compare(DefaultPlicoraApplication.actionsModel.filterString, data.text);
            compare(rows(bar), data.names);
            const message = placeholder(bar);
            verify(message);
            compare(message.visible, data.names.length === 0);
            compare(message.text, "No results found");
        }

        function test_rowShowsIconNameAndShortcut(): void {
            const bar = openBar();
            bar.text = "command";
            waitForRendering(bar.contentItem);
            const row = bar.currentItem as Delegates.RoundedItemDelegate;
            verify(row);
            compare(row.text, "Open Command Bar");
            const action = DefaultPlicoraApplication.action("open_command_bar");
            compare(row.icon.name, Helper.iconName(action.icon));
            const shortcutText = DefaultPlicoraApplication.actionsModel.data(DefaultPlicoraApplication.actionsModel.index(0, 0), Qt.UserRole + 3);
            verify(shortcutText !== "");
            let shown = null;
            for (const child of row.contentItem.children) {
                if (child instanceof Controls.Label)
                    shown = child as Controls.Label;
            }
            verify(shown);
            compare(shown.text, shortcutText);
            compare(shown.color, Plicora.Theme.disabledTextColor);
        }

        function test_noShortcutEmptyLabel(): void {
            DefaultPlicoraApplication.shortcutsModel.updateShortcut(0, 0, "");
            const bar = openBar();
            bar.text = "command";
            const row = bar.currentItem as Delegates.RoundedItemDelegate;
            verify(row);
            compare(row.shortcut, "");
            compare(row.text, "Open Command Bar");
        }

        function test_clickTriggersOnceAndCloses(): void {
            const requested = spy("commandBarRequested");
            const bar = openBar();
            bar.text = "command";
            waitForRendering(bar.contentItem);
            mouseClick(bar.currentItem);
            compare(requested.count, 1);
            tryCompare(bar, "visible", false);
            compare(requested.count, 1);
        }

        function test_keyboardOnly(): void {
            const requested = spy("shortcutsEditorRequested");
            const other = spy("commandBarRequested");
            const bar = openBar();
            for (const key of [Qt.Key_S, Qt.Key_H, Qt.Key_O, Qt.Key_R])
                keyClick(key);
            compare(bar.text, "shor");
            compare(rows(bar), ["Configure Keyboard Shortcuts…"]);
            keyClick(Qt.Key_Backspace);
            keyClick(Qt.Key_Backspace);
            keyClick(Qt.Key_Backspace);
            keyClick(Qt.Key_Backspace);
            compare(bar.count, 2);
            keyClick(Qt.Key_Down);
            compare(bar.currentIndex, 1);
            keyClick(Qt.Key_Return);
            compare(requested.count, 1);
            compare(other.count, 0);
            tryCompare(bar, "visible", false);
        }

        function test_escapeCloses(): void {
            const requested = spy("commandBarRequested");
            const bar = openBar();
            keyClick(Qt.Key_Escape);
            tryCompare(bar, "visible", false);
            compare(requested.count, 0);
        }
    }
}
