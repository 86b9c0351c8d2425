// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype ContentItemLoader
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief Shows a caller's item in a delegate's row: the item is reparented
    into the loader and fills it.

    \c contentItem defaults to a new empty item. The loader has no size of its
    own; the delegate binds it to the item's implicit size.
*/
ItemHolder {
    id: root

    contentItem: Item {}

    // Change handlers do not run for an item the loader is declared with.
    Component.onCompleted: root._showContentItem()
}
