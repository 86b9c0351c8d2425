// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype Sample
    \brief A type with one member of each kind documented and one not.
*/
Item {
    id: root

    /*! Documented. */
    property int documented: 0

    property string forgotten

    /*!
        Documented over several lines.
    */
    signal done()

    // A plain comment is no documentation.
    function alsoForgotten(): void {}

    property int _internalOnes: 0

    Item {
        // Members of inner objects are not the type's.
        property int inner: 0
    }
}
