// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platformwatcher.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputDevice>
#include <QPointerEvent>
#include <QScreen>

// Turns application events and changes of the primary screen into signals, through one shared
// object. The first instance() call made while an application exists creates it and installs it as
// an event filter. From then on eventFilter() reports palette, font, icon and press changes, while
// watchScreen() moves the density connection to each new primary screen.
PlatformWatcher *PlatformWatcher::instance()
{
    // Becomes null when the application deletes its child, so a later call never returns a
    // dangling pointer; without an application the result is null.
    static QPointer<PlatformWatcher> watcher;
    if (!watcher && qGuiApp) {
        watcher = new PlatformWatcher(qGuiApp);
    }
    return watcher;
}

PlatformWatcher::PlatformWatcher(QObject *parent)
    : QObject(parent)
{
    qGuiApp->installEventFilter(this);
    watchScreen(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        Q_EMIT metricsChanged();
    });
}

void PlatformWatcher::watchScreen(QScreen *screen)
{
    // Without this, density changes of the former screen would still emit metricsChanged().
    if (m_screen) {
        disconnect(m_screen, nullptr, this, nullptr);
    }
    m_screen = screen;
    if (screen) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &PlatformWatcher::metricsChanged);
    }
}

bool PlatformWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // This filter sees every event of the application: only cheap tests here.
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        // The filter also sees events sent to other objects; only the one sent to the application
        // counts.
        if (watched == qGuiApp) {
            ++m_paletteGeneration;
            Q_EMIT paletteChanged();
        }
        break;
    case QEvent::ApplicationFontChange:
        if (watched == qGuiApp) {
            Q_EMIT fontChanged();
            Q_EMIT metricsChanged();
        }
        break;
    case QEvent::ApplicationWindowIconChange:
        if (watched == qGuiApp) {
            Q_EMIT windowIconChanged();
        }
        break;
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress:
        // Count each press once, where the window receives it.
        if (watched->isWindowType()) {
            const auto *device = static_cast<QPointerEvent *>(event)->pointingDevice();
            const bool touch = device && device->type() == QInputDevice::DeviceType::TouchScreen;
            // Only a change of kind is signalled: touch, touch, mouse from the start emits twice.
            if (touch != m_lastInputWasTouch) {
                m_lastInputWasTouch = touch;
                Q_EMIT lastInputWasTouchChanged();
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
