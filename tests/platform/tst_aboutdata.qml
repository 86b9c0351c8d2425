// SPDX-License-Identifier: LGPL-2.1-or-later
// The application's about-data record as QML fills and reads it.
import QtQuick
import QtTest
import org.vexal.plicora.about

TestCase {
    id: testCase
    name: "AboutData"
    when: windowShown

    readonly property var recordKeys: ["authors", "bugAddress", "componentName", "components", "copyrightStatement",
        "credits", "desktopFileName", "displayName", "homepage", "licenses", "otherText", "productName",
        "programIconName", "programLogo", "shortDescription", "translators", "version"]

    SignalSpy {
        id: changes
        target: AboutData
        signalName: "recordChanged"
    }

    function init() {
        AboutData.record = {};
        changes.clear();
        failOnWarning(/.?/);
    }

    function test_keys() {
        compare(Object.keys(AboutData.record).sort(), recordKeys);
    }

    function test_defaults() {
        compare(AboutData.componentName, Qt.application.name);
        compare(AboutData.productName, Qt.application.name);
        compare(AboutData.bugAddress, AboutData.defaultBugAddress);
        compare(AboutData.record.bugAddress, AboutData.defaultBugAddress);
        compare(AboutData.authors.length, 0);
        compare(AboutData.record.licenses.length, 0);
    }

    function test_properties() {
        AboutData.displayName = "Gallery";
        AboutData.version = "1.2";
        AboutData.authors = [{ name: "Mira", task: "Maintainer" }];
        compare(changes.count, 3);
        const record = AboutData.record;
        compare(record.displayName, "Gallery");
        compare(record.version, "1.2");
        compare(record.authors.length, 1);
        compare(record.authors[0].name, "Mira");
        compare(record.authors[0].task, "Maintainer");
        // Every field of a person is there, empty when not given.
        compare(record.authors[0].emailAddress, "");
        compare(record.authors[0].avatarUrl, "");
        AboutData.displayName = "Gallery";
        compare(changes.count, 3);
    }

    function test_record() {
        AboutData.record = {
            displayName: "App",
            licenses: [{ name: "MIT", text: "Permission is hereby granted", spdx: "MIT" }],
            components: [{ name: "Lib", version: "3", licenses: { name: "BSD", text: "…" } }, { name: "Bare" }],
            translators: [{ name: "Priya", emailAddress: "priya@example.org" }]
        };
        compare(changes.count, 1);
        compare(AboutData.displayName, "App");
        compare(AboutData.licenses[0].spdx, "MIT");
        compare(AboutData.components[0].licenses.name, "BSD");
        compare(AboutData.components[1].licenses, 0);
        compare(AboutData.translators[0].emailAddress, "priya@example.org");
        compare(AboutData.version, Qt.application.version);
    }

    function test_badEntries() {
        ignoreWarning(/without a name/);
        ignoreWarning(/not an object/);
        AboutData.credits = [{ task: "Nameless" }, "text", { name: "Kept" }];
        compare(AboutData.credits.length, 1);
        compare(AboutData.credits[0].name, "Kept");
    }
}
