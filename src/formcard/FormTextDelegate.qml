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

    /*! The second line, under the text. */
    property string description
    /*! The description label, for callers that restyle it. */
    readonly property alias descriptionItem: labelColumn.descriptionItem
    /*! The text label. */
    readonly property alias textItem: labelColumn.textItem
    /*! An item shown at the start of the row. */
    property var leading: null
    /*! The gap after the leading item. */
    property real leadingPadding: Plicora.Units.smallSpacing
    /*! An item shown at the end of the row. */
    property var trailing: null
    /*! The gap before the trailing item. */
    property real trailingPadding: Plicora.Units.smallSpacing

    /*! The \a link inside the text or the description was activated. */
    signal linkActivated(string link)

    focusPolicy: Qt.NoFocus
    background: null

    property Item _icon: null

    // The icon is made the first time the row names one.
    onIconChanged: {
        if (root.icon.name === "" || root._icon) {
            return;
        }
        root._icon = Qt.createComponent("org.vexal.plicoraaddons.formcard", "FormRowIcon")
            .createObject(row, { control: root }) as Item;
        // Made last, it moves in front of the text column and the trailing slot.
        labelColumn.parent = null;
        labelColumn.parent = row;
        if (root._trailingSlot) {
            root._trailingSlot.parent = null;
            root._trailingSlot.parent = row;
        }
    }

    // Only rows with links get the pointing-hand cursor over them.
    function _pointAtLinks(label: T.Label): void {
        if (label.hoveredLink === "" || label.data.length > 0) {
            return;
        }
        const handler = Qt.createComponent("QtQuick", "HoverHandler")
            .createObject(label, { cursorShape: Qt.PointingHandCursor }) as HoverHandler;
        if (handler) {
            handler.enabled = Qt.binding(() => label.hoveredLink !== "");
        }
    }

    // The slots are made the first time the row is given an item for them:
    // most rows have none.
    property FormSlot _leadingSlot: null
    property FormSlot _trailingSlot: null

    onLeadingChanged: root._makeSlots()
    onTrailingChanged: root._makeSlots()
    onContentItemChanged: root._makeSlots()

    function _makeSlots(): void {
        // Only the row's own content takes slots, not a caller's content item.
        if (root.contentItem === row && ((!root._leadingSlot && root.leading !== null)
                || (!root._trailingSlot && root.trailing !== null))) {
            root._createSlots();
        }
    }

    // Runs only for rows given a leading or trailing item.
    function _createSlots(): void {
        if (!root._leadingSlot && root.leading !== null) {
            root._leadingSlot = slotComponent.createObject(row, { row: root }) as FormSlot;
        }
        if (!root._trailingSlot && root.trailing !== null) {
            root._trailingSlot = slotComponent.createObject(row, { row: root, trailing: true }) as FormSlot;
        }
    }

    // Text rows often carry an item, a value or a field at their end: a
    // component of their own makes the slot for less than looking the type
    // up each time.
    Component {
        id: slotComponent

        FormSlot {}
    }

    contentItem: RowLayout {
        id: row

        spacing: 0

        FormLabelColumn {
            id: labelColumn

            control: root
            text: root.text
            description: root.description
            // The row's theme, which the labels' would only repeat.
            textItem.color: root.Plicora.Theme.textColor
            textItem.wrapMode: Text.NoWrap
            textItem.maximumLineCount: 1
            textItem.visible: root.text !== ""
            textItem.linkColor: root.Plicora.Theme.linkColor
            textItem.onLinkActivated: link => root.linkActivated(link)
            textItem.onHoveredLinkChanged: root._pointAtLinks(labelColumn.textItem)
            descriptionItem.linkColor: root.Plicora.Theme.linkColor
            descriptionItem.onLinkActivated: link => root.linkActivated(link)
            descriptionItem.onHoveredLinkChanged: root._pointAtLinks(labelColumn.descriptionItem)
        }
    }
}
