// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration>

#include <optional>

/*!
 * Settings (singleton) tells components which presentation suits the device:
 *
 * - `isMobile`: a phone or tablet operating system (Android, iOS);
 * - `tabletMode`: the device is used by touch without keyboard and mouse, so
 *   hover feedback is pointless; on by default on mobile systems (and with
 *   PLICORA_IS_MOBILE=1);
 * - `hasTransientTouchInput`: the last press came from a touch screen;
 * - `applicationWindowIcon`: the application's window icon (a QIcon, or
 *   undefined while the application has none);
 * - `information`: lines naming the framework and Qt versions, for about pages.
 *
 * The first three can be forced with the environment variables
 * PLICORA_IS_MOBILE, PLICORA_TABLET_MODE and PLICORA_HAS_TRANSIENT_TOUCH_INPUT
 * (1 or 0), or written from QML, so that tests and galleries can show either
 * presentation; resetting (assigning `undefined`) returns to detection.
 *
 * Accessibility: a source of values only, never announced.
 */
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
    explicit PlicoraSettings(QObject *parent = nullptr);

    bool isMobile() const;
    void setIsMobile(bool mobile);
    void resetIsMobile();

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
    struct Flag {
        std::optional<bool> environment;
        std::optional<bool> assigned;
    };
    static std::optional<bool> fromEnvironment(const char *name);
    // Runs a change and emits the signal when the value seen from QML moved.
    void change(bool (PlicoraSettings::*read)() const, void (PlicoraSettings::*changed)(), auto &&apply);

    Flag m_isMobile;
    Flag m_tabletMode;
    Flag m_touch;
};
