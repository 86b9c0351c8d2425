// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

// Shows a caller's item in a slot of a delegate's row: the item is reparented
// into the loader and fills it. The loader has no size of its own; the
// delegate binds it to the item's implicit size.
Item {
    id: root

    property var contentItem: Item {}

    // An icon in a disabled row is dimmed with it; controls dim themselves.
    property bool _showsIcon: false
    opacity: !root.enabled && root._showsIcon ? 0.4 : 1

    function _showContentItem(): void {
        for (let i = root.children.length - 1; i >= 0; --i) {
            const child = root.children[i];
            // An anchor left on an item that is no longer our child would
            // point outside its new parent.
            child.anchors.fill = null;
            child.parent = null;
        }
        const item = root.contentItem as Item;
        root._showsIcon = item instanceof Plicora.Icon;
        if (item) {
            item.parent = root;
            item.anchors.fill = root;
        }
    }

    onContentItemChanged: root._showContentItem()
    // Change handlers do not run for the value the loader is created with.
    Component.onCompleted: root._showContentItem()
}
