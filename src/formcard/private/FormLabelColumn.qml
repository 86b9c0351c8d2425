// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormLabelColumn
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The text column of a form row: its text, greyed while the row is
    disabled, and a description under it in the disabled colour.

    The column fills the rest of its row. The text wraps to at most two lines
    and is elided after them; the description wraps and shows only while not
    empty. Rows adjust the two labels through \c textItem and
    \c descriptionItem.
*/
ColumnLayout {
    id: root

    /*! \internal The row whose enabled state greys the text. */
    required property T.Control control
    /*! \internal The first line or lines. */
    property alias text: textLabel.text
    /*! \internal The second line; hidden while empty. */
    property alias description: descriptionLabel.text
    /*! \internal Whether the text label is exposed to assistive technology. */
    property bool textAccessible: false
    /*! \internal Whether the description label is exposed to assistive technology. */
    property bool descriptionAccessible: true
    /*! \internal The text label. */
    readonly property alias textItem: textLabel
    /*! \internal The description label. */
    readonly property alias descriptionItem: descriptionLabel

    spacing: Plicora.Units.smallSpacing
    Layout.fillWidth: true

    // Hiding a label from assistive technology costs an attached object,
    // about as much as the label's text: the description, exposed by
    // default, gets one only in rows that hide it.
    onDescriptionAccessibleChanged: descriptionLabel.Accessible.ignored = !root.descriptionAccessible

    T.Label {
        id: textLabel

        // Set explicitly: only an explicit alignment follows layout mirroring.
        horizontalAlignment: Text.AlignLeft
        color: root.control.enabled ? root.control.Plicora.Theme.textColor : root.control.Plicora.Theme.disabledTextColor
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: !root.textAccessible
        Layout.fillWidth: true
    }

    T.Label {
        id: descriptionLabel

        horizontalAlignment: Text.AlignLeft
        color: root.control.Plicora.Theme.disabledTextColor
        wrapMode: Text.Wrap
        visible: descriptionLabel.text !== ""
        Layout.fillWidth: true
    }
}
