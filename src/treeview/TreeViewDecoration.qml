// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*
 * Indentation, connector lines and expander of a tree row, in the default look.
 */
Item {
    id: root

    readonly property string variant: "default"
}
