// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraguiaddons_export.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <memory>

class Config;
class QWindow;

/*!
 * Keeps the size, position and state of a window across runs.
 *
 * Made for a window and the name of a group of the application's
 * configuration, it restores at once what the group holds ("Width",
 * "Height", "X", "Y" and "State": "Normal", "Maximized" or "FullScreen")
 * and saves the window's geometry and state again whenever they change.
 * A saved geometry that lies on no screen any more is moved onto the
 * window's screen. The saver is a child of the window and ends with it;
 * the geometry of a maximised or full-screen window is the one it had
 * before, so that it comes back to that size.
 *
 * An empty group name is refused with a warning: the window is then
 * neither restored nor saved.
 */
class PLICORAGUIADDONS_EXPORT WindowStateSaver : public QObject
{
    Q_OBJECT

public:
    WindowStateSaver(QWindow *window, const QString &groupName);
    ~WindowStateSaver() override;

    QString groupName() const;
    //! Writes what is pending at once.
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();
    void track();

    QPointer<QWindow> m_window;
    QString m_groupName;
    std::unique_ptr<Config> m_config;
    QRect m_normalGeometry;
    Qt::WindowStates m_state;
    QTimer m_delay;
    bool m_pending = false;
};
