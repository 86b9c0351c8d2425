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

/*!
 * Makes a window the answer of the global function applicationWindow(),
 * which every QML file of the engine can call unqualified:
 *
 *     ApplicationWindowRegistration { window: myWindow }
 *
 * Plicora's ApplicationWindow declares one for itself, so applications rarely
 * write it; one that shows its pages in another window can. The first window
 * registered in an engine that is still alive is the answer; when it goes
 * away, the next one is. A registration declared directly in a window (as
 * ApplicationWindow's is) answers for that window from the window's
 * construction on, so that bindings of the window's own children find it;
 * once complete, its `window` decides. Before any window is registered (and after every
 * registered window is gone) applicationWindow() answers null.
 *
 * The function is installed on the engine's global object, so any scope of
 * a document that declares its own applicationWindow function or property
 * shadows it for the objects of that document.
 *
 * A window that script code created without a parent (createObject(null))
 * belongs to the script engine, which could collect it while the user still
 * sees it, as soon as no script holds it any more. While such a window is
 * shown, the registration holds it; once hidden, it is the script's again.
 * It stays the script's in every case, so destroy() works on it as usual.
 * Windows owned by C++ are left alone.
 *
 * Properties: `window` (the window to register; may change).
 *
 * Accessibility: none, it is not shown.
 */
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
