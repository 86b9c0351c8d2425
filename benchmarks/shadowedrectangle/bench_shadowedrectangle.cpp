// SPDX-License-Identifier: LGPL-2.1-or-later
// What frames of 1,000 ShadowedRectangles cost next to the same number of
// plain Rectangles: frames in which every rectangle changes its colour, in
// which one does, and in which nothing changes. The scene graph runs on QRhi's null
// backend in the GUI thread, so the figures are the renderer's own work
// (batching, uniforms, geometry), not a GPU driver's.
//
// And what creating 1,000 of them costs, with the frame that first shows
// them: plain, with one radius per corner (as a form row's background sets
// them), and Rectangles coloured from the attached theme next to Rectangles
// coloured from their palette.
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

// The delegates of the creation pairs, each against its Qt Quick equivalent.
QByteArray creationDelegate(const QByteArray &row)
{
    if (row == "ShadowedRectangle" || row == "Rectangle") {
        return (row == "Rectangle" ? QByteArray() : "Plicora."_ba) + row + R"( {
                width: 8
                height: 8
                radius: 2
                color: "#3daee9"
            })";
    }
    if (row == "ShadowedRectangle corners" || row == "Rectangle corners") {
        // The radii FormDelegateBackground gives the first row of a card: in
        // the rectangle's `corners` group, or Qt's own properties of the same names.
        const QByteArray radii = R"(
                topLeftRadius: 2
                topRightRadius: 2
                bottomLeftRadius: 0
                bottomRightRadius: 0)";
        const bool shadowed = row.startsWith("Shadowed");
        return (shadowed ? "Plicora.ShadowedRectangle"_ba : "Rectangle"_ba) + R"( {
                width: 8
                height: 8
                color: "#3daee9")" + (shadowed ? "\n                corners {"_ba + radii + "\n                }"_ba : radii) + R"(
            })";
    }
    if (row == "Rectangle theme colour" || row == "Rectangle palette colour") {
        // A row background's tint, from the framework's theme or Qt's palette.
        const QByteArray source = row == "Rectangle theme colour" ? "Plicora.Theme.textColor"_ba : "palette.text"_ba;
        return R"(Rectangle {
                width: 8
                height: 8
                color: Qt.alpha()" + source + R"(, 0.5)
            })";
    }
    qFatal("unknown creation row %s", row.constData());
}

QByteArray creationSource(const QByteArray &row)
{
    return R"(
import QtQuick
import org.vexal.plicora as Plicora

Grid {
    columns: 40
    spacing: 2
    Repeater {
        model: )" + QByteArray::number(rectangleCount) + R"(
        delegate: )" + creationDelegate(row) + R"(
    }
}
)";
}

// A window into which trees of rectangles are created, one at a time.
class CreationWindow
{
public:
    CreationWindow()
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        m_window.resize(400, 400);
        m_window.setColor(Qt::white);
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] {
            ++m_frames;
        });
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
        renderFrame();
    }

    // Compiles the tree of a creation row, and creates and shows it once so
    // that types, shaders and pipelines are loaded before anything counts.
    void prepare(const QByteArray &row)
    {
        m_component = std::make_unique<QQmlComponent>(&m_engine);
        m_component->setData(creationSource(row), QUrl(u"file:///creation.qml"_s));
        if (!m_component->isReady()) {
            qFatal("%s", qPrintable(m_component->errorString()));
        }
        create();
        renderFrame();
        m_tree.reset();
        renderFrame();
        // Garbage of the compilation and the first tree is not the next
        // tree's cost.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_engine.collectGarbage();
    }

    // Creates the tree in the window; the next frame shows it.
    void create()
    {
        QObject *object = m_component->beginCreate(m_engine.rootContext());
        m_tree.reset(qobject_cast<QQuickItem *>(object));
        if (!m_tree) {
            qFatal("The creation tree is no item");
        }
        m_tree->setParentItem(m_window.contentItem());
        m_component->completeCreate();
    }

    qsizetype count() const
    {
        return m_tree ? m_tree->childItems().size() - 1 : 0;
    }

    void renderFrame()
    {
        const int before = m_frames;
        m_window.update();
        if (!QTest::qWaitFor([&] { return m_frames > before; }, 5000)) {
            qFatal("No frame was rendered");
        }
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<QQuickItem> m_tree;
    int m_frames = 0;
};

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

    // One rectangle a frame, as when the pointer passes over a list.
    void recolourOne(int frame)
    {
        m_rectangles.at(frame % m_rectangles.size())->setProperty("color", QColor::fromHsv(int(frame * 7 % 360), 200, 230));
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

    // Ten frames of the row's scene, each after `recolour` gave it new colours.
    void recolouredFrames(void (Scene::*recolour)(int))
    {
        QFETCH(bool, shadowed);
        Scene scene(shadowed);
        QCOMPARE(scene.count(), rectangleCount);
        int frame = 0;
        QBENCHMARK {
            for (int i = 0; i < framesPerIteration; ++i) {
                (scene.*recolour)(++frame);
                scene.renderFrame();
            }
        }
    }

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
        recolouredFrames(&Scene::recolour);
    }

    void oneChangingFrames_data()
    {
        changingFrames_data();
    }

    // Ten frames in each of which one rectangle has a new colour.
    void oneChangingFrames()
    {
        recolouredFrames(&Scene::recolourOne);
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

    void creation_data()
    {
        QTest::addColumn<QByteArray>("row");
        for (const char *row : {"ShadowedRectangle", "Rectangle", "ShadowedRectangle corners", "Rectangle corners",
                                "Rectangle theme colour", "Rectangle palette colour"}) {
            QTest::newRow(row) << QByteArray(row);
        }
    }

    // 1,000 rectangles created into a shown window, and the first frame
    // that shows them; once, as a second tree would share its frame with
    // the first.
    void creation()
    {
        QFETCH(QByteArray, row);
        CreationWindow window;
        window.prepare(row);
        QBENCHMARK_ONCE {
            window.create();
            window.renderFrame();
        }
        QCOMPARE(window.count(), rectangleCount);
    }
};

int main(int argc, char *argv[])
{
    // The renderer's work alone, in this thread. Without OpenGL on the
    // platform Qt Quick would fall back to its software renderer: ask for
    // the RHI renderer by name (QT_QUICK_BACKEND=software measures that one).
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "rhi");
    }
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
            {u"oneChangingFrames"_s, u"ShadowedRectangle"_s, u"Rectangle"_s},
            {u"staticFrames"_s, u"ShadowedRectangle"_s, u"Rectangle"_s},
            {u"creation"_s, u"ShadowedRectangle"_s, u"Rectangle"_s},
            {u"creation"_s, u"ShadowedRectangle corners"_s, u"Rectangle corners"_s},
            {u"creation"_s, u"Rectangle theme colour"_s, u"Rectangle palette colour"_s},
        });
    }
    ShadowedRectangleBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_shadowedrectangle.moc"
