// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicoraaddons.formcard as FormCard

// The page about the community that makes the framework.
Item {
    FormCard.AboutVexal {
        anchors.fill: parent
    }
}
