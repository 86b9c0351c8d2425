// SPDX-License-Identifier: LGPL-2.1-or-later
// Expanding every node of a tree: a list view over the descendants proxy
// model next to Qt Quick's TreeView expanding recursively, on the same tree of
// 10,000 and of 100,000 nodes, each shown in a view of its own.
//
//   bench_treeview expandAll  the times of both, their ratio at each size and
//                             how each grows from 10,000 to 100,000 nodes
//   bench_treeview -callgrind proxyExpandAll
//                             the instructions the proxy takes at each size;
//                             wall time also grows with the source's cache
//                             misses, which a walk of the source alone shows
//   bench_treeview sourceWalk the time of that walk at each size
//   bench_treeview -callgrind rowCreation
//                             what a view of expanded tree rows costs to create:
//                             RoundedTreeDelegate rows over the proxy next to
//                             TreeViewDelegate rows of the Basic style in a
//                             TreeView
#include <descendantsproxymodel.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// A tree of `count` nodes, ten children to a node, filled breadth first.
std::unique_ptr<QStandardItemModel> makeTree(int count)
{
    auto model = std::make_unique<QStandardItemModel>();
    QList<QStandardItem *> parents{model->invisibleRootItem()};
    int made = 0;
    for (qsizetype next = 0; made < count; ++next) {
        QStandardItem *parent = parents[next];
        for (int i = 0; i < 10 && made < count; ++i) {
            auto *item = new QStandardItem(u"Node %1"_s.arg(made++));
            parent->appendRow(item);
            parents.append(item);
        }
    }
    return model;
}

const char *const treeViewSource = R"(
import QtQuick
TreeView {
    width: 400
    height: 600
    delegate: Item {
        implicitWidth: 400
        implicitHeight: 20
    }
}
)";

constexpr int createdRows = 300;

// Both views are tall enough for every row of the tree to exist.
const char *const treeRowsSource = R"(
import QtQuick
import QtQuick.Controls
TreeView {
    width: 400
    height: 100000
    delegate: TreeViewDelegate {}
}
)";

const char *const roundedRowsSource = R"(
import QtQuick
import org.vexal.plicoraaddons.delegates
ListView {
    width: 400
    height: 100000
    delegate: RoundedTreeDelegate {
        text: "Node " + index
    }
}
)";

const char *const listViewSource = R"(
import QtQuick
ListView {
    width: 400
    height: 600
    delegate: Item {
        width: 400
        height: 20
    }
}
)";
}

class TreeViewBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        m_window.resize(400, 600);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void expandAll()
    {
        const int sizes[] = {10000, 100000};
        qint64 tree[2] = {};
        qint64 proxy[2] = {};
        for (int i = 0; i < 2; ++i) {
            tree[i] = expandTreeView(sizes[i]);
            // The fastest of a few runs: a run of a millisecond is easily disturbed.
            proxy[i] = expandProxy(sizes[i]);
            for (int run = 1; run < 5; ++run) {
                proxy[i] = std::min(proxy[i], expandProxy(sizes[i]));
            }
            QVERIFY(tree[i] > 0 && proxy[i] > 0);
            qInfo("%6d nodes: TreeView.expandRecursively %8.1f ms, DescendantsProxyModel.expandAll %7.1f ms, %5.1f times faster",
                  sizes[i], tree[i] / 1e6, proxy[i] / 1e6, double(tree[i]) / double(proxy[i]));
        }
        qInfo("growth from 10,000 to 100,000 nodes: TreeView %.1fx, DescendantsProxyModel %.1fx",
              double(tree[1]) / double(tree[0]), double(proxy[1]) / double(proxy[0]));
    }

    void proxyExpandAll_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("10000 nodes") << 10000;
        QTest::newRow("100000 nodes") << 100000;
    }

    void proxyExpandAll()
    {
        QFETCH(int, count);
        const ProxyScene scene = makeProxyScene(count);
        QBENCHMARK_ONCE {
            scene.proxy->expandAll();
            QMetaObject::invokeMethod(scene.view.get(), "forceLayout");
        }
        QCOMPARE(scene.view->property("count").toInt(), count);
    }

    void sourceWalk_data()
    {
        proxyExpandAll_data();
    }

    // Every node of the source once, depth first, as expanding visits them.
    void sourceWalk()
    {
        QFETCH(int, count);
        const auto model = makeTree(count);
        int visited = 0;
        QBENCHMARK {
            visited = 0;
            std::vector<QModelIndex> stack{QModelIndex()};
            while (!stack.empty()) {
                const QModelIndex index = stack.back();
                stack.pop_back();
                const int rows = model->rowCount(index);
                visited += rows;
                for (int row = 0; row < rows; ++row) {
                    stack.push_back(model->index(row, 0, index));
                }
            }
        }
        QCOMPARE(visited, count);
    }

    void rowCreation_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::newRow("RoundedTreeDelegate over the proxy") << true;
        QTest::newRow("TreeViewDelegate in a TreeView") << false;
    }

    void rowCreation()
    {
        QFETCH(bool, rounded);
        const auto model = makeTree(createdRows);
        DescendantsProxyModel proxy;
        proxy.setModel(model.get());
        proxy.expandAll();
        QQmlComponent component(&m_engine);
        component.setData(rounded ? roundedRowsSource : treeRowsSource, QUrl(u"file:///rows.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QAbstractItemModel *shown = rounded ? static_cast<QAbstractItemModel *>(&proxy) : model.get();
        // The first view loads the types, icons and fonts; the ones measured find them ready.
        makeRows(component, shown, rounded);
        QBENCHMARK {
            makeRows(component, shown, rounded);
        }
    }

private:
    void makeRows(QQmlComponent &component, QAbstractItemModel *shown, bool rounded)
    {
        {
            std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.beginCreate(m_engine.rootContext())));
            view->setParentItem(m_window.contentItem());
            view->setProperty("model", QVariant::fromValue(shown));
            component.completeCreate();
            if (!rounded) {
                QMetaObject::invokeMethod(view.get(), "expandRecursively", Q_ARG(int, -1), Q_ARG(int, -1));
            }
            QMetaObject::invokeMethod(view.get(), "forceLayout");
            const char *rowsProperty = rounded ? "count" : "rows";
            if (view->property(rowsProperty).toInt() != createdRows) {
                qFatal("The view shows %d rows of %d", view->property(rowsProperty).toInt(), createdRows);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QQuickItem> create(const char *source)
    {
        QQmlComponent component(&m_engine);
        component.setData(source, QUrl(u"file:///bench.qml"_s));
        std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
        if (!view) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        view->setParentItem(m_window.contentItem());
        return view;
    }

    // Nanoseconds from the call until the view has laid out its rows again.
    qint64 expandTreeView(int count)
    {
        const auto model = makeTree(count);
        const auto view = create(treeViewSource);
        view->setProperty("model", QVariant::fromValue(static_cast<QAbstractItemModel *>(model.get())));
        QMetaObject::invokeMethod(view.get(), "forceLayout");
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(view.get(), "expandRecursively", Q_ARG(int, -1), Q_ARG(int, -1));
        QMetaObject::invokeMethod(view.get(), "forceLayout");
        const qint64 elapsed = timer.nsecsElapsed();
        if (view->property("rows").toInt() != count) {
            qFatal("TreeView shows %d rows of %d", view->property("rows").toInt(), count);
        }
        return elapsed;
    }

    // A collapsed tree in a list view over the proxy, laid out.
    struct ProxyScene {
        std::unique_ptr<QStandardItemModel> model;
        std::unique_ptr<DescendantsProxyModel> proxy;
        std::unique_ptr<QQuickItem> view;
    };

    ProxyScene makeProxyScene(int count)
    {
        ProxyScene scene{makeTree(count), std::make_unique<DescendantsProxyModel>(), create(listViewSource)};
        scene.proxy->setModel(scene.model.get());
        scene.view->setProperty("model", QVariant::fromValue(static_cast<QAbstractItemModel *>(scene.proxy.get())));
        QMetaObject::invokeMethod(scene.view.get(), "forceLayout");
        return scene;
    }

    qint64 expandProxy(int count)
    {
        const ProxyScene scene = makeProxyScene(count);
        QElapsedTimer timer;
        timer.start();
        scene.proxy->expandAll();
        QMetaObject::invokeMethod(scene.view.get(), "forceLayout");
        const qint64 elapsed = timer.nsecsElapsed();
        if (scene.view->property("count").toInt() != count) {
            qFatal("The list shows %d rows of %d", scene.view->property("count").toInt(), count);
        }
        return elapsed;
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);
    TreeViewBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_treeview.moc"
