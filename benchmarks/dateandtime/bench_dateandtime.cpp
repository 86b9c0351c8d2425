// SPDX-License-Identifier: LGPL-2.1-or-later
// What turning the date picker to the next month costs, next to Qt Quick
// Controls' own MonthGrid (Basic style) turned to the same month: the
// picker's nextMonth() against a change of the grid's month, each followed
// by the events that lay out the new page.
//
//   bench_dateandtime               QBENCHMARK figures (-callgrind for instruction counts)
//   bench_dateandtime ratio         the ratio of the medians of several runs
#include "medianelapsed.h"

#include "localizer.h"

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
// The engine has no incubation controller, so the picker's asynchronous
// grids are made at once, inside the measured step.
constexpr QByteArrayView pickerSource = R"(
import QtQuick
import org.vexal.plicoraaddons.dateandtime
DatePicker {
    width: 400
    height: 480
    selectedDate: new Date(2024, 2, 15)
    function step() { nextMonth() }
}
)";

constexpr QByteArrayView monthGridSource = R"(
import QtQuick
import QtQuick.Controls
MonthGrid {
    width: 400
    height: 480
    year: 2024
    month: 2
    function step() {
        if (month === 11) {
            month = 0
            year = year + 1
        } else {
            month = month + 1
        }
    }
}
)";
}

class DateAndTimeBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
        Localizer::install(&m_engine);
        m_window.resize(400, 480);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void nextMonth_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("DatePicker") << pickerSource.toByteArray();
        QTest::newRow("MonthGrid") << monthGridSource.toByteArray();
    }

    void nextMonth()
    {
        QFETCH(QByteArray, source);
        std::unique_ptr<QQuickItem> item(create(source));
        QVERIFY(item);
        QBENCHMARK {
            step(item.get());
        }
    }

    void ratio()
    {
        const qint64 picker = medianNanoseconds(pickerSource.toByteArray());
        const qint64 grid = medianNanoseconds(monthGridSource.toByteArray());
        QVERIFY(grid > 0);
        qInfo("next month: DatePicker %.3f ms, MonthGrid (Basic) %.3f ms, ratio %.2f", double(picker) / 1e6,
              double(grid) / 1e6, double(picker) / double(grid));
    }

private:
    QQuickItem *create(const QByteArray &source)
    {
        QQmlComponent component(&m_engine);
        component.setData(source, QUrl(u"bench.qml"_s));
        if (!component.isReady()) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        QObject *object = component.beginCreate(m_engine.rootContext());
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            delete object;
            return nullptr;
        }
        item->setParentItem(m_window.contentItem());
        component.completeCreate();
        QCoreApplication::processEvents();
        return item;
    }

    static void step(QQuickItem *item)
    {
        QMetaObject::invokeMethod(item, "step");
        QCoreApplication::processEvents();
    }

    qint64 medianNanoseconds(const QByteArray &source)
    {
        std::unique_ptr<QQuickItem> item(create(source));
        if (!item) {
            return 0;
        }
        return PlicoraBenchmark::medianNanoseconds(31, [&] { step(item.get()); });
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);
    DateAndTimeBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_dateandtime.moc"
