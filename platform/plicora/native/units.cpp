// SPDX-License-Identifier: LGPL-2.1-or-later
#include "units.h"

#include "platformwatcher.h"
#include "stylevalues.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

/*!
    \qmltype Units
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraUnits
    \brief The framework's measures: grid unit, spacings, icon sizes and
    animation durations.

    A singleton that holds the measures every component sizes and spaces
    itself by, so that all of them look alike: \l gridUnit, the height of a
    comfortable row of text; the spacings \l smallSpacing, \l mediumSpacing
    and \l largeSpacing; the standard icon sizes in \l iconSizes; and the
    animation durations \l veryShortDuration, \l shortDuration and
    \l longDuration, with \l toolTipDelay.

    \qml
    import org.vexal.plicora as Plicora

    RowLayout {
        spacing: Plicora.Units.smallSpacing
        Plicora.Icon {
            implicitWidth: Plicora.Units.iconSizes.small
            implicitHeight: Plicora.Units.iconSizes.small
            source: "document-open"
        }
    }
    \endqml

    Sizes are logical pixels derived from the application font: the grid unit
    is one and a half em of the application font, rounded to an even number of
    pixels (an em of 12 pixels gives 18), and the spacings and icon sizes scale
    with it. They follow QGuiApplication::setFont() and the density of the
    primary screen; Qt multiplies them by the device-pixel ratio.

    Durations are milliseconds. They are 0 while the environment variable
    \c PLICORA_DISABLE_ANIMATIONS is set to a number other than 0, as the
    tests set it; the tool-tip delay is not an animation and keeps its value.

    Accessibility: a source of values only, never announced.
*/

/*!
    \qmlproperty int Units::gridUnit
    The height of a comfortable row of text: one and a half em of the
    application font, an even number of logical pixels, at least 2.
*/

/*!
    \qmlproperty int Units::smallSpacing
    The spacing between closely related items: 4 pixels at a grid unit of 18,
    scaled with the grid unit to an even number, at least 2.
*/

/*!
    \qmlproperty int Units::mediumSpacing
    One and a half times \l smallSpacing, rounded.
*/

/*!
    \qmlproperty int Units::largeSpacing
    Twice \l smallSpacing: the spacing between groups of items.
*/

/*!
    \qmlproperty IconSizes Units::iconSizes
    The standard icon sizes, such as \c{Units.iconSizes.smallMedium}.
    \sa IconSizes
*/

/*!
    \qmlproperty int Units::veryShortDuration
    50 milliseconds, for the quickest feedback; 0 while animations are
    disabled.
*/

/*!
    \qmlproperty int Units::shortDuration
    150 milliseconds, for most transitions; 0 while animations are disabled.
*/

/*!
    \qmlproperty int Units::longDuration
    250 milliseconds, for larger movements such as pages and drawers; 0 while
    animations are disabled.
*/

/*!
    \qmlproperty int Units::toolTipDelay
    700 milliseconds: how long the pointer rests on an item before its tool
    tip shows. Not an animation, so never 0.
*/

/*!
    \qmltype IconSizes
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraIconSizes
    \brief The standard icon sizes of the framework.

    The type of \l {Units::iconSizes}{Units.iconSizes}; it cannot be created.
    The sizes are logical pixels, even numbers designed for a grid unit of 18
    pixels (16, 22, 32, 48 and 64) and scaled in quarter steps, never below
    those, as the grid unit grows with the application font, so that icons
    stay at sizes their themes draw well.

    Accessibility: a source of values only, never announced.
*/

/*!
    \qmlproperty int IconSizes::small
    The size of icons beside text in lists and buttons: 16 pixels at the
    reference grid unit.
*/

/*!
    \qmlproperty int IconSizes::smallMedium
    22 pixels at the reference grid unit; the implicit size of \l Icon.
*/

/*!
    \qmlproperty int IconSizes::medium
    32 pixels at the reference grid unit.
*/

/*!
    \qmlproperty int IconSizes::large
    48 pixels at the reference grid unit.
*/

/*!
    \qmlproperty int IconSizes::huge
    64 pixels at the reference grid unit.
*/

/*!
    \qmlproperty int IconSizes::sizeForLabels
    The largest of the standard sizes that fits the height of a line of the
    application font, at least \l small: the size of an icon that sits well
    beside a line of text.
*/

namespace
{
int roundToEven(double value)
{
    return 2 * static_cast<int>(std::lround(value / 2.0));
}

template<typename Owner>
void assign(Owner *owner, int &member, int value, void (Owner::*changed)())
{
    if (member != value) {
        member = value;
        Q_EMIT(owner->*changed)();
    }
}
}

PlicoraUnitValues PlicoraUnitValues::current()
{
    PlicoraUnitValues v;
    const QFontInfo info(QGuiApplication::font());
    const int em = std::max(1, info.pixelSize());
    v.gridUnit = std::max(2, roundToEven(em * PlicoraStyle::gridUnitPerEm));

    const double scale = double(v.gridUnit) / PlicoraStyle::referenceGridUnit;
    v.smallSpacing = std::max(2, roundToEven(PlicoraStyle::referenceSmallSpacing * scale));
    v.mediumSpacing = static_cast<int>(std::lround(v.smallSpacing * 1.5));
    v.largeSpacing = v.smallSpacing * 2;

    // Quarter steps keep icons at sizes their themes draw well.
    const double iconScale = std::max(1.0, std::floor(scale * 4.0) / 4.0);
    const auto icon = [iconScale](int size) {
        return roundToEven(size * iconScale);
    };
    v.iconSmall = icon(PlicoraStyle::iconSmall);
    v.iconSmallMedium = icon(PlicoraStyle::iconSmallMedium);
    v.iconMedium = icon(PlicoraStyle::iconMedium);
    v.iconLarge = icon(PlicoraStyle::iconLarge);
    v.iconHuge = icon(PlicoraStyle::iconHuge);

    // The largest standard size that fits the height of a line of text.
    const int lineHeight = QFontMetrics(QGuiApplication::font()).height();
    v.iconSizeForLabels = v.iconSmall;
    for (int size : {v.iconSmallMedium, v.iconMedium, v.iconLarge, v.iconHuge}) {
        if (size <= lineHeight) {
            v.iconSizeForLabels = size;
        }
    }
    return v;
}

PlicoraIconSizes::PlicoraIconSizes(QObject *parent)
    : QObject(parent)
{
}

void PlicoraIconSizes::update(const PlicoraUnitValues &values)
{
    assign(this, m_values.iconSmall, values.iconSmall, &PlicoraIconSizes::smallChanged);
    assign(this, m_values.iconSmallMedium, values.iconSmallMedium, &PlicoraIconSizes::smallMediumChanged);
    assign(this, m_values.iconMedium, values.iconMedium, &PlicoraIconSizes::mediumChanged);
    assign(this, m_values.iconLarge, values.iconLarge, &PlicoraIconSizes::largeChanged);
    assign(this, m_values.iconHuge, values.iconHuge, &PlicoraIconSizes::hugeChanged);
    assign(this, m_values.iconSizeForLabels, values.iconSizeForLabels, &PlicoraIconSizes::sizeForLabelsChanged);
}

PlicoraUnits::PlicoraUnits(QObject *parent)
    : QObject(parent)
    , m_iconSizes(new PlicoraIconSizes(this))
{
    update();
    if (auto *watcher = PlatformWatcher::instance()) {
        connect(watcher, &PlatformWatcher::metricsChanged, this, &PlicoraUnits::update);
    }
}

void PlicoraUnits::update()
{
    const PlicoraUnitValues values = PlicoraUnitValues::current();
    assign(this, m_values.gridUnit, values.gridUnit, &PlicoraUnits::gridUnitChanged);
    assign(this, m_values.smallSpacing, values.smallSpacing, &PlicoraUnits::smallSpacingChanged);
    assign(this, m_values.mediumSpacing, values.mediumSpacing, &PlicoraUnits::mediumSpacingChanged);
    assign(this, m_values.largeSpacing, values.largeSpacing, &PlicoraUnits::largeSpacingChanged);
    m_iconSizes->update(values);
}

bool PlicoraUnits::animationsDisabled()
{
    static const bool disabled = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("PLICORA_DISABLE_ANIMATIONS", &ok);
        return ok && value != 0;
    }();
    return disabled;
}

int PlicoraUnits::veryShortDuration() const
{
    return animationsDisabled() ? 0 : PlicoraStyle::veryShortDuration;
}

int PlicoraUnits::shortDuration() const
{
    return animationsDisabled() ? 0 : PlicoraStyle::shortDuration;
}

int PlicoraUnits::longDuration() const
{
    return animationsDisabled() ? 0 : PlicoraStyle::longDuration;
}

int PlicoraUnits::toolTipDelay() const
{
    return PlicoraStyle::toolTipDelay;
}
