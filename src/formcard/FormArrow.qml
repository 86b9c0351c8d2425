// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

/*!
    \qmltype FormArrow
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A small arrow icon for form rows, pointing where the row leads.

    A small arrow icon for form rows, pointing where the row leads: right
    for a row that opens a page, down for one that opens a list.

    \c direction is a Qt arrow type (Qt.UpArrow, Qt.DownArrow, Qt.LeftArrow,
    Qt.RightArrow); any other value shows no icon but keeps the size.

    Accessibility: decorative, ignored by assistive technology; the row it
    sits in carries the meaning.

    \image gallery-formcard.png The form-card page of the gallery
*/
Plicora.Icon {
    id: root

    /*!
        The way the arrow points: \c Qt.UpArrow, \c Qt.DownArrow, \c
        Qt.LeftArrow or \c Qt.RightArrow (the default). The rows choose
        the way forward for right-to-left layouts.
    */
    property int direction: Qt.RightArrow

    source: {
        switch (root.direction) {
        case Qt.UpArrow:
            return "arrow-up";
        case Qt.DownArrow:
            return "arrow-down";
        case Qt.LeftArrow:
            return "arrow-left";
        case Qt.RightArrow:
            return "arrow-right";
        default:
            return "";
        }
    }
    implicitWidth: Math.round(Plicora.Units.iconSizes.small * 0.75)
    implicitHeight: Math.round(Plicora.Units.iconSizes.small * 0.75)

    // A disabled row shows it in its arrow too.
    opacity: root.enabled ? 1 : 0.4
    Accessible.ignored: true
}
