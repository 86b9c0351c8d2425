// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QLocale>
#include <QStringList>

// The 42 day cells of one month page of a calendar (documented in
// monthmodel.cpp).
class MonthModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged FINAL)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged FINAL)
    Q_PROPERTY(QStringList weekDays READ weekDays CONSTANT FINAL)
    Q_PROPERTY(QDate selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)

public:
    enum Roles {
        DayNumberRole = Qt::UserRole,
        SameMonthRole,
        DateRole,
        IsSelectedRole,
        IsTodayRole,
    };
    Q_ENUM(Roles)

    static constexpr int CellCount = 42;

    explicit MonthModel(QObject *parent = nullptr);

    int year() const;
    // The first cell is recomputed before yearChanged and dataChanged go out, so handlers that
    // read cells already see the new page.
    void setYear(int year);
    int month() const;
    void setMonth(int month);
    QDate selected() const;
    // Does not turn the page. Changes of month and year also end here with a clamped day: 31
    // January 2024 moved to month 2 becomes 29 February.
    void setSelected(const QDate &selected);
    QStringList weekDays() const;

    // The calendar date of a cell, 0 to 41.
    QDate cellDate(int row) const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void goToday();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void yearChanged();
    void monthChanged();
    void selectedChanged();

private:
    void updateFirstCell();
    // An empty list tells views that every role may have changed.
    void announceAllCells(const QList<int> &roles);

    int m_year;
    int m_month;
    QDate m_selected;
    // Derived from m_year, m_month and m_locale, so updateFirstCell() must follow any change of
    // page. With Monday first, May 2024 starts on a Wednesday, offset 2, giving 29 April.
    QDate m_firstCell;
    const QLocale m_locale;
};
