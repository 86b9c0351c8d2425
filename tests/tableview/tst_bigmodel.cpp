// SPDX-License-Identifier: LGPL-2.1-or-later
// The tables over a model of a hundred thousand rows: scrolled to the end they
// show its last rows, and they keep no more delegates than fit their viewport
// and cache.
#include "numbersmodel.h"
#include "testsetup.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/QtQuickTest>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Shared by the models and the expected values, so the last row is always rowCount - 1.
constexpr int rowCount = 100000;
constexpr int columnCount = 4;

// Builds the QML source of a table of the given type with four columns. With listRoles, column 2
// also gets the text role "c2", because a list view reads its columns by role name; a table view
// takes them from the index.
QByteArray tableSource(const QByteArray &type, bool listRoles)
{
    QByteArray columns;
    for (int column = 0; column < columnCount; ++column) {
        columns += "HeaderComponent { title: \"Column " + QByteArray::number(column) + "\"; width: 120";
        if (listRoles) {
            columns += "; textRole: \"c" + QByteArray::number(column) + "\"";
        }
        // A comma follows each entry but the last, as in a QML list.
        columns += column + 1 < columnCount ? " },\n" : " }\n";
    }
    return "import QtQuick\nimport org.vexal.plicoraaddons.tableview\n" + type + " {\n"
           "    width: 600\n    height: 400\n"
           "    headerComponents: [\n" + columns + "    ]\n}\n";
}

// The items below root whose QML type is the given one (pooled ones too).
QList<QQuickItem *> findDelegates(QQuickItem *root, const char *typeName)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // Compares the beginning only, because the class name of a type written in QML carries a
        // generated suffix.
        if (QByteArray(child->metaObject()->className()).startsWith(typeName)) {
            found.append(child);
        }
        // Goes on below a match too, so the result covers the whole tree under root.
        found.append(findDelegates(child, typeName));
    }
    return found;
}
}

// Each test puts a computed model under a table created from generated QML, drives the table
// through its properties and methods, and checks the delegates or the selection. The engine and
// the window are shared; models and tables belong to a single test.
class BigModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PlicoraTest::prepareEngine(&m_engine);
        m_window.resize(800, 600);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void modelIsConsistent_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("small") << 3 << 2;
        // Without rows there is no cell to compare, but the role names must still cover the four
        // columns.
        QTest::newRow("empty") << 0 << 4;
        QTest::newRow("large") << rowCount << columnCount;
    }

    void modelIsConsistent()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        NumbersModel model(rows, columns);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (rows > 0) {
            QCOMPARE(model.data(model.index(rows - 1, columns - 1)).toString(),
                     QString::number(rows - 1) + u':' + QString::number(columns - 1));
            // The index names column 0 and the role asks for column 1. With 3 rows the text is
            // "2:1", so the role wins over the index's column.
            QCOMPARE(model.data(model.index(rows - 1, 0), NumbersModel::FirstColumnRole + 1).toString(),
                     QString::number(rows - 1) + u":1"_s);
        }
        // One role for each column and one for display.
        QCOMPARE(model.roleNames().size(), columns + 1);
    }

    void scrolledToTheEnd_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("delegate");
        QTest::addColumn<int>("columnsPerDelegate");
        QTest::newRow("ListTableView") << QByteArray("ListTableView") << QByteArray("ListRowDelegate") << 1;
        // The list makes one delegate for a row, this table one for each cell, so its limits are
        // four times as high.
        QTest::newRow("VTableView") << QByteArray("VTableView") << QByteArray("TableCellDelegate") << columnCount;
    }

    void scrolledToTheEnd()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, delegate);
        QFETCH(int, columnsPerDelegate);
        NumbersModel model(rowCount, columnCount);
        QQmlComponent component(&m_engine);
        component.setData(tableSource(type, type == "ListTableView"), QUrl(u"bigmodel.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The model is given at creation, so the table never exists without it. It is declared
        // before the table and therefore outlives it.
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{u"model"_s, QVariant::fromValue(&model)}}));
        auto *table = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(table);
        // Without a parent item in the window the table would not be laid out or polished.
        table->setParentItem(m_window.contentItem());
        QVERIFY(QQuickTest::qWaitForPolish(&m_window));
        QCOMPARE(table->property("rowCount").toInt(), rowCount);

        const qreal rowHeight = table->property("__rowHeight").toReal();
        const qreal contentHeight = table->property("contentHeight").toReal();
        QVERIFY(contentHeight >= rowHeight * rowCount);
        // The largest valid contentY: the end of the content meets the lower edge of the viewport.
        table->setProperty("contentY", contentHeight - table->height());
        QVERIFY(QQuickTest::qWaitForPolish(&m_window));
        QTest::qWait(50);

        // The last row is there, at the bottom of the viewport.
        const QList<QQuickItem *> delegates = findDelegates(table, delegate.constData());
        QQuickItem *last = nullptr;
        for (QQuickItem *item : delegates) {
            const char *rowProperty = type == "ListTableView" ? "index" : "row";
            // Pooled delegates may still carry an old row number, so just a visible one counts.
            if (item->isVisible() && item->property(rowProperty).toInt() == rowCount - 1) {
                last = item;
            }
        }
        QVERIFY2(last, "the last row is shown");
        // Mapped to the table, so the value can be compared with the table's height; less than one
        // pixel is allowed for rounding.
        const QPointF bottom = last->mapToItem(table, QPointF(0, last->height()));
        QVERIFY2(qAbs(bottom.y() - table->height()) < 1, qPrintable(QString::number(bottom.y())));

        // What fits the viewport, a partly shown row at each edge, and the list's cache.
        const int cacheRows = type == "ListTableView" ? int(std::ceil(320 / rowHeight)) * 2 : 0;
        const int viewportRows = int(std::ceil(table->height() / rowHeight)) + 2;
        // With a row height of 40, for example, the viewport gives 400 / 40 + 2 = 12 rows. The
        // list adds 8 cached rows on each side and may keep 28 delegates; the table may keep 12 *
        // 4 = 48 cells.
        const int limit = (viewportRows + cacheRows) * columnsPerDelegate;
        qInfo("%s: %lld delegates alive after scrolling to row %d (limit %d)", type.constData(),
              qlonglong(delegates.size()), rowCount, limit);
        QVERIFY2(delegates.size() <= limit, qPrintable(QString::number(delegates.size())));
        // The lower bound leaves out the two edge rows. It also catches a search that finds too
        // few delegates, which would pass the upper limit.
        QVERIFY(delegates.size() >= (viewportRows - 2) * columnsPerDelegate);
    }

    // Selecting a whole column or everything of a long table is one range for the
    // selection model, not a hundred thousand cells.
    void selectsLongColumns()
    {
        NumbersModel model(rowCount, columnCount);
        QQmlComponent component(&m_engine);
        component.setData(tableSource("VTableView", false), QUrl(u"bigmodel.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> table(component.createWithInitialProperties({
            {u"model"_s, QVariant::fromValue(&model)},
            {u"selectionBehavior"_s, 3}, // TableView.SelectColumns
        }));
        QVERIFY(table);
        auto *selection = table->property("selectionModel").value<QItemSelectionModel *>();
        QVERIFY(selection);

        // A click on row 10 must select the whole of column 2, since the table selects by columns.
        QVERIFY(QMetaObject::invokeMethod(table.get(), "cellClicked", Q_ARG(int, 10), Q_ARG(int, 2)));
        QVERIFY(selection->isColumnSelected(2));
        QVERIFY(!selection->isColumnSelected(1));
        // The current index goes to the last row of the column, not to the clicked row 10.
        QCOMPARE(selection->currentIndex(), model.index(rowCount - 1, 2));

        QVERIFY(QMetaObject::invokeMethod(table.get(), "__selectAll"));
        for (int column = 0; column < columnCount; ++column) {
            QVERIFY(selection->isColumnSelected(column));
        }
        // Selecting everything must leave the current index where the click put it.
        QCOMPARE(selection->currentIndex(), model.index(rowCount - 1, 2));
    }

private:
    // Declared before the window, so it is destroyed after it.
    QQmlEngine m_engine;
    QQuickWindow m_window;
};

QTEST_MAIN(BigModelTest)
#include "tst_bigmodel.moc"
