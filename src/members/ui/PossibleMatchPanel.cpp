#include "members/ui/PossibleMatchPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QString firstLine(const MatchCandidate& c)
{
    return c.name + QStringLiteral("  -  No. ") + QString::number(c.vipNo) + QStringLiteral("  (") +
           c.reasonText() + QLatin1Char(')');
}

QString secondLine(const MatchCandidate& c)
{
    return QStringLiteral("Cell ") + c.cellNo + QStringLiteral("  ID ...") + c.idLastFour +
           QStringLiteral("  Branch ") + c.sourceBranch + QStringLiteral("  Joined ") +
           c.dateJoined;
}

}  // namespace

PossibleMatchPanel::PossibleMatchPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlMatches"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(panelWidth);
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
    connect(lstMatches, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit memberChosen(item->data(Qt::UserRole).toInt()); });
    hide();
}

void PossibleMatchPanel::showCandidates(const QList<MatchCandidate>& candidates)
{
    lstMatches->clear();
    for (const MatchCandidate& c : candidates.mid(0, PossibleMatches::maxCandidates)) {
        auto* item =
            new QListWidgetItem(firstLine(c) + QLatin1Char('\n') + secondLine(c), lstMatches);
        item->setData(Qt::UserRole, c.recId);
        item->setToolTip(item->text());
        item->setSizeHint(QSize(0, rowHeight));
    }
    lblMatches->setText(QStringLiteral("Possible matches: tap one to open it"));
    setVisible(!candidates.isEmpty());
}

void PossibleMatchPanel::showFailure(const QString& reason)
{
    lstMatches->clear();
    lblMatches->setText(QStringLiteral("Possible matches could not be looked up: ") + reason);
    show();
}

int PossibleMatchPanel::candidateCount() const { return lstMatches->count(); }
