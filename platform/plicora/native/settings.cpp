// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settings.h"

#include "platformwatcher.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlicoraSettings, "org.vexal.plicora.settings")

/*!
    \qmltype Settings
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraSettings
    \brief Tells components which presentation suits the device.

    A singleton that components read to choose between their mobile and
    desktop presentations: \l isMobile for a phone or tablet operating
    system, \l tabletMode for a device used by touch without keyboard and
    mouse, \l hasTransientTouchInput for the kind of the last press. It also
    offers the application's window icon and the version lines of about
    pages.

    \qml
    import org.vexal.plicora as Plicora

    ToolTip.visible: hovered && !Plicora.Settings.tabletMode
    \endqml

    The first three can be forced, so that tests and galleries can show
    either presentation: with the environment variables
    \c PLICORA_IS_MOBILE, \c PLICORA_TABLET_MODE and
    \c PLICORA_HAS_TRANSIENT_TOUCH_INPUT (\c 1 or \c true, \c 0 or
    \c false; any other value is reported and ignored), or by assigning them
    from QML, which takes precedence. Assigning \c undefined returns to
    detection.

    Accessibility: a source of values only, never announced.
*/

/*!
    \qmlproperty bool Settings::isMobile
    Whether the application runs on a phone or tablet operating system
    (Android, iOS); \c PLICORA_IS_MOBILE or an assignment overrides it.
    Components lay themselves out for small touch screens while it is true.
*/

/*!
    \qmlproperty bool Settings::tabletMode
    Whether the device is used by touch without keyboard and mouse, so that
    hover feedback is pointless. On by default on mobile systems, and with
    \c PLICORA_IS_MOBILE set to 1; \c PLICORA_TABLET_MODE or an assignment
    overrides it. Assigning \l isMobile from QML on the desktop leaves it
    off: that presentation keeps its mouse.
*/

/*!
    \qmlproperty bool Settings::hasTransientTouchInput
    Whether the last press in the application came from a touch screen;
    false until one did. \c PLICORA_HAS_TRANSIENT_TOUCH_INPUT or an
    assignment overrides it.
*/

/*!
    \qmlproperty var Settings::applicationWindowIcon
    The application's window icon (QGuiApplication::windowIcon()), a value
    that an \l Icon's \c source takes, or \c undefined while the application
    has none.
*/

/*!
    \qmlproperty list<string> Settings::information
    Lines naming the framework's version, the Qt version the application
    runs with and was built against, and the windowing system, for about
    pages and bug reports.
*/

namespace
{
constexpr bool mobilePlatform()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}
}

PlicoraSettings::PlicoraSettings(QObject *parent)
    : QObject(parent)
{
    m_isMobile.environment = fromEnvironment("PLICORA_IS_MOBILE");
    m_tabletMode.environment = fromEnvironment("PLICORA_TABLET_MODE");
    m_touch.environment = fromEnvironment("PLICORA_HAS_TRANSIENT_TOUCH_INPUT");
    if (auto *watcher = PlatformWatcher::instance()) {
        connect(watcher, &PlatformWatcher::windowIconChanged, this, &PlicoraSettings::applicationWindowIconChanged);
        connect(watcher, &PlatformWatcher::lastInputWasTouchChanged, this, [this] {
            if (!m_touch.assigned && !m_touch.environment) {
                Q_EMIT hasTransientTouchInputChanged();
            }
        });
    }
}

std::optional<bool> PlicoraSettings::fromEnvironment(const char *name)
{
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    const QByteArray value = qgetenv(name).trimmed().toLower();
    if (value == "1" || value == "true") {
        return true;
    }
    if (value == "0" || value == "false") {
        return false;
    }
    qCWarning(lcPlicoraSettings) << name << "should be 1 or 0, not" << value << "- ignored";
    return std::nullopt;
}

void PlicoraSettings::change(bool (PlicoraSettings::*read)() const, void (PlicoraSettings::*changed)(), auto &&apply)
{
    const bool before = (this->*read)();
    apply();
    if ((this->*read)() != before) {
        Q_EMIT(this->*changed)();
    }
}

bool PlicoraSettings::isMobile() const
{
    return m_isMobile.assigned.value_or(m_isMobile.environment.value_or(mobilePlatform()));
}

void PlicoraSettings::setIsMobile(bool mobile)
{
    change(&PlicoraSettings::isMobile, &PlicoraSettings::isMobileChanged, [&] {
        m_isMobile.assigned = mobile;
    });
}

void PlicoraSettings::resetIsMobile()
{
    change(&PlicoraSettings::isMobile, &PlicoraSettings::isMobileChanged, [&] {
        m_isMobile.assigned.reset();
    });
}

bool PlicoraSettings::tabletMode() const
{
    // A mobile device is used by touch; a mobile presentation chosen from QML
    // on the desktop keeps its mouse.
    return m_tabletMode.assigned.value_or(m_tabletMode.environment.value_or(m_isMobile.environment.value_or(mobilePlatform())));
}

void PlicoraSettings::setTabletMode(bool tabletMode)
{
    change(&PlicoraSettings::tabletMode, &PlicoraSettings::tabletModeChanged, [&] {
        m_tabletMode.assigned = tabletMode;
    });
}

void PlicoraSettings::resetTabletMode()
{
    change(&PlicoraSettings::tabletMode, &PlicoraSettings::tabletModeChanged, [&] {
        m_tabletMode.assigned.reset();
    });
}

bool PlicoraSettings::hasTransientTouchInput() const
{
    if (m_touch.assigned) {
        return *m_touch.assigned;
    }
    if (m_touch.environment) {
        return *m_touch.environment;
    }
    auto *watcher = PlatformWatcher::instance();
    return watcher && watcher->lastInputWasTouch();
}

void PlicoraSettings::setHasTransientTouchInput(bool touch)
{
    change(&PlicoraSettings::hasTransientTouchInput, &PlicoraSettings::hasTransientTouchInputChanged, [&] {
        m_touch.assigned = touch;
    });
}

void PlicoraSettings::resetHasTransientTouchInput()
{
    change(&PlicoraSettings::hasTransientTouchInput, &PlicoraSettings::hasTransientTouchInputChanged, [&] {
        m_touch.assigned.reset();
    });
}

QVariant PlicoraSettings::applicationWindowIcon() const
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) {
        return {};
    }
    return QVariant::fromValue(icon);
}

QStringList PlicoraSettings::information() const
{
    return {
        tr("Plicora framework version: %1").arg(QStringLiteral(PLICORA_FRAMEWORK_VERSION)),
        tr("Qt version: %1 (built against %2)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
        tr("Windowing system: %1").arg(QGuiApplication::platformName()),
    };
}
