/*
 * A dialog that merges the member whose number is typed in into the kept member: for each field
 * whose values differ, a pair of exclusive checkable buttons picks which member's value survives.
 * btnShowClick loads the pair through merger_ and rebuilds the rows; only a load that ends in Done
 * sets loaded_ and enables Save. btnSaveClick needs a reason, builds the chosen details from the
 * ticked buttons, asks for confirmation listing the changes, and merges; the dialog is accepted
 * only when the merge is neither refused nor failed. rows_ and loaded_ are the state the two
 * clicks share.
 */
#include "members/ui/MemberMergePage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "base/Cursor.h"
#include "base/MessageDialogs.h"
#include "base/TextHelpers.h"
#include "members/ChangeDescription.h"
#include "members/MemberChanges.h"
#include "members/ui/MemberWindowLook.h"
#include "ui/MessageStatusBar.h"
#include "ui/StatusMessages.h"

namespace {

// A value as a button shows it: an empty one says so.
QString shown(const QString& value)
{
    // A value of blanks only also shows as "(empty)"; the tool tip keeps the raw value.
    return trimBlanks(value).isEmpty() ? QStringLiteral("(empty)") : value;
}

QPushButton* valueButton(const QString& objectName, const QString& value, QWidget* parent)
{
    QPushButton* button = touchButton(objectName, shown(value), parent);
    // Checkable so that each pair can be made exclusive in a QButtonGroup.
    button->setCheckable(true);
    button->setToolTip(value);
    return button;
}

}  // namespace

MemberMergePage::MemberMergePage(int keptVipNo, const SessionContext& context, QWidget* parent)
    : QDialog(parent), keptVipNo_(keptVipNo), merger_(context)
{
    // The history and the link name the window that merged.
    merger_.setProgram(QString::fromLatin1(MemberRegistration::UnitName));
    setObjectName(QStringLiteral("frmQRM110"));
    setWindowTitle(QStringLiteral("Merge Members"));
    resize(784, 600);

    auto* pnlTop = new QWidget(this);
    auto* top = new QGridLayout(pnlTop);
    lblKept = new QLabel(QStringLiteral("Keep member No. %1").arg(keptVipNo), pnlTop);
    lblKept->setObjectName(QStringLiteral("lblKept"));
    edOtherVIPNo = new QLineEdit(pnlTop);
    edOtherVIPNo->setObjectName(QStringLiteral("edOtherVIPNo"));
    edOtherVIPNo->setAccessibleName(QStringLiteral("Member No. to merge into it"));
    // At most eleven characters; the number is read with toInt at Show, so a value beyond int's
    // range reads as no number and is refused.
    edOtherVIPNo->setMaxLength(11);
    edOtherVIPNo->setMinimumHeight(48);
    edOtherVIPNo->setInputMethodHints(Qt::ImhDigitsOnly);
    btnShow = touchButton(QStringLiteral("btnShow"), QStringLiteral("  Show"), pnlTop);
    lblOther = new QLabel(QStringLiteral("Member No. to merge into it"), pnlTop);
    lblOther->setObjectName(QStringLiteral("lblOther"));
    edReason = new QLineEdit(pnlTop);
    edReason->setObjectName(QStringLiteral("edReason"));
    edReason->setAccessibleName(QStringLiteral("Reason"));
    edReason->setMaxLength(200);
    edReason->setMinimumHeight(48);
    top->addWidget(lblKept, 0, 0);
    top->addWidget(lblOther, 0, 1);
    top->addWidget(edOtherVIPNo, 0, 2);
    top->addWidget(btnShow, 0, 3);
    auto* lblReason = new QLabel(QStringLiteral("Reason"), pnlTop);
    lblReason->setBuddy(edReason);
    top->addWidget(lblReason, 1, 0);
    top->addWidget(edReason, 1, 1, 1, 3);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    pnlRows = new QWidget(scroll);
    pnlRows->setObjectName(QStringLiteral("pnlRows"));
    grdRows = new QGridLayout(pnlRows);
    grdRows->setAlignment(Qt::AlignTop);
    scroll->setWidget(pnlRows);
    lblJoined = new QLabel(this);
    lblJoined->setObjectName(QStringLiteral("lblJoined"));
    lblJoined->setWordWrap(true);

    auto* pnlBottom = new QWidget(this);
    btnCancel = touchButton(QStringLiteral("btnCancel"), QStringLiteral("  Cancel"), pnlBottom);
    btnSave = touchButton(QStringLiteral("btnSave"), QStringLiteral("  Save"), pnlBottom);
    // Save stays disabled until a pair has been loaded.
    btnSave->setEnabled(false);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->addStretch(1);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnSave);
    StatusBar1 = new MessageStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 0 names the window; status() writes its messages into panel 1.
    StatusBar1->addPanel(QStringLiteral("QRM110"), 80);
    StatusBar1->addPanel(QString(), 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTop);
    layout->addWidget(scroll, 1);
    layout->addWidget(lblJoined);
    layout->addWidget(pnlBottom);
    layout->addWidget(StatusBar1);

    connect(btnShow, &QPushButton::clicked, this, [this] { btnShowClick(); });
    connect(btnSave, &QPushButton::clicked, this, &MemberMergePage::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

MemberMergePage::~MemberMergePage() = default;

void MemberMergePage::status(const QString& message)
{
    // Panel 1 is reset first, so calling with an empty message just clears the previous error.
    sfg_StatusReset(*StatusBar1, 1);
    if (!message.isEmpty()) sfg_StatusMessage(QStringLiteral("Error"), message, *StatusBar1, 1);
}

bool MemberMergePage::btnShowClick()
{
    status(QString());
    // loaded_ is cleared and Save disabled before anything is read, so a failed Show leaves
    // nothing that can be saved, even after an earlier pair loaded.
    loaded_ = false;
    btnSave->setEnabled(false);
    bool number = false;
    // Blanks are trimmed; a text that is no number, zero or a negative number is refused before
    // merger_ is asked.
    const int other = trimBlanks(edOtherVIPNo->text()).toInt(&number);
    if (!number || other <= 0) {
        status(QStringLiteral("Enter the number of the member to merge"));
        edOtherVIPNo->setFocus();
        return false;
    }
    // Any outcome other than Done shows the merger's message and leaves the rows of the previous
    // pair on screen.
    const MemberMerger::Result result = merger_.load(keptVipNo_, other);
    if (result.outcome != MemberMerger::Outcome::Done) {
        status(result.message);
        edOtherVIPNo->setFocus();
        return false;
    }
    loaded_ = true;
    showPair();
    btnSave->setEnabled(true);
    return true;
}

void MemberMergePage::showPair()
{
    // The previous pair's buttons are deleted first; the loop below then takes out and deletes
    // every item still in the grid, such as the labels.
    for (const Row& row : rows_) {
        delete row.kept;
        delete row.other;
    }
    rows_.clear();
    while (QLayoutItem* item = grdRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const StoredMember& kept = merger_.kept();
    const StoredMember& other = merger_.merged();
    // Row 0 heads the kept member's column 1 and the other member's column 2.
    grdRows->addWidget(
        new QLabel(QStringLiteral("No. %1: %2").arg(kept.vipNo).arg(kept.details.name), pnlRows), 0,
        1);
    grdRows->addWidget(
        new QLabel(QStringLiteral("No. %1: %2").arg(other.vipNo).arg(other.details.name), pnlRows),
        0, 2);
    // With an empty preference list, the merger's own default choice decides which button of each
    // pair starts ticked.
    const MemberDetails chosen = MemberMerger::chosenDetails(kept.details, other.details, {});
    // Mutable copies for fieldValue; its result is dereferenced without a check, so every name
    // differingFields returns must be one fieldValue knows.
    MemberDetails a = kept.details, b = other.details, c = chosen;
    int line = 1;
    for (const QString& field : merger_.differingFields()) {
        auto* group = new QButtonGroup(pnlRows);
        group->setExclusive(true);
        Row row{field,
                valueButton(QStringLiteral("btnKept") + field, *MemberChanges::fieldValue(a, field),
                            pnlRows),
                valueButton(QStringLiteral("btnOther") + field,
                            *MemberChanges::fieldValue(b, field), pnlRows)};
        group->addButton(row.kept);
        group->addButton(row.other);
        // The other member's button starts ticked only where the default took a value unlike the
        // kept one; equal values tick the kept button.
        const bool takesOther =
            *MemberChanges::fieldValue(c, field) != *MemberChanges::fieldValue(a, field);
        (takesOther ? row.other : row.kept)->setChecked(true);
        auto* label = new QLabel(ChangeDescription::fieldLabel(field), pnlRows);
        label->setMinimumHeight(48);
        grdRows->addWidget(label, line, 0);
        grdRows->addWidget(row.kept, line, 1);
        grdRows->addWidget(row.other, line, 2);
        rows_ << row;
        ++line;
    }
    // When no field differs, a single note spans all three columns instead of rows of buttons.
    if (rows_.isEmpty())
        grdRows->addWidget(new QLabel(QStringLiteral("Every field holds the same value."), pnlRows),
                           line, 0, 1, 3);
    // The categories and consent choices take no buttons: the text below tells what the merge will
    // make of them.
    const QStringList categories =
        MemberMerger::mergedCategories(kept.categoryCodes, other.categoryCodes);
    lblJoined->setText(
        QStringLiteral("Categories after the merge: %1. Marketing texts: %2, e-mail: %3 (a choice "
                       "withdrawn on either member stays withdrawn). No. %4 keeps its number, "
                       "points and transactions and is anonymised.")
            .arg(categories.isEmpty() ? QStringLiteral("none")
                                      : categories.join(QStringLiteral(", ")))
            .arg(chosen.consent.texts ? QStringLiteral("Yes") : QStringLiteral("No"))
            .arg(chosen.consent.email ? QStringLiteral("Yes") : QStringLiteral("No"))
            .arg(other.vipNo));
}

MemberDetails MemberMergePage::chosenDetails() const
{
    // Before a successful load there are no rows to read, and default details are returned.
    if (!loaded_) return {};
    QStringList preferOther;
    // Fields whose other-member button is ticked go to the merger as preferred from the merged
    // member.
    for (const Row& row : rows_)
        if (row.other->isChecked()) preferOther << row.field;
    // A kept value left ticked though empty stays empty: the tap decides, not the default.
    MemberDetails chosen =
        MemberMerger::chosenDetails(merger_.kept().details, merger_.merged().details, preferOther);
    MemberDetails kept = merger_.kept().details;
    for (const Row& row : rows_)
        if (row.kept->isChecked())
            *MemberChanges::fieldValue(chosen, row.field) =
                *MemberChanges::fieldValue(kept, row.field);
    return chosen;
}

void MemberMergePage::btnSaveClick()
{
    status(QString());
    // Nothing is saved without a loaded pair, whatever the button's state.
    if (!loaded_) return;
    // A reason of blanks only counts as none.
    const QString reason = trimBlanks(edReason->text());
    if (reason.isEmpty()) {
        status(QStringLiteral("Enter the reason for the merge"));
        edReason->setFocus();
        return;
    }
    const MemberDetails chosen = chosenDetails();
    const QStringList changes = merger_.changesToConfirm(chosen);
    // Lines are parted with carriage returns; answering no returns with nothing changed.
    if (!sfg_Prompt(QStringLiteral("Merge Members"),
                    QStringLiteral("Merge the members ?\r\r") + changes.join(QLatin1Char('\r'))))
        return;
    sfg_Cursor(QStringLiteral("BUSY"));
    const MemberMerger::Result result = merger_.merge(chosen, reason);
    sfg_Cursor(QStringLiteral("RESET"));
    // A refused merge shows the merger's message and keeps the dialog open with its choices.
    if (result.outcome == MemberMerger::Outcome::Refused) {
        status(result.message);
        return;
    }
    // A failed merge returns with no status message here and leaves the dialog open.
    if (result.outcome == MemberMerger::Outcome::Failed) return;
    // Only a merge that was neither refused nor failed reaches here: the success message shows,
    // then the dialog is accepted.
    sfg_ShowMessage(QStringLiteral("Members MERGED"), 0);
    accept();
}
