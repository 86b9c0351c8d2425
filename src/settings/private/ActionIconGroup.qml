// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype ActionIconGroup
    \inqmlmodule org.vexal.plicoraaddons.settings.private
    \brief The grouped icon of a configuration module.
    \internal

    Accessibility: data only; the row that shows the module is announced.
*/
QtObject {
    /*! An icon name from the icon theme. */
    property string name
    /*! An icon URL or path. */
    property string source
    /*! The icon's width, or 0. */
    property int width: 0
    /*! The icon's height, or 0. */
    property int height: 0
    /*! The icon's colour; fully transparent by default. */
    property color color: "transparent"
}
