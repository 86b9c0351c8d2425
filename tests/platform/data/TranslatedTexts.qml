// SPDX-License-Identifier: LGPL-2.1-or-later
// Texts written the way the library's QML writes them, for the template
// extraction and the QML tests of the translation functions.
import QtQuick

QtObject {
    id: root

    property int hours: 1
    property string fileName: "notes.txt"

    readonly property string plain: i18nd("plicora-i18n-test", "Open the file")
    readonly property string button: i18ndc("plicora-i18n-test", "@action:button", "Open")
    readonly property string state: i18ndc("plicora-i18n-test", "@label", "Open")
    readonly property string duration: i18ndp("plicora-i18n-test", "%1 hour", "%1 hours", root.hours)
    readonly property string counter: i18nc("@label %1 is current text length, %2 is maximum length of text field",
                                            "%1/%2", 12, 80)
    readonly property string quoted: i18nd("plicora-i18n-test", "Current color \"%1\"", "#ff0000")

    function fileTitle(): string {
        // TRANSLATORS: %1 is the name of a file
        return i18ndc("plicora-i18n-test", "@title:window", "Properties of %1", root.fileName);
    }
}
