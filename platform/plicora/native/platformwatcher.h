// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QScreen;

// One process-wide observer of what the framework layer follows in the
// application: palette, font, screen density, window icon and the kind of the
// last pointer input. Created on first use as a child of the application, so
// it never outlives it; lives on the GUI thread.
class PlatformWatcher : public QObject
{
    Q_OBJECT

public:
    static PlatformWatcher *instance();

    // Whether the last press came from a touch screen (false until one did).
    bool lastInputWasTouch() const
    {
        return m_lastInputWasTouch;
    }

    // Counts palette changes; raised before paletteChanged() is emitted, so
    // caches keyed on it are stale by the time any receiver runs.
    quint64 paletteGeneration() const
    {
        return m_paletteGeneration;
    }

Q_SIGNALS:
    void paletteChanged();
    void fontChanged();
    // The default font or the density of the primary screen changed.
    void metricsChanged();
    void windowIconChanged();
    void lastInputWasTouchChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PlatformWatcher(QObject *parent);
    void watchScreen(QScreen *screen);

    QPointer<QScreen> m_screen;
    bool m_lastInputWasTouch = false;
    quint64 m_paletteGeneration = 1;
};
