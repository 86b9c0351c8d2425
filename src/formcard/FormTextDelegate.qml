// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormTextDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A passive row of a form card that shows a line of text with an
    optional description under it, for read-only information.

    \c text is the first line (one line, elided), \c description the
    wrapping second line; \c icon.name adds an icon, and \c leading and \c
    trailing hold items for the ends of the row (with \c leadingPadding and
    \c trailingPadding as gaps). Links in either line emit \c linkActivated.
    The row takes no keyboard focus and shows no hover or press feedback.

    Accessibility: announced as a list item named by \c text; the
    description is read as its own static text.

    \image gallery-formcard.png The form-card page of the gallery
*/
AbstractFormDelegate {
    id: root

    /*!
        A second line below the row's text, in a smaller, quieter style;
        hidden when empty.
    */
    property string description
    /*!
        The label that shows \l description, for adjusting its look.
    */
    readonly property alias descriptionItem: internalDescriptionItem
    /*!
        The label that shows the row's text, for adjusting its look.
    */
    readonly property alias textItem: internalTextItem
    /*!
        An item shown before the text, at the row's start (\c null for
        none).
    */
    property var leading: null
    /*!
        The space between \l leading and the text.
    */
    property real leadingPadding: Plicora.Units.smallSpacing
    /*!
        An item shown after the text, at the row's end (\c null for none).
    */
    property var trailing: null
    /*!
        The space between the text and \l trailing.
    */
    property real trailingPadding: Plicora.Units.smallSpacing

    /*!
        Emitted when a link of the text or description is clicked, with its
        \a link.
    */
    signal linkActivated(string link)

    focusPolicy: Qt.NoFocus
    background: null

    contentItem: RowLayout {
        spacing: 0

        ContentItemLoader {
            id: leadingLoader

            readonly property Item item: root.leading as Item

            contentItem: root.leading
            visible: leadingLoader.item !== null
            implicitWidth: leadingLoader.item ? leadingLoader.item.implicitWidth : 0
            implicitHeight: leadingLoader.item ? leadingLoader.item.implicitHeight : 0
            Layout.rightMargin: leadingLoader.item ? root.leadingPadding : 0
        }

        Plicora.Icon {
            id: iconItem

            readonly property bool shown: root.icon.name !== ""

            visible: iconItem.shown
            source: root.icon.name
            color: root.icon.color
            // A disabled row shows it in its icon too.
            opacity: root.enabled ? 1 : 0.4
            implicitWidth: iconItem.shown ? Plicora.Units.iconSizes.small : 0
            implicitHeight: iconItem.shown ? Plicora.Units.iconSizes.small : 0
            Layout.rightMargin: iconItem.shown ? Plicora.Units.largeSpacing + Plicora.Units.smallSpacing : 0
        }

        ColumnLayout {
            spacing: Plicora.Units.smallSpacing
            Layout.fillWidth: true

            T.Label {
                id: internalTextItem

                // Set explicitly: only an explicit alignment follows layout mirroring.
                horizontalAlignment: Text.AlignLeft
                text: root.text
                color: Plicora.Theme.textColor
                linkColor: Plicora.Theme.linkColor
                elide: Text.ElideRight
                maximumLineCount: 1
                visible: root.text !== ""
                // The row itself carries the text.
                Accessible.ignored: true
                Layout.fillWidth: true
                onLinkActivated: link => root.linkActivated(link)

                HoverHandler {
                    enabled: internalTextItem.hoveredLink !== ""
                    cursorShape: Qt.PointingHandCursor
                }
            }

            T.Label {
                id: internalDescriptionItem

                horizontalAlignment: Text.AlignLeft
                text: root.description
                color: Plicora.Theme.disabledTextColor
                linkColor: Plicora.Theme.linkColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Layout.fillWidth: true
                onLinkActivated: link => root.linkActivated(link)

                HoverHandler {
                    enabled: internalDescriptionItem.hoveredLink !== ""
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        ContentItemLoader {
            id: trailingLoader

            readonly property Item item: root.trailing as Item

            contentItem: root.trailing
            visible: trailingLoader.item !== null
            implicitWidth: trailingLoader.item ? trailingLoader.item.implicitWidth : 0
            implicitHeight: trailingLoader.item ? trailingLoader.item.implicitHeight : 0
            Layout.leftMargin: trailingLoader.item ? root.trailingPadding : 0
        }
    }
}
