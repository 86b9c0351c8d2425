// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windowstatesaver.h"

#include "config.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

// Restores a window's geometry and state from a configuration group and writes later changes back
// after a short delay. The constructor calls restore() before it connects track(), so restoring
// does not count as a change. track() notes the values in members and restarts m_delay; save()
// writes them when the timer fires, when the window closes or hides, or on destruction. Without a
// window or group name m_config stays null, and save() does nothing.
Q_LOGGING_CATEGORY(lcWindowState, "plicora.windowstatesaver")

namespace
{
const auto widthKey = u"Width"_s;
const auto heightKey = u"Height"_s;
const auto xKey = u"X"_s;
const auto yKey = u"Y"_s;
const auto stateKey = u"State"_s;

QString stateText(Qt::WindowStates states)
{
    // Full screen is tested first, so a window that is also maximised is stored as "FullScreen".
    if (states & Qt::WindowFullScreen)
        return u"FullScreen"_s;
    if (states & Qt::WindowMaximized)
        return u"Maximized"_s;
    return u"Normal"_s;
}

int readInt(const ConfigGroup &group, const QString &key, bool *ok)
{
    // Text that is empty or not a number gives 0 and sets ok to false.
    return group.readEntry(key).toInt(ok);
}

// The rectangle moved (and if need be shrunk) into the screen's free area.
QRect onScreen(QRect rect, const QRect &available)
{
    // Shrinking comes first, so that the upper bounds below cannot fall under the lower ones.
    rect.setSize(rect.size().boundedTo(available.size()));
    // On an area from 0 to 1919, a rectangle 800 wide at 3000 moves to 1919 - 800 + 1 = 1120. The
    // + 1 is needed because right() is the last column inside.
    rect.moveLeft(qBound(available.left(), rect.left(), available.right() - rect.width() + 1));
    rect.moveTop(qBound(available.top(), rect.top(), available.bottom() - rect.height() + 1));
    return rect;
}
}

WindowStateSaver::WindowStateSaver(QWindow *window, const QString &groupName)
    : QObject(window)
    , m_window(window)
    , m_groupName(groupName)
{
    if (!window) {
        qCWarning(lcWindowState) << "WindowStateSaver: no window given";
        return;
    }
    if (groupName.isEmpty()) {
        qCWarning(lcWindowState) << "WindowStateSaver: an empty group name keeps nothing for" << window;
        return;
    }
    m_config = std::make_unique<Config>();
    m_delay.setSingleShot(true);
    m_delay.setInterval(250);
    connect(&m_delay, &QTimer::timeout, this, &WindowStateSaver::save);
    restore();
    // track() leaves this alone while the window is maximised or full-screen, so it needs a value
    // from the start.
    m_normalGeometry = window->geometry();
    m_state = window->windowStates();
    connect(window, &QWindow::xChanged, this, &WindowStateSaver::track);
    connect(window, &QWindow::yChanged, this, &WindowStateSaver::track);
    connect(window, &QWindow::widthChanged, this, &WindowStateSaver::track);
    connect(window, &QWindow::heightChanged, this, &WindowStateSaver::track);
    connect(window, &QWindow::windowStateChanged, this, &WindowStateSaver::track);
    window->installEventFilter(this);
}

WindowStateSaver::~WindowStateSaver()
{
    // The window may be deleting its child here, so save() uses the tracked members and never
    // m_window.
    save();
}

QString WindowStateSaver::groupName() const
{
    return m_groupName;
}

void WindowStateSaver::restore()
{
    const ConfigGroup group = m_config->group(m_groupName);
    bool widthOk = false;
    bool heightOk = false;
    const int width = readInt(group, widthKey, &widthOk);
    const int height = readInt(group, heightKey, &heightOk);
    // Without a usable size, the stored position and state are ignored too.
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return;
    QRect geometry = m_window->geometry();
    // The maximum is applied last and wins if the two limits conflict.
    geometry.setSize(QSize(width, height).expandedTo(m_window->minimumSize()).boundedTo(m_window->maximumSize()));
    bool xOk = false;
    bool yOk = false;
    const int x = readInt(group, xKey, &xOk);
    const int y = readInt(group, yKey, &yOk);
    if (xOk && yOk)
        geometry.moveTopLeft(QPoint(x, y));

    bool visible = false;
    // Any overlap with a screen's free area is enough to keep the stored place.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(geometry)) {
            visible = true;
            break;
        }
    }
    if (!visible) {
        const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        if (screen)
            geometry = onScreen(geometry, screen->availableGeometry());
    }
    // Set before the state, so the window has this geometry to return to.
    m_window->setGeometry(geometry);

    const QString state = group.readEntry(stateKey);
    if (state == u"Maximized")
        m_window->setWindowStates(Qt::WindowMaximized);
    else if (state == u"FullScreen")
        m_window->setWindowStates(Qt::WindowFullScreen);
}

void WindowStateSaver::track()
{
    if (!m_window)
        return;
    const Qt::WindowStates states = m_window->windowStates();
    // A minimised window comes back in the state it had before.
    if (!(states & Qt::WindowMinimized))
        m_state = states;
    if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        m_normalGeometry = m_window->geometry();
    m_pending = true;
    // Each change restarts the wait, so a drag ends in one write.
    m_delay.start();
}

void WindowStateSaver::save()
{
    m_delay.stop();
    if (!m_pending || !m_config)
        return;
    m_pending = false;
    ConfigGroup group = m_config->group(m_groupName);
    group.writeEntry(widthKey, QString::number(m_normalGeometry.width()));
    group.writeEntry(heightKey, QString::number(m_normalGeometry.height()));
    group.writeEntry(xKey, QString::number(m_normalGeometry.x()));
    group.writeEntry(yKey, QString::number(m_normalGeometry.y()));
    group.writeEntry(stateKey, stateText(m_state));
    group.sync();
}

bool WindowStateSaver::eventFilter(QObject *watched, QEvent *event)
{
    // The last geometry may not have been announced yet when the window
    // closes: take it as it is now.
    if (watched == m_window && (event->type() == QEvent::Close || event->type() == QEvent::Hide)) {
        // track() marks the values as pending, without which save() would return early; save()
        // then stops the timer and writes at once.
        track();
        save();
    }
    return QObject::eventFilter(watched, event);
}
