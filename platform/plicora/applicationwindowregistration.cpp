// SPDX-License-Identifier: LGPL-2.1-or-later
#include "applicationwindowregistration.h"

#include <QJSValue>
#include <QLoggingCategory>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace
{
Q_LOGGING_CATEGORY(lcWindow, "org.vexal.plicora.applicationwindow")

constexpr auto functionName = "applicationWindow"_L1;
}

/*!
    \qmltype ApplicationWindowRegistration
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraApplicationWindowRegistration
    \brief Makes a window the answer of the global function applicationWindow().

    Every QML file of an engine can call \c applicationWindow(), unqualified,
    to reach the application's main window. An ApplicationWindowRegistration
    makes its \l window that answer:

    \qml
    import QtQuick
    import org.vexal.plicora as Plicora

    Window {
        id: myWindow
        Plicora.ApplicationWindowRegistration { window: myWindow }
    }
    \endqml

    The framework's ApplicationWindow declares one for itself, so
    applications rarely write it; one that shows its pages in another window
    can. The first window registered in an engine that is still alive is the
    answer; when it goes away, the next one is. A registration declared
    directly in a window (as ApplicationWindow's is) answers for that window
    from the window's construction on, so that bindings of the window's own
    children find it; once complete, its \c window decides. Before any window is
    registered, and after every registered window is gone,
    \c applicationWindow() answers null. Bindings that call it follow a
    change of the answer.

    The function is installed on the engine's global object when the first
    window is registered, unless the application defined an
    \c applicationWindow of its own there, which it keeps. Any scope of a
    document that declares its own \c applicationWindow function or property
    shadows it for the objects of that document.

    A window that script code created without a parent (\c{createObject(null)})
    belongs to the script engine, which could collect it while the user still
    sees it, as soon as no script holds it any more. While such a window is
    shown, the registration holds it; once hidden, it is the script's again.
    It stays the script's in every case, so \c destroy() works on it as
    usual. Windows owned by C++ are left alone.

    Accessibility: none; it is not shown.
*/

/*!
    \qmlproperty Window ApplicationWindowRegistration::window
    The window to register. It may change: the previous window is then no
    longer registered by this object. Without a QML engine the window is not
    registered, with a warning.
*/

PlicoraApplicationWindowList *PlicoraApplicationWindowList::forEngine(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    if (auto *list = engine->findChild<PlicoraApplicationWindowList *>(QString(), Qt::FindDirectChildrenOnly)) {
        return list;
    }
    return new PlicoraApplicationWindowList(engine);
}

PlicoraApplicationWindowList::PlicoraApplicationWindowList(QQmlEngine *engine)
    : QObject(engine)
{
    QJSValue global = engine->globalObject();
    // An application that installed a function of that name itself keeps it.
    if (global.hasOwnProperty(functionName)) {
        qCDebug(lcWindow) << "applicationWindow() is already defined in this engine; leaving it as it is";
        return;
    }
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // A plain script closure: it is a function to every caller (typeof,
    // call, apply), and reading `current` through it makes bindings depend on
    // the main window.
    QJSValue make = engine->evaluate(u"(function (list) { return function applicationWindow() { return list.current; }; })"_s);
    if (make.isError()) {
        qCWarning(lcWindow) << "Cannot define applicationWindow():" << make.toString();
        return;
    }
    global.setProperty(functionName, make.call({engine->newQObject(this)}));
}

QQuickWindow *PlicoraApplicationWindowList::current() const
{
    return m_current;
}

void PlicoraApplicationWindowList::add(QQuickWindow *window)
{
    if (!window || m_windows.contains(window)) {
        return;
    }
    m_windows.append(window);
    connect(window, &QObject::destroyed, this, [this] {
        update();
    });
    update();
}

void PlicoraApplicationWindowList::remove(QQuickWindow *window)
{
    if (m_windows.removeAll(window) > 0) {
        update();
    }
}

void PlicoraApplicationWindowList::update()
{
    m_windows.removeAll(nullptr);
    QQuickWindow *first = m_windows.isEmpty() ? nullptr : m_windows.constFirst().data();
    if (m_current != first) {
        m_current = first;
        Q_EMIT currentChanged();
    }
}

PlicoraApplicationWindowRegistration::PlicoraApplicationWindowRegistration(QObject *parent)
    : QObject(parent)
{
}

PlicoraApplicationWindowRegistration::~PlicoraApplicationWindowRegistration()
{
    unregisterWindow();
}

QQuickWindow *PlicoraApplicationWindowRegistration::window() const
{
    return m_window;
}

void PlicoraApplicationWindowRegistration::setWindow(QQuickWindow *window)
{
    if (m_window == window) {
        return;
    }
    unregisterWindow();
    m_window = window;
    if (m_complete) {
        registerWindow();
    }
    Q_EMIT windowChanged();
}

void PlicoraApplicationWindowRegistration::classBegin()
{
    // Declared in a window, it answers for that window from the window's
    // construction on: the window's own children, created after it, may
    // already look the window up in their bindings.
    auto *enclosing = qobject_cast<QQuickWindow *>(parent());
    if (!enclosing || m_window) {
        return;
    }
    m_list = PlicoraApplicationWindowList::forEngine(qmlEngine(this));
    if (m_list) {
        m_provisionalWindow = enclosing;
        m_list->add(enclosing);
    }
}

void PlicoraApplicationWindowRegistration::componentComplete()
{
    m_complete = true;
    if (m_provisionalWindow && m_provisionalWindow != m_window && m_list) {
        m_list->remove(m_provisionalWindow);
    }
    m_provisionalWindow = nullptr;
    registerWindow();
}

void PlicoraApplicationWindowRegistration::registerWindow()
{
    if (!m_window) {
        return;
    }
    m_list = PlicoraApplicationWindowList::forEngine(qmlEngine(this));
    if (!m_list) {
        qCWarning(lcWindow) << "ApplicationWindowRegistration needs a QML engine; the window is not registered";
        return;
    }
    m_list->add(m_window);

    if (!m_window->parent()) {
        m_visibleConnection = connect(m_window, &QWindow::visibleChanged, this, &PlicoraApplicationWindowRegistration::keepWhileShown);
        // createObject() hands the window to the script engine only once the
        // window is complete, after this point.
        QMetaObject::invokeMethod(this, &PlicoraApplicationWindowRegistration::keepWhileShown, Qt::QueuedConnection);
    }
}

void PlicoraApplicationWindowRegistration::keepWhileShown()
{
    QQmlEngine *engine = qmlEngine(this);
    const bool keep = engine && m_window && !m_window->parent() && m_window->isVisible()
        && QJSEngine::objectOwnership(m_window) == QJSEngine::JavaScriptOwnership;
    // A reference of our own rather than another ownership: C++ ownership
    // would also forbid the script's destroy().
    m_keptWindow = keep ? engine->toScriptValue<QObject *>(m_window.data()) : QJSValue();
}

void PlicoraApplicationWindowRegistration::unregisterWindow()
{
    QObject::disconnect(m_visibleConnection);
    m_keptWindow = QJSValue();
    if (m_list && m_window) {
        m_list->remove(m_window);
    }
}
