// SPDX-License-Identifier: LGPL-2.1-or-later
// The descendants proxy model: its rows and per-row values, expanding and
// collapsing, and how it follows every change of its source, under Qt's model
// tester and against a flattening of the test's own.
#include "testtreemodel.h"

#include <descendantsproxymodel.h>

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Node = TestTreeModel::Node;

// What a tree row shows.
struct Row {
    int id = 0;
    QString text;
    // 1 for a top-level node, and always the length of the siblings list in the rows that the test
    // expects.
    int level = 0;
    // One entry a level, from the top down to the row itself: true where the node on that level
    // has a sibling after it.
    QList<bool> siblings;
    bool expandable = false;
    bool expanded = false;

    // Compares every field, so a difference in any one of them fails a comparison.
    bool operator==(const Row &) const = default;
};

// Makes a row readable in a failure message. The siblings become digits from the top level down:
// {true, false} is written as 10.
QString describe(const Row &row)
{
    QString siblings;
    for (bool sibling : row.siblings) {
        siblings += sibling ? u'1' : u'0';
    }
    return u"id %1 \"%2\" level %3 siblings %4 expandable %5 expanded %6"_s.arg(row.id)
        .arg(row.text)
        .arg(row.level)
        .arg(siblings)
        .arg(row.expandable)
        .arg(row.expanded);
}

// The rows the test expects, from the test model's own nodes and the set of
// nodes the test has expanded: depth first, with an explicit stack.
QList<Row> referenceRows(const TestTreeModel &model, const QSet<int> &expanded)
{
    QList<Row> rows;
    struct Visit {
        const Node *node;
        QList<bool> siblings;
    };
    std::vector<Visit> stack;
    // Puts the children of one node on the stack, each with its parent's sibling flags and one
    // more of its own.
    const auto pushChildren = [&stack](const Node *parent, const QList<bool> &siblings) {
        const int count = int(parent->children.size());
        // Last child first, so that the first child is on top of the stack and comes out next,
        // before its siblings.
        for (int i = count - 1; i >= 0; --i) {
            QList<bool> own = siblings;
            // Under a parent with {true}, the first two of three children get {true, true} and the
            // last gets {true, false}.
            own.append(i < count - 1);
            stack.push_back({parent->children[i].get(), own});
        }
    };
    pushChildren(model.root(), {});
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        const Node *node = visit.node;
        // An id may stay in the set after its node has lost all children. Such a node counts as
        // closed, but is expected to be open again as soon as it gets new ones.
        const bool open = !node->children.empty() && expanded.contains(node->id);
        rows.append({node->id, u"n%1.%2.c0"_s.arg(node->id).arg(node->version), int(visit.siblings.size()),
                     visit.siblings, !node->children.empty(), open});
        if (open) {
            // Pushed on top of the node's remaining siblings, so the whole subtree is listed
            // before the next sibling.
            pushChildren(node, visit.siblings);
        }
    }
    return rows;
}

// Reads all values through the roles of the proxy, as a delegate would, so the result can be
// compared with referenceRows() field by field.
Row readRow(const QAbstractItemModel &proxy, int row)
{
    const QModelIndex index = proxy.index(row, 0);
    Row result;
    result.id = index.data(TestTreeModel::IdRole).toInt();
    result.text = index.data(Qt::DisplayRole).toString();
    result.level = index.data(DescendantsProxyModel::DescendantLevelRole).toInt();
    result.siblings = index.data(DescendantsProxyModel::DescendantHasSiblingsRole).value<QList<bool>>();
    result.expandable = index.data(DescendantsProxyModel::DescendantExpandableRole).toBool();
    result.expanded = index.data(DescendantsProxyModel::DescendantExpandedRole).toBool();
    return result;
}

// What a view knows of the proxy: rows read when they arrive and read again
// only for the roles that a change names.
class Replica : public QObject
{
public:
    explicit Replica(QAbstractItemModel *proxy)
        : m_proxy(proxy)
    {
        connect(proxy, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row) {
                // Works in ascending order: when row 4 is read, rows up to 3 are already in place,
                // so the position in the list matches the proxy's row.
                rows.insert(row, readRow(*m_proxy, row));
            }
        });
        connect(proxy, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            rows.remove(first, last - first + 1);
        });
        connect(proxy, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                    // Copied before the removal, since the signal tells only positions and the
                    // values are not read from the proxy again. Values that change with a move
                    // must therefore be announced by dataChanged as well.
                    const QList<Row> block = rows.mid(first, last - first + 1);
                    rows.remove(first, last - first + 1);
                    // The destination counts rows before the move. Rows 1 and 2 moved to 5 go in
                    // at 3, because two rows before the destination are gone by then.
                    const int at = destination > last ? destination - int(block.size()) : destination;
                    for (qsizetype i = 0; i < block.size(); ++i) {
                        rows.insert(at + i, block[i]);
                    }
                });
        connect(proxy, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                        refresh(row, roles);
                    }
                });
        // A layout change does not say which rows went where, so everything is read anew, as after
        // a reset.
        connect(proxy, &QAbstractItemModel::layoutChanged, this, &Replica::readAll);
        connect(proxy, &QAbstractItemModel::modelReset, this, &Replica::readAll);
        readAll();
    }

    void readAll()
    {
        rows.clear();
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            rows.append(readRow(*m_proxy, row));
        }
    }

    QList<Row> rows;

private:
    void refresh(int row, const QList<int> &roles)
    {
        // Reads the whole row but takes over only the named roles. If the proxy leaves out a role
        // that changed, the old value stays here and the next comparison finds it.
        const Row fresh = readRow(*m_proxy, row);
        Row &known = rows[row];
        const auto wanted = [&roles](int role) {
            // An empty list of roles means in Qt that any of them may have changed.
            return roles.isEmpty() || roles.contains(role);
        };
        if (wanted(Qt::DisplayRole)) {
            known.text = fresh.text;
        }
        if (wanted(TestTreeModel::IdRole)) {
            known.id = fresh.id;
        }
        if (wanted(DescendantsProxyModel::DescendantLevelRole)) {
            known.level = fresh.level;
        }
        if (wanted(DescendantsProxyModel::DescendantHasSiblingsRole)) {
            known.siblings = fresh.siblings;
        }
        if (wanted(DescendantsProxyModel::DescendantExpandableRole)) {
            known.expandable = fresh.expandable;
        }
        if (wanted(DescendantsProxyModel::DescendantExpandedRole)) {
            known.expanded = fresh.expanded;
        }
    }

    // Not owned. The proxy must outlive the calls that read through this pointer.
    QAbstractItemModel *m_proxy;
};

// The first difference between two lists of rows, or an empty text.
QString difference(const QList<Row> &actual, const QList<Row> &expected)
{
    // Compares only the rows that both lists have. A row missing in the middle thus shows as the
    // first differing row, and not as a difference in length.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (!(actual[i] == expected[i])) {
            return u"row %1: %2, expected %3"_s.arg(i).arg(describe(actual[i]), describe(expected[i]));
        }
    }
    // Reached only when all common rows are equal, so the extra or missing rows are at the end.
    if (actual.size() != expected.size()) {
        return u"%1 rows, expected %2"_s.arg(actual.size()).arg(expected.size());
    }
    return QString();
}

// Lists the root too, as the first entry. The order is not that of the rows on screen, but it
// depends on the tree alone, so a seeded random pick gives the same node in every run.
std::vector<Node *> allNodes(Node *root)
{
    std::vector<Node *> nodes;
    std::vector<Node *> stack{root};
    while (!stack.empty()) {
        Node *node = stack.back();
        stack.pop_back();
        nodes.push_back(node);
        for (const auto &child : node->children) {
            stack.push_back(child.get());
        }
    }
    return nodes;
}

// A node counts as within itself. The walk up ends at the root, whose parent is null.
bool isWithin(const Node *node, const Node *ancestor)
{
    for (; node; node = node->parent) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

QStandardItem *item(const QString &text, const QList<QStandardItem *> &children = {})
{
    auto *result = new QStandardItem(text);
    for (QStandardItem *child : children) {
        // The new item takes ownership of its children, and the model takes the top item in
        // appendRow(), so nested calls need no cleanup in the tests.
        result->appendRow(child);
    }
    return result;
}

// The display texts of all rows from the top, for comparing the shape of the list at a glance.
QStringList texts(const QAbstractItemModel &proxy)
{
    QStringList result;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        result.append(proxy.index(row, 0).data().toString());
    }
    return result;
}
}

class DescendantsProxyModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndValues();
    void expandAndCollapse();
    void keepsExpansionBelowCollapsedNode();
    void mapping();
    void expandAll();
    void expandAllDeepChain();
    void layoutChangeKeepsExpansion();
    void sourceDestroyed();
    void unknownRow();
    void randomEdits();
};

// A small tree of the standard item model:
//   a            (level 1, siblings follow)
//     a1
//       a1x
//     a2
//   b
//   c            (the last top-level node)
//     c1
void DescendantsProxyModelTest::rowsAndValues()
{
    QStandardItemModel source;
    source.appendRow(item(u"a"_s, {item(u"a1"_s, {item(u"a1x"_s)}), item(u"a2"_s)}));
    source.appendRow(item(u"b"_s));
    source.appendRow(item(u"c"_s, {item(u"c1"_s)}));
    DescendantsProxyModel proxy;
    // Attached before the model is set, so that the tester also watches the proxy fill itself. In
    // fatal mode a broken rule ends the run at once.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setModel(&source);

    // A new source starts with all nodes collapsed, so only the top level shows.
    QCOMPARE(texts(proxy), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    proxy.expandAll();
    QCOMPARE(texts(proxy), (QStringList{u"a"_s, u"a1"_s, u"a1x"_s, u"a2"_s, u"b"_s, u"c"_s, u"c1"_s}));

    const QHash<int, QByteArray> names = proxy.roleNames();
    QCOMPARE(names.value(DescendantsProxyModel::DescendantLevelRole), "descendantLevel");
    QCOMPARE(names.value(DescendantsProxyModel::DescendantHasSiblingsRole), "descendantHasSiblings");
    QCOMPARE(names.value(DescendantsProxyModel::DescendantExpandableRole), "descendantExpandable");
    QCOMPARE(names.value(DescendantsProxyModel::DescendantExpandedRole), "descendantExpanded");
    QCOMPARE(names.value(Qt::DisplayRole), "display");

    struct Expected {
        int level;
        QList<bool> siblings;
        bool expandable;
    };
    const QList<Expected> expected{
        {1, {true}, true},                 // a
        {2, {true, true}, true},           // a1
        {3, {true, true, false}, false},   // a1x
        {2, {true, false}, false},         // a2
        {1, {true}, false},                // b
        {1, {false}, true},                // c
        {2, {false, false}, false},        // c1
    };
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        QCOMPARE(index.data(DescendantsProxyModel::DescendantLevelRole).toInt(), expected[row].level);
        QCOMPARE(index.data(DescendantsProxyModel::DescendantHasSiblingsRole).value<QList<bool>>(), expected[row].siblings);
        QCOMPARE(index.data(DescendantsProxyModel::DescendantExpandableRole).toBool(), expected[row].expandable);
        // After expandAll() each row that can be expanded is expanded, so the same expected value
        // serves for both roles.
        QCOMPARE(index.data(DescendantsProxyModel::DescendantExpandedRole).toBool(), expected[row].expandable);
    }
}

void DescendantsProxyModelTest::expandAndCollapse()
{
    QStandardItemModel source;
    source.appendRow(item(u"a"_s, {item(u"a1"_s), item(u"a2"_s)}));
    source.appendRow(item(u"b"_s));
    DescendantsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setModel(&source);

    // Created after the source was set, so the counts below start with the first toggle.
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&proxy, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);

    proxy.toggleChildren(0);
    QCOMPARE(texts(proxy), (QStringList{u"a"_s, u"a1"_s, u"a2"_s, u"b"_s}));
    QCOMPARE(inserted.size(), 1);
    // The arguments are the parent, the first row and the last row. Both children must arrive in
    // one signal, as rows 1 to 2 right below their parent.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 2);
    QVERIFY(proxy.isExpanded(0));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    // The change names only the expanded role, so a view need not read the other values of the row
    // again.
    QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{DescendantsProxyModel::DescendantExpandedRole});

    // A leaf has nothing to expand.
    proxy.toggleChildren(1);
    QCOMPARE(proxy.rowCount(), 4);
    QCOMPARE(inserted.size(), 1);

    proxy.toggleChildren(0);
    QCOMPARE(texts(proxy), (QStringList{u"a"_s, u"b"_s}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 1);
    // Read from the signal, which gives the rows as they were before the removal.
    QCOMPARE(removed.first().at(2).toInt(), 2);
    QVERIFY(!proxy.isExpanded(0));
    QVERIFY(!proxy.index(0, 0).data(DescendantsProxyModel::DescendantExpandedRole).toBool());

    // Collapsing a collapsed row and expanding an expanded one change nothing.
    proxy.collapseChildren(0);
    proxy.expandChildren(0);
    proxy.expandChildren(0);
    // The second insert comes from the first of the two expandChildren() calls; the collapse
    // before it and the repeated expand add no signal.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(removed.size(), 1);
}

void DescendantsProxyModelTest::keepsExpansionBelowCollapsedNode()
{
    QStandardItemModel source;
    source.appendRow(item(u"a"_s, {item(u"a1"_s, {item(u"a1x"_s)})}));
    DescendantsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setModel(&source);
    proxy.expandChildren(0);
    // Row 1 is a1, visible only since the line before. Its own expansion is what has to survive
    // below.
    proxy.expandChildren(1);
    QCOMPARE(proxy.rowCount(), 3);

    proxy.collapseChildren(0);
    QCOMPARE(proxy.rowCount(), 1);
    // Rows inserted below the hidden node are there when it shows again.
    source.item(0)->child(0)->appendRow(item(u"a1y"_s));
    // The new row is below a collapsed node and must not show yet.
    QCOMPARE(proxy.rowCount(), 1);
    proxy.expandChildren(0);
    QCOMPARE(texts(proxy), (QStringList{u"a"_s, u"a1"_s, u"a1x"_s, u"a1y"_s}));
    // Row 1 was never expanded again by hand: its state outlived the time when its parent was
    // collapsed.
    QVERIFY(proxy.isExpanded(1));
}

void DescendantsProxyModelTest::mapping()
{
    QStandardItemModel source;
    source.appendRow(item(u"a"_s, {item(u"a1"_s), item(u"a2"_s)}));
    source.appendRow(item(u"b"_s, {item(u"b1"_s)}));
    DescendantsProxyModel proxy;
    proxy.setModel(&source);
    proxy.expandChildren(0);

    const QModelIndex a2 = source.index(1, 0, source.index(0, 0));
    // The rows are now a, a1, a2 and b, so a2 is at 2 although it is row 1 below its parent in the
    // source.
    QCOMPARE(proxy.mapFromSource(a2).row(), 2);
    QCOMPARE(proxy.mapToSource(proxy.index(2, 0)), a2);
    // Another column of the same node maps to its row.
    QCOMPARE(proxy.mapFromSource(source.index(0, 0).siblingAtColumn(0)).row(), 0);
    // A hidden node has no row.
    QVERIFY(!proxy.mapFromSource(source.index(0, 0, source.index(1, 0))).isValid());
    // Row 3 of the proxy is the second top-level node; the two children shown before it must be
    // taken off.
    QCOMPARE(proxy.mapToSource(proxy.index(3, 0)), source.index(1, 0));
    QVERIFY(!proxy.mapToSource(QModelIndex()).isValid());

    proxy.expandChildren(3);
    QCOMPARE(proxy.parentRow(2), 0);
    QCOMPARE(proxy.parentRow(4), 3);
    // A top-level row has no parent row, and neither has a row past the end; both give -1.
    QCOMPARE(proxy.parentRow(3), -1);
    QCOMPARE(proxy.parentRow(9), -1);
}

void DescendantsProxyModelTest::expandAll()
{
    // A fixed seed, so the tree is the same in every run.
    QRandomGenerator random(7);
    TestTreeModel source;
    source.resetTo(2000, random);
    DescendantsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setModel(&source);
    // Some nodes expanded, and one collapsed again, before everything is expanded.
    proxy.expandChildren(0);
    proxy.expandChildren(1);
    proxy.collapseChildren(0);

    QSet<int> all;
    for (Node *node : allNodes(source.root())) {
        // Also puts in the root's id, which does no harm because the root is never listed as a
        // row.
        all.insert(node->id);
    }
    proxy.expandAll();
    QList<Row> rows;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        rows.append(readRow(proxy, row));
    }
    // All nodes show, and the root is not one of them: resetTo() adds the 2000 below it.
    QCOMPARE(proxy.rowCount(), 2000);
    QVERIFY2(difference(rows, referenceRows(source, all)).isEmpty(), qPrintable(difference(rows, referenceRows(source, all))));

    proxy.collapseAll();
    rows.clear();
    for (int row = 0; row < proxy.rowCount(); ++row) {
        rows.append(readRow(proxy, row));
    }
    // An empty set of expanded ids leaves just the top-level nodes, which also shows that the
    // expansions made by hand earlier are not in view.
    QVERIFY2(difference(rows, referenceRows(source, {})).isEmpty(), qPrintable(difference(rows, referenceRows(source, {}))));
}

void DescendantsProxyModelTest::expandAllDeepChain()
{
    // Nothing may recurse once a level: a chain this deep would exhaust the stack.
    constexpr int depth = 100000;
    TestTreeModel source;
    // The first tree of a new model gets ids from 1, so in a chain the id of a node is also its
    // level. The last row can therefore be checked against the depth twice.
    source.resetToChain(depth);
    DescendantsProxyModel proxy;
    proxy.setModel(&source);
    proxy.expandAll();
    QCOMPARE(proxy.rowCount(), depth);
    const QModelIndex last = proxy.index(depth - 1, 0);
    QCOMPARE(last.data(DescendantsProxyModel::DescendantLevelRole).toInt(), depth);
    QCOMPARE(last.data(TestTreeModel::IdRole).toInt(), depth);
    proxy.collapseChildren(0);
    // One collapse at the top has to take away the other 99999 rows.
    QCOMPARE(proxy.rowCount(), 1);
    // Taking the source away must leave an empty proxy, and lets go of the source before the end
    // of the test.
    proxy.setModel(nullptr);
    QCOMPARE(proxy.rowCount(), 0);
}

void DescendantsProxyModelTest::layoutChangeKeepsExpansion()
{
    QRandomGenerator random(3);
    TestTreeModel source;
    // The top-level nodes get ids 1 to 3, the children of the first 4 and 5, and the child of the
    // last 6.
    source.insert(source.root(), 0, 3);
    Node *first = source.root()->children[0].get();
    Node *last = source.root()->children[2].get();
    source.insert(first, 0, 2);
    source.insert(last, 0, 1);
    DescendantsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setModel(&source);
    proxy.expandChildren(0);
    QCOMPARE(proxy.rowCount(), 5);
    // Points at the first child of the expanded node, which the source does not reorder itself;
    // only its parent moves.
    const QPersistentModelIndex kept(proxy.index(1, 0));
    const int keptId = kept.data(TestTreeModel::IdRole).toInt();

    source.reverse(source.root());
    // The expanded node is now the last one; its children follow it.
    QCOMPARE(proxy.rowCount(), 5);
    // The top level now reads 3, 2, 1, so the expanded node 1 is at row 2 and its children follow
    // at rows 3 and 4 in their old order.
    QCOMPARE(proxy.index(2, 0).data(TestTreeModel::IdRole).toInt(), first->id);
    QVERIFY(proxy.isExpanded(2));
    QVERIFY(kept.isValid());
    // The persistent index has to follow its node from row 1 to row 3, not stay with the row
    // number.
    QCOMPARE(kept.row(), 3);
    QCOMPARE(kept.data(TestTreeModel::IdRole).toInt(), keptId);
}

void DescendantsProxyModelTest::sourceDestroyed()
{
    // Held by a pointer so that the source can be destroyed while the proxy is still alive.
    auto source = std::make_unique<QStandardItemModel>();
    source->appendRow(item(u"a"_s, {item(u"a1"_s)}));
    DescendantsProxyModel proxy;
    proxy.setModel(source.get());
    proxy.expandAll();
    QCOMPARE(proxy.rowCount(), 2);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    source.reset();
    // Exactly one reset: views must be told that the rows are gone, and told once.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.model(), nullptr);
}

void DescendantsProxyModelTest::unknownRow()
{
    QStandardItemModel source;
    source.appendRow(item(u"a"_s));
    DescendantsProxyModel proxy;
    proxy.setModel(&source);
    // The warning must appear with this exact text, or Qt Test fails the function. Toggling an
    // unknown row is worded as an attempt to expand.
    QTest::ignoreMessage(QtWarningMsg, "DescendantsProxyModel: no row 5 to expand");
    proxy.toggleChildren(5);
    QTest::ignoreMessage(QtWarningMsg, "DescendantsProxyModel: no row -1 to collapse");
    proxy.collapseChildren(-1);
    // Neither call may change the rows that exist.
    QCOMPARE(proxy.rowCount(), 1);
}

// Random edits of a source, each followed by a comparison of the proxy and of
// what a view learned from its signals with the test's own flattening. Set
// PLICORA_TREE_SEED to run a failing sequence again.
void DescendantsProxyModelTest::randomEdits()
{
    const quint32 seed = qEnvironmentVariableIsSet("PLICORA_TREE_SEED")
        ? quint32(qEnvironmentVariableIntValue("PLICORA_TREE_SEED"))
        : QRandomGenerator::global()->generate();
    // The default is a long run; PLICORA_TREE_STEPS sets another number of edits.
    const int steps = qEnvironmentVariableIsSet("PLICORA_TREE_STEPS") ? qEnvironmentVariableIntValue("PLICORA_TREE_STEPS") : 100000;
    QRandomGenerator random(seed);

    TestTreeModel source;
    // Watches the test model itself, so that a mistake in its own announcements is caught there
    // and not taken for one of the proxy.
    QAbstractItemModelTester sourceTester(&source, QAbstractItemModelTester::FailureReportingMode::Fatal);
    source.resetTo(40, random);
    DescendantsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setModel(&source);
    // Reads all rows once here and from then on learns of edits only through signals.
    Replica replica(&proxy);
    // Holds ids and not pointers, since nodes get destroyed. Ids of removed nodes may stay,
    // because no later node gets the same one.
    QSet<int> expanded;

    const auto randomNode = [&source, &random]() {
        // Collected anew for each pick, as an edit may have destroyed nodes. The root is among
        // them, so the top level is edited too.
        const std::vector<Node *> nodes = allNodes(source.root());
        return nodes[random.bounded(int(nodes.size()))];
    };

    for (int step = 0; step < steps; ++step) {
        // Less one for the root, which is not a row.
        const int size = int(allNodes(source.root()).size()) - 1;
        // Out of 100: 22 inserts, 18 removes, 18 moves, 30 toggles, 6 renames, 4 reversals and 2
        // resets.
        const int choice = random.bounded(100);
        QString what;
        if (choice < 22) {
            // Grow less as the tree gets large, so that it stays around a hundred nodes.
            if (size < 150 || random.bounded(3) == 0) {
                Node *parent = randomNode();
                const int at = random.bounded(int(parent->children.size()) + 1);
                const int count = 1 + random.bounded(3);
                what = u"insert %1 at %2 under %3"_s.arg(count).arg(at).arg(parent->id);
                source.insert(parent, at, count);
            }
        } else if (choice < 40) {
            Node *parent = randomNode();
            if (!parent->children.empty()) {
                const int first = random.bounded(int(parent->children.size()));
                // Keeps the block within the children: with five of them and a first row of 3, the
                // count is 1 or 2.
                const int count = 1 + random.bounded(std::min(3, int(parent->children.size()) - first));
                what = u"remove %1 at %2 under %3"_s.arg(count).arg(first).arg(parent->id);
                source.remove(parent, first, count);
            }
        } else if (choice < 58) {
            Node *from = randomNode();
            Node *to = randomNode();
            if (!from->children.empty()) {
                const int first = random.bounded(int(from->children.size()));
                const int count = 1 + random.bounded(std::min(2, int(from->children.size()) - first));
                bool inside = false;
                for (int i = first; i < first + count; ++i) {
                    // Nodes cannot move below themselves. isWithin() also holds for the node
                    // itself, so a moved node as the new parent is caught as well.
                    inside = inside || isWithin(to, from->children[i].get());
                }
                const int at = random.bounded(int(to->children.size()) + 1);
                if (!inside) {
                    what = u"move %1 at %2 under %3 to %4 under %5"_s.arg(count).arg(first).arg(from->id).arg(at).arg(to->id);
                    // Qt also refuses a move that would leave the block where it is. Nothing has
                    // changed then, so the step has no edit to report.
                    if (!source.move(from, first, count, to, at)) {
                        what.clear();
                    }
                }
            }
        } else if (choice < 88) {
            if (proxy.rowCount() > 0) {
                const int row = random.bounded(proxy.rowCount());
                const int id = proxy.index(row, 0).data(TestTreeModel::IdRole).toInt();
                // Taken before the toggle, so the set is updated by what the row was when the
                // toggle was asked for.
                const bool hasChildren = proxy.index(row, 0).data(DescendantsProxyModel::DescendantExpandableRole).toBool();
                what = u"toggle row %1 (%2)"_s.arg(row).arg(id);
                proxy.toggleChildren(row);
                // Toggling a leaf changes nothing in the proxy, so the set must keep its state
                // too, even if it still holds the id from when the node had children.
                if (hasChildren) {
                    if (expanded.contains(id)) {
                        expanded.remove(id);
                    } else {
                        expanded.insert(id);
                    }
                }
            }
        } else if (choice < 94) {
            Node *node = randomNode();
            // The root has no index whose change could be announced.
            if (node != source.root()) {
                what = u"rename %1"_s.arg(node->id);
                source.rename(node);
            }
        } else if (choice < 98) {
            Node *node = randomNode();
            what = u"reverse the children of %1"_s.arg(node->id);
            // May pick a node with one child or none; the layout change is announced all the same
            // and the rows must come out unchanged.
            source.reverse(node);
        } else {
            what = u"reset"_s;
            // Between 20 and 119 nodes.
            source.resetTo(20 + random.bounded(100), random);
            // The new nodes have new ids, so old entries would match nothing; after a reset all
            // nodes are expected to be collapsed.
            expanded.clear();
        }

        // Compared after every single step, also one that made no edit, so a failure points at the
        // edit that caused it.
        const QList<Row> expected = referenceRows(source, expanded);
        QList<Row> actual;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            actual.append(readRow(proxy, row));
        }
        QString problem = difference(actual, expected);
        if (problem.isEmpty()) {
            // Checked only when the proxy's own answers are right. A difference here means that
            // the signals did not tell a view enough.
            problem = difference(replica.rows, expected);
            if (!problem.isEmpty()) {
                problem = u"what a view learned: "_s + problem;
            }
        }
        if (!problem.isEmpty()) {
            QFAIL(qPrintable(u"seed %1, step %2 (%3): %4"_s.arg(seed).arg(step).arg(what, problem)));
        }
    }
    // Printed on success too, so that a run with a random seed can be repeated.
    qInfo("%d random edits with seed %u", steps, seed);
}

// Runs with a QCoreApplication: the models need no window, so the test works without a display.
QTEST_GUILESS_MAIN(DescendantsProxyModelTest)

#include "tst_descendantsproxymodel.moc"
