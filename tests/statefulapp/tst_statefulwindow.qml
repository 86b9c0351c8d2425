// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicoraaddons.statefulapp
import org.vexal.plicoraaddons.statefulapp.private

Item {
    id: root

    width: 300
    height: 200

    Component {
        id: windowComponent

        StatefulWindow {
            width: 600
            height: 400
            visible: true
            application: DefaultPlicoraApplication
        }
    }

    TestCase {
        name: "StatefulWindow"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function commandBarOf(window: StatefulWindow): VQuickCommandBarPage {
            return findChild(window.overlay, "commandBar") as VQuickCommandBarPage;
        }

        // The application's action opens the command bar of the window that
        // shows the application (its shortcut is checked with real keys by
        // the application's own test).
        function test_commandBarOnRequest(): void {
            const window = createTemporaryObject(windowComponent, root) as StatefulWindow;
            verify(window);
            waitForRendering(window.contentItem);
            compare(commandBarOf(window), null);
            DefaultPlicoraApplication.action("open_command_bar").trigger();
            const bar = commandBarOf(window);
            verify(bar);
            tryCompare(bar, "opened", true);
            compare(bar.application, DefaultPlicoraApplication);
            bar.close();
            tryVerify(() => commandBarOf(window) === null);
        }
    }
}
