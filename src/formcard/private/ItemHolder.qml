// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

/*!
    \qmltype ItemHolder
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief Shows a caller's item inside itself, filling it.

    Whenever \c contentItem changes, the holder gives up its current children
    and, when the new value is an item, reparents that item into itself and
    anchors it to fill. Any other value leaves it empty. The holder has no size
    of its own; its users bind it.
*/
Item {
    id: root

    /*! \internal The item to show; anything that is not an item shows nothing. */
    property var contentItem: null

    // An icon in a disabled row is dimmed with it; controls dim themselves.
    property bool _showsIcon: false
    opacity: !root.enabled && root._showsIcon ? 0.4 : 1

    /*! \internal Puts contentItem in place of the current children. */
    function _showContentItem(): void {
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

    onContentItemChanged: root._showContentItem()
}
