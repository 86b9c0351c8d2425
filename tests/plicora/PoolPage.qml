// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

// A page loaded by URL in the page-row and pool tests; it reports which
// window the global lookup gives it.
Plicora.Page {
    property int counter: 0
    property string label: "pool page"
    readonly property var foundWindow: applicationWindow()

    title: label
}
