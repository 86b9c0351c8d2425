// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

// A second window of the application, based on the framework's, with an
// item that looks the application's window up.
Plicora.ApplicationWindow {
    readonly property alias inner: innerItem

    width: 300
    height: 200

    Item {
        id: innerItem

        readonly property var found: applicationWindow()
    }
}
