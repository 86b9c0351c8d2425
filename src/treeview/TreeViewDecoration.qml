// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype TreeViewDecoration
    \inqmlmodule org.vexal.plicoraaddons.treeview
    \brief Indentation, connector lines and expander of a tree row, in the
    default look.

    \image gallery-treeview.png The tree-view page of the gallery
*/
Item {
    id: root

    /*!
        The name of the decoration's variant: "default", or the style's name
        for the variant of a style.
    */
    readonly property string variant: "default"
}
