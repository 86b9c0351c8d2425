// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QtQmlIntegration>

// The sizes the units are made of, computed from the application font.
struct PlicoraUnitValues {
    // The initialisers give a default-constructed set usable, non-zero sizes, so an object holding
    // one can be read before current() has supplied computed values.
    int gridUnit = 18;
    int smallSpacing = 4;
    int mediumSpacing = 6;
    int largeSpacing = 8;
    int iconSmall = 16;
    int iconSmallMedium = 22;
    int iconMedium = 32;
    int iconLarge = 48;
    int iconHuge = 64;
    int iconSizeForLabels = 16;

    // For the current application font and primary screen.
    static PlicoraUnitValues current();
    // Compares every member, and a size added later takes part by itself. Two sets are equal only
    // when no size differs.
    bool operator==(const PlicoraUnitValues &) const = default;
};

// The standard icon sizes, Units.iconSizes (documented in units.cpp).
class PlicoraIconSizes : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IconSizes)
    QML_UNCREATABLE("IconSizes is available as Units.iconSizes")

    Q_PROPERTY(int small READ small NOTIFY smallChanged FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium NOTIFY smallMediumChanged FINAL)
    Q_PROPERTY(int medium READ medium NOTIFY mediumChanged FINAL)
    Q_PROPERTY(int large READ large NOTIFY largeChanged FINAL)
    Q_PROPERTY(int huge READ huge NOTIFY hugeChanged FINAL)
    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged FINAL)

public:
    explicit PlicoraIconSizes(QObject *parent = nullptr);

    // The getters read the stored copy and compute nothing, so a value can change only when
    // m_values is replaced.
    int small() const { return m_values.iconSmall; }
    int smallMedium() const { return m_values.iconSmallMedium; }
    int medium() const { return m_values.iconMedium; }
    int large() const { return m_values.iconLarge; }
    int huge() const { return m_values.iconHuge; }
    int sizeForLabels() const { return m_values.iconSizeForLabels; }

    void update(const PlicoraUnitValues &values);

Q_SIGNALS:
    // Each size has a signal of its own, so a binding to one size need not be evaluated again when
    // only another changes.
    void smallChanged();
    void smallMediumChanged();
    void mediumChanged();
    void largeChanged();
    void hugeChanged();
    void sizeForLabelsChanged();

private:
    // A copy held by value, separate from the one in PlicoraUnits. New values reach this object
    // through update().
    PlicoraUnitValues m_values;
};

// The framework's measures, the singleton Units (documented in units.cpp).
class PlicoraUnits : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Units)
    QML_SINGLETON

    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing NOTIFY mediumSpacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY largeSpacingChanged FINAL)
    Q_PROPERTY(PlicoraIconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration CONSTANT FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration CONSTANT FINAL)
    Q_PROPERTY(int longDuration READ longDuration CONSTANT FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay CONSTANT FINAL)

public:
    explicit PlicoraUnits(QObject *parent = nullptr);

    int gridUnit() const { return m_values.gridUnit; }
    int smallSpacing() const { return m_values.smallSpacing; }
    int mediumSpacing() const { return m_values.mediumSpacing; }
    int largeSpacing() const { return m_values.largeSpacing; }
    // The property is CONSTANT, so the pointer must stay the same for the life of the singleton.
    // Changes of the sizes are announced by the signals of the object it points to.
    PlicoraIconSizes *iconSizes() const { return m_iconSizes; }
    // The durations and the tooltip delay are CONSTANT properties without a change signal. A
    // binding that has read one is not told if a later call would return something else.
    int veryShortDuration() const;
    int shortDuration() const;
    int longDuration() const;
    int toolTipDelay() const;

    // Static, so C++ code can ask without having the QML singleton at hand.
    static bool animationsDisabled();

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();

private:
    void update();

    PlicoraUnitValues m_values;
    // It has no initialiser, unlike the sizes in m_values, so the constructor must set it before
    // iconSizes() is read.
    PlicoraIconSizes *m_iconSizes;
};
