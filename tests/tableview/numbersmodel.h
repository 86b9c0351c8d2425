// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractTableModel>
#include <QString>

// A table of any size whose cells are computed, not stored, so that a model of
// a hundred thousand rows costs nothing to build: the display role of (r, c)
// is "r:c". For list views, the roles "c0", "c1", ... give the same texts of
// the entry's row by column, whatever column the index names.
class NumbersModel : public QAbstractTableModel
{
public:
    enum Role {
        FirstColumnRole = Qt::UserRole + 1,
    };

    NumbersModel(int rows, int columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent)
        , m_rows(rows)
        , m_columns(columns)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return cellText(index.row(), index.column());
        }
        const int column = role - FirstColumnRole;
        if (column >= 0 && column < m_columns) {
            return cellText(index.row(), column);
        }
        return {};
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names{{Qt::DisplayRole, QByteArrayLiteral("display")}};
        for (int column = 0; column < m_columns; ++column) {
            names.insert(FirstColumnRole + column, "c" + QByteArray::number(column));
        }
        return names;
    }

    static QString cellText(int row, int column)
    {
        return QString::number(row) + u':' + QString::number(column);
    }

private:
    int m_rows;
    int m_columns;
};
