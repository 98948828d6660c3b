#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QTableView>

#include "members/MemberHistoryReader.h"

// The member's history as the window's table shows it: when, who (user, branch, machine,
// program) and what changed, one row per entry, newest first.
class MemberHistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setEntries(QList<HistoryEntry> entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<HistoryEntry> entries_;
};

// The "History" page of the registration window in update mode: a read-only table whose rows
// are tall enough for a finger to scroll and pick, in two wrapped lines; a tap on a row shows
// its whole text (the row grows until another is tapped).
class MemberHistoryPage : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 48;

    explicit MemberHistoryPage(QWidget* parent = nullptr);
    void showEntries(QList<HistoryEntry> entries);
    void showWhole(const QModelIndex& index);
    // The height the row's whole text needs in the columns' present widths.
    int wholeTextHeight(int row) const { return sizeHintForRow(row); }

private:
    MemberHistoryModel model_;
    int grownRow_ = -1;  // the row grown to show its whole text, -1 when none
};
