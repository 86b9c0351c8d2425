// SPDX-License-Identifier: LGPL-2.1-or-later
// Icon and the application's layout direction, which QML cannot set: the
// theme's right-to-left variant under a right-to-left application or a
// mirrored item, on a change of either and from the start.
#include "testsetup.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The icon under test at (0, 0) in an item that `mirrored` mirrors; what the
// theme draws for its right-to-left variant, named outright, at (60, 0).
const char *const scene = R"(
import QtQuick
import org.vexal.plicora as Plicora

Window {
    id: window

    property bool mirrored

    width: 100
    height: 40
    color: "#808080"
    visible: true

    Item {
        width: 40
        height: 40
        LayoutMirroring.enabled: window.mirrored
        LayoutMirroring.childrenInherit: true

        Plicora.Icon {
            width: 32
            height: 32
            source: "media-playback-start"
        }
    }

    Plicora.Icon {
        x: 60
        width: 32
        height: 32
        source: "media-playback-start-rtl"
    }
}
)";

// These must match the positions and sizes in the scene. Mirroring does not move the icon, because
// LayoutMirroring acts on anchors and positioners and the icon is placed by its plain x of 0.
const QRect iconRect(0, 0, 32, 32);
const QRect variantRect(60, 0, 32, 32);
}

// There is no init() here: each test calls load() itself, so that it can choose the layout
// direction before or after the icon is made. Both tests compare the icon with the variant drawn
// next to it in the same window, which needs no stored reference picture.
class IconDirectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // The window goes before its engine, and the direction is reset here so that a failed test
        // does not hand it on.
        m_window.reset();
        m_engine.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void followsTheDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("application");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("right-to-left application") << Qt::RightToLeft << false << true;
        QTest::newRow("mirrored item") << Qt::LeftToRight << true << true;
        // The two causes do not cancel each other out: a mirrored item in a right-to-left
        // application still shows the variant.
        QTest::newRow("both") << Qt::RightToLeft << true << true;
    }

    void followsTheDirection()
    {
        QFETCH(Qt::LayoutDirection, application);
        QFETCH(bool, mirrored);
        QFETCH(bool, rightToLeft);
        load();
        // A failed check inside load() returns only from load(), so the test has to stop here
        // itself before it uses a window that may be null.
        if (QTest::currentTestFailed()) {
            return;
        }
        const QImage leftToRightImage = grab(iconRect);
        const QImage rightToLeftImage = grab(variantRect);
        // If both pictures were equal, the comparisons below would pass whatever the icon did.
        QVERIFY2(leftToRightImage != rightToLeftImage, "the theme's variant differs from the icon");

        QGuiApplication::setLayoutDirection(application);
        m_window->setProperty("mirrored", mirrored);
        const QImage &expected = rightToLeft ? rightToLeftImage : leftToRightImage;
        // The redraw comes through the event loop, so the window is grabbed again until the
        // picture matches or the wait runs out.
        QTRY_VERIFY(grab(iconRect) == expected);
        // The variant named outright stays whatever the direction.
        QCOMPARE(grab(variantRect), rightToLeftImage);

        // Both causes are taken back together, and the icon has to return to its first picture.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        m_window->setProperty("mirrored", false);
        QTRY_VERIFY(grab(iconRect) == leftToRightImage);
    }

    void madeInARightToLeftApplication()
    {
        // Set before load(), so the icon gets no change signal and must read the direction when it
        // is made.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        load();
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY(grab(iconRect) == grab(variantRect));
    }

private:
    void load()
    {
        m_engine = std::make_unique<QQmlEngine>();
        PlicoraTest::prepareEngine(m_engine.get());
        QQmlComponent component(m_engine.get());
        component.setData(scene, QUrl(u"file:///scene.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QImage grab(const QRect &rect) const
    {
        // One fixed format for all grabs, so that comparing two images compares their pixels in
        // the same layout.
        return m_window->grabWindow().copy(rect).convertToFormat(QImage::Format_ARGB32);
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

QTEST_MAIN(IconDirectionTest)

#include "tst_icondirection.moc"
