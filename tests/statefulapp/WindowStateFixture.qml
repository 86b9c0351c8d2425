// SPDX-License-Identifier: LGPL-2.1-or-later
// The window of the second process: its geometry is kept under "ProbeWindow".
import QtQuick
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.statefulapp.private

Plicora.ApplicationWindow {
    width: 400
    height: 300
    visible: true

    WindowStateSaver {
        configGroupName: "ProbeWindow"
    }
}
