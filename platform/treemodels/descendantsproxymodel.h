// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoratreemodels_export.h"

#include <QAbstractListModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QtQmlIntegration>

#include <memory>
#include <vector>

// Presents a hierarchical source model as a flat list, so that a plain list view can show a tree
// whose branches expand and collapse. A private tree of nodes under m_root links the two sides:
// list rows resolve to nodes, and nodes to source indexes. Views act by row number, while source
// signals drive the same node tree from the other end. Inserts, removals, moves, layout changes
// and resets each have a before and an after handler, which must run as a pair.
class PLICORATREEMODELS_EXPORT DescendantsProxyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged FINAL)

public:
    // The values a tree row reads besides the source's own roles. They lie
    // far above the roles any source declares in practice.
    enum Roles {
        // The later values count up from here, so DescendantExpandedRole is 0x7fff0003, still
        // within a positive 32-bit int.
        DescendantLevelRole = 0x7fff0000,
        DescendantHasSiblingsRole,
        DescendantExpandableRole,
        DescendantExpandedRole,
    };
    Q_ENUM(Roles)

    explicit DescendantsProxyModel(QObject *parent = nullptr);
    // Needs an out-of-line definition where Node and NodePool are complete, since the unique_ptr
    // members delete them.
    ~DescendantsProxyModel() override;

    // Becomes null when the source is destroyed, because QPointer clears itself.
    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex &proxyIndex) const;
    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex &sourceIndex) const;

    // Rows are positions in the flat list and shift with changes above them: if three rows appear
    // beneath row 2, the former row 3 becomes row 6.
    Q_INVOKABLE bool isExpanded(int row) const;
    Q_INVOKABLE int parentRow(int row) const;
    Q_INVOKABLE void expandChildren(int row);
    Q_INVOKABLE void collapseChildren(int row);
    Q_INVOKABLE void toggleChildren(int row);
    Q_INVOKABLE void expandAll();
    Q_INVOKABLE void collapseAll();

Q_SIGNALS:
    void modelChanged();

private:
    struct Node;
    class NodePool;

    void connectModel();
    void rebuild();
    void destroyChildren(Node *node);
    void populate(Node *node, const QModelIndex &index);
    QModelIndex sourceIndex(Node *node) const;
    Node *nodeAt(int row) const;
    Node *nodeOf(const QModelIndex &proxyIndex) const;
    Node *nodeFor(const QModelIndex &sourceIndex) const;
    Node *materialize(const QModelIndex &sourceIndex);
    int rowOf(const Node *node) const;
    bool childrenShown(const Node *node) const;
    int endOf(const Node *node) const;
    void resize(Node *parent, qsizetype childRow, int delta);
    void setExpanded(Node *node, int row, bool expanded);
    void announce(int first, int last, const QList<int> &roles);
    void announceSubtree(Node *node, const QList<int> &roles);
    void announceRow(Node *node, const QList<int> &roles);
    void announceTail(Node *parent);
    void childrenChanged(Node *parent, int before);
    void insertNodes(Node *parent, qsizetype at, const std::vector<Node *> &nodes);
    std::vector<Node *> takeNodes(Node *parent, qsizetype first, qsizetype last);

    void sourceRowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination, int row);
    // The destination row counts positions before the move: moving rows 1 to 2 to row 5 of the
    // same parent leaves them at 3 to 4.
    void sourceRowsMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination, int row);
    // By Qt convention an empty role list means that any role may have changed.
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();
    void sourceAboutToBeReset();
    void sourceReset();

    // What an announced source change does to the rows of this model; worked
    // out before the source changes, carried out after.
    enum class Pending { None, Insert, Remove, Move, Shift };
    // Borrows its nodes, so they must stay alive until the change is carried out.
    struct PendingChange {
        Pending kind = Pending::None;
        Node *source = nullptr;
        Node *destination = nullptr;
    };

    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    std::unique_ptr<NodePool> m_pool;
    // Declared after m_pool, so it is destroyed first, while the pool still exists.
    std::unique_ptr<Node> m_root;
    // Mutable, so even const lookups may write it.
    mutable quint64 m_generation = 1;
    PendingChange m_pending;
    QList<QPersistentModelIndex> m_layoutExpanded;
    QModelIndexList m_layoutProxy;
    // Persistent, so these follow their items through a source layout change, which plain indexes
    // would not.
    QList<QPersistentModelIndex> m_layoutSource;
};
