// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import org.vexal.plicora as Plicora

/*!
    \qmltype FloatingToolBar
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A tool bar that floats over a page's content on a rounded,
    shadowed and framed background, for the tools of a canvas or a viewer.

    It has no properties of its own: the application sets its content, as a
    rule a Plicora.ActionToolBar, and places it largeSpacing from the page's
    border.

    Accessibility: announced as a tool bar; its buttons are reached by Tab.

    \image gallery-components.png The components page of the gallery
*/
Controls.ToolBar {
    id: root

    Accessible.role: Accessible.ToolBar

    background: Plicora.ShadowedRectangle {
        Plicora.Theme.colorSet: Plicora.Theme.Window
        Plicora.Theme.inherit: false

        color: Plicora.Theme.backgroundColor
        radius: 5
        shadow.size: 15
        shadow.yOffset: 3
        shadow.color: "#33000000"
        border.width: 1
        border.color: Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, Plicora.Theme.textColor,
                                                       Plicora.Theme.frameContrast)
    }
}
