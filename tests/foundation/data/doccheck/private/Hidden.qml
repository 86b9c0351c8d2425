// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

// A private type: its members need no documentation.
Item {
    property int undocumented: 0
}
