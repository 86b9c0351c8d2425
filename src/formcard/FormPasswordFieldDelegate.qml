// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import org.vexal.plicora as Plicora

/*!
    \qmltype FormPasswordFieldDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card for typing a password under a title.

    \c label is the title; the row's \c text is the field's text, in both
    directions. A \c maximumLength below the field's default shows a counter
    of the typed characters at the right of the title, in the neutral colour
    once the limit is reached. A non-empty \c statusMessage shows under the
    field as a message of the kind \c status. Tabbing onto the row or
    clicking it puts the cursor into the field.

    The characters typed show as dots until the field's eye button shows
    them. The password is never exposed to assistive technology: the row is
    named by \c label, not by its \c text.

    Accessibility: announced as an editable text named by \c label; the field
    is a password field described by \c label, and the title is read as well.
*/
AbstractFormDelegate {
    id: root

    /*! The title above the field. */
    required property string label
    /*! The most characters the field accepts. */
    property alias maximumLength: field.maximumLength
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
        field.clear();
    }
    /*! Inserts \a text at \a position. */
    function insert(position: int, text: string): void {
        field.insert(position, text);
    }
    /*! Selects all text. */
    function selectAll(): void {
        field.selectAll();
    }
    /*! Selects the text from \a start to \a end. */
    function select(start: int, end: int): void {
        field.select(start, end);
    }

    background: null

    Accessible.role: Accessible.EditableText
    Accessible.name: root.label

    onActiveFocusChanged: {
        if (root.activeFocus) {
            field.forceActiveFocus();
        }
    }
    onClicked: field.forceActiveFocus()

    contentItem: FormFieldContent {
        control: root
        label: root.label
        labelAccessible: true
        showCounter: root.maximumLength < 32767
        counterText: i18ndc("plicora-addons6", "@label %1 is current text length, %2 is maximum length of text field",
                            "%1/%2", root.text.length, root.maximumLength)
        counterWidthText: i18ndc("plicora-addons6", "@label %1 is current text length, %2 is maximum length of text field",
                                 "%1/%2", root.maximumLength, root.maximumLength)
        atLimit: root.text.length === root.maximumLength
        status: root.status
        statusMessage: root.statusMessage

        Plicora.PasswordField {
            id: field

            text: root.text
            activeFocusOnTab: false
            Accessible.description: root.label
            Layout.row: 1
            Layout.fillWidth: true
            onTextChanged: root.text = field.text
            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onTextEdited: root.textEdited()
        }
    }
}
