#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "members/MemberListPages.h"

class DriverError;

// The member list's rows, read page by page as the grid scrolls to them (MemberListPages): a
// search over a million members shows its first screen at once and holds only the rows
// fetched so far. Read-only; the columns are those the grid shows.
class MemberListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        TitleColumn = MemberListRow::TitleColumn,
        NameColumn = MemberListRow::NameColumn,
        CellNoColumn = MemberListRow::CellNoColumn,
        IDNoColumn = MemberListRow::IDNoColumn,
        CardNoColumn = MemberListRow::CardNoColumn,
        ColumnCount = MemberListRow::ColumnCount
    };
    // Rows read per fetch: a few screens.
    static constexpr int FetchRows = 100;

    explicit MemberListModel(QObject* parent = nullptr);
    ~MemberListModel() override;

    // Shows the list the pages read; its first page is read at once (a failure to read it is
    // thrown as DriverError, the list then empty).
    void setPages(std::unique_ptr<MemberListPages> pages);
    // Empties the list.
    void clear();
    // Stops reading: the rows read so far stay.
    void closeQuery();
    // Told when a later page cannot be read; the rows read before stay, and reading stops.
    std::function<void(const DriverError&)> readFailed;

    int recIdAt(int row) const;
    // The row holding that RecID, reading further rows until it is found; -1 when it is not
    // in the list.
    int rowOfRecId(int recId);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

private:
    std::unique_ptr<MemberListPages> pages_;
    bool exhausted_ = true;
    std::vector<MemberListRow> rows_;
};
