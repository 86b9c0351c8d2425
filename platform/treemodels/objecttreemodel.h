// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoratreemodels_export.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QtQmlIntegration>

#include <memory>
#include <vector>

// Builds a tree of heap nodes from nested variant maps and serves it to views as a one-column
// model. setNodes() replaces the whole tree inside a model reset, while insertNode() and
// removeNode() edit it between the begin and end row calls. Valid indexes carry a Node pointer,
// which nodeOf() reads back.
class PLICORATREEMODELS_EXPORT ObjectTreeModel : public QAbstractItemModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList nodes READ nodes WRITE setNodes NOTIFY nodesChanged FINAL)

public:
    enum Roles {
        IconNameRole = Qt::UserRole + 1,
    };
    Q_ENUM(Roles)

    explicit ObjectTreeModel(QObject *parent = nullptr);
    // Defined in the .cpp file, where Node is complete, because destroying m_root needs that.
    ~ObjectTreeModel() override;

    QVariantList nodes() const { return m_nodes; }
    void setNodes(const QVariantList &nodes);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // {1, 0} gives the first child of the second top-level node; an empty list gives an invalid
    // index.
    Q_INVOKABLE QModelIndex indexOfPath(const QList<int> &rows) const;
    Q_INVOKABLE void insertNode(const QModelIndex &parent, int row, const QVariantMap &node);
    Q_INVOKABLE void removeNode(const QModelIndex &index);

Q_SIGNALS:
    void nodesChanged();

private:
    struct Node;
    // An invalid index yields m_root, so top-level rows need no special case.
    Node *nodeOf(const QModelIndex &index) const;
    std::unique_ptr<Node> build(const QVariantMap &data, Node *parent) const;

    QVariantList m_nodes;
    std::unique_ptr<Node> m_root;
};
