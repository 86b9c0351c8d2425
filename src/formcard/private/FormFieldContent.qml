// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormFieldContent
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The content of the text input rows: a title with an optional
    length counter at its right, the field, and an optional status message
    under it.

    The row declares its field inside this item, in the grid's second row
    (\c {Layout.row: 1}); the title row and the message take the first and the
    third. The counter keeps the width of its widest text, so that it does
    not move while the user types.
*/
GridLayout {
    id: root

    /*! \internal The row whose enabled state greys the title. */
    required property T.Control control
    /*! \internal The title above the field. */
    property string label
    /*! \internal Whether the title is exposed to assistive technology. */
    property bool labelAccessible: false
    /*! \internal Whether the counter shows. */
    property bool showCounter: false
    /*! \internal The counter's text: the length and the limit. */
    property string counterText
    /*! \internal The counter's widest text, which sets its width. */
    property string counterWidthText
    /*! \internal Whether the text has reached the limit exactly. */
    property bool atLimit: false
    /*! \internal The kind of the status message (a Plicora.MessageType). */
    property int status: Plicora.MessageType.Information
    /*! \internal The status message; none shows while empty. */
    property string statusMessage

    columns: 1
    rowSpacing: Plicora.Units.smallSpacing
    columnSpacing: 0

    RowLayout {
        spacing: Plicora.Units.largeSpacing
        Layout.row: 0
        Layout.fillWidth: true

        T.Label {
            // Set explicitly: only an explicit alignment follows layout mirroring.
            horizontalAlignment: Text.AlignLeft
            text: root.label
            color: root.control.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: !root.labelAccessible
            Layout.fillWidth: true
        }

        T.Label {
            visible: root.showCounter
            text: root.counterText
            font: Plicora.Theme.smallFont
            color: root.atLimit ? Plicora.Theme.neutralTextColor : Plicora.Theme.textColor
            horizontalAlignment: Text.AlignRight
            Layout.margins: Plicora.Units.smallSpacing
            Layout.preferredWidth: counterMetrics.advanceWidth
        }
    }

    Plicora.InlineMessage {
        text: root.statusMessage
        type: root.status
        visible: root.statusMessage !== ""
        Layout.row: 2
        Layout.fillWidth: true
        Layout.topMargin: root.statusMessage !== "" ? Plicora.Units.smallSpacing : 0
    }

    TextMetrics {
        id: counterMetrics

        font: Plicora.Theme.smallFont
        text: root.counterWidthText
    }
}
