// SPDX-License-Identifier: LGPL-2.1-or-later
// Icon and what QML cannot set: the application's font, which moves the
// default icon size but no size the application gave, and the application's
// layout direction, under which the name given is still the icon drawn.
#include "testsetup.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Three icons share one source and differ only in how they get their size: none given, implicit
// size given, or width and height given. The window's properties make them reachable from item(),
// and the x offsets keep them apart so that each can be cut out of one grab.
const char *const scene = R"(
import QtQuick
import org.vexal.plicora as Plicora

Window {
    width: 200
    height: 60
    color: "#808080"
    visible: true

    readonly property Item byDefault: byDefault
    readonly property Item givenImplicit: givenImplicit
    readonly property Item givenSize: givenSize
    readonly property Item play: play

    Plicora.Icon {
        id: byDefault
        source: "go-previous-symbolic"
    }
    Plicora.Icon {
        id: givenImplicit
        x: 40
        implicitWidth: 12
        implicitHeight: 12
        source: "go-previous-symbolic"
    }
    Plicora.Icon {
        id: givenSize
        x: 80
        width: 12
        height: 12
        source: "go-previous-symbolic"
    }
    Plicora.Icon {
        id: play
        x: 120
        width: 32
        height: 32
        source: "media-playback-start"
    }
}
)";
}

// init() builds and shows the same scene for each test, and cleanup() takes it down and restores
// the layout direction. The font is not restored there, so a test that changes it has to put it
// back itself.
class TestIconApplication : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;

    // `name` is one of the properties declared on the window, not a QML id; an unknown name gives
    // a null pointer.
    QQuickItem *item(const char *name) const
    {
        return m_window->property(name).value<QQuickItem *>();
    }

    // Renders the whole window and cuts out the item's rectangle in scene coordinates, so the grey
    // window colour shows wherever the icon is transparent.
    QImage grab(const char *name)
    {
        auto *window = qobject_cast<QQuickWindow *>(m_window.get());
        QQuickItem *icon = item(name);
        const QRect rect = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())).toRect();
        return window->grabWindow().copy(rect);
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        PlicoraTest::prepareEngine(m_engine.get());
        QQmlComponent component(m_engine.get());
        component.setData(scene, QUrl(u"file:///iconapplication.qml"_s));
        m_window.reset(component.create());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        // The window has to be on screen before its icons can be grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(m_window.get())));
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void sizeGivenStaysAfterAFontChange()
    {
        const QFont original = QGuiApplication::font();
        const int defaultSize = int(item("byDefault")->implicitWidth());
        QFont font = original;
        // Doubled from the size in use, since a font set in points has no pixel size of its own.
        font.setPixelSize(QFontInfo(font).pixelSize() * 2);
        QGuiApplication::setFont(font);
        // The results are collected first and checked only once the font is restored, because a
        // failing check returns at once and would leave the doubled font to later tests.
        const bool defaultGrew = item("byDefault")->implicitWidth() > defaultSize;
        const qreal implicitWidth = item("givenImplicit")->implicitWidth();
        const qreal implicitHeight = item("givenImplicit")->implicitHeight();
        const qreal width = item("givenSize")->width();
        QGuiApplication::setFont(original);
        QVERIFY(defaultGrew);
        QCOMPARE(implicitWidth, 12.0);
        QCOMPARE(implicitHeight, 12.0);
        QCOMPARE(width, 12.0);
        // The default size has to return with the font, not just grow with it.
        QCOMPARE(int(item("byDefault")->implicitWidth()), defaultSize);
    }

    // A right-to-left application draws "go-previous-symbolic" pointing left
    // and the play icon unflipped, as a left-to-right one does.
    void rightToLeftDrawsTheNameGiven()
    {
        QTRY_VERIFY(!grab("byDefault").isNull());
        // Both pictures are taken while the application is still left-to-right and serve as the
        // reference for the grabs below.
        const QImage previous = grab("byDefault");
        const QImage play = grab("play");
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // Nothing is expected to change, so there is no condition to wait for; the fixed pause
        // gives a wrong redraw time to appear.
        QTest::qWait(50);
        QCOMPARE(grab("byDefault"), previous);
        QCOMPARE(grab("play"), play);
        QVERIFY(previous.pixelColor(0, 0) != QColor());
    }
};

QTEST_MAIN(TestIconApplication)

#include "tst_iconapplication.moc"
