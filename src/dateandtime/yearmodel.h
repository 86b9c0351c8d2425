// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractListModel>

/*
 * YearModel: the months of one year, one row each, for a grid of months.
 *
 * Property: year (the current year when the model is created). Role: the
 * display role, the default locale's abbreviated name of the row's month.
 *
 * Accessibility: the model has no presentation of its own; a view that shows
 * the short names should give each cell the full month name as accessible
 * name.
 */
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
