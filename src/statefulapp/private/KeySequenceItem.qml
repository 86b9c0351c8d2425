// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard
import org.vexal.plicoraaddons.statefulapp.private

/*!
    \qmltype KeySequenceItem
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief A form row that shows a keyboard shortcut and records a new one.

    A form row with a caption and a button showing the current \l
    keySequence ("None" when there is none). Pressing the button records the
    keys the user presses next ("Input" until the first one); a sequence that
    the platform gives to a standard action is refused and the one held
    before is put back. A clear button empties the sequence, a cancel button
    ends a recording without a change. Each change by the user emits \l
    keySequenceModified().

    Accessibility: the main button is named by the sequence and described
    by how to enter one; the clear and cancel buttons are named by their
    tool tips. While recording, the main button holds the keyboard focus;
    moving the focus away ends the recording.
*/
FormCard.AbstractFormDelegate {
    id: root

    /*!
        The caption above the buttons; hidden when empty.
    */
    required property string label
    /*!
        Whether the clear button may be shown (never while recording).
    */
    property bool showClearButton: true
    /*!
        Whether the cancel button is shown while recording.
    */
    property bool showCancelButton: true
    /*!
        Whether modifiers alone (Meta, Ctrl+Shift) may make a sequence.
    */
    property alias modifierOnlyAllowed: helper.modifierOnlyAllowed
    /*!
        Whether a key without Ctrl, Alt or Meta may begin a sequence.
    */
    property alias modifierlessAllowed: helper.modifierlessAllowed
    /*!
        Whether a sequence may have more than one key combination.
    */
    property alias multiKeyShortcutsAllowed: helper.multiKeyShortcutsAllowed
    /*!
        The sequence shown and recorded.
    */
    property alias keySequence: helper.currentKeySequence
    /*!
        What a recorded sequence is checked against (KeySequenceHelper
        flags; standard and global shortcuts by default).
    */
    property alias checkForConflictsAgainst: helper.checkAgainstShortcutTypes
    /*!
        \internal
        The sequence held when the last recording began, in native text.
    */
    property string __previousSequence: ""
    /*!
        \internal
        How to enter a shortcut: the main button's description and tool tip.
    */
    readonly property string __description: i18nd("plicora-addons6", "Click on the button, then enter the shortcut like you would in the program.\nExample for Ctrl+A: hold the Ctrl key and press A.")

    /*!
        The user changed the sequence: by a recording, the clear button or
        by taking over a standard shortcut.
    */
    signal keySequenceModified
    /*!
        A conflict check reports an error: its \a title and \a message.
    */
    signal errorOccurred(title: string, message: string)
    /*!
        A conflict check asks, with a \a title and a \a message, whether
        \a sequence should be taken from a standard action.
    */
    signal showStealStandardShortcutDialog(title: string, message: string, sequence: var)

    /*!
        Starts recording, as pressing the main button does.
    */
    function startCapturing(): void {
        mainButton.checked = true;
    }

    /*!
        Takes \a sequence over from a standard action, after the user agreed:
        the sequence becomes the item's 200 ms later.
    */
    function stealStandardShortcut(sequence: var): void {
        stealTimer.sequence = sequence;
        stealTimer.start();
    }

    /*!
        \internal
        The end of a recording; the recorder holds the recorded sequence
        when it announces it.
    */
    function __recorded(): void {
        if (!helper.isKeySequenceAvailable(helper.currentKeySequence))
            helper.currentKeySequence = root.__previousSequence;
        mainButton.checked = false;
        root.keySequenceModified();
    }

    background: null
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    Timer {
        id: stealTimer

        property var sequence

        interval: 200
        onTriggered: {
            helper.currentKeySequence = stealTimer.sequence;
            root.keySequenceModified();
        }
    }

    contentItem: ColumnLayout {
        spacing: Plicora.Units.smallSpacing

        // The template: the style's label adds only its colours, set here.
        T.Label {
            id: caption

            Layout.fillWidth: true
            visible: root.label !== ""
            text: root.label
            color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
            linkColor: caption.palette.link
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Plicora.Units.smallSpacing

            KeySequenceHelper {
                id: helper
                objectName: "helper"

                // Connected, not handled: the tools know no type of the
                // sequences these signals carry.
                Component.onCompleted: {
                    helper.gotKeySequence.connect(root.__recorded);
                    helper.errorOccurred.connect(root.errorOccurred);
                    helper.showStealStandardShortcutDialog.connect(root.showStealStandardShortcutDialog);
                }
            }

            Controls.Button {
                id: mainButton
                objectName: "mainButton"

                readonly property string _sequenceText: {
                    if (helper.keySequenceIsEmpty(helper.currentKeySequence)) {
                        return helper.isRecording
                            ? i18ndc("plicora-addons6", "What the user inputs now will be taken as the new shortcut", "Input")
                            : i18ndc("plicora-addons6", "No shortcut defined", "None");
                    }
                    // Not a mnemonic marker: "&" is shown as it is.
                    return helper.keySequenceNativeText(helper.currentKeySequence).replace("&", "&&");
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                icon.name: "configure"
                checkable: true
                focus: checked
                hoverEnabled: true
                text: " " + _sequenceText + (helper.isRecording ? " ... " : " ")
                Accessible.description: root.__description

                T.ToolTip.text: root.__description
                T.ToolTip.delay: Plicora.Units.toolTipDelay
                T.ToolTip.visible: mainButton.hovered

                onCheckedChanged: {
                    if (mainButton.checked) {
                        root.__previousSequence = helper.keySequenceNativeText(helper.currentKeySequence);
                        helper.window = helper.renderWindow(root.Window.window);
                        mainButton.forceActiveFocus();
                        helper.startRecording();
                    } else if (helper.isRecording) {
                        helper.cancelRecording();
                    }
                }
                onActiveFocusChanged: {
                    if (!mainButton.activeFocus)
                        mainButton.checked = false;
                }
            }

            Controls.Button {
                id: clearButton
                objectName: "clearButton"

                Layout.fillHeight: true
                Layout.preferredWidth: height
                visible: root.showClearButton && !helper.isRecording
                enabled: !helper.keySequenceIsEmpty(helper.currentKeySequence)
                hoverEnabled: true
                display: T.AbstractButton.IconOnly
                // The name tells the way the arrow points, not the layout's.
                icon.name: Application.layoutDirection === Qt.LeftToRight ? "edit-clear-locationbar-rtl" : "edit-clear-locationbar-ltr"
                text: i18ndc("plicora-addons6", "@info:tooltip", "Clear Key Sequence")

                T.ToolTip.text: clearButton.text
                T.ToolTip.delay: Plicora.Units.toolTipDelay
                T.ToolTip.visible: clearButton.hovered

                onClicked: {
                    helper.currentKeySequence = "";
                    root.keySequenceModified();
                }
            }

            Controls.Button {
                id: cancelButton
                objectName: "cancelButton"

                Layout.fillHeight: true
                Layout.preferredWidth: height
                visible: root.showCancelButton && helper.isRecording
                hoverEnabled: true
                display: T.AbstractButton.IconOnly
                icon.name: "dialog-cancel"
                text: i18ndc("plicora-addons6", "@info:tooltip", "Cancel Key Sequence Recording")

                T.ToolTip.text: cancelButton.text
                T.ToolTip.delay: Plicora.Units.toolTipDelay
                T.ToolTip.visible: cancelButton.hovered

                onClicked: helper.cancelRecording()
            }
        }
    }
}
