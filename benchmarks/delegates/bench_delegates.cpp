// SPDX-License-Identifier: LGPL-2.1-or-later
// What a list of rounded rows costs to create, next to the plain item
// delegate of Qt Quick Controls' Basic style, with and without an icon.
//
//   bench_delegates               QBENCHMARK figures, then the ratios from the
//                                 median of several runs
//   bench_delegates ratio         only the ratios
//   bench_delegates instructions  instructions counted by callgrind, and
//                                 their ratios
//   bench_delegates --measure V   (used by the above) counts one variant
#include "medianelapsed.h"

#include "instructioncount.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// Builds the QML source of a 1,000-row ListView for each variant and measures the creation of that
// list in two separate ways. The test class compiles the variants up front and keeps the
// components in a hash keyed by variant name, from which the timed functions take them. For
// instruction counts, the program starts itself again for each variant, and main() sends that
// child to measureVariant(), which sets up an engine and window of its own. Both ways create the
// list once unmeasured, so loading and compiling stay out of the figures.
constexpr int rowCount = 1000;

// Every row is instantiated: the cache buffer reaches past the last one.
QByteArray listSource(bool rounded, bool withIcon)
{
    const QByteArray imports = rounded ? "import QtQuick\nimport org.vexal.plicoraaddons.delegates\n"
                                       : "import QtQuick\nimport QtQuick.Controls\n";
    const QByteArray type = rounded ? "RoundedItemDelegate" : "ItemDelegate";
    // The rounded delegate takes the list's width by itself.
    const QByteArray width = rounded ? "" : "width: ListView.view.width\n";
    const QByteArray icon = withIcon ? "icon.name: \"document-open\"\n" : "";
    // A cache buffer of 1,000,000 pixels holds 1,000 rows as long as a row stays below about 1,000
    // pixels, so a much larger rowCount would need a larger buffer too.
    return imports + R"(
ListView {
    width: 400
    height: 600
    cacheBuffer: 1000000
    reuseItems: false
    model: )" + QByteArray::number(rowCount) + R"(
    delegate: )" + type + R"( {
        required property int index
        text: "Row " + index
        )" + width + icon + R"(
    }
}
)";
}

// The framework chooses the icon theme the first time one of its icons is
// made. Doing that before anything is measured lets both delegates draw the
// same icon from the same theme; without it the plain delegate would search
// the platform's bare theme for an icon it lacks, on every row, and measure
// the file system rather than the delegate.
bool chooseFrameworkIconTheme(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import org.vexal.plicora\nIcon { source: \"document-open\" }\n", QUrl(u"icontheme.qml"_s));
    std::unique_ptr<QObject> icon(component.create());
    return icon != nullptr;
}

struct Variant {
    const char *name;
    bool rounded;
    bool withIcon;
};
// The names are keys as well as labels: ratio() spells them out and measureVariant() searches by
// them, so renaming an entry means changing ratio() with it. countInstructions() searches by the
// two flags instead and relies on these entries covering every combination of them.
constexpr Variant variants[] = {
    {"rounded, text", true, false},
    {"plain, text", false, false},
    {"rounded, icon and text", true, true},
    {"plain, icon and text", false, true},
};
}

class DelegatesBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        QVERIFY(chooseFrameworkIconTheme(m_engine));
        m_window.resize(400, 600);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // Compile every variant once, so that only creation is timed, and
        // make sure that every row really exists.
        for (const Variant &variant : variants) {
            auto component = std::make_unique<QQmlComponent>(&m_engine);
            component->setData(listSource(variant.rounded, variant.withIcon), QUrl(u"bench.qml"_s));
            QVERIFY2(component->isReady(), qPrintable(component->errorString()));
            std::unique_ptr<QObject> probe(create(component.get()));
            QVERIFY(probe);
            QQuickItem *last = nullptr;
            QMetaObject::invokeMethod(probe.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last), Q_ARG(int, rowCount - 1));
            QVERIFY2(last, "every row must be instantiated");
            m_components.insert(QByteArray(variant.name), component.release());
        }
    }

    void cleanupTestCase()
    {
        qDeleteAll(m_components);
        m_components.clear();
    }

    void creation_data()
    {
        QTest::addColumn<QByteArray>("variant");
        for (const Variant &variant : variants) {
            QTest::newRow(variant.name) << QByteArray(variant.name);
        }
    }

    void creation()
    {
        QFETCH(QByteArray, variant);
        QQmlComponent *component = m_components.value(variant);
        QVERIFY(component);
        // The list is destroyed at the end of each iteration, inside the measured block, so these
        // figures include destruction, while ratio() times creation alone.
        QBENCHMARK {
            std::unique_ptr<QObject> list(create(component));
        }
    }

    // Divides the rounded median by the plain one, once without and once with the icon. Medians of
    // 12,000,000 and 8,000,000 ns print as 12.0 ms, 8.0 ms and ratio 1.50, so a value above 1
    // means the rounded rows take longer.
    void ratio()
    {
        for (const bool withIcon : {false, true}) {
            const char *roundedName = withIcon ? "rounded, icon and text" : "rounded, text";
            const char *plainName = withIcon ? "plain, icon and text" : "plain, text";
            const qint64 rounded = medianNanoseconds(m_components.value(roundedName));
            const qint64 plain = medianNanoseconds(m_components.value(plainName));
            QVERIFY(plain > 0);
            qInfo("%d rows, %s: RoundedItemDelegate %.1f ms, ItemDelegate (Basic) %.1f ms, ratio %.2f", rowCount,
                  withIcon ? "icon and text" : "text only", double(rounded) / 1e6, double(plain) / 1e6,
                  double(rounded) / double(plain));
        }
    }

private:
    // Creates the list in the window and lays it out, so that every row exists.
    QObject *create(QQmlComponent *component)
    {
        QObject *object = component->beginCreate(m_engine.rootContext());
        auto *view = qobject_cast<QQuickItem *>(object);
        if (!view) {
            delete object;
            return nullptr;
        }
        // The visual parent is set between beginCreate() and completeCreate(), so the list is
        // already in the window when it completes. This gives no QObject ownership: the caller
        // must delete the returned object.
        view->setParentItem(m_window.contentItem());
        component->completeCreate();
        // Lays the rows out now instead of leaving it to the next frame, which would fall outside
        // the measurement.
        QMetaObject::invokeMethod(view, "forceLayout");
        return view;
    }

    qint64 medianNanoseconds(QQmlComponent *component)
    {
        // Returning the list in a unique_ptr lets the helper destroy it after it has read the
        // timer. Of 9 sorted durations it takes index 9 / 2 = 4, the fifth.
        return PlicoraBenchmark::medianNanoseconds(9, [&] { return std::unique_ptr<QObject>(create(component)); });
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QHash<QByteArray, QQmlComponent *> m_components;
};

// In the child under callgrind: compiles the variant and creates it once,
// then counts one more creation of the list with every row.
int measureVariant(const QByteArray &name)
{
    const Variant *variant = std::find_if(std::begin(variants), std::end(variants),
                                          [&](const Variant &v) { return name == v.name; });
    if (variant == std::end(variants)) {
        return 1;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
    if (!chooseFrameworkIconTheme(engine)) {
        return 1;
    }
    QQuickWindow window;
    window.resize(400, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QQmlComponent component(&engine);
    component.setData(listSource(variant->rounded, variant->withIcon), QUrl(u"bench.qml"_s));
    if (!component.isReady()) {
        return 1;
    }
    auto create = [&]() {
        QObject *object = component.beginCreate(engine.rootContext());
        if (auto *view = qobject_cast<QQuickItem *>(object)) {
            view->setParentItem(window.contentItem());
        }
        component.completeCreate();
        QMetaObject::invokeMethod(object, "forceLayout");
        return std::unique_ptr<QObject>(object);
    };
    create().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstructionCount::startCounting();
    auto list = create();
    InstructionCount::stopCounting();
    return 0;
}

int countInstructions()
{
    std::printf("Instructions to create %d rows, counted by callgrind (M = million)\n", rowCount);
    for (const bool withIcon : {false, true}) {
        qint64 counts[2];
        for (const bool rounded : {true, false}) {
            const Variant *variant = std::find_if(std::begin(variants), std::end(variants), [&](const Variant &v) {
                return v.rounded == rounded && v.withIcon == withIcon;
            });
            QString error;
            // Slot 0 takes the rounded count and slot 1 the plain one, whatever the order of the
            // loop, and the ratio below divides slot 0 by slot 1.
            counts[rounded ? 0 : 1] = InstructionCount::measure({u"--measure"_s, QString::fromLatin1(variant->name)}, &error);
            if (counts[rounded ? 0 : 1] < 0) {
                std::fprintf(stderr, "%s: %s\n", variant->name, qPrintable(error));
                return 1;
            }
        }
        std::printf("%-22s RoundedItemDelegate %8.2f M   ItemDelegate (Basic) %8.2f M   ratio %.2f\n",
                    withIcon ? "icon and text" : "text only", counts[0] / 1e6, counts[1] / 1e6,
                    double(counts[0]) / double(counts[1]));
        std::fflush(stdout);
    }
    return 0;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded. The
    // child runs through this line too, so both sides of a comparison use Basic.
    QQuickStyle::setStyle(u"Basic"_s);
    const QStringList arguments = app.arguments();
    // The program's own modes are handled before qExec(), which would take these words for test
    // function names. "ratio" is left to qExec() on purpose: it names the slot to run.
    if (arguments.size() == 3 && arguments.at(1) == "--measure"_L1) {
        return measureVariant(arguments.at(2).toUtf8());
    }
    if (arguments.size() == 2 && arguments.at(1) == "instructions"_L1) {
        return countInstructions();
    }
    DelegatesBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_delegates.moc"
