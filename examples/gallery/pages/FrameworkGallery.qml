// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls

// The gallery page of this module: its components arrive with their issues.
Item {
    Label {
        anchors.centerIn: parent
        text: "Framework: nothing to show yet"
    }
}
