// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype Separator
    \inqmlmodule org.vexal.plicora
    \brief A thin line between parts of a view, one pixel thick in the frame
    colour of its colour set.

    A thin line between parts of a view, one pixel thick in the frame colour
    of its colour set: give it a width to draw it across, a height to draw
    it down, or let a layout stretch it.

    Accessibility: announced as a separator, without a name.
*/
Rectangle {
    id: root

    implicitWidth: 1
    implicitHeight: 1
    color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)

    Accessible.role: Accessible.Separator
}
