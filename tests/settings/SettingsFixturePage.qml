// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

// A settings page of the categorized settings' tests; it reports the window
// that applicationWindow() answers inside the settings area.
Plicora.ScrollablePage {
    readonly property var lookedUpWindow: applicationWindow()

    Text {
        text: "A settings page"
    }
}
