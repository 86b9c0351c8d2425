// SPDX-License-Identifier: LGPL-2.1-or-later
// A tree model for the proxy's tests that can do every change a source can
// announce: inserts, removes, moves, data changes, layout changes, resets.
// Every node has an id that is never used again.
#pragma once

#include <QAbstractItemModel>

#include <algorithm>
#include <memory>
#include <vector>

// Keeps a tree of heap nodes under a hidden root and serves it as a two-column item model, each
// index carrying its node in the internal pointer. The model functions go between indexes and
// nodes through nodeOf() and indexOf(), where the root stands for the invalid index. The editing
// functions take nodes, and change the child vectors between the announcements that
// QAbstractItemModel asks for before and after a change. Rows are not stored but looked up in
// those vectors, so an index is right only for the tree as it is at that moment. Callers must pass
// rows and counts that fit the node's children.
class TestTreeModel : public QAbstractItemModel
{
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
    };

    struct Node {
        Node *parent = nullptr;
        int id = 0;
        // Counted up by rename() and part of the display text, so that a missed data change shows
        // as an old text.
        int version = 0;
        std::vector<std::unique_ptr<Node>> children;

        // Searches the parent's children, so the cost grows with the number of siblings. The root
        // has no parent and must not be asked.
        int row() const
        {
            const auto &siblings = parent->children;
            return int(std::find_if(siblings.begin(), siblings.end(), [this](const auto &node) { return node.get() == this; })
                       - siblings.begin());
        }
    };

    Node *root() const { return m_root.get(); }

    Node *nodeOf(const QModelIndex &index) const
    {
        return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
    }

    QModelIndex indexOf(Node *node) const
    {
        // The root is sorted out first because row() follows the parent pointer, which is null
        // there.
        return node == m_root.get() ? QModelIndex() : createIndex(node->row(), 0, node);
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        Node *node = nodeOf(parent);
        if (row < 0 || column < 0 || column > 1 || row >= int(node->children.size())) {
            return QModelIndex();
        }
        return createIndex(row, column, node->children[row].get());
    }

    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid()) {
            return QModelIndex();
        }
        return indexOf(nodeOf(child)->parent);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // Only column 0 has children. nodeOf() ignores the column, so without this check the
        // second cell of a row would report the same children again.
        if (parent.column() > 0) {
            return 0;
        }
        return int(nodeOf(parent)->children.size());
    }

    int columnCount(const QModelIndex & = QModelIndex()) const override { return 2; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid()) {
            return QVariant();
        }
        const Node *node = nodeOf(index);
        switch (role) {
        case Qt::DisplayRole:
            // Node 7 after two renames reads "n7.2.c1" in its second column.
            return QStringLiteral("n%1.%2.c%3").arg(node->id).arg(node->version).arg(index.column());
        case IdRole:
            return node->id;
        default:
            return QVariant();
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
        names.insert(IdRole, "nodeId");
        return names;
    }

    // Announces nothing: the caller must be between the begin and end calls of an insert or a
    // reset. `at` may be the number of children, which appends.
    Node *addNode(Node *parent, int at)
    {
        auto node = std::make_unique<Node>();
        node->parent = parent;
        node->id = ++m_lastId;
        Node *raw = node.get();
        parent->children.insert(parent->children.begin() + at, std::move(node));
        return raw;
    }

    void insert(Node *parent, int at, int count)
    {
        // The last row is inclusive: three nodes at 2 are announced as rows 2 to 4. The count must
        // be at least 1.
        beginInsertRows(indexOf(parent), at, at + count - 1);
        for (int i = 0; i < count; ++i) {
            addNode(parent, at + i);
        }
        endInsertRows();
    }

    void remove(Node *parent, int first, int count)
    {
        beginRemoveRows(indexOf(parent), first, first + count - 1);
        // Destroys the nodes with everything below them, so pointers to them must not be used
        // after this.
        parent->children.erase(parent->children.begin() + first, parent->children.begin() + first + count);
        endRemoveRows();
    }

    // Returns false where Qt refuses the move (a destination inside the block).
    bool move(Node *from, int first, int count, Node *to, int at)
    {
        if (!beginMoveRows(indexOf(from), first, first + count - 1, indexOf(to), at)) {
            return false;
        }
        std::vector<std::unique_ptr<Node>> block;
        for (int i = 0; i < count; ++i) {
            block.push_back(std::move(from->children[first + i]));
        }
        from->children.erase(from->children.begin() + first, from->children.begin() + first + count);
        int target = at;
        // `at` counts rows as they were before the move. Moving rows 1 and 2 to before row 5 under
        // the same parent leaves a target of 3 once the block is out.
        if (from == to && at > first) {
            target -= count;
        }
        for (auto &node : block) {
            node->parent = to;
        }
        to->children.insert(to->children.begin() + target, std::make_move_iterator(block.begin()),
                            std::make_move_iterator(block.end()));
        endMoveRows();
        return true;
    }

    void rename(Node *node)
    {
        // Raised before the signal, so that a listener reading the data at once gets the new text.
        ++node->version;
        const QModelIndex index = indexOf(node);
        Q_EMIT dataChanged(index, index.siblingAtColumn(1), {Qt::DisplayRole});
    }

    // Reverses the children of a node, as a sort would reorder them.
    void reverse(Node *parent)
    {
        const QPersistentModelIndex parentIndex(indexOf(parent));
        Q_EMIT layoutAboutToBeChanged({parentIndex}, QAbstractItemModel::VerticalSortHint);
        const int count = int(parent->children.size());
        std::reverse(parent->children.begin(), parent->children.end());
        QModelIndexList before;
        QModelIndexList after;
        // Qt leaves persistent indexes to the model in a layout change. Only the direct children
        // get new rows; deeper nodes keep their row and their parent's pointer.
        const QModelIndexList persistent = persistentIndexList();
        for (const QModelIndex &index : persistent) {
            if (index.parent() == QModelIndex(parentIndex)) {
                before.append(index);
                // With five children, row 1 becomes row 3. The internal pointer stays, as only the
                // owning pointers were reordered and not the nodes.
                after.append(createIndex(count - 1 - index.row(), index.column(), index.internalPointer()));
            }
        }
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({parentIndex}, QAbstractItemModel::VerticalSortHint);
    }

    // A new tree: `count` nodes, each under a random earlier node or at the top.
    template<typename Random>
    void resetTo(int count, Random &random)
    {
        beginResetModel();
        m_root = std::make_unique<Node>();
        std::vector<Node *> nodes{m_root.get()};
        for (int i = 0; i < count; ++i) {
            Node *parent = nodes[random.bounded(int(nodes.size()))];
            // The bound is exclusive, so the added one lets a node also land after the last child.
            nodes.push_back(addNode(parent, random.bounded(int(parent->children.size()) + 1)));
        }
        endResetModel();
    }

    // A chain: every node the only child of the one before.
    void resetToChain(int depth)
    {
        beginResetModel();
        m_root = std::make_unique<Node>();
        Node *parent = m_root.get();
        for (int i = 0; i < depth; ++i) {
            parent = addNode(parent, 0);
        }
        endResetModel();
    }

    ~TestTreeModel() override
    {
        // Deep chains would recurse once a level in the destructors.
        std::vector<std::unique_ptr<Node>> stack;
        stack.push_back(std::move(m_root));
        while (!stack.empty()) {
            // The children are moved to the stack before the node dies, so its destructor finds
            // only null pointers and goes no deeper.
            std::unique_ptr<Node> node = std::move(stack.back());
            stack.pop_back();
            for (auto &child : node->children) {
                stack.push_back(std::move(child));
            }
        }
    }

private:
    std::unique_ptr<Node> m_root = std::make_unique<Node>();
    // Not set back by a reset, so nodes of a new tree never share an id with those of an old one.
    int m_lastId = 0;
};
