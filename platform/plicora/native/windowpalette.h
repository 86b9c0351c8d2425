// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QQuickWindow>
#include <QtQmlIntegration>

/*!
 * Gives a window the palette of the theme's colour sets, and keeps it up to
 * date when the application palette changes:
 *
 *     WindowPalette { window: root }
 *
 * Qt Quick Controls take their colours from the palette of their window,
 * which the style fills with its own colours; the application palette does
 * not reach it. Plicora's ApplicationWindow and dialog windows declare one,
 * so that controls created in them at any time, in any style, use the
 * theme's colours.
 *
 * Properties: `window` (the window to colour; may change).
 *
 * Accessibility: colours only; the frame roles (light, mid, dark) are chosen
 * so that outlines keep a contrast of at least 3:1 against the window.
 *
 * \internal
 */
class PlicoraWindowPalette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowPalette)

    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)

public:
    explicit PlicoraWindowPalette(QObject *parent = nullptr);

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    // The palette of the theme's colour sets for the current application
    // palette.
    static QPalette themePalette();

Q_SIGNALS:
    void windowChanged();

private:
    void apply();

    QPointer<QQuickWindow> m_window;
};
