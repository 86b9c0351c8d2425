// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*
    The variant of TreeViewDecoration for the desktop style: indentation, connector lines and expander of a tree row, in the
    look of the desktop style.
*/
Item {
    id: root

    readonly property string variant: "desktop"
}
