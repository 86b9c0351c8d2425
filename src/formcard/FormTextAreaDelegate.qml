// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormTextAreaDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card for typing several lines of text under a
    title.

    \c label is the title; the row's \c text is the area's text, in both
    directions, wrapping at word boundaries. A \c maximumLength other than −1
    shows a counter of the typed characters at the right of the title; the
    limit is not enforced, so the text may grow past it and the counter
    shows by how much. A non-empty \c statusMessage shows under the area as a
    message of the kind \c status. Tabbing onto the row or clicking it puts
    the cursor into the area.

    Accessibility: announced as an editable text named by \c label; the area
    carries the same name.
*/
AbstractFormDelegate {
    id: root

    /*! The title above the area. */
    required property string label
    /*! The length the counter compares with; −1 shows no counter. */
    property int maximumLength: -1
    /*! Whether the area has active focus. */
    readonly property alias fieldActiveFocus: field.activeFocus
    /*! Whether the area is read-only. */
    property alias readOnly: field.readOnly
    /*! Hints for the input method. */
    property alias inputMethodHints: field.inputMethodHints
    /*! The text shown in the empty area. */
    property alias placeholderText: field.placeholderText
    /*! The kind of the status message, a Plicora.MessageType. */
    property var status: Plicora.MessageType.Information
    /*! The status message under the area; none shows while empty. */
    property string statusMessage

    /*! The area lost focus after an edit. */
    signal editingFinished()

    /*! Clears the area and any partial input-method text. */
    function clear(): void {
        root._field.clear();
    }
    /*! Inserts \a text at \a position. */
    function insert(position: int, text: string): void {
        root._field.insert(position, text);
    }

    background: null

    // The style's field, typed, so that the code that drives it compiles.
    readonly property T.TextArea _field: field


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
        showCounter: root.maximumLength !== -1
        counterText: i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2",
                           root.text.length, root.maximumLength)
        counterWidthText: i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2",
                                root.maximumLength, root.maximumLength)
        atLimit: root.text.length === root.maximumLength
        status: root.status
        statusMessage: root.statusMessage

        Controls.TextArea {
            id: field

            text: root.text
            // Set explicitly: only an explicit alignment follows layout mirroring.
            horizontalAlignment: TextEdit.AlignLeft
            wrapMode: TextEdit.Wrap
            activeFocusOnTab: false
            Accessible.name: root.label
            Layout.row: 1
            Layout.fillWidth: true
            onTextChanged: root.text = field.text
            onEditingFinished: root.editingFinished()
        }
    }
}
