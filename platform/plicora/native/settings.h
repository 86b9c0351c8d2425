// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration>

#include <optional>

// The singleton Settings: which presentation suits the device (documented in settings.cpp).
class PlicoraSettings : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON

    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile RESET resetIsMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode RESET resetTabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput RESET
                   resetHasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(QVariant applicationWindowIcon READ applicationWindowIcon NOTIFY applicationWindowIconChanged FINAL)
    Q_PROPERTY(QStringList information READ information CONSTANT FINAL)

public:
    // Reads the environment variables once, here; later changes to them go unnoticed.
    explicit PlicoraSettings(QObject *parent = nullptr);

    // The assigned value wins, then the environment, then the platform the code was built for.
    bool isMobile() const;
    void setIsMobile(bool mobile);
    // Clears only the assigned value, so an environment override shows again.
    void resetIsMobile();

    // Falls back to the environment value of isMobile, not its assigned one: assigning isMobile
    // true on a desktop leaves this false.
    bool tabletMode() const;
    void setTabletMode(bool tabletMode);
    void resetTabletMode();

    bool hasTransientTouchInput() const;
    void setHasTransientTouchInput(bool touch);
    void resetHasTransientTouchInput();

    QVariant applicationWindowIcon() const;
    QStringList information() const;

Q_SIGNALS:
    void isMobileChanged();
    void tabletModeChanged();
    void hasTransientTouchInputChanged();
    void applicationWindowIconChanged();

private:
    // An empty optional means no override, which keeps a forced false apart from nothing given.
    struct Flag {
        std::optional<bool> environment;
        std::optional<bool> assigned;
    };
    // Trims and ignores case: " TRUE " gives true, while "yes" is warned about and gives an empty
    // result.
    static std::optional<bool> fromEnvironment(const char *name);
    // Runs a change and emits the signal when the value seen from QML moved.
    void change(bool (PlicoraSettings::*read)() const, void (PlicoraSettings::*changed)(), auto &&apply);

    Flag m_isMobile;
    Flag m_tabletMode;
    Flag m_touch;
};
