// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import org.vexal.plicora as Plicora

/*!
    \qmltype FormButtonDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A clickable row of a form card that ends in an arrow, for opening
    a page or a dialog.

    \c text is the title (up to two lines), \c description a short second
    line; \c icon.name adds an icon (sized by \c icon.width and \c
    icon.height), and \c leading holds an item for the start of the row.
    Clicking, Space or the accessible press action emits \c clicked or
    triggers \c action. Hiding the background hides the arrow too.

    Accessibility: announced as a list item named by \c text, with the
    description as a static text inside it; its press action triggers \c
    action when one is set and emits \c clicked otherwise.

    \image gallery-formcard.png The form-card page of the gallery
*/
AbstractFormDelegate {
    id: root

    /*! The second line, meant to be short (at most two lines). */
    property string description
    /*! The description label. */
    readonly property alias descriptionItem: labelColumn.descriptionItem
    /*! An item shown at the start of the row. */
    property var leading: null
    /*! The gap after the leading item. */
    property real leadingPadding: Plicora.Units.smallSpacing

    icon {
        width: Plicora.Units.iconSizes.small
        height: Plicora.Units.iconSizes.small
    }

    Accessible.onPressAction: {
        if (root.action) {
            root.action.trigger();
        } else {
            root.clicked();
        }
    }

    property Item _icon: null

    // The icon is made the first time the row names one.
    onIconChanged: {
        if (root.icon.name === "" || root._icon) {
            return;
        }
        root._icon = Qt.createComponent("org.vexal.plicoraaddons.formcard", "FormRowIcon")
            .createObject(row, { control: root, useControlSize: true }) as Item;
        // Made last, it moves in front of the text column and the arrow.
        labelColumn.parent = null;
        labelColumn.parent = row;
        arrow.parent = null;
        arrow.parent = row;
    }

    // The slots are made the first time the row is given an item for them:
    // most rows have none.
    property FormSlot _leadingSlot: null

    onLeadingChanged: root._makeSlots()
    onContentItemChanged: root._makeSlots()

    function _makeSlots(): void {
        // Only the row's own content takes slots, not a caller's content item.
        if (root.contentItem === row && !root._leadingSlot && root.leading !== null) {
            root._createSlots();
        }
    }

    // Runs only for rows given a leading or trailing item.
    function _createSlots(): void {
        if (!root._leadingSlot && root.leading !== null) {
            root._leadingSlot = Qt.createComponent("org.vexal.plicoraaddons.formcard", "FormSlot")
                .createObject(row, { row: root }) as FormSlot;
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: 0

        FormLabelColumn {
            id: labelColumn

            control: root
            text: root.text
            description: root.description
            descriptionAccessible: root.description !== ""
            descriptionItem.elide: Text.ElideRight
        }

        FormArrow {
            id: arrow

            // Points where the page opens: towards the end of the line.
            direction: root.mirrored ? Qt.LeftArrow : Qt.RightArrow
            visible: root.background !== null && root.background.visible
            Layout.leftMargin: Plicora.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
