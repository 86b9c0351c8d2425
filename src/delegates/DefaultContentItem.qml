// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype DefaultContentItem
    \inqmlmodule org.vexal.plicoraaddons.delegates
    \brief The default content of the library's list rows and buttons.

    The default content of the library's list rows and buttons: the icon of
    a button followed by its text.

    The icon is shown when the button names one (icon.name, else
    icon.source); the label when there is text and the button is not
    icon-only. The label keeps room for the button's indicator on the
    trailing side.

    Accessibility: the label is hidden from assistive technology; the button
    announces its own text, so nothing is read twice.

    \image gallery-delegates.png The delegates page of the gallery
*/
RowLayout {
    id: root

    /*!
        The button (any AbstractButton) whose icon, text, font, enabled
        state, display mode and layout direction are shown.
    */
    required property T.AbstractButton itemDelegate
    /*!
        The two parts, for callers that adjust padding, alignment, elision
        or size.
    */
    readonly property alias labelItem: label
    /*!
        The two parts, for callers that adjust padding, alignment, elision
        or size.
    */
    readonly property alias iconItem: icon

    spacing: Plicora.Units.smallSpacing
    // Follow the button, even when it is mirrored without its children.
    LayoutMirroring.enabled: root.itemDelegate.mirrored
    LayoutMirroring.childrenInherit: true

    Plicora.Icon {
        id: icon

        // The name when there is one, else the source: what the icon draws.
        readonly property string _shown: root.itemDelegate.icon.name.length > 0 ? root.itemDelegate.icon.name : root.itemDelegate.icon.source

        // The implicit size is the preferred size in the row, so the icon needs no layout attachment.
        // The library sets both sides alike; a caller's rectangular icon keeps its proportions swapped.
        implicitWidth: root.itemDelegate.icon.height
        implicitHeight: root.itemDelegate.icon.width
        visible: icon._shown.length > 0
        source: icon._shown
    }

    Text {
        id: label

        Layout.fillWidth: true
        visible: root.itemDelegate.text.length > 0 && root.itemDelegate.display !== T.AbstractButton.IconOnly
        text: root.itemDelegate.text
        font: root.itemDelegate.font
        // The delegate's theme, which the label's would only repeat.
        color: root.itemDelegate.enabled ? root.itemDelegate.Plicora.Theme.textColor : root.itemDelegate.Plicora.Theme.disabledTextColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // Room for the indicator on the trailing side.
        leftPadding: root.itemDelegate.mirrored ? (root.itemDelegate.indicator ? root.itemDelegate.indicator.width : 0) + root.itemDelegate.spacing : 0
        rightPadding: root.itemDelegate.mirrored ? 0 : (root.itemDelegate.indicator ? root.itemDelegate.indicator.width : 0) + root.itemDelegate.spacing
        Accessible.ignored: true
    }
}
