// SPDX-License-Identifier: LGPL-2.1-or-later
// What a table over a hundred thousand rows costs to create, scroll to its
// last row and draw once, next to Qt Quick's plain TableView of Controls
// Labels on the same model, with the same row height and column widths.
//
//   bench_tableview               QBENCHMARK figures, then the ratios from the
//                                 median of several runs (wall time)
//   bench_tableview -callgrind scrollToEnd
//                                 instruction counts, one run per variant
//                                 (valgrind must be on the path)
//   bench_tableview ratio         only the wall-time ratios
//
// It draws with the software scene graph on the offscreen platform unless the
// environment chooses others, so that instruction counts do not depend on a
// graphics driver.
#include "medianelapsed.h"

#include "numbersmodel.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQuickTest/QtQuickTest>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
constexpr int rowCount = 100000;
constexpr int columnCount = 4;
constexpr int columnWidth = 120;

QByteArray headerComponents(bool listRoles)
{
    QByteArray columns;
    for (int column = 0; column < columnCount; ++column) {
        columns += "HeaderComponent { title: \"Column " + QByteArray::number(column) + "\"; width: "
                   + QByteArray::number(columnWidth);
        if (listRoles) {
            columns += "; textRole: \"c" + QByteArray::number(column) + "\"";
        }
        columns += column + 1 < columnCount ? " },\n" : " }\n";
    }
    return columns;
}

QByteArray tableSource(const QByteArray &type)
{
    return "import QtQuick\nimport org.vexal.plicoraaddons.tableview\n" + type + " {\n"
           "    width: 600\n    height: 400\n"
           "    headerComponents: [\n" + headerComponents(type == "ListTableView") + "    ]\n}\n";
}

QByteArray plainSource(qreal rowHeight)
{
    const QByteArray height = QByteArray::number(rowHeight);
    return R"(import QtQuick
import QtQuick.Controls
TableView {
    width: 600
    height: 400
    columnWidthProvider: function(column) { return )" + QByteArray::number(columnWidth) + R"( }
    rowHeightProvider: function(row) { return )" + height + R"( }
    delegate: Label {
        required property int row
        required property string display
        text: display
        verticalAlignment: Text.AlignVCenter
    }
}
)";
}

struct Variant {
    const char *name;
    const char *type; // empty: the plain table view
};
constexpr Variant variants[] = {
    {"VTableView", "VTableView"},
    {"ListTableView", "ListTableView"},
    {"TableView of Labels", ""},
};
}

class TableViewBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        m_window.resize(600, 400);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));

        // The plain table gets the row height of ours.
        QQmlComponent probe(&m_engine);
        probe.setData(tableSource("VTableView"), QUrl(u"probe.qml"_s));
        QVERIFY2(probe.isReady(), qPrintable(probe.errorString()));
        std::unique_ptr<QObject> table(probe.create());
        QVERIFY(table);
        const qreal rowHeight = table->property("__rowHeight").toReal();
        QVERIFY(rowHeight > 0);

        for (const Variant &variant : variants) {
            auto component = std::make_unique<QQmlComponent>(&m_engine);
            const QByteArray source = *variant.type ? tableSource(variant.type) : plainSource(rowHeight);
            component->setData(source, QUrl(u"bench.qml"_s));
            QVERIFY2(component->isReady(), qPrintable(component->errorString()));
            // Once untimed, so that every type is loaded and compiled before timing.
            std::unique_ptr<QObject> warm(createAndScroll(component.get()));
            QVERIFY(warm);
            QVERIFY2(lastRowShown(qobject_cast<QQuickItem *>(warm.get())), variant.name);
            m_components.insert(QByteArray(variant.name), component.release());
        }
    }

    void cleanupTestCase()
    {
        qDeleteAll(m_components);
        m_components.clear();
    }

    void scrollToEnd_data()
    {
        QTest::addColumn<QByteArray>("variant");
        for (const Variant &variant : variants) {
            QTest::newRow(variant.name) << QByteArray(variant.name);
        }
    }

    void scrollToEnd()
    {
        QFETCH(QByteArray, variant);
        QQmlComponent *component = m_components.value(variant);
        QVERIFY(component);
        std::unique_ptr<QObject> table;
        QBENCHMARK {
            table.reset();
            table.reset(createAndScroll(component));
        }
        QVERIFY(table);
    }

    void ratio()
    {
        const qint64 plain = medianNanoseconds(m_components.value("TableView of Labels"));
        QVERIFY(plain > 0);
        for (const char *ours : {"VTableView", "ListTableView"}) {
            const qint64 time = medianNanoseconds(m_components.value(ours));
            qInfo("%d rows, create + scroll to the end + first frame: %s %.1f ms, TableView of Labels %.1f ms, ratio %.2f",
                  rowCount, ours, double(time) / 1e6, double(plain) / 1e6, double(time) / double(plain));
        }
    }

private:
    // Creates the table in the window, lays it out, scrolls to its last row
    // and draws one frame.
    QObject *createAndScroll(QQmlComponent *component)
    {
        QObject *object = component->beginCreate(m_engine.rootContext());
        auto *table = qobject_cast<QQuickItem *>(object);
        if (!table) {
            delete object;
            return nullptr;
        }
        table->setProperty("model", QVariant::fromValue(&m_model));
        table->setParentItem(m_window.contentItem());
        component->completeCreate();
        if (!QQuickTest::qWaitForPolish(&m_window)) {
            delete table;
            return nullptr;
        }
        table->setProperty("contentY", table->property("contentHeight").toReal() - table->height());
        m_window.grabWindow();
        return table;
    }

    // Whether a cell (or a list table's row) of the last row is shown.
    static bool lastRowShown(QQuickItem *item)
    {
        const bool listRow = QByteArray(item->metaObject()->className()).startsWith("ListRowDelegate");
        const QVariant row = item->property(listRow ? "index" : "row");
        if (item->isVisible() && row.isValid() && row.toInt() == rowCount - 1) {
            return true;
        }
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), lastRowShown);
    }

    qint64 medianNanoseconds(QQmlComponent *component)
    {
        return PlicoraBenchmark::medianNanoseconds(9, [&] { return std::unique_ptr<QObject>(createAndScroll(component)); });
    }

    NumbersModel m_model{rowCount, columnCount};
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QHash<QByteArray, QQmlComponent *> m_components;
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);
    TableViewBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_tableview.moc"
