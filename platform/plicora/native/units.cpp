// SPDX-License-Identifier: LGPL-2.1-or-later
#include "units.h"

#include "platformwatcher.h"
#include "stylevalues.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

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
