#include "members/ui/MemberHistoryPage.h"

#include <QHeaderView>

namespace {

enum Column { When, Who, What, ColumnCount };

}  // namespace

void MemberHistoryModel::setEntries(QList<HistoryEntry> entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int MemberHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int MemberHistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MemberHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const HistoryEntry& entry = entries_.at(index.row());
    switch (index.column()) {
        case When:
            return entry.when();
        case Who:
            return entry.who();
        case What:
            return entry.what();
    }
    return {};
}

QVariant MemberHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const captions[] = {"When", "Who", "What changed"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section])
                                                 : QVariant();
}

MemberHistoryPage::MemberHistoryPage(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("grdHistory"));
    setAccessibleName(QStringLiteral("Member History"));
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    // Every row the same height: the view then never measures rows, however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionResizeMode(When, QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(Who, QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(When, 170);
    setColumnWidth(Who, 230);
}

void MemberHistoryPage::showEntries(QList<HistoryEntry> entries)
{
    model_.setEntries(std::move(entries));
}
