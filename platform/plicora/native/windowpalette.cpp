// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windowpalette.h"

#include "colormath.h"
#include "platformwatcher.h"
#include "themecolors.h"

#include <QGuiApplication>
#include <QVariant>
#include <private/qquickpalette_p.h>

using namespace PlicoraThemeColors;
using PlicoraColorMath::linearInterpolation;

namespace
{
// How far from the window colour towards the text the frame roles lie.
constexpr double midlightBalance = 0.15;
// The share of the way from background to text: midlight lies at 0.15, mid at 0.6 and dark at 0.8.
// Keep them in rising order, or the roles no longer step evenly in one direction from the window
// towards its text.
constexpr double midBalance = 0.6;
constexpr double darkBalance = 0.8;
}

PlicoraWindowPalette::PlicoraWindowPalette(QObject *parent)
    : QObject(parent)
{
    // Without a watcher the object still works, but the palette is then applied only when a window
    // is set.
    if (auto *watcher = PlatformWatcher::instance()) {
        connect(watcher, &PlatformWatcher::paletteChanged, this, &PlicoraWindowPalette::apply);
    }
}

QQuickWindow *PlicoraWindowPalette::window() const
{
    return m_window;
}

void PlicoraWindowPalette::setWindow(QQuickWindow *window)
{
    if (m_window == window) {
        return;
    }
    // The palette is applied before windowChanged() is emitted, so handlers of the signal find the
    // window already coloured. Setting null makes apply() return early, and the previous window
    // keeps the palette it was given.
    m_window = window;
    apply();
    Q_EMIT windowChanged();
}

QPalette PlicoraWindowPalette::themePalette()
{
    const Colors &window = current(Window);
    const Colors &view = current(View);
    const Colors &button = current(Button);
    const Colors &tooltip = current(Tooltip);
    const QPalette application = QGuiApplication::palette();
    const bool dark = PlicoraColorMath::isDark(window[Background]);

    QPalette palette;
    // Active and Inactive receive the same colours from the theme, so a window does not change its
    // look when it loses focus; only BrightText, copied from the application palette, may differ
    // between them.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const auto text = [disabled](const Colors &set) {
            return disabled ? set[DisabledText] : set[Text];
        };
        const QColor windowText = text(window);
        const QColor background = window[Background];
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, windowText);
        palette.setColor(group, QPalette::Base, disabled ? view[AlternateBackground] : view[Background]);
        palette.setColor(group, QPalette::AlternateBase, view[AlternateBackground]);
        palette.setColor(group, QPalette::Text, text(view));
        // The same colour in all three groups. In the Disabled group it equals Text, so a
        // placeholder and real text look alike there.
        palette.setColor(group, QPalette::PlaceholderText, view[DisabledText]);
        palette.setColor(group, QPalette::Button, button[Background]);
        palette.setColor(group, QPalette::ButtonText, text(button));
        palette.setColor(group, QPalette::BrightText, application.color(group, QPalette::BrightText));
        // A disabled selection is filled with the muted text colour instead of the accent, while
        // HighlightedText stays the same in every group.
        palette.setColor(group, QPalette::Highlight, disabled ? window[DisabledText] : window[Highlight]);
        palette.setColor(group, QPalette::HighlightedText, window[HighlightedText]);
        palette.setColor(group, QPalette::Accent, disabled ? window[DisabledText] : window[Highlight]);
        palette.setColor(group, QPalette::ToolTipBase, tooltip[Background]);
        palette.setColor(group, QPalette::ToolTipText, tooltip[Text]);
        palette.setColor(group, QPalette::Link, window[Link]);
        palette.setColor(group, QPalette::LinkVisited, window[VisitedLink]);
        // Outlines, tracks and pressed fills are drawn in these: they lie
        // between the window and its text, so they stand out in either scheme.
        palette.setColor(group, QPalette::Light, dark ? linearInterpolation(button[Background], windowText, 0.3) : button[Background].lighter(110));
        // The end point is the text colour of the group, so in the Disabled group the frame roles
        // move towards the disabled text and fade along with it.
        palette.setColor(group, QPalette::Midlight, linearInterpolation(background, windowText, midlightBalance));
        palette.setColor(group, QPalette::Mid, linearInterpolation(background, windowText, midBalance));
        palette.setColor(group, QPalette::Dark, linearInterpolation(background, windowText, darkBalance));
        // Text is light in a dark scheme, so a shadow derived from it would be brighter than the
        // window; plain black is used there instead.
        palette.setColor(group, QPalette::Shadow, dark ? QColor(Qt::black) : linearInterpolation(windowText, Qt::black, 0.3));
    }
    return palette;
}

void PlicoraWindowPalette::apply()
{
    if (!m_window) {
        return;
    }
    // The palette object is reached through the property system and a private Qt header. If the
    // property does not hold a QQuickPalette, the window keeps its colours.
    auto *target = m_window->property("palette").value<QQuickPalette *>();
    if (!target) {
        return;
    }
    target->fromQPalette(themePalette());
}
