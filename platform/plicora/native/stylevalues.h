// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>

// Every size, duration and colour of the framework layer that is ours to
// choose lives here, so that the look of the whole library can be read (and
// tuned) in one place. Units, Theme and Icon compute from these values.
namespace PlicoraStyle
{
// ---- Units -------------------------------------------------------------
// The grid unit follows the default font: one and a half em of the
// application font, rounded to an even number of pixels, so that a 9 pt font
// at 96 dpi (an em of 12 px) gives 18 px and a 10 pt font 20 px. All sizes are
// logical pixels: Qt multiplies them by the screen's device-pixel ratio.
inline constexpr double gridUnitPerEm = 1.5;
// Icon sizes and spacings are designed for this grid unit and scale with the
// ratio of the actual grid unit to it (icons in quarter steps, never below 1).
inline constexpr int referenceGridUnit = 18;
inline constexpr int referenceSmallSpacing = 4; // medium = 1.5 x small, large = 2 x small
inline constexpr int iconSmall = 16;
inline constexpr int iconSmallMedium = 22;
inline constexpr int iconMedium = 32;
inline constexpr int iconLarge = 48;
inline constexpr int iconHuge = 64;

// Durations in milliseconds; zero (but for the tool-tip delay, which is not
// an animation) when PLICORA_DISABLE_ANIMATIONS is set.
inline constexpr int veryShortDuration = 50;
inline constexpr int shortDuration = 150;
inline constexpr int longDuration = 250;
inline constexpr int toolTipDelay = 700;

// ---- Theme -------------------------------------------------------------
// Background, alternate background and text of each colour set come from the
// application palette (View: Base/AlternateBase/Text, Window: Window/Window
// tinted by 4 % text/WindowText, Button: Button/Button tinted by 6 %
// text/ButtonText, Selection: Highlight/HighlightedText, Tooltip:
// ToolTipBase/ToolTipText, Header: Window tinted by 3 % text). Highlight,
// focus, hover and active colours are the palette's Highlight; links its Link
// and LinkVisited. The disabled text is the text tinted 45 % towards the
// background. The Complementary set and the state colours are ours: one
// value for light and one for dark palettes (dark = the window colour's
// brightness is dark).
inline constexpr double windowAlternateTint = 0.04;
inline constexpr double buttonAlternateTint = 0.06;
inline constexpr double headerTint = 0.03;
inline constexpr double disabledTextTint = 0.55;   // share of text over background
inline constexpr double stateBackgroundTint = 0.2; // state colour over background
inline constexpr double frameContrast = 0.2;
inline constexpr double smallFontScale = 0.8;
inline constexpr double minimumSmallFontPointSize = 7.0;

struct StateColors {
    QRgb positive;
    QRgb neutral;
    QRgb negative;
};
inline constexpr StateColors lightStates{0xff1e8a4c, 0xffb45f06, 0xffd12f3f};
inline constexpr StateColors darkStates{0xff4fc27c, 0xfff0a53a, 0xfff2606d};

struct ComplementaryColors {
    QRgb background;
    QRgb alternateBackground;
    QRgb text;
};
// The complementary set is dark on light palettes and darker on dark ones.
inline constexpr ComplementaryColors complementaryOnLight{0xff25282d, 0xff2f333a, 0xffeceef1};
inline constexpr ComplementaryColors complementaryOnDark{0xff15171a, 0xff1d2024, 0xffe4e6e9};

// ---- Icons -------------------------------------------------------------
// The icon theme used when the platform names none (or only the bare
// freedesktop base theme), by the brightness of the palette's window colour.
inline constexpr const char *lightIconTheme = "Papirus";
inline constexpr const char *darkIconTheme = "Papirus-Dark";
}
