// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QLocale>
#include <QStringList>

/*
 * MonthModel: the 42 day cells (six weeks of seven days) of one month page of
 * a calendar, and the names of the week days for the page's header row.
 *
 * Properties: year, month (1 = January), selected (a calendar date), and
 * weekDays, the seven narrow standalone day names starting with the locale's
 * first day of the week. Roles: "display" and "dayNumber" (day of the month),
 * "sameMonth", "date" (the start of the cell's day), "isSelected", "isToday".
 *
 * Every page shows its month after one to eight days of the month before, so
 * that the month's first day sits in its week-day column; the first day of the
 * week is that of the default locale when the model is created.
 *
 * Accessibility: the model has no presentation of its own; the views that
 * show the cells give each one its date as accessible name.
 */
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
    void setYear(int year);
    int month() const;
    void setMonth(int month);
    QDate selected() const;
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
    void announceAllCells(const QList<int> &roles);

    int m_year;
    int m_month;
    QDate m_selected;
    QDate m_firstCell;
    const QLocale m_locale;
};
