// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QFont>

#include <array>

class QPalette;

// The colours of each colour set as derived from the application palette,
// cached process-wide and recomputed when the palette changes.
namespace PlicoraThemeColors
{
enum Role {
    Background,
    AlternateBackground,
    Text,
    DisabledText,
    Highlight,
    HighlightedText,
    Hover,
    Focus,
    ActiveText,
    ActiveBackground,
    Link,
    VisitedLink,
    PositiveText,
    NeutralText,
    NegativeText,
    PositiveBackground,
    NeutralBackground,
    NegativeBackground,
    RoleCount
};

// In the order of PlicoraTheme::ColorSet.
enum Set { View, Window, Button, Selection, Tooltip, Complementary, Header, SetCount };

using Colors = std::array<QColor, RoleCount>;

Colors compute(const QPalette &palette, Set set);
// The colours of a set for the current application palette.
const Colors &current(Set set);
QFont defaultFont();
QFont smallFont();
}
