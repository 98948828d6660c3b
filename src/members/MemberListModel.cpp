#include "members/MemberListModel.h"

#include <QSqlRecord>
#include <QVariant>

namespace {

const char* const headers[MemberListModel::ColumnCount] = {"Title", "Members Name", "Cell Phone",
                                                           "I.D. Number", "Card Number"};
const char* const fields[MemberListModel::ColumnCount] = {"Title", "Name", "CellNo", "IDNo",
                                                          "VIPCardNo"};

}  // namespace

MemberListModel::MemberListModel(QObject* parent) : QAbstractTableModel(parent) {}

void MemberListModel::setQuery(QSqlQuery&& query)
{
    beginResetModel();
    rows_.clear();
    query_.finish();
    query_ = std::move(query);
    exhausted_ = !query_.isActive();
    // Found once per query: a lookup by name builds the query's whole record on every call.
    const QSqlRecord record = query_.record();
    recIdField_ = record.indexOf(QStringLiteral("RecID"));
    for (int column = 0; column < ColumnCount; ++column)
        fieldOf_[column] = record.indexOf(QLatin1String(fields[column]));
    endResetModel();
    fetchMore();
}

void MemberListModel::clear()
{
    beginResetModel();
    rows_.clear();
    query_.finish();
    exhausted_ = true;
    endResetModel();
}

void MemberListModel::closeQuery()
{
    query_.finish();
    exhausted_ = true;
}

int MemberListModel::recIdAt(int row) const
{
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].recId : 0;
}

int MemberListModel::rowOfRecId(int recId)
{
    size_t searched = 0;
    for (;;) {
        for (; searched < rows_.size(); ++searched)
            if (rows_[searched].recId == recId) return static_cast<int>(searched);
        if (!canFetchMore()) return -1;
        fetchMore();
    }
}

int MemberListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemberListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    if (role == Qt::DisplayRole)
        return rows_[static_cast<size_t>(index.row())].columns[index.column()];
    if (role == Qt::TextAlignmentRole && index.column() == TitleColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(headers[section]);
    if (role == Qt::TextAlignmentRole && section == TitleColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags MemberListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool MemberListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !exhausted_;
}

void MemberListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || exhausted_) return;
    std::vector<Row> fetched;
    fetched.reserve(FetchRows);
    while (static_cast<int>(fetched.size()) < FetchRows && query_.next()) {
        Row row;
        row.recId = query_.value(recIdField_).toInt();
        for (int column = 0; column < ColumnCount; ++column)
            row.columns[column] = query_.value(fieldOf_[column]).toString();
        fetched.push_back(std::move(row));
    }
    if (static_cast<int>(fetched.size()) < FetchRows) closeQuery();
    if (fetched.empty()) return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(fetched.size()) - 1);
    for (Row& row : fetched) rows_.push_back(std::move(row));
    endInsertRows();
}
