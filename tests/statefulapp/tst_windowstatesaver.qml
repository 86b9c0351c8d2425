// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicoraaddons.statefulapp.private

Item {
    id: root

    width: 300
    height: 200

    Component {
        id: windowlessComponent

        Item {
            WindowStateSaver {
                configGroupName: "Windowless"
            }
        }
    }

    TestCase {
        name: "WindowStateSaver"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function test_needsAParentItem(): void {
            ignoreWarning(/WindowStateSaver requires a parent item/);
            const holder = createTemporaryQmlObject(`
                import QtQuick
                import org.vexal.plicoraaddons.statefulapp.private
                QtObject {
                    property WindowStateSaver saver: WindowStateSaver { configGroupName: "Plain" }
                }`, root);
            verify(holder);
        }

        function test_needsAWindow(): void {
            ignoreWarning(/WindowStateSaver requires the parent to be a type that inherits QWindow/);
            // An item of no window.
            const item = createTemporaryObject(windowlessComponent, null);
            verify(item);
            compare(item.Window.window, null);
        }

        function test_groupNameChanges(): void {
            const saver = createTemporaryQmlObject(`
                import QtQuick
                import org.vexal.plicoraaddons.statefulapp.private
                Item {
                    property alias saver: saver
                    WindowStateSaver { id: saver; configGroupName: "Window" }
                }`, root).saver;
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'configGroupNameChanged' }", root);
            spy.target = saver;
            saver.configGroupName = "Window";
            compare(spy.count, 0);
            saver.configGroupName = "Other";
            compare(spy.count, 1);
        }
    }
}
