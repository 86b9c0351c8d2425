// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicoraaddons.formcard as FormCard

// The gallery's own about page, from the about-data record the program fills
// in at start: its licence, links, the libraries in use and its authors.
Item {
    FormCard.AboutPage {
        anchors.fill: parent
    }
}
