/*
 * Holds the rows shown so far and the MemberListPages reader that supplies more. The Qt view calls
 * canFetchMore and fetchMore as it scrolls, and each fetch appends up to FetchRows rows.
 * exhausted_ is the shared stop flag: it is set when a read reports no more rows, on a read error,
 * by closeQuery and by clear. After that, no read happens until setPages installs a new reader.
 */
#include "members/MemberListModel.h"

#include <QVariant>

#include "data/DbError.h"

namespace {

const char* const headers[MemberListModel::ColumnCount] = {"Title", "Members Name", "Cell Phone",
                                                           "I.D. Number", "Card Number"};

}  // namespace

MemberListModel::MemberListModel(QObject* parent) : QAbstractTableModel(parent) {}

MemberListModel::~MemberListModel() = default;

void MemberListModel::setPages(std::unique_ptr<MemberListPages> pages)
{
    clear();
    std::vector<MemberListRow> first;
    // The first page is read before the reset begins. If it throws, the list has already been
    // cleared and the view never sees a half-finished reset.
    const bool more = pages->read(FetchRows, first);
    beginResetModel();
    rows_ = std::move(first);
    pages_ = std::move(pages);
    exhausted_ = !more;
    endResetModel();
}

void MemberListModel::clear()
{
    beginResetModel();
    rows_.clear();
    pages_.reset();
    exhausted_ = true;
    endResetModel();
}

void MemberListModel::closeQuery() { exhausted_ = true; }

int MemberListModel::recIdAt(int row) const
{
    // Rows outside the list give RecID 0 instead of failing.
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].recId : 0;
}

int MemberListModel::rowOfRecId(int recId)
{
    size_t searched = 0;
    for (;;) {
        // searched keeps its place across fetches, so each row is compared only once. A RecID that
        // is not in the list reads every remaining page before -1 is returned.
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
    // Invalid indexes, rows past the end and unknown columns give an empty value.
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
    if (parent.isValid() || exhausted_ || !pages_) return;
    std::vector<MemberListRow> fetched;
    try {
        // read reports whether rows remain, so a page that ends the result set stops further
        // fetches.
        exhausted_ = !pages_->read(FetchRows, fetched);
    } catch (const DriverError& error) {
        // Stopped before telling: the report may let the grid ask for more meanwhile.
        exhausted_ = true;
        if (readFailed) readFailed(error);
        return;
    }
    // An empty last page only sets exhausted_; it returns early so no insert is signalled with its
    // last row below its first.
    if (fetched.empty()) return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(fetched.size()) - 1);
    for (MemberListRow& row : fetched) rows_.push_back(std::move(row));
    endInsertRows();
}
