// SPDX-License-Identifier: LGPL-2.1-or-later
// What a list of rounded rows costs to create, next to the plain item
// delegate of Qt Quick Controls' Basic style.
//
//   bench_delegates                 both QBENCHMARK figures and their ratio
//   bench_delegates ratio           only the ratio, from the median of several runs
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
constexpr int rowCount = 1000;

// Every row is instantiated: the cache buffer reaches past the last one.
QByteArray listSource(const QByteArray &imports, const QByteArray &delegate)
{
    return imports + R"(
ListView {
    width: 400
    height: 600
    cacheBuffer: 1000000
    reuseItems: false
    model: )" + QByteArray::number(rowCount) + R"(
    delegate: )" + delegate + R"(
}
)";
}

const QByteArray roundedSource = listSource(R"(
import QtQuick
import org.vexal.plicoraaddons.delegates
)", R"(RoundedItemDelegate {
        required property int index
        text: "Row " + index
        icon.name: "document-open"
    })");

const QByteArray plainSource = listSource(R"(
import QtQuick
import QtQuick.Controls
)", R"(ItemDelegate {
        required property int index
        width: ListView.view.width
        text: "Row " + index
        icon.name: "document-open"
    })");
}

class DelegatesBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        m_window.resize(400, 600);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // Compile both once, so that only creation is timed.
        for (const auto &source : {roundedSource, plainSource}) {
            auto component = std::make_unique<QQmlComponent>(&m_engine);
            component->setData(source, QUrl(u"bench.qml"_s));
            QVERIFY2(component->isReady(), qPrintable(component->errorString()));
            std::unique_ptr<QObject> probe(create(component.get()));
            QVERIFY(probe);
            auto *view = qobject_cast<QQuickItem *>(probe.get());
            QVariant last;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QVariant, last), Q_ARG(int, rowCount - 1));
            QVERIFY2(last.value<QQuickItem *>(), "every row must be instantiated");
            m_components.push_back(std::move(component));
        }
    }

    void rounded()
    {
        QBENCHMARK {
            std::unique_ptr<QObject> list(create(m_components.at(0).get()));
        }
    }

    void plain()
    {
        QBENCHMARK {
            std::unique_ptr<QObject> list(create(m_components.at(1).get()));
        }
    }

    void ratio()
    {
        const qint64 rounded = medianNanoseconds(m_components.at(0).get());
        const qint64 plain = medianNanoseconds(m_components.at(1).get());
        QVERIFY(plain > 0);
        qInfo("%d rows: RoundedItemDelegate %.1f ms, ItemDelegate (Basic) %.1f ms, ratio %.2f", rowCount,
              double(rounded) / 1e6, double(plain) / 1e6, double(rounded) / double(plain));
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
        view->setParentItem(m_window.contentItem());
        component->completeCreate();
        QMetaObject::invokeMethod(view, "forceLayout");
        return view;
    }

    qint64 medianNanoseconds(QQmlComponent *component)
    {
        constexpr int runs = 9;
        std::vector<qint64> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            std::unique_ptr<QObject> list(create(component));
            times.push_back(timer.nsecsElapsed());
            list.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::sort(times.begin(), times.end());
        return times.at(runs / 2);
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::vector<std::unique_ptr<QQmlComponent>> m_components;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);
    DelegatesBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_delegates.moc"
