// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "Settings"
    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function cleanup(): void {
        Plicora.Settings.isMobile = undefined;
        Plicora.Settings.tabletMode = undefined;
        Plicora.Settings.hasTransientTouchInput = undefined;
    }

    function test_desktopDefaults(): void {
        compare(Plicora.Settings.isMobile, false);
        compare(Plicora.Settings.tabletMode, false);
        compare(Plicora.Settings.hasTransientTouchInput, false);
        // The test runner sets no window icon.
        compare(Plicora.Settings.applicationWindowIcon, undefined);
    }

    function test_writableAndResettable_data() {
        return [
            { tag: "isMobile", property: "isMobile" },
            { tag: "tabletMode", property: "tabletMode" },
            { tag: "hasTransientTouchInput", property: "hasTransientTouchInput" },
        ];
    }

    function test_writableAndResettable(data) {
        const s = createTemporaryObject(spyComponent, testCase, { target: Plicora.Settings, signalName: data.property + "Changed" });
        Plicora.Settings[data.property] = true;
        compare(Plicora.Settings[data.property], true);
        compare(s.count, 1);
        Plicora.Settings[data.property] = true;
        compare(s.count, 1);
        Plicora.Settings[data.property] = undefined;
        compare(Plicora.Settings[data.property], false);
        compare(s.count, 2);
    }

    function test_mobileFromQmlLeavesTabletModeAlone(): void {
        Plicora.Settings.isMobile = true;
        compare(Plicora.Settings.tabletMode, false);
    }

    function test_informationNamesFrameworkAndQt(): void {
        const lines = Plicora.Settings.information;
        verify(lines.length >= 2);
        verify(lines.some(line => line.indexOf("Plicora") >= 0), lines.join("; "));
        verify(lines.some(line => /Qt version: 6\.\d+\.\d+/.test(line)), lines.join("; "));
    }
}
