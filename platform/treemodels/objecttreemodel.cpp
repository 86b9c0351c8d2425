// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objecttreemodel.h"

using namespace Qt::StringLiterals;

/*!
    \qmltype ObjectTreeModel
    \inqmlmodule org.vexal.plicora.treemodels
    \nativetype ObjectTreeModel
    \brief A small tree model described by nested objects.

    \c nodes is a list of objects, each with a \c label text, an optional
    \c iconName and an optional \c children list of further such objects.
    The model has one column and the roles \c label (the display role) and \c iconName.
    Setting \c nodes resets the model; insertNode() and removeNode() change
    it a node at a time. For sample trees and tests; real applications bring
    their own tree models.

    Accessibility: a model; the views that show it carry the accessible names.
*/

/*!
    \qmlproperty list ObjectTreeModel::nodes
    The top-level nodes, each \c {{label, iconName, children}}.
*/

struct ObjectTreeModel::Node {
    Node *parent = nullptr;
    QString display;
    QString iconName;
    std::vector<std::unique_ptr<Node>> children;

    int row() const
    {
        const auto &siblings = parent->children;
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == this) {
                return int(i);
            }
        }
        return -1;
    }
};

ObjectTreeModel::ObjectTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<Node>())
{
}

ObjectTreeModel::~ObjectTreeModel() = default;

std::unique_ptr<ObjectTreeModel::Node> ObjectTreeModel::build(const QVariantMap &data, Node *parent) const
{
    auto node = std::make_unique<Node>();
    node->parent = parent;
    node->display = data.value(u"label"_s).toString();
    node->iconName = data.value(u"iconName"_s).toString();
    const QVariantList children = data.value(u"children"_s).toList();
    for (const QVariant &child : children) {
        node->children.push_back(build(child.toMap(), node.get()));
    }
    return node;
}

void ObjectTreeModel::setNodes(const QVariantList &nodes)
{
    beginResetModel();
    m_nodes = nodes;
    m_root = std::make_unique<Node>();
    for (const QVariant &node : nodes) {
        m_root->children.push_back(build(node.toMap(), m_root.get()));
    }
    endResetModel();
    Q_EMIT nodesChanged();
}

ObjectTreeModel::Node *ObjectTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex ObjectTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    if (column != 0 || row < 0 || row >= int(node->children.size())) {
        return QModelIndex();
    }
    return createIndex(row, 0, node->children[row].get());
}

QModelIndex ObjectTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid()) {
        return QModelIndex();
    }
    Node *parent = nodeOf(child)->parent;
    return parent == m_root.get() ? QModelIndex() : createIndex(parent->row(), 0, parent);
}

int ObjectTreeModel::rowCount(const QModelIndex &parent) const
{
    return parent.column() > 0 ? 0 : int(nodeOf(parent)->children.size());
}

int ObjectTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ObjectTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this) {
        return QVariant();
    }
    const Node *node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return node->display;
    case IconNameRole:
        return node->iconName;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ObjectTreeModel::roleNames() const
{
    return {{Qt::DisplayRole, "label"}, {IconNameRole, "iconName"}};
}

/*!
    \qmlmethod QModelIndex ObjectTreeModel::indexOfPath(list<int> rows)
    Returns the index of the node reached by following \a rows from the top,
    a row per level, or an invalid index where a row does not exist.
*/
QModelIndex ObjectTreeModel::indexOfPath(const QList<int> &rows) const
{
    QModelIndex result;
    for (int row : rows) {
        result = index(row, 0, result);
        if (!result.isValid()) {
            return QModelIndex();
        }
    }
    return result;
}

/*!
    \qmlmethod void ObjectTreeModel::insertNode(QModelIndex parent, int row, object node)
    Inserts \a node, an object such as those of \l nodes, with its
    children, as child \a row of \a parent (an invalid index for the top
    level).
*/
void ObjectTreeModel::insertNode(const QModelIndex &parent, int row, const QVariantMap &node)
{
    Node *parentNode = nodeOf(parent);
    if ((parent.isValid() && parent.model() != this) || row < 0 || row > int(parentNode->children.size())) {
        qWarning("ObjectTreeModel: cannot insert at row %d", row);
        return;
    }
    beginInsertRows(parent, row, row);
    parentNode->children.insert(parentNode->children.begin() + row, build(node, parentNode));
    endInsertRows();
}

/*!
    \qmlmethod void ObjectTreeModel::removeNode(QModelIndex index)
    Removes the node at \a index with its children.
*/
void ObjectTreeModel::removeNode(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this) {
        qWarning("ObjectTreeModel: no node to remove");
        return;
    }
    Node *parentNode = nodeOf(index)->parent;
    beginRemoveRows(index.parent(), index.row(), index.row());
    parentNode->children.erase(parentNode->children.begin() + index.row());
    endRemoveRows();
}
