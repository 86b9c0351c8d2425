// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QtQmlIntegration>

class QQmlEngine;
class PlicoraApplicationWindowList;

// Makes a window the answer of the global applicationWindow() (documented in
// applicationwindowregistration.cpp).
class PlicoraApplicationWindowRegistration : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ApplicationWindowRegistration)

    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)

public:
    explicit PlicoraApplicationWindowRegistration(QObject *parent = nullptr);
    ~PlicoraApplicationWindowRegistration() override;

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void windowChanged();

private:
    void registerWindow();
    void unregisterWindow();
    void keepWhileShown();

    QPointer<QQuickWindow> m_window;
    // The enclosing window, registered while the registration is created.
    QPointer<QQuickWindow> m_provisionalWindow;
    QMetaObject::Connection m_visibleConnection;
    QJSValue m_keptWindow;
    QPointer<PlicoraApplicationWindowList> m_list;
    bool m_complete = false;
};

// The registered windows of one engine, in the order of registration. A child
// of the engine; the global applicationWindow() reads `current`, so bindings
// that call it follow a change of the main window.
class PlicoraApplicationWindowList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow *current READ current NOTIFY currentChanged FINAL)

public:
    // The list of the engine, made (and the global function installed) on
    // first use.
    static PlicoraApplicationWindowList *forEngine(QQmlEngine *engine);

    QQuickWindow *current() const;
    void add(QQuickWindow *window);
    void remove(QQuickWindow *window);

Q_SIGNALS:
    void currentChanged();

private:
    explicit PlicoraApplicationWindowList(QQmlEngine *engine);
    void update();

    QList<QPointer<QQuickWindow>> m_windows;
    QPointer<QQuickWindow> m_current;
};
