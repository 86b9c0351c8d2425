// SPDX-License-Identifier: LGPL-2.1-or-later
// The translation functions as the runner installs them, called the way the
// library's QML calls them, in the source language (the tests' C locale).
import QtQuick
import QtTest
import "data"

TestCase {
    id: testCase
    name: "TranslationFunctions"
    when: windowShown

    Component {
        id: textsComponent
        TranslatedTexts {}
    }

    Component {
        id: delegateComponent
        Item {
            property alias texts: repeater
            Repeater {
                id: repeater
                model: 3
                delegate: Text {
                    required property int index
                    text: i18ndp("plicora-addons6", "%1 item", "%1 items", index)
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_installed_data() {
        return [{ tag: "i18nd" }, { tag: "i18ndc" }, { tag: "i18ndp" }, { tag: "i18nc" }];
    }

    function test_installed(data) {
        const functions = { i18nd: i18nd, i18ndc: i18ndc, i18ndp: i18ndp, i18nc: i18nc };
        compare(typeof functions[data.tag], "function");
    }

    function test_calls_data() {
        return [
            { tag: "plain", actual: i18nd("plicora-addons6", "Close"), expected: "Close" },
            { tag: "context", actual: i18ndc("plicora-addons6", "@action:button", "Close"), expected: "Close" },
            { tag: "arguments", actual: i18nd("plicora-addons6", "%2 of %1", "a", "b"), expected: "b of a" },
            { tag: "number", actual: i18ndc("plicora-addons6", "@label", "%1/%2", 12, 300), expected: "12/300" },
            { tag: "missing", actual: i18nd("plicora-addons6", "%1 and %2", "x"), expected: "x and %2" },
            { tag: "no arguments", actual: i18nd("plicora-addons6", "About %1"), expected: "About %1" },
            { tag: "no resubstitution", actual: i18nd("plicora-addons6", "%1%2", "%2", "!"), expected: "%2!" },
            { tag: "undefined", actual: i18nd("plicora-addons6", "[%1]", undefined), expected: "[]" },
            { tag: "application domain", actual: i18nc("@title:window", "Settings — %1", "Gallery"),
              expected: "Settings — Gallery" },
            { tag: "plural without placeholder", actual: i18ndp("plicora-addons6", "License", "Licenses", 2),
              expected: "Licenses" }
        ];
    }

    function test_calls(data) {
        compare(data.actual, data.expected);
    }

    function test_plural_data() {
        return [
            { tag: "0", count: 0, expected: "0 hours" },
            { tag: "1", count: 1, expected: "1 hour" },
            { tag: "2", count: 2, expected: "2 hours" },
            { tag: "5", count: 5, expected: "5 hours" },
            { tag: "1.5", count: 1.5, expected: "1.5 hours" }
        ];
    }

    function test_plural(data) {
        compare(i18ndp("plicora-addons6", "%1 hour", "%1 hours", data.count), data.expected);
    }

    // A file of its own, with bindings that follow their arguments.
    function test_bindings() {
        const texts = createTemporaryObject(textsComponent, testCase);
        verify(texts);
        compare(texts.plain, "Open the file");
        compare(texts.button, "Open");
        compare(texts.duration, "1 hour");
        texts.hours = 4;
        compare(texts.duration, "4 hours");
        compare(texts.counter, "12/80");
        compare(texts.quoted, "Current color \"#ff0000\"");
        texts.fileName = "b.txt";
        compare(texts.fileTitle(), "Properties of b.txt");
    }

    function test_delegates() {
        const item = createTemporaryObject(delegateComponent, testCase);
        verify(item);
        const expected = ["0 items", "1 item", "2 items"];
        for (let i = 0; i < expected.length; ++i) {
            compare((item.texts.itemAt(i) as Text).text, expected[i]);
        }
    }
}
