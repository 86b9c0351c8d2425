// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormTextFieldDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card for typing one line of text under a title.

    \c label is the title; the row's \c text is the field's text, in both
    directions. A \c maximumLength below the field's default shows a counter
    of the typed characters at the right of the title, in the neutral colour
    once the limit is reached. A non-empty \c statusMessage shows under the
    field as a message of the kind \c status. Tabbing onto the row or
    clicking it puts the cursor into the field.

    Accessibility: announced as an editable text named by \c label; the field
    carries the same name.
*/
AbstractFormDelegate {
    id: root

    /*! The title above the field. */
    required property string label
    /*! The most characters the field accepts. */
    property int maximumLength: 32767
    /*! Whether the field has active focus. */
    readonly property alias fieldActiveFocus: field.activeFocus
    /*! Whether the field is read-only. */
    property alias readOnly: field.readOnly
    /*! How typed characters are shown. */
    property alias echoMode: field.echoMode
    /*! Hints for the input method. */
    property alias inputMethodHints: field.inputMethodHints
    /*! The text shown in the empty field. */
    property alias placeholderText: field.placeholderText
    /*! The validator of the input. */
    property alias validator: field.validator
    /*! Whether the input is acceptable to the validator. */
    readonly property alias acceptableInput: field.acceptableInput
    /*! The kind of the status message, a Plicora.MessageType. */
    property var status: Plicora.MessageType.Information
    /*! The status message under the field; none shows while empty. */
    property string statusMessage

    /*! Return or Enter was pressed with acceptable input. */
    signal accepted()
    /*! Return or Enter was pressed, or the field lost focus. */
    signal editingFinished()
    /*! The user edited the text. */
    signal textEdited()

    /*! Clears the field and any partial input-method text. */
    function clear(): void {
        root._field.clear();
    }
    /*! Inserts \a text at \a position. */
    function insert(position: int, text: string): void {
        root._field.insert(position, text);
    }
    /*! Selects all text. */
    function selectAll(): void {
        root._field.selectAll();
    }
    /*! Selects the text from \a start to \a end. */
    function select(start: int, end: int): void {
        root._field.select(start, end);
    }

    background: null

    // The style's field, typed, so that the code that drives it compiles.
    readonly property T.TextField _field: field


    Accessible.role: Accessible.EditableText
    Accessible.name: root.label

    onActiveFocusChanged: {
        if (root.activeFocus) {
            root._field.forceActiveFocus();
        }
    }
    onClicked: root._field.forceActiveFocus()

    contentItem: FormFieldContent {
        control: root
        label: root.label
        showCounter: root.maximumLength < 32767
        counterText: i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2",
                           root.text.length, root.maximumLength)
        counterWidthText: i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2",
                                root.maximumLength, root.maximumLength)
        atLimit: root.text.length === root.maximumLength
        status: root.status
        statusMessage: root.statusMessage

        Controls.TextField {
            id: field

            text: root.text
            maximumLength: root.maximumLength
            // Set explicitly: only an explicit alignment follows layout mirroring.
            horizontalAlignment: TextInput.AlignLeft
            activeFocusOnTab: false
            Accessible.name: root.label
            Layout.row: 1
            Layout.fillWidth: true
            onTextChanged: root.text = field.text
            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onTextEdited: root.textEdited()
        }
    }
}
