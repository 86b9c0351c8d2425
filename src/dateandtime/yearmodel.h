// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractListModel>

// The months of one year, one row each (documented in yearmodel.cpp).
class YearModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged FINAL)

public:
    explicit YearModel(QObject *parent = nullptr);

    int year() const;
    void setYear(int year);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void yearChanged();

private:
    int m_year;
};
