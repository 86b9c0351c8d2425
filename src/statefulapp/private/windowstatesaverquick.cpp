// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windowstatesaverquick.h"

#include "windowstatesaver.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcWindowStateSaverQuick, "plicoraaddons.statefulapp")

/*!
    \qmltype WindowStateSaver
    \nativetype VWindowStateSaverQuick
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief Keeps the size, position and state of the window it is declared in.

    Declared in an item of a window (directly inside an application window,
    for instance), it restores the geometry and state saved under
    \l configGroupName of the application's configuration when its
    declaration is complete, and saves them again whenever they change. A
    saved geometry that lies on no screen any more is moved onto the
    window's screen.

    \qml
    Plicora.ApplicationWindow {
        WindowStateSaver {
            configGroupName: "MainWindow"
        }
    }
    \endqml

    Accessibility: not visual.
*/
VWindowStateSaverQuick::VWindowStateSaverQuick(QObject *parent)
    : QObject(parent)
{
}

/*!
    \qmlproperty string WindowStateSaver::configGroupName

    The configuration group that holds the window's geometry, read once,
    when the declaration is complete; later changes do not move the saved
    state elsewhere.
*/
QString VWindowStateSaverQuick::configGroupName() const
{
    return m_configGroupName;
}

void VWindowStateSaverQuick::setConfigGroupName(const QString &name)
{
    if (m_configGroupName == name)
        return;
    m_configGroupName = name;
    Q_EMIT configGroupNameChanged();
}

void VWindowStateSaverQuick::classBegin()
{
}

void VWindowStateSaverQuick::componentComplete()
{
    const auto *item = qobject_cast<QQuickItem *>(parent());
    if (!item) {
        qCWarning(lcWindowStateSaverQuick) << "WindowStateSaver requires a parent item";
        return;
    }
    QWindow *window = item->window();
    if (!window) {
        qCWarning(lcWindowStateSaverQuick) << "WindowStateSaver requires the parent to be a type that inherits QWindow";
        return;
    }
    // The saver belongs to the window from now on.
    new WindowStateSaver(window, m_configGroupName);
}
