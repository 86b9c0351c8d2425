// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QQmlParserStatus>

// The pages of an endlessly scrolling calendar strip (documented in
// infinitecalendarviewmodel.cpp).
class InfiniteCalendarViewModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int datesToAdd READ datesToAdd WRITE setDatesToAdd NOTIFY datesToAddChanged FINAL)
    Q_PROPERTY(int scale READ scale WRITE setScale NOTIFY scaleChanged FINAL)
    Q_PROPERTY(QDateTime currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged FINAL)
    Q_PROPERTY(QDateTime minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged FINAL)
    Q_PROPERTY(QDateTime maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged FINAL)

public:
    enum Scale {
        WeekScale = 0,
        MonthScale,
        YearScale,
        DecadeScale,
    };
    Q_ENUM(Scale)

    enum Roles {
        StartDateRole = Qt::UserRole + 1,
        FirstDayOfMonthRole,
        SelectedMonthRole,
        SelectedYearRole,
    };
    Q_ENUM(Roles)

    explicit InfiniteCalendarViewModel(QObject *parent = nullptr);

    int datesToAdd() const;
    void setDatesToAdd(int datesToAdd);
    int scale() const;
    void setScale(int scale);
    QDateTime currentDate() const;
    void setCurrentDate(const QDateTime &currentDate);
    QDateTime minimumDate() const;
    void setMinimumDate(const QDateTime &minimumDate);
    QDateTime maximumDate() const;
    void setMaximumDate(const QDateTime &maximumDate);

    // Adds datesToAdd pages after the last row (atEnd) or before the first,
    // or, when startFrom is valid, beginning with the page of startFrom.
    Q_INVOKABLE void addDates(bool atEnd, const QDateTime &startFrom = QDateTime());

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void datesToAddChanged();
    void scaleChanged();
    // Declared for bindings on currentDate; the model never emits it, since a
    // new currentDate only matters at the next build.
    void currentDateChanged();
    void minimumDateChanged();
    void maximumDateChanged();

private:
    enum class Announce { Insertion, Silently };

    void build(Announce announce);
    void addRows(bool atEnd, const QDate &startFrom, Announce announce);

    // One calendar date per row: the first day the page shows.
    QList<QDate> m_startDates;
    // Month scale only, as long as m_startDates: the first of each row's month.
    QList<QDate> m_firstDays;
    QDateTime m_currentDate;
    QDateTime m_minimumDate;
    QDateTime m_maximumDate;
    const QLocale m_locale;
    int m_datesToAdd = 10;
    int m_scale = MonthScale;
    bool m_complete = false;
};
