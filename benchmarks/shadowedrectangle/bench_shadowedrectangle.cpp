// SPDX-License-Identifier: LGPL-2.1-or-later
// What frames of 1,000 ShadowedRectangles cost next to the same number of
// plain Rectangles: frames in which every rectangle changes its colour, and
// frames in which nothing changes. The scene graph runs on QRhi's null
// backend in the GUI thread, so the figures are the renderer's own work
// (batching, uniforms, geometry), not a GPU driver's.
//
//   bench_shadowedrectangle           QBENCHMARK figures
//   bench_shadowedrectangle ratios    instructions (callgrind) of each pair
#include "benchmarkratios.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
constexpr int rectangleCount = 1000;
constexpr int framesPerIteration = 10;

QByteArray sceneSource(bool shadowed)
{
    const QByteArray type = shadowed ? "Plicora.ShadowedRectangle" : "Rectangle";
    return R"(
import QtQuick
import org.vexal.plicora as Plicora

Window {
    width: 400
    height: 400
    visible: true
    color: "white"

    Grid {
        columns: 40
        spacing: 2
        Repeater {
            model: )" + QByteArray::number(rectangleCount) + R"(
            delegate: )" + type + R"( {
                width: 8
                height: 8
                radius: 2
                color: "#3daee9"
            }
        }
    }
}
)";
}

class Scene
{
public:
    explicit Scene(bool shadowed)
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        QQmlComponent component(&m_engine);
        component.setData(sceneSource(shadowed), QUrl(u"file:///bench.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, m_window.get(), [this] {
            ++m_frames;
        });
        const auto grids = m_window->contentItem()->childItems();
        m_rectangles = grids.constFirst()->childItems();
        m_rectangles.removeIf([](QQuickItem *item) {
            return !item->property("color").isValid();
        });
        (void)QTest::qWaitForWindowExposed(m_window.get());
        renderFrame();
    }

    qsizetype count() const
    {
        return m_rectangles.size();
    }

    void recolour(int frame)
    {
        for (qsizetype i = 0; i < m_rectangles.size(); ++i) {
            m_rectangles.at(i)->setProperty("color", QColor::fromHsv(int((i + frame * 7) % 360), 200, 230));
        }
    }

    void renderFrame()
    {
        const int before = m_frames;
        m_window->update();
        if (!QTest::qWaitFor([&] { return m_frames > before; }, 5000)) {
            qFatal("No frame was rendered");
        }
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QList<QQuickItem *> m_rectangles;
    int m_frames = 0;
};
}

class ShadowedRectangleBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changingFrames_data()
    {
        QTest::addColumn<bool>("shadowed");
        QTest::newRow("ShadowedRectangle") << true;
        QTest::newRow("Rectangle") << false;
    }

    // Ten frames in each of which every rectangle has a new colour.
    void changingFrames()
    {
        QFETCH(bool, shadowed);
        Scene scene(shadowed);
        QCOMPARE(scene.count(), rectangleCount);
        int frame = 0;
        QBENCHMARK {
            for (int i = 0; i < framesPerIteration; ++i) {
                scene.recolour(++frame);
                scene.renderFrame();
            }
        }
    }

    void staticFrames_data()
    {
        changingFrames_data();
    }

    // Ten frames with nothing changed.
    void staticFrames()
    {
        QFETCH(bool, shadowed);
        Scene scene(shadowed);
        QCOMPARE(scene.count(), rectangleCount);
        QBENCHMARK {
            for (int i = 0; i < framesPerIteration; ++i) {
                scene.renderFrame();
            }
        }
    }
};

int main(int argc, char *argv[])
{
    // The renderer's work alone, in this thread.
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
        qputenv("QSG_RHI_BACKEND", "null");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "ratios") == 0) {
        return PlicoraBenchmark::printRatios({
            {u"changingFrames"_s, u"ShadowedRectangle"_s, u"Rectangle"_s},
            {u"staticFrames"_s, u"ShadowedRectangle"_s, u"Rectangle"_s},
        });
    }
    ShadowedRectangleBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_shadowedrectangle.moc"
