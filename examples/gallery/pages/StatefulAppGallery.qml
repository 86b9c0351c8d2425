// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard
import org.vexal.plicoraaddons.statefulapp
import org.vexal.plicoraaddons.statefulapp.private

// Shortcuts and commands: the application object's actions with their
// shortcuts in the shortcuts editor, a row that records a shortcut, and the
// command bar, opened by its button or by the action's own shortcut
// (Ctrl+Alt+I). On a wide window the recorder and the editor stand side by
// side, on a phone one above the other.
Page {
    id: page

    readonly property bool wide: page.width >= Plicora.Units.gridUnit * 36
    property string lastRecorded: ""
    // Untyped: the private module's type description does not reach the
    // base library's, where the singleton's base type lives.
    readonly property var application: DefaultPlicoraApplication
    readonly property var firstShortcut: "Ctrl+Shift+R"

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    background: Rectangle {
        color: Plicora.Theme.backgroundColor
    }

    Connections {
        target: page.application
        function onCommandBarRequested(): void {
            commandBar.open();
        }
    }

    VQuickCommandBarPage {
        id: commandBar

        application: page.application
        parent: page.T.Overlay.overlay
    }

    GridLayout {
        anchors.fill: parent
        columns: page.wide ? 2 : 1
        rowSpacing: 0
        columnSpacing: 0

        ColumnLayout {
            Layout.fillWidth: !page.wide
            Layout.preferredWidth: page.wide ? page.width * 0.45 : -1
            Layout.alignment: Qt.AlignTop
            spacing: 0

            FormCard.FormHeader {
                title: "Commands"
            }
            FormCard.FormCard {
                FormCard.FormButtonDelegate {
                    text: "Open the command bar"
                    description: "Or press " + helper.keySequenceNativeText("Ctrl+Alt+I")
                    icon.name: "search"
                    onClicked: commandBar.open()
                }
            }

            FormCard.FormHeader {
                title: "Record a shortcut"
            }
            FormCard.FormCard {
                KeySequenceItem {
                    id: recorder

                    label: "Press the button, then the keys:"
                    keySequence: page.firstShortcut
                    onKeySequenceModified: page.lastRecorded = helper.keySequenceNativeText(recorder.keySequence)
                }
                FormCard.FormTextDelegate {
                    text: "Last recorded"
                    description: page.lastRecorded === "" ? "Nothing yet" : page.lastRecorded
                }
            }
        }

        ShortcutsEditor {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Plicora.Units.gridUnit * 12
            model: page.application.shortcutsModel
        }
    }

    KeySequenceHelper {
        id: helper
    }
}
