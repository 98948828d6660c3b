#pragma once

#include <QAbstractTableModel>
#include <QSqlQuery>
#include <QString>
#include <vector>

// The member list's rows, read from an open forward-only query as the grid scrolls to them:
// a search over a million members shows its first screen at once and holds only the rows
// fetched so far. Read-only; the columns are those the grid shows.
class MemberListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TitleColumn, NameColumn, CellNoColumn, IDNoColumn, CardNoColumn, ColumnCount };
    // Rows read per fetch: a few screens.
    static constexpr int FetchRows = 100;

    explicit MemberListModel(QObject* parent = nullptr);

    // Shows the rows of a freshly opened query (its first rows are read at once).
    void setQuery(QSqlQuery&& query);
    // Empties the list.
    void clear();
    // Stops reading: the rows read so far stay, the query is closed.
    void closeQuery();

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
    struct Row {
        int recId = 0;
        QString columns[ColumnCount];
    };

    QSqlQuery query_;
    // Where the query holds RecID and each column.
    int recIdField_ = -1;
    int fieldOf_[ColumnCount] = {};
    bool exhausted_ = true;
    std::vector<Row> rows_;
};
