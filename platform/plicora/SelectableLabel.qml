// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype SelectableLabel
    \inqmlmodule org.vexal.plicora
    \brief Text that looks like a label but can be selected and copied
    (Ctrl+C), for messages, licences and addresses that users may want to
    paste elsewhere.

    Links in rich text report themselves through linkHovered and
    linkActivated, as in a label; nothing opens them by itself.

    Main properties: \c text, \c textFormat, \c wrapMode (word wrap by
    default), \c color, \c textMargin; read-only, without background or
    padding.

    Links are drawn in the theme's \c linkColor, and follow it when it changes.

    Accessibility: announced as static text with the text as name; selection
    works by keyboard once the text has focus.
*/
T.TextArea {
    id: root

    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnTab: false
    wrapMode: Text.WordWrap
    // Set, rather than left to the text, so that it mirrors with the layout.
    horizontalAlignment: TextEdit.AlignLeft
    textFormat: TextEdit.AutoText
    padding: 0
    leftInset: 0
    rightInset: 0
    topInset: 0
    bottomInset: 0
    background: null

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    color: root.enabled ? Theme.textColor : Theme.disabledTextColor
    selectionColor: Theme.highlightColor
    selectedTextColor: Theme.highlightedTextColor

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
    Accessible.readOnly: true

    // Links follow the theme's link colour, also when it changes.
    LinkStyle {
        target: root
        color: root.Theme.linkColor
    }

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
