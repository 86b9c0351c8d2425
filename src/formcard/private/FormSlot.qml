// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts

/*!
    \qmltype FormSlot
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The leading or trailing slot of a form row.

    Shows \c contentItem (a row's \c leading or \c trailing) in the row's
    layout. While it holds an item the slot is visible, takes the item's
    implicit size and keeps \c gap between the item and the rest of the row
    (after a leading item, before a trailing one); while empty its size and
    gap are 0.
*/
ItemHolder {
    id: root

    /*! \internal Space between the item and the rest of the row while shown. */
    property real gap: 0
    /*! \internal True for the trailing slot, whose gap lies before the item. */
    property bool trailing: false

    visible: (root.contentItem as Item) !== null
    implicitWidth: root.visible ? (root.contentItem as Item).implicitWidth : 0
    implicitHeight: root.visible ? (root.contentItem as Item).implicitHeight : 0
    Layout.leftMargin: root.visible && root.trailing ? root.gap : 0
    Layout.rightMargin: root.visible && !root.trailing ? root.gap : 0
}
