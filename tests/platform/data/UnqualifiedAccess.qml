// SPDX-License-Identifier: LGPL-2.1-or-later
// An unqualified access beside translation calls: the lint must still fail.
import QtQuick

Item {
    property string label: i18nd("plicora-i18n-test", "Open the file")

    Item {
        property string text: label
    }
}
