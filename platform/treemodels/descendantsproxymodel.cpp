// SPDX-License-Identifier: LGPL-2.1-or-later
#include "descendantsproxymodel.h"

#include <QLoggingCategory>

#include <bit>
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDescendants, "org.vexal.plicora.treemodels", QtWarningMsg)

/*!
    \class DescendantsProxyModel
    \inmodule PlicoraTreeModels
    \inheaderfile descendantsproxymodel.h
    \brief A tree model flattened into the list of its visible nodes.

    The proxy shows the column 0 nodes of \l model as one list: the top-level
    nodes, and below every expanded node its children, recursively. Besides
    the source's own roles each row has four values for a tree row to read:
    \c descendantLevel (1 for a top-level node), \c descendantHasSiblings (per
    level from the outermost to the row's own, whether a further sibling
    follows below), \c descendantExpandable and \c descendantExpanded.
    toggleChildren(), expandChildren() and collapseChildren() show and hide
    the children of a row; a collapsed node keeps the expanded state of its
    descendants, so expanding it again shows them as they were.

    Every change of the source is followed: inserted, removed and moved rows,
    changed data, layout changes and resets. A reset forgets which nodes were
    expanded; a layout change keeps it.

    The proxy mirrors the part of the tree it has seen: each known node holds
    its children and a Fenwick tree of the rows their subtrees show. Finding
    the node of a row, or the row of a node, costs a logarithm of the sibling
    count per level; expanding or collapsing a row updates its ancestors in
    the same time. expandAll() walks the tree once.

    Accessibility: a list model; the view and its delegates carry the
    accessible names, levels and expanded states.
*/

/*!
    \qmltype DescendantsProxyModel
    \inqmlmodule org.vexal.plicora.treemodels
    \nativetype DescendantsProxyModel
    \brief A tree model flattened into the list of its visible nodes.

    Set \c model to any tree model; use the proxy as the model of a ListView
    whose delegates read \c descendantLevel, \c descendantHasSiblings,
    \c descendantExpandable and \c descendantExpanded besides the source's
    roles, and call toggleChildren(row) to expand or collapse a row.

    Accessibility: a model; the delegates carry the accessible names.
*/

/*!
    \qmlproperty QAbstractItemModel DescendantsProxyModel::model
    The tree model shown. Every top-level node starts collapsed.
*/

struct DescendantsProxyModel::Node {
    Node *parent = nullptr;
    qsizetype row = 0; // among the parent's children, the same as the source row
    bool expanded = false;
    bool populated = false; // the children below are known
    int childSum = 0;       // rows the children take when shown
    int visible = 1;        // rows this node takes when shown: itself and, expanded, its children
    std::vector<Node *> children;
    std::vector<int> tree; // Fenwick tree over the children's `visible`, 1-based
    mutable QModelIndex index;
    mutable quint64 generation = 0;

    int own() const { return parent ? 1 : 0; }

    void updateVisible() { visible = own() + (expanded ? childSum : 0); }

    // Rows that the children before child i take.
    int prefix(qsizetype i) const
    {
        int sum = 0;
        for (; i > 0; i -= i & -i) {
            sum += tree[i];
        }
        return sum;
    }

    void add(qsizetype i, int delta)
    {
        const qsizetype size = qsizetype(children.size());
        for (++i; i <= size; i += i & -i) {
            tree[i] += delta;
        }
        childSum += delta;
    }

    void rebuildTree()
    {
        const qsizetype size = qsizetype(children.size());
        childSum = 0;
        if (size == 0) {
            tree.clear();
            return;
        }
        tree.assign(size + 1, 0);
        for (qsizetype i = 1; i <= size; ++i) {
            const int value = children[i - 1]->visible;
            childSum += value;
            tree[i] += value;
            const qsizetype up = i + (i & -i);
            if (up <= size) {
                tree[up] += tree[i];
            }
        }
    }

    void renumber(qsizetype from)
    {
        for (qsizetype i = from; i < qsizetype(children.size()); ++i) {
            children[i]->row = i;
        }
    }

    // The child whose rows hold `offset` (0 <= offset < childSum); `offset`
    // becomes relative to that child's first row. Every child takes at least
    // one row, so the sums grow strictly.
    qsizetype find(int &offset) const
    {
        const auto size = std::size_t(children.size());
        qsizetype position = 0;
        for (std::size_t step = std::bit_floor(size); step > 0; step >>= 1) {
            const qsizetype next = position + qsizetype(step);
            if (next <= qsizetype(size) && tree[next] <= offset) {
                position = next;
                offset -= tree[next];
            }
        }
        return position;
    }
};

// Nodes come from blocks, so that a tree walked once lies together in memory,
// and go back to a free list when their rows go.
class DescendantsProxyModel::NodePool
{
public:
    Node *make()
    {
        if (m_free.empty()) {
            auto block = std::make_unique<Node[]>(BlockSize);
            for (std::size_t i = BlockSize; i > 0; --i) {
                m_free.push_back(&block[i - 1]);
            }
            m_blocks.push_back(std::move(block));
        }
        Node *node = m_free.back();
        m_free.pop_back();
        return node;
    }

    void release(Node *node)
    {
        *node = Node();
        m_free.push_back(node);
    }

private:
    static constexpr std::size_t BlockSize = 1024;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    std::vector<Node *> m_free;
};

namespace
{
// Every node below `node`, parents before their children.
template<typename NodeT>
std::vector<NodeT *> preorder(NodeT *node)
{
    std::vector<NodeT *> order;
    std::vector<NodeT *> stack{node};
    while (!stack.empty()) {
        NodeT *current = stack.back();
        stack.pop_back();
        order.push_back(current);
        stack.insert(stack.end(), current->children.rbegin(), current->children.rend());
    }
    return order;
}
}

DescendantsProxyModel::DescendantsProxyModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_pool(std::make_unique<NodePool>())
    , m_root(std::make_unique<Node>())
{
    m_root->expanded = true;
    m_root->populated = true;
    m_root->updateVisible();
}

DescendantsProxyModel::~DescendantsProxyModel()
{
    destroyChildren(m_root.get());
}

void DescendantsProxyModel::setModel(QAbstractItemModel *model)
{
    if (m_model == model) {
        return;
    }
    beginResetModel();
    for (const QMetaObject::Connection &connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_model = model;
    connectModel();
    rebuild();
    endResetModel();
    Q_EMIT modelChanged();
}

void DescendantsProxyModel::connectModel()
{
    QAbstractItemModel *model = m_model;
    if (!model) {
        return;
    }
    using M = QAbstractItemModel;
    using P = DescendantsProxyModel;
    m_connections = {
        connect(model, &M::rowsAboutToBeInserted, this, &P::sourceRowsAboutToBeInserted),
        connect(model, &M::rowsInserted, this, &P::sourceRowsInserted),
        connect(model, &M::rowsAboutToBeRemoved, this, &P::sourceRowsAboutToBeRemoved),
        connect(model, &M::rowsRemoved, this, &P::sourceRowsRemoved),
        connect(model, &M::rowsAboutToBeMoved, this, &P::sourceRowsAboutToBeMoved),
        connect(model, &M::rowsMoved, this, &P::sourceRowsMoved),
        connect(model, &M::dataChanged, this, &P::sourceDataChanged),
        connect(model, &M::layoutAboutToBeChanged, this, &P::sourceLayoutAboutToBeChanged),
        connect(model, &M::layoutChanged, this, &P::sourceLayoutChanged),
        connect(model, &M::modelAboutToBeReset, this, &P::sourceAboutToBeReset),
        connect(model, &M::modelReset, this, &P::sourceReset),
        connect(model, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_connections.clear();
            rebuild();
            endResetModel();
            Q_EMIT modelChanged();
        }),
    };
}

void DescendantsProxyModel::rebuild()
{
    ++m_generation;
    destroyChildren(m_root.get());
    if (m_model) {
        populate(m_root.get(), QModelIndex());
    }
    m_root->updateVisible();
}

void DescendantsProxyModel::destroyChildren(Node *node)
{
    // Iteratively, so that a deep tree cannot exhaust the stack.
    std::vector<Node *> stack = std::move(node->children);
    node->children.clear();
    node->tree.clear();
    node->childSum = 0;
    while (!stack.empty()) {
        Node *current = stack.back();
        stack.pop_back();
        stack.insert(stack.end(), current->children.begin(), current->children.end());
        m_pool->release(current);
    }
}

void DescendantsProxyModel::populate(Node *node, const QModelIndex &index)
{
    const int count = m_model->rowCount(index);
    node->children.reserve(std::size_t(std::max(count, 0)));
    for (int row = 0; row < count; ++row) {
        Node *child = m_pool->make();
        child->parent = node;
        child->row = row;
        node->children.push_back(child);
    }
    node->rebuildTree();
    node->populated = true;
}

QModelIndex DescendantsProxyModel::sourceIndex(Node *node) const
{
    if (!node->parent || !m_model) {
        return QModelIndex();
    }
    if (node->generation == m_generation) {
        return node->index;
    }
    const Node *parent = node->parent;
    if (!parent->parent || parent->generation == m_generation) {
        // The common case, walking a tree from the top: the parent is current.
        node->index = m_model->index(int(node->row), 0, parent->parent ? parent->index : QModelIndex());
        node->generation = m_generation;
        return node->index;
    }
    // The nearest ancestor whose index is still current, then down from it.
    std::vector<Node *> chain;
    for (Node *current = node; current->parent && current->generation != m_generation; current = current->parent) {
        chain.push_back(current);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Node *current = *it;
        const QModelIndex parentIndex = current->parent->parent ? current->parent->index : QModelIndex();
        current->index = m_model->index(int(current->row), 0, parentIndex);
        current->generation = m_generation;
    }
    return node->index;
}

DescendantsProxyModel::Node *DescendantsProxyModel::nodeAt(int row) const
{
    if (row < 0 || row >= m_root->visible) {
        return nullptr;
    }
    Node *node = m_root.get();
    int offset = row;
    for (;;) {
        Node *child = node->children[node->find(offset)];
        if (offset == 0) {
            return child;
        }
        offset -= 1;
        node = child;
    }
}

DescendantsProxyModel::Node *DescendantsProxyModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.parent().isValid()) {
        return nullptr;
    }
    return nodeAt(index.row());
}

DescendantsProxyModel::Node *DescendantsProxyModel::materialize(const QModelIndex &index)
{
    // The node of a source index, making it known with its ancestors.
    std::vector<int> rows;
    for (QModelIndex current = index; current.isValid(); current = current.parent()) {
        if (current != index && current.column() != 0) {
            return nullptr;
        }
        rows.push_back(current.row());
    }
    Node *node = m_root.get();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!node->populated) {
            populate(node, sourceIndex(node));
        }
        if (*it < 0 || *it >= qsizetype(node->children.size())) {
            return nullptr;
        }
        node = node->children[*it];
    }
    return node;
}

DescendantsProxyModel::Node *DescendantsProxyModel::nodeFor(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return m_root.get();
    }
    if (index.model() != m_model) {
        return nullptr;
    }
    std::vector<int> rows{index.row()};
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
        // Only the children of column 0 belong to the tree.
        if (ancestor.column() != 0) {
            return nullptr;
        }
        rows.push_back(ancestor.row());
    }
    Node *node = m_root.get();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!node->populated || *it < 0 || *it >= qsizetype(node->children.size())) {
            return nullptr;
        }
        node = node->children[*it];
    }
    return node;
}

int DescendantsProxyModel::rowOf(const Node *node) const
{
    if (!node || !node->parent) {
        return -1;
    }
    int row = 0;
    for (const Node *current = node; current->parent; current = current->parent) {
        const Node *parent = current->parent;
        if (!parent->expanded) {
            return -1;
        }
        row += parent->prefix(current->row) + parent->own();
    }
    return row;
}

bool DescendantsProxyModel::childrenShown(const Node *node) const
{
    for (const Node *current = node; current; current = current->parent) {
        if (!current->expanded) {
            return false;
        }
    }
    return node->populated;
}

int DescendantsProxyModel::endOf(const Node *node) const
{
    return node->parent ? rowOf(node) + node->visible : node->visible;
}

void DescendantsProxyModel::resize(Node *parent, qsizetype childRow, int delta)
{
    // The child at childRow of parent now takes delta more rows.
    for (Node *node = parent; node && delta != 0; node = node->parent) {
        node->add(childRow, delta);
        if (!node->expanded) {
            return;
        }
        node->visible += delta;
        childRow = node->row;
    }
}

void DescendantsProxyModel::setExpanded(Node *node, int row, bool expanded)
{
    const int delta = node->childSum;
    if (expanded) {
        if (delta > 0) {
            beginInsertRows(QModelIndex(), row + 1, row + delta);
        }
        node->expanded = true;
    } else {
        if (delta > 0) {
            beginRemoveRows(QModelIndex(), row + 1, row + delta);
        }
        node->expanded = false;
    }
    node->updateVisible();
    resize(node->parent, node->row, expanded ? delta : -delta);
    if (delta > 0) {
        if (expanded) {
            endInsertRows();
        } else {
            endRemoveRows();
        }
    }
    announce(row, row, {DescendantExpandedRole});
}

void DescendantsProxyModel::announce(int first, int last, const QList<int> &roles)
{
    if (first >= 0 && first <= last) {
        Q_EMIT dataChanged(index(first), index(last), roles);
    }
}

void DescendantsProxyModel::announceSubtree(Node *node, const QList<int> &roles)
{
    const int row = rowOf(node);
    if (row >= 0) {
        announce(row, row + node->visible - 1, roles);
    }
}

void DescendantsProxyModel::announceRow(Node *node, const QList<int> &roles)
{
    const int row = rowOf(node);
    announce(row, row, roles);
}

void DescendantsProxyModel::announceTail(Node *parent)
{
    // The last child's rows and those of its descendants read whether a
    // sibling follows it.
    if (!parent->children.empty() && childrenShown(parent)) {
        announceSubtree(parent->children.back(), {DescendantHasSiblingsRole});
    }
}

void DescendantsProxyModel::childrenChanged(Node *parent, int before)
{
    // The children's sum was rebuilt; the ancestors learn of the difference.
    const int delta = parent->childSum - before;
    if (parent->expanded && delta != 0) {
        parent->visible += delta;
        resize(parent->parent, parent->row, delta);
    }
}

void DescendantsProxyModel::insertNodes(Node *parent, qsizetype at, const std::vector<Node *> &nodes)
{
    for (Node *node : nodes) {
        node->parent = parent;
    }
    const int before = parent->childSum;
    parent->children.insert(parent->children.begin() + at, nodes.begin(), nodes.end());
    parent->renumber(at);
    parent->rebuildTree();
    childrenChanged(parent, before);
}

std::vector<DescendantsProxyModel::Node *> DescendantsProxyModel::takeNodes(Node *parent, qsizetype first, qsizetype last)
{
    std::vector<Node *> taken(parent->children.begin() + first, parent->children.begin() + last + 1);
    const int before = parent->childSum;
    parent->children.erase(parent->children.begin() + first, parent->children.begin() + last + 1);
    parent->renumber(first);
    parent->rebuildTree();
    childrenChanged(parent, before);
    return taken;
}

int DescendantsProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_root->visible;
}

QVariant DescendantsProxyModel::data(const QModelIndex &index, int role) const
{
    Node *node = nodeOf(index);
    if (!node) {
        return QVariant();
    }
    switch (role) {
    case DescendantLevelRole: {
        int level = 0;
        for (const Node *current = node; current->parent; current = current->parent) {
            ++level;
        }
        return level;
    }
    case DescendantHasSiblingsRole: {
        QList<bool> siblings;
        for (const Node *current = node; current->parent; current = current->parent) {
            siblings.prepend(current->row + 1 < qsizetype(current->parent->children.size()));
        }
        return QVariant::fromValue(siblings);
    }
    case DescendantExpandableRole:
        return m_model->hasChildren(sourceIndex(node));
    case DescendantExpandedRole:
        return node->expanded && !node->children.empty();
    default:
        return m_model->data(sourceIndex(node), role);
    }
}

bool DescendantsProxyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Node *node = nodeOf(index);
    return node && m_model->setData(sourceIndex(node), value, role);
}

Qt::ItemFlags DescendantsProxyModel::flags(const QModelIndex &index) const
{
    Node *node = nodeOf(index);
    return node ? m_model->flags(sourceIndex(node)) | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QHash<int, QByteArray> DescendantsProxyModel::roleNames() const
{
    QHash<int, QByteArray> names = m_model ? m_model->roleNames() : QAbstractListModel::roleNames();
    names.insert(DescendantLevelRole, "descendantLevel");
    names.insert(DescendantHasSiblingsRole, "descendantHasSiblings");
    names.insert(DescendantExpandableRole, "descendantExpandable");
    names.insert(DescendantExpandedRole, "descendantExpanded");
    return names;
}

/*!
    \qmlmethod QModelIndex DescendantsProxyModel::mapToSource(QModelIndex index)
    Returns the source index of the node shown at the row of \a index.
*/
/*!
    Returns the source index of the node at the row of \a proxyIndex.
*/
QModelIndex DescendantsProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    Node *node = nodeOf(proxyIndex);
    return node ? sourceIndex(node) : QModelIndex();
}

/*!
    \qmlmethod QModelIndex DescendantsProxyModel::mapFromSource(QModelIndex index)
    Returns the proxy index of the row that shows the source node \a index,
    or an invalid index while the node is hidden.
*/
/*!
    Returns the proxy index of the row that shows \a sourceIndex, or an
    invalid index while the node is hidden below a collapsed ancestor.
*/
QModelIndex DescendantsProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid()) {
        return QModelIndex();
    }
    const int row = rowOf(nodeFor(sourceIndex.siblingAtColumn(0)));
    return row >= 0 ? index(row) : QModelIndex();
}

/*!
    \qmlmethod bool DescendantsProxyModel::isExpanded(int row)
    Returns whether the children of \a row are shown.
*/
/*!
    Returns whether the children of \a row are shown.
*/
bool DescendantsProxyModel::isExpanded(int row) const
{
    const Node *node = nodeAt(row);
    return node && node->expanded && !node->children.empty();
}

/*!
    \qmlmethod int DescendantsProxyModel::parentRow(int row)
    Returns the row of the parent of the node at \a row, or -1 for a
    top-level node.
*/
/*!
    Returns the row of the parent of the node at \a row, or -1 for a
    top-level node and for a row that does not exist.
*/
int DescendantsProxyModel::parentRow(int row) const
{
    const Node *node = nodeAt(row);
    return node ? rowOf(node->parent) : -1;
}

/*!
    \qmlmethod void DescendantsProxyModel::expandChildren(int row)
    Shows the children of \a row, fetching them first from a source that
    loads them on demand.
*/
/*!
    Shows the children of \a row.
*/
void DescendantsProxyModel::expandChildren(int row)
{
    Node *node = nodeAt(row);
    if (!node) {
        qCWarning(lcDescendants, "DescendantsProxyModel: no row %d to expand", row);
        return;
    }
    const QModelIndex index = sourceIndex(node);
    if (m_model->canFetchMore(index)) {
        // May insert rows at once, anywhere: the row is looked up again below.
        m_model->fetchMore(index);
    }
    if (node->expanded || !m_model->hasChildren(sourceIndex(node))) {
        return;
    }
    if (!node->populated) {
        populate(node, sourceIndex(node));
    }
    setExpanded(node, rowOf(node), true);
}

/*!
    \qmlmethod void DescendantsProxyModel::collapseChildren(int row)
    Hides the children of \a row; they keep their own expanded state.
*/
/*!
    Hides the children of \a row.
*/
void DescendantsProxyModel::collapseChildren(int row)
{
    Node *node = nodeAt(row);
    if (!node) {
        qCWarning(lcDescendants, "DescendantsProxyModel: no row %d to collapse", row);
        return;
    }
    if (node->expanded) {
        setExpanded(node, row, false);
    }
}

/*!
    \qmlmethod void DescendantsProxyModel::toggleChildren(int row)
    Expands \a row when its children are hidden, else collapses it.
*/
/*!
    Expands \a row when its children are hidden, else collapses it.
*/
void DescendantsProxyModel::toggleChildren(int row)
{
    if (isExpanded(row)) {
        collapseChildren(row);
    } else {
        expandChildren(row);
    }
}

/*!
    \qmlmethod void DescendantsProxyModel::expandAll()
    Expands every node of the tree, in one pass over it.
*/
/*!
    Expands every node that has children, in one pass over the tree. Nodes
    that a source would fetch on demand are not fetched.
*/
void DescendantsProxyModel::expandAll()
{
    if (!m_model) {
        return;
    }
    beginResetModel();
    std::vector<Node *> order;
    std::vector<Node *> stack{m_root.get()};
    while (!stack.empty()) {
        Node *node = stack.back();
        stack.pop_back();
        order.push_back(node);
        if (node->parent) {
            if (!node->populated) {
                populate(node, sourceIndex(node));
            }
            if (!node->children.empty()) {
                node->expanded = true;
            }
        }
        stack.insert(stack.end(), node->children.begin(), node->children.end());
    }
    // Children before their parents, so every sum is ready when it is read.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Node *node = *it;
        if (node->populated) {
            node->rebuildTree();
        }
        node->updateVisible();
    }
    endResetModel();
}

/*!
    \qmlmethod void DescendantsProxyModel::collapseAll()
    Collapses every node, so that only the top-level nodes are shown.
*/
/*!
    Collapses every node, so that only the top-level nodes are shown.
*/
void DescendantsProxyModel::collapseAll()
{
    beginResetModel();
    const std::vector<Node *> order = preorder(m_root.get());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Node *node = *it;
        if (node->parent) {
            node->expanded = false;
        }
        if (node->populated) {
            node->rebuildTree();
        }
        node->updateVisible();
    }
    endResetModel();
}

void DescendantsProxyModel::sourceRowsAboutToBeInserted(const QModelIndex &parent, int first, int last)
{
    ++m_generation;
    m_pending = {};
    Node *node = nodeFor(parent);
    m_pending.source = node;
    if (node && childrenShown(node) && first <= qsizetype(node->children.size())) {
        const int at = first < qsizetype(node->children.size()) ? rowOf(node->children[first]) : endOf(node);
        beginInsertRows(QModelIndex(), at, at + last - first);
        m_pending.kind = Pending::Insert;
    }
}

void DescendantsProxyModel::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    ++m_generation;
    [[maybe_unused]] const auto [kind, node, destination] = std::exchange(m_pending, {});
    if (node && node->populated && first <= qsizetype(node->children.size())) {
        std::vector<Node *> added;
        added.reserve(std::size_t(last - first + 1));
        for (int row = first; row <= last; ++row) {
            added.push_back(m_pool->make());
        }
        insertNodes(node, first, added);
    }
    if (kind == Pending::Insert) {
        endInsertRows();
    }
    if (!node) {
        return;
    }
    if (node->populated && last + 1 == qsizetype(node->children.size()) && first > 0 && childrenShown(node)) {
        announceSubtree(node->children[first - 1], {DescendantHasSiblingsRole});
    }
    if (m_model->rowCount(parent) == last - first + 1) {
        announceRow(node, {DescendantExpandableRole, DescendantExpandedRole});
    }
}

void DescendantsProxyModel::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    ++m_generation;
    m_pending = {};
    Node *node = nodeFor(parent);
    m_pending.source = node;
    if (node && childrenShown(node) && last < qsizetype(node->children.size())) {
        Node *lastNode = node->children[last];
        beginRemoveRows(QModelIndex(), rowOf(node->children[first]), rowOf(lastNode) + lastNode->visible - 1);
        m_pending.kind = Pending::Remove;
    }
}

void DescendantsProxyModel::sourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    ++m_generation;
    [[maybe_unused]] const auto [kind, node, destination] = std::exchange(m_pending, {});
    if (node && node->populated && last < qsizetype(node->children.size())) {
        Node holder;
        holder.children = takeNodes(node, first, last);
        destroyChildren(&holder);
    }
    if (kind == Pending::Remove) {
        endRemoveRows();
    }
    if (!node) {
        return;
    }
    if (node->populated && first == qsizetype(node->children.size()) && first > 0) {
        announceTail(node);
    }
    if (m_model->rowCount(parent) == 0) {
        announceRow(node, {DescendantExpandableRole, DescendantExpandedRole});
    }
}

void DescendantsProxyModel::sourceRowsAboutToBeMoved(const QModelIndex &parent, int first, int last,
                                                      const QModelIndex &destination, int row)
{
    ++m_generation;
    m_pending = {};
    Node *from = nodeFor(parent);
    const bool known = from && from->populated && last < qsizetype(from->children.size());
    // Known nodes keep their expanded state and that of their descendants
    // wherever they go, so their new parent becomes known too.
    Node *to = known ? materialize(destination) : nodeFor(destination);
    if (to && known && !to->populated) {
        populate(to, sourceIndex(to));
    }
    m_pending.source = from;
    m_pending.destination = to;
    const bool fromShown = known && childrenShown(from);
    const bool toShown = to && childrenShown(to) && row <= qsizetype(to->children.size());

    int firstRow = -1;
    int count = last - first + 1;
    if (known) {
        Node *lastNode = from->children[last];
        count = from->prefix(last) + lastNode->visible - from->prefix(first);
        firstRow = fromShown ? rowOf(from->children[first]) : -1;
    }
    const int at = toShown ? (row < qsizetype(to->children.size()) ? rowOf(to->children[row]) : endOf(to)) : -1;

    if (fromShown && toShown) {
        if (at >= firstRow && at <= firstRow + count) {
            // The rows stay where they are in the list; only their levels change.
            m_pending.kind = Pending::Shift;
        } else {
            beginMoveRows(QModelIndex(), firstRow, firstRow + count - 1, QModelIndex(), at);
            m_pending.kind = Pending::Move;
        }
    } else if (fromShown) {
        beginRemoveRows(QModelIndex(), firstRow, firstRow + count - 1);
        m_pending.kind = Pending::Remove;
    } else if (toShown) {
        beginInsertRows(QModelIndex(), at, at + count - 1);
        m_pending.kind = Pending::Insert;
    }
}

void DescendantsProxyModel::sourceRowsMoved(const QModelIndex &parent, int first, int last,
                                             const QModelIndex &destination, int row)
{
    ++m_generation;
    const auto [kind, from, to] = std::exchange(m_pending, {});
    const int count = last - first + 1;

    std::vector<Node *> moved;
    if (from && from->populated && last < qsizetype(from->children.size())) {
        moved = takeNodes(from, first, last);
    }
    qsizetype at = row;
    if (from == to && row > last) {
        at -= count;
    }
    const bool toKnown = to && to->populated && at <= qsizetype(to->children.size());
    if (toKnown) {
        if (moved.empty()) {
            for (int i = 0; i < count; ++i) {
                moved.push_back(m_pool->make());
            }
        }
        insertNodes(to, at, moved);
    } else {
        Node holder;
        holder.children = std::move(moved);
        destroyChildren(&holder);
        moved.clear();
    }

    switch (kind) {
    case Pending::Move:
        endMoveRows();
        break;
    case Pending::Remove:
        endRemoveRows();
        break;
    case Pending::Insert:
        endInsertRows();
        break;
    case Pending::Shift:
    case Pending::None:
        break;
    }

    // Levels and sibling lines of the moved rows, of the rows that lost or
    // gained a following sibling, and the expanders of both parents.
    if (from == to) {
        if (toKnown && childrenShown(to) && !to->children.empty()) {
            announce(rowOf(to->children.front()), endOf(to) - 1, {DescendantLevelRole, DescendantHasSiblingsRole});
        }
    } else {
        if (toKnown && childrenShown(to)) {
            announce(rowOf(moved.front()), rowOf(moved.back()) + moved.back()->visible - 1,
                     {DescendantLevelRole, DescendantHasSiblingsRole});
            if (at > 0 && at + count == qsizetype(to->children.size())) {
                announceSubtree(to->children[at - 1], {DescendantHasSiblingsRole});
            }
        }
        if (from && from->populated && first > 0 && first == qsizetype(from->children.size())) {
            announceTail(from);
        }
    }
    const QList<int> expander{DescendantExpandableRole, DescendantExpandedRole};
    if (from && m_model->rowCount(parent) == 0) {
        announceRow(from, expander);
    }
    if (to && to != from && m_model->rowCount(destination) == count) {
        announceRow(to, expander);
    }
}

void DescendantsProxyModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                              const QList<int> &roles)
{
    if (!topLeft.isValid() || topLeft.column() > 0) {
        return;
    }
    Node *node = nodeFor(topLeft.parent());
    if (!node || !childrenShown(node) || node->children.empty()) {
        return;
    }
    const qsizetype last = std::min<qsizetype>(bottomRight.row(), qsizetype(node->children.size()) - 1);
    if (topLeft.row() > last) {
        return;
    }
    // The rows of the nodes between also lie in the range; a view reads them again, nothing more.
    announce(rowOf(node->children[topLeft.row()]), rowOf(node->children[last]), roles);
}

void DescendantsProxyModel::sourceLayoutAboutToBeChanged()
{
    Q_EMIT layoutAboutToBeChanged();
    // Remember by persistent indexes, which the source moves with its rows,
    // what is expanded and what our own persistent indexes point at.
    m_layoutExpanded.clear();
    for (Node *node : preorder(m_root.get())) {
        if (node->parent && node->expanded) {
            m_layoutExpanded.append(QPersistentModelIndex(sourceIndex(node)));
        }
    }
    m_layoutProxy = persistentIndexList();
    m_layoutSource.clear();
    m_layoutSource.reserve(m_layoutProxy.size());
    for (const QModelIndex &index : std::as_const(m_layoutProxy)) {
        m_layoutSource.append(QPersistentModelIndex(mapToSource(index)));
    }
}

void DescendantsProxyModel::sourceLayoutChanged()
{
    rebuild();
    for (const QPersistentModelIndex &expanded : std::as_const(m_layoutExpanded)) {
        if (!expanded.isValid()) {
            continue;
        }
        // Make the node known, with its ancestors, and expand it where it now lies.
        Node *node = materialize(expanded);
        if (node) {
            if (!node->populated) {
                populate(node, sourceIndex(node));
            }
            node->expanded = true;
        }
    }
    m_layoutExpanded.clear();
    const std::vector<Node *> order = preorder(m_root.get());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->populated) {
            (*it)->rebuildTree();
        }
        (*it)->updateVisible();
    }

    QModelIndexList moved;
    moved.reserve(m_layoutSource.size());
    for (const QPersistentModelIndex &source : std::as_const(m_layoutSource)) {
        moved.append(source.isValid() ? mapFromSource(source) : QModelIndex());
    }
    changePersistentIndexList(m_layoutProxy, moved);
    m_layoutProxy.clear();
    m_layoutSource.clear();
    Q_EMIT layoutChanged();
}

void DescendantsProxyModel::sourceAboutToBeReset()
{
    beginResetModel();
}

void DescendantsProxyModel::sourceReset()
{
    rebuild();
    endResetModel();
}
