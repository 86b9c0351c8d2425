// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormSectionText
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A secondary paragraph of a settings form, placed in the page's
    column to explain the card above or below it.

    Set \c text; the paragraph wraps at word boundaries in the disabled text
    colour and keeps to the width of the cards around it.

    Accessibility: announced as static text with the paragraph as its name.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.Label {
    id: root

    // Set explicitly: only an explicit alignment follows layout mirroring.
    horizontalAlignment: Text.AlignLeft
    color: Plicora.Theme.disabledTextColor
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Layout.maximumWidth: Plicora.Units.gridUnit * 30
    Layout.alignment: Qt.AlignHCenter
    Layout.leftMargin: Plicora.Units.gridUnit
    Layout.rightMargin: Plicora.Units.gridUnit
    Layout.topMargin: Plicora.Units.largeSpacing
    Layout.bottomMargin: Plicora.Units.largeSpacing
    Layout.fillWidth: true
}
