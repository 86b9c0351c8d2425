// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import org.vexal.plicora as Plicora

/*!
    \qmltype FormSlot
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The leading or trailing slot of a form row, made the first time
    the row is given an item for it.

    Shows \c contentItem (a row's \c leading or \c trailing) in the row's
    layout, as ItemHolder shows its item: the item is reparented into the
    slot and fills it. While it holds an item the slot is visible, takes the
    item's implicit size and keeps \c gap between the item and the rest of
    the row (after a leading item, before a trailing one); while empty its
    size and gap are 0. An icon in a disabled row is dimmed with it.

    It repeats ItemHolder's few lines rather than deriving from it: a type
    of its own per slot costs more than the lines.
*/
Item {
    id: root

    /*! \internal The row whose leading (or trailing) item and padding the
        slot shows; the form rows share these members but no type. */
    property var row: null
    /*! \internal True for the trailing slot, whose gap lies before the item. */
    property bool trailing: false
    /*! \internal The item to show; anything that is not an item shows nothing. */
    property var contentItem: root.row ? (root.trailing ? root.row.trailing : root.row.leading) : null
    /*! \internal Space between the item and the rest of the row while shown. */
    property real gap: root.row ? (root.trailing ? root.row.trailingPadding : root.row.leadingPadding) : 0

    // Controls dim themselves.
    property bool _showsIcon: false

    visible: (root.contentItem as Item) !== null
    opacity: !root.enabled && root._showsIcon ? 0.4 : 1
    implicitWidth: root.visible ? (root.contentItem as Item).implicitWidth : 0
    implicitHeight: root.visible ? (root.contentItem as Item).implicitHeight : 0
    Layout.leftMargin: root.visible && root.trailing ? root.gap : 0
    Layout.rightMargin: root.visible && !root.trailing ? root.gap : 0

    // A leading slot is made after the rest of its row and moves to its
    // start: the other items follow it again, in their order.
    Component.onCompleted: {
        const row = root.parent;
        if (root.trailing || !row) {
            return;
        }
        while (row.children[0] !== root) {
            const other = row.children[0];
            other.parent = null;
            other.parent = row;
        }
    }

    onContentItemChanged: {
        for (let i = root.children.length - 1; i >= 0; --i) {
            const child = root.children[i];
            // An anchor left on an item that is no longer our child would
            // point outside its new parent.
            child.anchors.fill = null;
            child.parent = null;
        }
        const item = root.contentItem as Item;
        root._showsIcon = (item as Plicora.Icon) !== null;
        if (item) {
            item.parent = root;
            item.anchors.fill = root;
        }
    }
}
