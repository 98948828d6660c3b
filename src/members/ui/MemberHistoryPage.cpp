#include "members/ui/MemberHistoryPage.h"

#include <QHeaderView>
#include <algorithm>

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
            return entry.what(ChangeDescription::windowArrow);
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
    // Who and what changed wrap within their columns; a row that needs more than its two lines
    // shows whole when tapped (see showWhole).
    setWordWrap(true);
    verticalHeader()->hide();
    // Every row the same height: the view then never measures rows, however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionResizeMode(When, QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(Who, QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    // When takes what its date and time need; Who holds a user and a machine name of up to
    // ten and twenty characters in two lines; what changed takes the rest.
    setColumnWidth(When, fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) +
                             3 * fontMetrics().averageCharWidth());
    setColumnWidth(Who, 270);
    connect(this, &QAbstractItemView::clicked, this, &MemberHistoryPage::showWhole);
}

void MemberHistoryPage::showWhole(const QModelIndex& index)
{
    if (!index.isValid()) return;
    if (grownRow_ >= 0 && grownRow_ != index.row() && grownRow_ < model_.rowCount())
        setRowHeight(grownRow_, RowHeight);
    grownRow_ = index.row();
    setRowHeight(grownRow_, std::max(RowHeight, wholeTextHeight(grownRow_)));
}

void MemberHistoryPage::showEntries(QList<HistoryEntry> entries)
{
    grownRow_ = -1;
    model_.setEntries(std::move(entries));
}
