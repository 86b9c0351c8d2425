// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

/*!
    \qmltype DialogRoundedBackground
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief The background of the library's dialogs and popups.

    The background of the library's dialogs and popups: a rounded rectangle
    in the view colours with a thin frame and a soft shadow around it.
    Assign one to a popup's \c background:

    background: DialogRoundedBackground {}

    It has no properties of its own; its colours come from the View colour
    set whatever the colour set around it, so a dialog reads the same over
    any page.

    Accessibility: decoration only; the popup it belongs to is announced.

    \image gallery-dialogs.png The dialogs page of the gallery
*/
Plicora.ShadowedRectangle {
    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    radius: 5 + Plicora.Units.smallSpacing
    color: Plicora.Theme.backgroundColor
    border {
        width: 1
        color: Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor, Plicora.Theme.frameContrast)
    }
    shadow {
        size: Plicora.Units.gridUnit
        yOffset: 0
        // Black at alpha 0.2, as a constant rather than a call the compiler cannot type.
        color: "#33000000"
    }
}
