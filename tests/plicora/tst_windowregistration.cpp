// SPDX-License-Identifier: LGPL-2.1-or-later
// The global applicationWindow() as each engine gets it, and the lifetime of
// windows that script code creates; what QML tests cannot observe.
#include "testsetup.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// A new engine per call, because applicationWindow() lives in the global object of an engine and a
// shared one would carry state from test to test.
std::unique_ptr<QQmlEngine> makeEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    PlicoraTest::prepareEngine(engine.get());
    return engine;
}

// The caller owns the result and must let it go before the engine. On a load error the messages
// are logged and null is returned.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(u"file:///windowregistration.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning() << component.errors();
    }
    return object;
}

// typeof yields "undefined" for an unknown name where a plain call would throw, so an absent
// function shows up as a readable "missing".
const QByteArray lookup = R"(
import QtQml
import org.vexal.plicora
QtObject {
    readonly property string kind: typeof applicationWindow
    readonly property var answer: typeof applicationWindow === "function" ? applicationWindow() : "missing"
}
)";

// createObject(null) gives the window no parent, and make() keeps no reference to it, so nothing
// in this document holds the window alive.
const QByteArray factory = R"(
import QtQuick
import org.vexal.plicora as Plicora
Item {
    property Component windowComponent: Component { Plicora.ApplicationWindow { width: 200; height: 100 } }
    function make(): QtObject { return windowComponent.createObject(null) }
}
)";
}

// The tests look at applicationWindow() through the lookup document and at script-made windows
// through the factory document, with engines of their own. Whether a window still exists is read
// from a QPointer, which becomes null when its object is deleted, after collect() has given the
// garbage collector its chance.
class WindowRegistrationTest : public QObject
{
    Q_OBJECT

    static void collect(QQmlEngine &engine)
    {
        for (int i = 0; i < 3; ++i) {
            engine.collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

private Q_SLOTS:
    void everyEngineHasTheFunction()
    {
        // Before any window exists, and in a second engine as in the first.
        for (int i = 0; i < 2; ++i) {
            // Declared before the object in the loop body and so destroyed after it, as the object
            // needs its engine. The second pass starts with a wholly new engine.
            auto engine = makeEngine();
            auto object = create(*engine, lookup);
            QVERIFY(object);
            QCOMPARE(object->property("kind").toString(), u"function"_s);
            QVERIFY(object->property("answer").isNull());
        }
    }

    void applicationFunctionIsKept()
    {
        auto engine = makeEngine();
        // Defined before the lookup document imports the module, so the import finds the name
        // taken. An answer of 42 shows that the application's function was not replaced.
        engine->globalObject().setProperty(u"applicationWindow"_s, engine->evaluate(u"(function () { return 42; })"_s));
        auto object = create(*engine, lookup);
        QVERIFY(object);
        QCOMPARE(object->property("answer").toInt(), 42);
    }

    void scriptWindowIsKeptWhileShown()
    {
        auto engine = makeEngine();
        auto maker = create(*engine, factory);
        QVERIFY(maker);
        QObject *made = nullptr;
        QVERIFY(QMetaObject::invokeMethod(maker.get(), "make", Q_RETURN_ARG(QObject *, made)));
        QPointer<QQuickWindow> window = qobject_cast<QQuickWindow *>(made);
        QVERIFY(window);
        // A parent would keep the window from being collected, and the checks below would then say
        // nothing about the effect of showing it.
        QVERIFY(!window->parent());
        QVERIFY(window->isVisible());
        QCoreApplication::processEvents();
        // Still the script's, so that its destroy() is allowed...
        QCOMPARE(QJSEngine::objectOwnership(window), QJSEngine::JavaScriptOwnership);
        // ...but not collected while shown, though no script holds it.
        collect(*engine);
        QVERIFY2(window, "a shown window was collected");
        window->hide();
        collect(*engine);
        QVERIFY2(!window, "a hidden, forgotten window is the collector's again");
    }

    void scriptMayDestroyItsWindow()
    {
        auto engine = makeEngine();
        auto maker = create(*engine, factory);
        QObject *made = nullptr;
        QVERIFY(QMetaObject::invokeMethod(maker.get(), "make", Q_RETURN_ARG(QObject *, made)));
        QPointer<QObject> window = made;
        QCoreApplication::processEvents();
        // Takes destroy() from the script wrapper and calls it with the window as this, just as
        // window.destroy() does in a script. For an object that C++ owns, the call gives an error
        // instead of deleting it.
        QJSValue destroy = engine->toScriptValue<QObject *>(made).property(u"destroy"_s);
        QJSValue result = destroy.callWithInstance(engine->toScriptValue<QObject *>(made));
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        // destroy() deletes later, from the event loop, so the test has to wait for it.
        QTRY_VERIFY(!window);
    }

    void nativeWindowIsLeftAlone()
    {
        auto engine = makeEngine();
        auto object = create(*engine, "import org.vexal.plicora\nApplicationWindow { width: 200; height: 100 }\n");
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        // This window belongs to the unique_ptr above. If showing or hiding handed it to the
        // collector, it would have two owners and could be deleted twice.
        QCOMPARE(QJSEngine::objectOwnership(window), QJSEngine::CppOwnership);
        QCoreApplication::processEvents();
        window->hide();
        QCOMPARE(QJSEngine::objectOwnership(window), QJSEngine::CppOwnership);
    }
};

QTEST_MAIN(WindowRegistrationTest)

#include "tst_windowregistration.moc"
