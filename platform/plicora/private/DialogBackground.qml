// SPDX-License-Identifier: LGPL-2.1-or-later
import org.vexal.plicora

// The card behind dialogs and sheets: rounded, framed and lifted from the
// window by a soft shadow.
ShadowedRectangle {
    radius: 6
    color: Theme.backgroundColor
    border.width: 1
    border.color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
    shadow.size: Units.gridUnit
    shadow.yOffset: 2
    shadow.color: "#40000000"
}
