// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicora.config
import org.vexal.plicoraaddons.components

// Dialogs: a message dialog of each type; dialogs that offer "Do not show
// again" and, once told so, answer by themselves, with a button that
// forgets their answers; and the background that every dialog and popup of
// the library uses, on its own.
Page {
    id: page

    // The dialogs that remember their answer, by the name they remember it under.
    readonly property list<MessageDialog> rememberingDialogs: [exportDialog, unsavedDialog, replaceDialog]
    property string lastAnswer: "No dialog answered yet."
    property string rememberedAnswers

    function answered(dialog: MessageDialog, answer: string): void {
        page.lastAnswer = dialog._automaticallyClosed
                ? "“" + dialog.title + "” answered “" + answer + "” by itself, as remembered."
                : "“" + dialog.title + "”: " + answer + ".";
        dialog.close();
        page.rememberedAnswers = page.describeRemembered();
    }

    function describeRemembered(): string {
        // Other processes (and the dialogs' own helper) write the file: read it anew.
        galleryConfig.sync();
        const lines = [];
        for (const dialog of page.rememberingDialogs) {
            if (!galleryConfig.hasKey("Notification Messages", dialog.dontShowAgainName))
                continue;
            const positive = galleryConfig.readEntry("Notification Messages", dialog.dontShowAgainName).toLowerCase() === "true";
            let answer = "not shown again";
            if (dialog === unsavedDialog)
                answer = positive ? "Save" : "Discard";
            else if (dialog === replaceDialog)
                answer = "Yes";
            lines.push("“" + dialog.title + "” → " + answer);
        }
        return lines.length > 0 ? "Remembered: " + lines.join(", ") : "Nothing remembered: every dialog asks.";
    }

    function forgetAnswers(): void {
        for (const dialog of page.rememberingDialogs)
            galleryConfig.deleteEntry("Notification Messages", dialog.dontShowAgainName);
        galleryConfig.sync();
        page.rememberedAnswers = page.describeRemembered();
        page.lastAnswer = "The dialogs will ask again.";
    }

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    background: Rectangle {
        color: Plicora.Theme.backgroundColor
    }

    // The application's own configuration, where the dialogs keep their answers.
    Config {
        id: galleryConfig
    }

    // The screenshots show a dialog open; a visitor opens them with the buttons.
    Component.onCompleted: {
        page.rememberedAnswers = page.describeRemembered();
        if (Qt.application.arguments.indexOf("--screenshots") >= 0)
            unsavedDialog.open();
    }
    // The dialog lives in the window's overlay: it must not outlast the page.
    Component.onDestruction: unsavedDialog.close()

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: Plicora.Units.largeSpacing

            Plicora.Heading {
                text: "Message dialogs"
                level: 2
                Layout.topMargin: Plicora.Units.largeSpacing
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true
            }

            Flow {
                spacing: Plicora.Units.smallSpacing
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true

                Repeater {
                    model: [
                        { label: "Success", type: MessageDialog.Success },
                        { label: "Warning", type: MessageDialog.Warning },
                        { label: "Error", type: MessageDialog.Error },
                        { label: "Information", type: MessageDialog.Information }
                    ]

                    delegate: Button {
                        required property var modelData

                        text: modelData.label
                        onClicked: {
                            typedDialog.dialogType = modelData.type;
                            typedDialog.open();
                        }
                    }
                }
            }

            Plicora.Heading {
                text: "Remembering the answer"
                level: 2
                Layout.topMargin: Plicora.Units.largeSpacing
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true
            }

            Label {
                horizontalAlignment: Text.AlignLeft
                text: "These dialogs offer “Do not show again”. Check it before answering: the next time, the dialog answers by itself without showing. Cancel is never remembered."
                wrapMode: Text.Wrap
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true
            }

            Flow {
                spacing: Plicora.Units.smallSpacing
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true

                Button {
                    text: "Export finished (OK)"
                    onClicked: exportDialog.openDialog()
                }
                Button {
                    text: "Close without saving? (Save, Discard, Cancel)"
                    onClicked: unsavedDialog.openDialog()
                }
                Button {
                    text: "Replace the file? (Yes, Cancel)"
                    onClicked: replaceDialog.openDialog()
                }
            }

            Label {
                horizontalAlignment: Text.AlignLeft
                objectName: "lastAnswer"
                text: page.lastAnswer
                wrapMode: Text.Wrap
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true
            }

            Label {
                horizontalAlignment: Text.AlignLeft
                text: page.rememberedAnswers
                color: Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true
            }

            Button {
                text: "Forget remembered answers"
                icon.name: "edit-clear-history"
                onClicked: page.forgetAnswers()
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
            }

            Plicora.Heading {
                text: "Dialog background"
                level: 2
                Layout.topMargin: Plicora.Units.largeSpacing
                Layout.leftMargin: Plicora.Units.largeSpacing
                Layout.rightMargin: Plicora.Units.largeSpacing
                Layout.fillWidth: true
            }

            // On a page of another colour set, to show that it keeps the view colours.
            Rectangle {
                Plicora.Theme.colorSet: Plicora.Theme.Window
                Plicora.Theme.inherit: false
                color: Plicora.Theme.backgroundColor
                implicitHeight: sample.height + 4 * Plicora.Units.gridUnit
                Layout.fillWidth: true
                Layout.bottomMargin: Plicora.Units.largeSpacing

                DialogRoundedBackground {
                    id: sample

                    anchors.centerIn: parent
                    width: Math.min(parent.width - 4 * Plicora.Units.gridUnit, 20 * Plicora.Units.gridUnit)
                    height: sampleText.implicitHeight + 4 * Plicora.Units.largeSpacing

                    Label {
                        id: sampleText

                        horizontalAlignment: Text.AlignLeft
                        anchors.fill: parent
                        anchors.margins: 2 * Plicora.Units.largeSpacing
                        text: "The background of message dialogs, form-card dialogs, date and time pickers, the command bar and search popups: view colours, a thin frame and a soft shadow."
                        wrapMode: Text.Wrap
                        color: Plicora.Theme.textColor
                    }
                }
            }
        }
    }

    MessageDialog {
        id: typedDialog

        standardButtons: T.Dialog.Ok
        onAccepted: page.answered(typedDialog, "OK")
        onRejected: page.answered(typedDialog, "dismissed")

        Label {
            horizontalAlignment: Text.AlignLeft
            text: {
                switch (typedDialog.dialogType) {
                case MessageDialog.Success:
                    return "The photos were copied to the album.";
                case MessageDialog.Warning:
                    return "The battery is low. Connect the charger soon.";
                case MessageDialog.Error:
                    return "The file could not be opened: it is not a picture.";
                default:
                    return "A new version is ready. It will be installed when you restart.";
                }
            }
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    MessageDialog {
        id: exportDialog

        dialogType: MessageDialog.Information
        title: "Export finished"
        dontShowAgainName: "galleryExportFinished"
        standardButtons: T.Dialog.Ok
        onAccepted: page.answered(exportDialog, "OK")
        onRejected: page.answered(exportDialog, "dismissed")

        Label {
            horizontalAlignment: Text.AlignLeft
            text: "24 pictures were exported to the Pictures folder."
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    MessageDialog {
        id: unsavedDialog

        dialogType: MessageDialog.Warning
        title: "Close without saving?"
        dontShowAgainName: "galleryCloseUnsaved"
        standardButtons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel
        // Accepted and applied both arrive for a remembered positive answer: report it once.
        onAccepted: page.answered(unsavedDialog, "Save")
        onDiscarded: page.answered(unsavedDialog, "Discard")
        onRejected: page.answered(unsavedDialog, "Cancel")

        Label {
            horizontalAlignment: Text.AlignLeft
            text: "“Holiday notes” has changes that are not saved. They are lost if you close it without saving."
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    MessageDialog {
        id: replaceDialog

        dialogType: MessageDialog.Warning
        title: "Replace the file?"
        dontShowAgainName: "galleryReplaceFile"
        standardButtons: T.Dialog.Yes | T.Dialog.Cancel
        onAccepted: page.answered(replaceDialog, "Yes")
        onRejected: page.answered(replaceDialog, "Cancel")

        Label {
            horizontalAlignment: Text.AlignLeft
            text: "A file named “report.pdf” already exists in this folder. Replacing it overwrites its contents."
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
