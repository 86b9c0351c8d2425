// SPDX-License-Identifier: LGPL-2.1-or-later
// ShadowedTexture on the software renderer at screen scales other than 1,
// which a Qt Quick test cannot choose: a clipped picture, an effect source
// and a layered item drawn upright at the device-pixel ratio, with the fill
// behind what is transparent.
#include "testsetup.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <private/qhighdpiscaling_p.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The scene: a picture clipped to a circle by a layer effect at (20, 20),
// and the content below (blue top half, yellow bottom-left quarter, nothing
// in the bottom-right one) at (20, 100), shown by a ShadowedTexture at
// (120, 20) through `source`.
const char *const scene = R"(
import QtQuick
import org.vexal.plicora as Plicora

Window {
    id: window

    required property string picture
    required property string kind
    readonly property bool pictureReady: image.status === Image.Ready

    width: 200
    height: 180
    color: "#808080"
    visible: true

    Item {
        x: 20
        y: 20
        width: 64
        height: 64
        layer.enabled: true
        layer.effect: Plicora.ShadowedTexture {
            radius: 32
        }

        Image {
            id: image

            anchors.fill: parent
            asynchronous: true
            source: window.picture
        }
    }

    Item {
        id: content

        x: 20
        y: 100
        width: 60
        height: 60
        layer.enabled: window.kind === "layered item"

        Rectangle {
            width: 60
            height: 30
            color: "blue"
        }
        Rectangle {
            y: 30
            width: 30
            height: 30
            color: "yellow"
        }
    }

    ShaderEffectSource {
        id: effectSource

        sourceItem: window.kind === "effect source" ? content : null
        hideSource: true
    }

    Plicora.ShadowedTexture {
        x: 120
        y: 20
        width: 60
        height: 60
        color: "lime"
        source: window.kind === "effect source" ? effectSource : content
    }
}
)";

// Compares red, green and blue and ignores alpha. The tolerance allows for small differences from
// scaling and blending: for the grey 128 of the background, 120 to 136 pass in each channel.
bool near(QColor actual, QColor expected)
{
    constexpr int tolerance = 8;
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}
}

// Each row sets the scale factor, builds the scene with a source of one kind, waits for the
// drawing and then samples single pixels. The renderer is chosen once for the whole run, while the
// scale factor is set anew for each row and put back by cleanup().
class SoftwareLayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Quick takes the graphics API only before the first window is made, so this cannot
        // wait for the test itself.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(m_folder.isValid());
        // The picture is 48 pixels wide and the item showing it 64, so it is also scaled. It is
        // written to a file because the scene loads it by URL.
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(m_folder.filePath(u"blue.png"_s)));
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        // The factor applies to the whole process and would otherwise stay for whatever runs next.
        QHighDpiScaling::setGlobalFactor(1);
    }

    void drawsAtTheScreensRatio_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("kind");
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            // Two kinds at three scales make six rows, with names like "effect source at 1.5". The
            // QML scene compares `kind` with these exact strings, so both places have to change
            // together.
            for (const QString &kind : {u"effect source"_s, u"layered item"_s}) {
                QTest::addRow("%s at %g", qPrintable(kind), scale) << scale << kind;
            }
        }
    }

    void drawsAtTheScreensRatio()
    {
        QFETCH(qreal, scale);
        QFETCH(QString, kind);
        // Set before the window is created, so that the window starts out with this ratio.
        QHighDpiScaling::setGlobalFactor(scale);
        m_engine = std::make_unique<QQmlEngine>();
        PlicoraTest::prepareEngine(m_engine.get());
        QQmlComponent component(m_engine.get());
        component.setData(scene, QUrl(u"file:///scene.qml"_s));
        // `picture` and `kind` are required properties, so they must be given at creation; setting
        // them afterwards would be too late.
        m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            {{u"picture"_s, QUrl::fromLocalFile(m_folder.filePath(u"blue.png"_s)).toString()}, {u"kind"_s, kind}})));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // These two checks make sure the row really runs on the software renderer and at the
        // wanted ratio; otherwise the colours below would say nothing about either.
        QCOMPARE(m_window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        QCOMPARE(m_window->effectiveDevicePixelRatio(), scale);
        // The image loads asynchronously, so it may not be there yet when the window is exposed.
        QTRY_VERIFY(m_window->property("pictureReady").toBool());

        // Points in the window's coordinates, read from device pixels.
        const auto at = [&](const QImage &image, int x, int y) {
            // A grab has device pixels: at a scale of 1.5 the point 52 is read at 78, and 35 at
            // 52, as 52.5 is cut off.
            return image.pixelColor(int(x * scale), int(y * scale));
        };
        const QColor background(0x80, 0x80, 0x80);
        QImage image;
        // Each call grabs the window anew and keeps the result in `image`, so the checks after a
        // successful wait read the very grab that passed.
        const auto shows = [&](int x, int y, QColor expected) {
            image = m_window->grabWindow();
            return near(at(image, x, y), expected);
        };
        // (52, 52) is the centre of the circle, which starts at 20 and has a radius of 32.
        QTRY_VERIFY_WITH_TIMEOUT(shows(52, 52, Qt::blue), 5000);
        QVERIFY2(near(at(image, 52, 22), Qt::blue), "the top of the circle");
        // (22, 22) is 30 away from the centre in both directions, about 42 in all, so it lies
        // outside the radius of 32 and the window colour has to show.
        QVERIFY2(near(at(image, 22, 22), background), "the corner of the circle");
        QVERIFY2(near(at(image, 81, 81), background), "the opposite corner");

        // The samples lie in the middle of the four quarters of the 60 by 60 item at (120, 20). A
        // picture drawn upside down would have its blue half at the bottom and fail here.
        QTRY_VERIFY_WITH_TIMEOUT(shows(135, 35, Qt::blue), 5000);
        QVERIFY2(near(at(image, 165, 35), Qt::blue), "the top right");
        QVERIFY2(near(at(image, 135, 65), Qt::yellow), "the bottom left");
        // Qt::green is full green, the same colour as "lime" in QML, where "green" is a darker
        // one.
        QVERIFY2(near(at(image, 165, 65), Qt::green), "the fill behind the transparent bottom right");
    }

private:
    // Holds the picture for all rows; the folder is deleted with the test object.
    QTemporaryDir m_folder;
    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine and therefore destroyed before it.
    std::unique_ptr<QQuickWindow> m_window;
};

QTEST_MAIN(SoftwareLayerTest)

#include "tst_softwarelayer.moc"
