// SPDX-License-Identifier: LGPL-2.1-or-later
#include "themecolors.h"

#include "colormath.h"
#include "platformwatcher.h"
#include "stylevalues.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

using PlicoraColorMath::tintWithAlpha;

namespace PlicoraThemeColors
{
// Depends on the palette, the set and the style constants alone, and keeps no state. It first
// picks background, alternate and text for the set, then derives the remaining roles from those
// three, the accent and the state colours.
Colors compute(const QPalette &palette, Set set)
{
    // Always reads the Active group, so the result does not vary with the palette's current colour
    // group.
    const auto role = [&palette](QPalette::ColorRole r) {
        return palette.color(QPalette::Active, r);
    };
    // Judged by the window colour, not by the background of the set, so all sets of one palette
    // agree on being dark or light.
    const bool dark = PlicoraColorMath::isDark(role(QPalette::Window));

    QColor background;
    QColor alternate;
    QColor text;
    // There is no default branch, so compilers can warn when a new set is not handled; its three
    // colours would stay invalid.
    switch (set) {
    case View:
        background = role(QPalette::Base);
        alternate = role(QPalette::AlternateBase);
        text = role(QPalette::Text);
        break;
    case Window:
        background = role(QPalette::Window);
        text = role(QPalette::WindowText);
        // Needs background and text first, as the tint is made from both.
        alternate = tintWithAlpha(background, text, PlicoraStyle::windowAlternateTint);
        break;
    case Button:
        background = role(QPalette::Button);
        text = role(QPalette::ButtonText);
        alternate = tintWithAlpha(background, text, PlicoraStyle::buttonAlternateTint);
        break;
    case Selection:
        background = role(QPalette::Highlight);
        text = role(QPalette::HighlightedText);
        alternate = tintWithAlpha(background, text, PlicoraStyle::windowAlternateTint);
        break;
    case Tooltip:
        background = role(QPalette::ToolTipBase);
        text = role(QPalette::ToolTipText);
        alternate = tintWithAlpha(background, text, PlicoraStyle::windowAlternateTint);
        break;
    // The braces limit the scope of c; without them the later case labels would jump past its
    // initialisation, which does not compile.
    case Complementary: {
        const auto &c = dark ? PlicoraStyle::complementaryOnDark : PlicoraStyle::complementaryOnLight;
        background = QColor::fromRgba(c.background);
        alternate = QColor::fromRgba(c.alternateBackground);
        text = QColor::fromRgba(c.text);
        break;
    }
    case Header:
    // SetCount is no real set and shares this branch only to complete the switch. The order
    // matters: the header tint needs the text colour, and the alternate is tinted from the already
    // tinted background.
    case SetCount:
        text = role(QPalette::WindowText);
        background = tintWithAlpha(role(QPalette::Window), text, PlicoraStyle::headerTint);
        alternate = tintWithAlpha(background, text, PlicoraStyle::windowAlternateTint);
        break;
    }

    // On the selection itself the accent would vanish: there the accent is the
    // selection's text.
    const QColor accent = set == Selection ? text : role(QPalette::Highlight);
    // Complementary takes the dark-scheme state colours even when the palette is light.
    const auto &states = (set == Complementary || dark) ? PlicoraStyle::darkStates : PlicoraStyle::lightStates;
    const QColor positive = QColor::fromRgba(states.positive);
    const QColor neutral = QColor::fromRgba(states.neutral);
    const QColor negative = QColor::fromRgba(states.negative);

    Colors c;
    c[Background] = background;
    c[AlternateBackground] = alternate;
    c[Text] = text;
    c[DisabledText] = tintWithAlpha(background, text, PlicoraStyle::disabledTextTint);
    c[Highlight] = accent;
    // For Selection the pair is swapped: highlight is the set's text colour, so text on it takes
    // the set's background and stays distinct.
    c[HighlightedText] = set == Selection ? background : role(QPalette::HighlightedText);
    c[Hover] = accent;
    c[Focus] = accent;
    c[ActiveText] = accent;
    c[ActiveBackground] = tintWithAlpha(background, accent, PlicoraStyle::stateBackgroundTint);
    c[Link] = set == Selection ? text : role(QPalette::Link);
    c[VisitedLink] = set == Selection ? text : role(QPalette::LinkVisited);
    c[PositiveText] = positive;
    c[NeutralText] = neutral;
    c[NegativeText] = negative;
    c[PositiveBackground] = tintWithAlpha(background, positive, PlicoraStyle::stateBackgroundTint);
    c[NeutralBackground] = tintWithAlpha(background, neutral, PlicoraStyle::stateBackgroundTint);
    c[NegativeBackground] = tintWithAlpha(background, negative, PlicoraStyle::stateBackgroundTint);
    return c;
}

namespace
{
// One generation number covers all sets, so they have to be filled together.
struct Cache {
    std::array<Colors, SetCount> sets;
    quint64 generation = 0;
};
}

// The reference points into the static cache, whose entries are overwritten in place after a
// palette change. Copy the colours to keep the old values for comparison.
const Colors &current(Set set)
{
    static Cache cache;
    const auto *watcher = PlatformWatcher::instance();
    // Without a watcher (no application yet) nothing can tell us of a
    // change, so compute afresh every time.
    const quint64 generation = watcher ? watcher->paletteGeneration() : 0;
    // A fresh cache also has generation 0, so without the first test it would match and return
    // invalid colours. With a watcher at 5 the first call fills the cache, later calls reuse it,
    // and a move to 6 refills it.
    if (generation == 0 || cache.generation != generation) {
        const QPalette palette = QGuiApplication::palette();
        for (int s = 0; s < SetCount; ++s) {
            cache.sets[s] = compute(palette, Set(s));
        }
        cache.generation = generation;
    }
    // Unchecked access: set must be a real set, below SetCount.
    return cache.sets[set];
}

QFont defaultFont()
{
    return QGuiApplication::font();
}

QFont smallFont()
{
    QFont font = QGuiApplication::font();
    // A QFont has its size in points or in pixels, and the other getter returns -1, so each unit
    // is scaled separately.
    if (font.pointSizeF() > 0) {
        const double size = font.pointSizeF();
        // The minimum lifts a small result, but the outer min never lets it exceed the original.
        // With a scale of 0.8 and a minimum of 8, 9 points would give 8, and 6 would stay 6.
        font.setPointSizeF(std::min(size, std::max(PlicoraStyle::minimumSmallFontPointSize, size * PlicoraStyle::smallFontScale)));
    } else if (font.pixelSize() > 0) {
        // Qt rejects a pixel size of 0, hence at least 1.
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * PlicoraStyle::smallFontScale)));
    }
    return font;
}
}
