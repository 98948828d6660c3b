/*
 * Fills and shows the possible-matches strip. showCandidates puts up to
 * PossibleMatches::maxCandidates rows in the list, and each row keeps the candidate's record id so
 * that a tap emits memberChosen with it. showFailure empties the list and puts the reason in the
 * title. Both go through showIf, which changes visibility and emits shownChanged only when the
 * shown state really flips, so the owning window resizes once per change.
 */
#include "members/ui/PossibleMatchPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Two lines across the window: who and why, then the details.
QString rowText(const MatchCandidate& c)
{
    // A name "A", number 12 and reason "same cell" give "A  No. 12  (same cell)" on the first
    // line, with the cell, ID ending, branch and date on the second.
    return c.name + QStringLiteral("  No. ") + QString::number(c.vipNo) + QStringLiteral("  (") +
           c.reasonText() + QStringLiteral(")\n") + c.cellNo + QStringLiteral("  ID ...") +
           c.idLastFour + QStringLiteral("  Branch ") + c.sourceBranch +
           QStringLiteral("  Joined ") + c.dateJoined;
}

QString candidateTip(const MatchCandidate& c)
{
    return c.name + QStringLiteral(", member No. ") + QString::number(c.vipNo) +
           QStringLiteral(": ") + c.reasonText() + QStringLiteral("\nCell ") + c.cellNo +
           QStringLiteral(", identity number ending ") + c.idLastFour +
           QStringLiteral(", branch ") + c.sourceBranch + QStringLiteral(", joined ") +
           c.dateJoined;
}

}  // namespace

PossibleMatchPanel::PossibleMatchPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlMatches"));
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(panelHeight);
    lblMatches = new QLabel(QStringLiteral("Possible matches"), this);
    lblMatches->setObjectName(QStringLiteral("lblMatches"));
    lblMatches->setWordWrap(true);
    lstMatches = new QListWidget(this);
    lstMatches->setObjectName(QStringLiteral("lstMatches"));
    lstMatches->setAccessibleName(QStringLiteral("Possible matches"));
    // Typing stays in the field; a tap still opens the member.
    lstMatches->setFocusPolicy(Qt::NoFocus);
    lstMatches->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstMatches->setWordWrap(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblMatches);
    layout->addWidget(lstMatches, 1);
    // The row's record id is stored in Qt::UserRole and read back here, so the signal carries the
    // record id and not the member number shown in the text.
    connect(lstMatches, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit memberChosen(item->data(Qt::UserRole).toInt()); });
    hide();
}

void PossibleMatchPanel::showCandidates(const QList<MatchCandidate>& candidates)
{
    lstMatches->clear();
    // mid caps the rows at maxCandidates, and a shorter list is taken whole; the visibility test
    // below looks at the full list passed in.
    for (const MatchCandidate& c : candidates.mid(0, PossibleMatches::maxCandidates)) {
        auto* item = new QListWidgetItem(rowText(c), lstMatches);
        item->setData(Qt::UserRole, c.recId);
        item->setToolTip(candidateTip(c));
        // A width of 0 leaves the width to the list; only the height is forced, so every row has
        // the same finger-sized height.
        item->setSizeHint(QSize(0, rowHeight()));
    }
    // Puts the title back in case an earlier showFailure replaced it with a reason.
    lblMatches->setText(QStringLiteral("Possible matches"));
    showIf(!candidates.isEmpty());
}

void PossibleMatchPanel::showFailure(const QString& reason)
{
    lstMatches->clear();
    lblMatches->setText(QStringLiteral("Possible matches could not be looked up: ") + reason);
    // A failure shows the strip even with no rows, so the reason is seen.
    showIf(true);
}

void PossibleMatchPanel::showIf(bool wanted)
{
    // Returns early when the panel is already in the wanted state, so two empty results in a row
    // emit shownChanged only once and the window is not resized again.
    if (wanted == !isHidden()) return;
    setVisible(wanted);
    emit shownChanged(wanted);
}

int PossibleMatchPanel::candidateCount() const { return lstMatches->count(); }

int PossibleMatchPanel::rowHeight() const
{
    // Two text lines plus 8 pixels of padding, never under 48: a line spacing of 17 gives 42, so
    // 48 is used, while 22 gives 52.
    return std::max(minRowHeight, 2 * lstMatches->fontMetrics().lineSpacing() + 8);
}
