// SPDX-License-Identifier: LGPL-2.1-or-later
// Config as QML code uses it, for example as the message dialog helper's
// configuration.
import QtCore
import QtQuick
import QtTest
import org.vexal.plicora.config

TestCase {
    id: testCase
    name: "Config"
    when: windowShown

    // The two renderings of this runner may run at once: each run has files
    // and shared keys of its own.
    readonly property string run: Date.now().toString(36) + Math.floor(Math.random() * 1e9).toString(36)
    readonly property string folder: new URL(StandardPaths.writableLocation(StandardPaths.TempLocation)).pathname

    Component {
        id: configComponent
        Config {}
    }

    function fileFor(tag: string): string {
        return folder + "/plicora-config-qml-" + run + "-" + tag + ".rc";
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_defaultConfiguration() {
        const config = createTemporaryObject(configComponent, testCase);
        compare(config.name, "");
        verify(config.includeGlobals);
        verify(config.fileName.endsWith("/" + Qt.application.name + "rc"), config.fileName);
    }

    function test_readDefaults() {
        const config = createTemporaryObject(configComponent, testCase, { name: fileFor("defaults") });
        compare(config.readEntry("Notification Messages", "absent", "fallback"), "fallback");
        compare(config.readEntry("Notification Messages", "absent"), "");
        compare(config.readBoolEntry("Notification Messages", "absent", true), true);
        verify(!config.hasKey("Notification Messages", "absent"));
    }

    function test_persistentWrite_data() {
        return [
            { tag: "true", value: true, text: "true" },
            { tag: "false", value: false, text: "false" }
        ];
    }

    function test_persistentWrite(data) {
        const file = fileFor("persistent-" + data.tag);
        const writer = createTemporaryObject(configComponent, testCase, { name: file });
        writer.writeBoolEntry("Notification Messages", "a/b c", data.value, Config.Persistent);
        verify(writer.sync());
        const reader = createTemporaryObject(configComponent, testCase, { name: file });
        compare(reader.readBoolEntry("Notification Messages", "a/b c", !data.value), data.value);
        compare(reader.readEntry("Notification Messages", "a/b c"), data.text);
        compare(reader.keyList("Notification Messages"), ["a/b c"]);
        compare(reader.groupList().indexOf("Notification Messages") >= 0, true);
    }

    function test_transientWrite() {
        const file = fileFor("transient");
        const writer = createTemporaryObject(configComponent, testCase, { name: file });
        writer.writeEntry("G", "k", "memory", Config.Transient);
        compare(writer.readEntry("G", "k"), "memory");
        verify(writer.sync());
        const reader = createTemporaryObject(configComponent, testCase, { name: file });
        verify(!reader.hasKey("G", "k"));
    }

    function test_globalWrite() {
        const key = ":shared-" + testCase.run;
        const writer = createTemporaryObject(configComponent, testCase, { name: fileFor("global-a") });
        writer.writeBoolEntry("Notification Messages", key, false, Config.Persistent | Config.Global);
        verify(writer.sync());
        const other = createTemporaryObject(configComponent, testCase, { name: fileFor("global-b") });
        compare(other.readBoolEntry("Notification Messages", key, true), false);
        const alone = createTemporaryObject(configComponent, testCase,
                                            { name: fileFor("global-b"), includeGlobals: false });
        verify(!alone.hasKey("Notification Messages", key));
        writer.deleteEntry("Notification Messages", key, Config.Persistent | Config.Global);
        verify(writer.sync());
    }

    function test_nameChange() {
        const config = createTemporaryObject(configComponent, testCase, { name: fileFor("first") });
        const nameSpy = createTemporaryObject(signalSpyComponent, testCase, { target: config, signalName: "nameChanged" });
        const fileSpy = createTemporaryObject(signalSpyComponent, testCase,
                                              { target: config, signalName: "fileNameChanged" });
        config.writeEntry("G", "k", "first");
        config.name = fileFor("first");
        compare(nameSpy.count, 0);
        config.name = fileFor("second");
        compare(nameSpy.count, 1);
        compare(fileSpy.count, 1);
        compare(config.fileName, fileFor("second"));
        verify(!config.hasKey("G", "k"));
        config.name = fileFor("first");
        compare(config.readEntry("G", "k"), "first");
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
