/*
 * Builds and runs the member registration and update window: tabs for name, address and contact,
 * and categories, plus a History tab when not registering, a row of buttons, an on-screen keyboard
 * above that can be shown or hidden, and a possible-matches strip below. Nothing is loaded until
 * the first show, when setVisible calls FormShow, which builds the MemberRegistration from
 * xFunction and xRecID, so both must be set before the window is shown. Key presses in the fields
 * pass through eventFilter. Save gathers the fields into MemberDetails for saveAskingFirst, and a
 * failed check comes back as a page and a field to focus. When registering (xFunction 1), edits to
 * name, ID, cell, card or birth date feed a PossibleMatchFinder that fills the strip.
 */
#include "members/ui/TfrmQRM100.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "base/UserInterface.h"
#include "data/ConnectionTargetOf.h"
#include "data/DataModules.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "members/MemberEntryRules.h"
#include "members/PossibleMatchFinder.h"
#include "members/ui/ActionGuard.h"
#include "members/ui/BirthDateEdit.h"
#include "members/ui/EntryField.h"
#include "members/ui/MemberHistoryPage.h"
#include "members/ui/MemberMergePage.h"
#include "members/ui/MemberSaveDialogue.h"
#include "members/ui/MemberWindowLook.h"
#include "members/ui/PossibleMatchPanel.h"
#include "ui/AccessibleNames.h"
#include "ui/ComboBoxItems.h"
#include "ui/DialogParts.h"
#include "ui/MessageStatusBar.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/StatusMessages.h"
#include "ui/TouchCheckBox.h"
#include "ui/TouchCheckList.h"

namespace {

// Window heights without and with the keyboard; the keyboard gets the 240-pixel difference, and
// fitHeight adds the strip's 136 pixels while the strip shows.
constexpr int keyboardHiddenHeight = 360;
constexpr int keyboardShownHeight = 600;

QString codeOf(const QComboBox& combo)
{
    // The code is the entry's text before "-" as sfg_TextBefore finds it; cmbTitleChange and
    // enteredDetails work on this code, not on the whole entry.
    return sfg_TextBefore(combo.currentText(), QStringLiteral("-"), QStringLiteral("Y"));
}

// The label beside a field, which also names the field for screen readers.
QLabel* fieldLabel(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameByLabel(*label, *field);
    return label;
}

QLineEdit* readOnlyNumber(const QString& objectName, QWidget* parent)
{
    // Starts at "0" until showMember or a save sets it. NoFocus keeps Tab and Enter from stopping
    // on it.
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QComboBox* dropDownList(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->addItems(items);
    // No entry is chosen at first, so codeOf reads an empty text until the user or showMember
    // picks one.
    combo->setCurrentIndex(-1);
    return combo;
}

}  // namespace

TfrmQRM100::TfrmQRM100(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQRM100"));
    setWindowTitle(QStringLiteral("Register Members"));
    applyTouchLook(*this);

    // Its keys type into the focused field as the real keyboard does, so the digit filter, the
    // length limits, the e-mail's lower case and Enter's moves hold for them too.
    kbKeyboard = new OnScreenKeyboard(this);
    kbKeyboard->setFixedHeight(keyboardShownHeight - keyboardHiddenHeight);
    kbKeyboard->hide();

    pgMain = new QTabWidget(this);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    auto* pageName = new QWidget(pgMain);
    auto* pageAddress = new QWidget(pgMain);
    auto* pageCategories = new QWidget(pgMain);
    buildPageName(pageName);
    buildPageAddress(pageAddress);
    // A tap anywhere on a category's row ticks or unticks it.
    cbCategory = new TouchCheckList(pageCategories);
    cbCategory->setObjectName(QStringLiteral("cbCategory"));
    cbCategory->setAccessibleName(QStringLiteral("Member Categories"));
    (new QVBoxLayout(pageCategories))->addWidget(cbCategory);
    pgMain->addTab(pageName, QStringLiteral("Member Name"));
    pgMain->addTab(pageAddress, QStringLiteral("Address && Contact Details"));
    pgMain->addTab(pageCategories, QStringLiteral("Member Categories"));

    auto* pnlBottom = new QFrame(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    lblBranch = new QLabel(pnlBottom);
    lblBranch->setObjectName(QStringLiteral("lblBranch"));
    // NoFocus leaves the focus in the field being typed, which is where the keyboard's keys go.
    btnKeyboard = touchButton(QStringLiteral("btnKeyboard"), QString(), pnlBottom);
    btnKeyboard->setIcon(OnScreenKeyboard::toggleIcon());
    btnKeyboard->setIconSize(QSize(48, 32));
    btnKeyboard->setFocusPolicy(Qt::NoFocus);
    nameIconButton(*btnKeyboard, QStringLiteral("On-screen keyboard"));
    btnKeyboard->setFixedWidth(64);
    btnCancel = touchButton(QStringLiteral("btnCancel"), QStringLiteral("  Cancel"), pnlBottom);
    btnSave = touchButton(QStringLiteral("btnSave"), QStringLiteral("  Save"), pnlBottom);
    btnMerge = touchButton(QStringLiteral("btnMerge"), QStringLiteral("  Merge..."), pnlBottom);
    // FormShow shows it only for an existing member that was loaded.
    btnMerge->hide();
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->addWidget(lblBranch, 1);
    bottom->addWidget(btnMerge);
    bottom->addWidget(btnKeyboard);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnSave);

    StatusBar1 = new MessageStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 0 holds the form code; panel 1 is the one that FormShow titles and that every status
    // message and reset in this window uses.
    StatusBar1->addPanel(QStringLiteral("QRM100"), 80);
    // The message panel takes the rest of the bar, so that a whole message shows.
    StatusBar1->addPanel(QString(), 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(kbKeyboard);
    layout->addWidget(pgMain, 1);
    layout->addWidget(pnlBottom);
    // The possible matches show below the buttons, only while there are some; the window grows
    // to hold them, so that no field or button moves or narrows under a finger.
    pnlMatches = new PossibleMatchPanel(this);
    layout->addWidget(pnlMatches);
    layout->addWidget(StatusBar1);
    // Only the starting size: fitHeight sets the height from the keyboard and strip state before
    // the first show.
    resize(784, 561);

    // These fields pass their key presses to eventFilter for the Enter moves, the cell's digit
    // filter and the e-mail's lower case. The combos, checkboxes and category list are not
    // included, so their keys are not handled here.
    for (QObject* field : std::initializer_list<QObject*>{
             edName, edVIPCardNo, edBirthDate->editor(), edIDNo, edCellNo, edAddress1, edAddress2,
             edAddress3, edAddress4, edPostCode, edTelephone, edEMail})
        field->installEventFilter(this);
    // activated fires only on a user's choice, not on setCurrentIndex, so showMember filling the
    // title does not overwrite the stored gender.
    connect(cmbTitle, &QComboBox::activated, this, &TfrmQRM100::cmbTitleChange);
    connect(edBirthDate, &BirthDateEdit::refused, this, &TfrmQRM100::showBirthDateProblem);
    // Clears panel 1 only when it holds the birth date's message, so another error stays in view.
    connect(edBirthDate, &BirthDateEdit::accepted, this, [this] {
        if (birthDateProblemShown_) sfg_StatusReset(*StatusBar1, 1);
        birthDateProblemShown_ = false;
    });
    connect(btnSave, &QPushButton::clicked, this, &TfrmQRM100::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmQRM100::btnCancelClick);
    connect(btnKeyboard, &QPushButton::clicked, this, &TfrmQRM100::btnKeyboardClick);
    connect(btnMerge, &QPushButton::clicked, this, &TfrmQRM100::btnMergeClick);
}

TfrmQRM100::~TfrmQRM100() = default;

void TfrmQRM100::buildPageName(QWidget* page)
{
    edVIPNo = readOnlyNumber(QStringLiteral("edVIPNo"), page);
    edVIPNo->setMaxLength(11);
    edPointsBalance = readOnlyNumber(QStringLiteral("edPointsBalance"), page);
    edName = new EntryField(QStringLiteral("edName"), MemberEntry::nameLength, page);
    cmbTitle = dropDownList(QStringLiteral("cmbTitle"), MemberEntry::titles, page);
    cmbGender = dropDownList(QStringLiteral("cmbGender"), MemberEntry::genderEntries, page);
    edVIPCardNo = new EntryField(QStringLiteral("edVIPCardNo"), MemberEntry::cardNoLength, page);
    edBirthDate = new BirthDateEdit(QStringLiteral("edBirthDate"), page);
    edIDNo = new EntryField(QStringLiteral("edIDNo"), MemberEntry::idNoLength, page);
    edCellNo = new EntryField(QStringLiteral("edCellNo"), MemberEntry::cellNoLength, page);
    edCellNo->setPlaceholderText(QStringLiteral("* Mandatory *"));
    // A whole card number and a whole 13-digit identity number show.
    edVIPCardNo->showDigitsWhole(MemberEntry::cardNoLength);
    edIDNo->showDigitsWhole(13);

    auto* grid = new QGridLayout(page);
    grid->addWidget(fieldLabel(QStringLiteral("Member No."), edVIPNo, page), 0, 0);
    grid->addWidget(edVIPNo, 0, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Points"), edPointsBalance, page), 0, 2);
    grid->addWidget(edPointsBalance, 0, 3);
    grid->addWidget(fieldLabel(QStringLiteral("Members Name"), edName, page), 1, 0);
    grid->addWidget(edName, 1, 1, 1, 3);
    grid->addWidget(fieldLabel(QStringLiteral("Title"), cmbTitle, page), 2, 0);
    grid->addWidget(cmbTitle, 2, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Gender"), cmbGender, page), 2, 2);
    grid->addWidget(cmbGender, 2, 3);
    grid->addWidget(fieldLabel(QStringLiteral("Card Number"), edVIPCardNo, page), 3, 0);
    grid->addWidget(edVIPCardNo, 3, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Date of Birth"), edBirthDate->editor(), page), 3, 2);
    grid->addWidget(edBirthDate, 3, 3);
    grid->addWidget(fieldLabel(QStringLiteral("I.D. / Reg No."), edIDNo, page), 4, 0);
    grid->addWidget(edIDNo, 4, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Cell Phone"), edCellNo, page), 4, 2);
    grid->addWidget(edCellNo, 4, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The empty row 5 takes the spare height and keeps the fields packed at the top.
    grid->setRowStretch(5, 1);
    // Narrow gaps leave the fields room for a whole card number and birth date in 784 pixels.
    grid->setHorizontalSpacing(4);

    // Tab goes name, title, gender, card, birth date, ID, cell; the two read-only numbers are left
    // out through NoFocus.
    setTabOrder(edName, cmbTitle);
    setTabOrder(cmbTitle, cmbGender);
    setTabOrder(cmbGender, edVIPCardNo);
    setTabOrder(edVIPCardNo, edBirthDate->editor());
    setTabOrder(edBirthDate->editor(), edIDNo);
    setTabOrder(edIDNo, edCellNo);
}

void TfrmQRM100::buildPageAddress(QWidget* page)
{
    auto* address = new QGroupBox(QStringLiteral("[ Customer Address ]"), page);
    edAddress1 = new EntryField(QStringLiteral("edAddress1"), MemberEntry::addressLength, address);
    edAddress1->setToolTip(QStringLiteral("[POSVIPMaster] : Address1 (nvarchar[40])"));
    edAddress2 = new EntryField(QStringLiteral("edAddress2"), MemberEntry::addressLength, address);
    edAddress3 = new EntryField(QStringLiteral("edAddress3"), MemberEntry::addressLength, address);
    edAddress4 = new EntryField(QStringLiteral("edAddress4"), MemberEntry::addressLength, address);
    edPostCode = new EntryField(QStringLiteral("edPostCode"), MemberEntry::postCodeLength, address);
    auto* addressGrid = new QGridLayout(address);
    // Counts the address lines, so after the loop row is 4 and the post code goes on the fifth
    // row.
    int row = 0;
    for (EntryField* line : {edAddress1, edAddress2, edAddress3, edAddress4}) {
        // The group's title is the lines' label.
        line->setAccessibleName(QStringLiteral("Customer Address line %1").arg(row + 1));
        addressGrid->addWidget(line, row++, 0, 1, 2);
    }
    addressGrid->addWidget(fieldLabel(QStringLiteral("Postal Code"), edPostCode, address), row, 0);
    addressGrid->addWidget(edPostCode, row, 1);
    addressGrid->setColumnStretch(1, 1);

    auto* contact = new QGroupBox(QStringLiteral("[ Contact Details ]"), page);
    edTelephone =
        new EntryField(QStringLiteral("edTelephone"), MemberEntry::telephoneLength, contact);
    edEMail = new EntryField(QStringLiteral("edEMail"), MemberEntry::emailLength, contact);
    auto* contactGrid = new QGridLayout(contact);
    contactGrid->addWidget(fieldLabel(QStringLiteral("Telephone"), edTelephone, contact), 0, 0);
    contactGrid->addWidget(edTelephone, 0, 1);
    contactGrid->addWidget(fieldLabel(QStringLiteral("E-Mail"), edEMail, contact), 1, 0);
    contactGrid->addWidget(edEMail, 1, 1);
    // Marketing needs the member's own yes, for each channel apart: neither is ticked unless
    // the member agreed. The membership's own texts are service messages and need none.
    chkMarketingSMS = new TouchCheckBox(QStringLiteral("chkMarketingSMS"),
                                        QStringLiteral("Marketing texts (SMS)"), contact);
    chkMarketingEMail = new TouchCheckBox(QStringLiteral("chkMarketingEMail"),
                                          QStringLiteral("Marketing e-mail"), contact);
    lblConsent = new QLabel(contact);
    lblConsent->setObjectName(QStringLiteral("lblConsent"));
    lblConsent->setWordWrap(true);
    // Side by side: the page has room for one row of finger-sized boxes, not two.
    auto* consent = new QHBoxLayout;
    consent->addWidget(chkMarketingSMS);
    consent->addWidget(chkMarketingEMail);
    contactGrid->addLayout(consent, 2, 0, 1, 2);
    contactGrid->addWidget(lblConsent, 3, 0, 1, 2);
    contactGrid->setColumnStretch(1, 1);
    // Row 4 takes the spare height, keeping the contact fields and consent at the top of the
    // group.
    contactGrid->setRowStretch(4, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(address, 1);
    layout->addWidget(contact, 1);

    setTabOrder(edAddress1, edAddress2);
    setTabOrder(edAddress2, edAddress3);
    setTabOrder(edAddress3, edAddress4);
    setTabOrder(edAddress4, edPostCode);
    setTabOrder(edPostCode, edTelephone);
    setTabOrder(edTelephone, edEMail);
    // Tab continues from the address lines through the contact fields into the two consent boxes.
    setTabOrder(edEMail, chkMarketingSMS);
    setTabOrder(chkMarketingSMS, chkMarketingEMail);
}

// Runs once, from the first setVisible(true). xFunction 1 is a registration: no member is
// extracted, no History tab is added, matching starts, and Merge stays hidden. Any other value
// extracts the member chosen by xRecID, shows it and adds History.
void TfrmQRM100::FormShow()
{
    logic_ = std::make_unique<MemberRegistration>(xFunction, xRecID, sessionContext());
    setWindowTitle(logic_->caption());
    StatusBar1->setPanelText(1, logic_->statusTitle());
    lblBranch->setText(logic_->branchLabel());

    // Every category starts unticked; showMember ticks the stored ones afterwards.
    cbCategory->clear();
    for (const MemberCategory& category : logic_->Load_VIPCategory()) {
        auto* item = new QListWidgetItem(category.entryText(), cbCategory);
        // The code travels whole with its entry: it may hold "-" itself.
        item->setData(Qt::UserRole, category.code);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Must come after the category list is filled, because showMember ticks categories from that
    // list.
    if (xFunction != 1 && logic_->ExtractData()) showMember(*logic_->member());
    // History is only read the first time its tab is chosen, through showHistoryPage and its
    // historyShown_ flag.
    if (xFunction != 1 && !grdHistory) {
        grdHistory = new MemberHistoryPage(pgMain);
        pgMain->addTab(grdHistory, QStringLiteral("History"));
        connect(pgMain, &QTabWidget::currentChanged, this, [this](int index) {
            if (pgMain->widget(index) == grdHistory) showHistoryPage();
        });
    }
    if (xFunction == 1) startMatching();
    // Merge needs a stored member to keep, so it shows only when a member was actually loaded.
    btnMerge->setVisible(xFunction != 1 && logic_->member().has_value());

    kbKeyboard->hide();
    // Fits the height for a hidden keyboard and the strip's current state, then starts on the
    // first tab with the name focused.
    fitHeight();
    pgMain->setCurrentIndex(0);
    edName->setFocus();
}

// Copies a stored member into the fields. Title and gender are looked up only when not blank, so a
// blank stored value leaves that combo unchanged. The consent label changes only when a consent
// date is recorded. Categories are ticked here but never unticked.
void TfrmQRM100::showMember(const StoredMember& member)
{
    const MemberDetails& d = member.details;
    edVIPNo->setText(QString::number(member.vipNo));
    edVIPCardNo->setText(d.cardNo);
    edName->setText(d.name);
    edAddress1->setText(d.address1);
    edAddress2->setText(d.address2);
    edAddress3->setText(d.address3);
    edAddress4->setText(d.address4);
    edPostCode->setText(d.postCode);
    edCellNo->setText(d.cellNo);
    edTelephone->setText(d.telephone);
    edEMail->setText(d.email);
    edIDNo->setText(d.idNo);
    edBirthDate->setText(d.birthDate);
    // Keep the stored title and gender as stored, apart from the combos.
    sTitle = d.title;
    sGender = d.gender;
    if (!trimBlanks(sTitle).isEmpty())
        cmbTitle->setCurrentIndex(sfg_FindComboItem(sTitle, *cmbTitle, true));
    if (!trimBlanks(sGender).isEmpty())
        cmbGender->setCurrentIndex(sfg_FindComboItem(sGender, *cmbGender, true));
    // A kept member's points are those of its own number and of each number merged into it.
    QStringList merged;
    for (const int number : member.mergedVipNos) merged << QString::number(number);
    // Points 500 with merged numbers 12 and 34 show "500 (with 12, 34)", and with own points 200
    // on No. 7 the tip reads "200 of No. 7, the rest of the merged No. 12, 34". With no merged
    // numbers, only the total shows and there is no tip.
    edPointsBalance->setText(
        merged.isEmpty()
            ? QString::number(member.points)
            : QStringLiteral("%1 (with %2)").arg(member.points).arg(merged.join(", ")));
    edPointsBalance->setToolTip(merged.isEmpty()
                                    ? QString()
                                    : QStringLiteral("%1 of No. %2, the rest of the merged No. %3")
                                          .arg(member.ownPoints)
                                          .arg(member.vipNo)
                                          .arg(merged.join(", ")));
    chkMarketingSMS->setChecked(d.consent.texts);
    chkMarketingEMail->setChecked(d.consent.email);
    if (!member.consentRecorded.isEmpty())
        lblConsent->setText(QStringLiteral("Consent recorded ") + member.consentRecorded);
    // Each listed code is tested against every stored code through MemberCategory::matches, which
    // decides what counts as the same code.
    for (int row = 0; row < cbCategory->count(); ++row) {
        QListWidgetItem* item = cbCategory->item(row);
        const MemberCategory listed{item->data(Qt::UserRole).toString(), QString()};
        for (const QString& stored : member.categoryCodes)
            if (listed.matches(stored)) item->setCheckState(Qt::Checked);
    }
}

// Opens the merge page only for a loaded member and after a supervisor's override for
// MemberMerger::AccessNo. After an accepted merge the member is extracted again, and the history
// is marked stale so that it is read again, at once if its tab is showing, or else when it is next
// chosen.
void TfrmQRM100::btnMergeClick()
{
    sfg_StatusReset(*StatusBar1, 1);
    if (!logic_ || !logic_->member()) return;
    if (!ui().superOverride(sessionContext(), QStringLiteral("VIP"), MemberMerger::AccessNo)) {
        sfg_StatusMessage(QStringLiteral("Error"),
                          QStringLiteral("Merging members needs a supervisor's override"),
                          *StatusBar1, 1);
        return;
    }
    MemberMergePage page(logic_->member()->vipNo, sessionContext(), this);
    if (page.exec() != QDialog::Accepted) return;
    // The member as the merge left it, with its new history.
    if (logic_->ExtractData()) showMember(*logic_->member());
    historyShown_ = false;
    if (grdHistory && pgMain->currentWidget() == grdHistory) showHistoryPage();
}

// Reads the history at most once until historyShown_ is cleared, as btnMergeClick does after a
// merge.
void TfrmQRM100::showHistoryPage()
{
    if (historyShown_ || !logic_) return;
    historyShown_ = true;
    grdHistory->showEntries(logic_->history());
}

// Without a connection target no finder is made and none of the match signals are connected, so
// the strip stays hidden. matchFieldsEdited and openMatch are reached only through the connections
// made here, after matchFinder_ exists, which is why they use it without a check.
void TfrmQRM100::startMatching()
{
    if (matchFinder_) return;
    const std::optional<ConnectionTarget> target = connectionTargetOf(dataModules().main().Orvella);
    if (!target) return;
    matchFinder_ = new PossibleMatchFinder(*target, logic_->family().members, this);
    connect(matchFinder_, &PossibleMatchFinder::found, pnlMatches,
            &PossibleMatchPanel::showCandidates);
    connect(matchFinder_, &PossibleMatchFinder::failed, pnlMatches,
            &PossibleMatchPanel::showFailure);
    connect(pnlMatches, &PossibleMatchPanel::memberChosen, this, &TfrmQRM100::openMatch);
    connect(pnlMatches, &PossibleMatchPanel::shownChanged, this, &TfrmQRM100::fitHeight);
    // Cast to one type so that the braced list has a single element type.
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(edName), static_cast<QLineEdit*>(edIDNo),
          static_cast<QLineEdit*>(edCellNo), static_cast<QLineEdit*>(edVIPCardNo)})
        connect(field, &QLineEdit::textChanged, this, &TfrmQRM100::matchFieldsEdited);
    connect(edBirthDate, &BirthDateEdit::dateChanged, this, &TfrmQRM100::matchFieldsEdited);
}

void TfrmQRM100::matchFieldsEdited()
{
    // Each edit sends all five current values, not just the changed one.
    matchFinder_->typed(MatchQuery{edName->text(), edBirthDate->dateText(), edCellNo->text(),
                                   edIDNo->text(), edVIPCardNo->text()});
}

// The update window runs modally inside the braces and is destroyed before findNow, which looks
// the matches up again because that member may have been changed.
void TfrmQRM100::openMatch(int recId)
{
    // As Update Member in the member list: the member in the update window; nothing of this
    // registration is touched, and it goes on when that window closes.
    {
        // A second window of this same class; xFunction 2 and the record id are set before exec,
        // so its own first show loads that member.
        TfrmQRM100 update(this);
        update.xFunction = 2;
        update.xRecID = recId;
        update.exec();
    }
    matchFinder_->findNow();
}

// Overrides setVisible so that FormShow runs once, on the first show, before the dialog appears.
void TfrmQRM100::setVisible(bool visible)
{
    // Prepared before the window appears, so that it is centred at its final size.
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
    QDialog::setVisible(visible);
}

void TfrmQRM100::btnSaveClick()
{
    // Returns at once when the guard is false, as for a repeated tap while a save runs, or when
    // FormShow has not yet built the logic.
    ActionGuard guard(saving_, btnSave);
    if (!guard || !logic_) return;
    sfg_StatusReset(*StatusBar1, 1);
    // A typed birth date that is no date is never saved, nor dropped: the clerk corrects it.
    if (!edBirthDate->problem().isEmpty()) {
        showBirthDateProblem(edBirthDate->problem());
        pgMain->setCurrentIndex(0);
        edBirthDate->editor()->setFocus();
        return;
    }
    MemberDetails entry = enteredDetails();
    // entry is passed by reference, so the save may change it, as it does when it fills the card
    // number.
    const SaveResult result = saveAskingFirst(*logic_, entry, tickedCodes());
    // A card number taken from the cell number shows, whatever came of the save.
    if (entry.cardNo != edVIPCardNo->text()) edVIPCardNo->setText(entry.cardNo);
    // A new member's number shows once the save has given it one.
    if (logic_->vipNo() != 0) edVIPNo->setText(QString::number(logic_->vipNo()));
    // NotValid points the clerk at the field; Declined changes nothing; Saved closes the window as
    // accepted.
    if (result.status == SaveStatus::NotValid) showCheck(result.check);
    if (result.status == SaveStatus::Saved) accept();
}

void TfrmQRM100::showBirthDateProblem(const QString& problem)
{
    sfg_StatusMessage(QStringLiteral("Error"), problem, *StatusBar1, 1);
    birthDateProblemShown_ = true;
}

// Escape and the title bar's close come here too, so every way out asks first, and only a Yes
// reaches QDialog::reject.
void TfrmQRM100::reject() { btnCancelClick(); }

void TfrmQRM100::btnCancelClick()
{
    if (sfg_Prompt(QStringLiteral("Member Details"), QStringLiteral("Close Registration Screen ?")))
        QDialog::reject();
}

void TfrmQRM100::btnKeyboardClick()
{
    // Toggles the keyboard: a hidden keyboard is shown and a shown one hidden, and the height then
    // follows.
    kbKeyboard->setVisible(kbKeyboard->isHidden());
    fitHeight();
}

void TfrmQRM100::fitHeight()
{
    const int height = kbKeyboard->isHidden() ? keyboardHiddenHeight : keyboardShownHeight;
    // Keyboard hidden with the strip shown gives 360 + 136 = 496; both shown give 736.
    setOuterHeight(*this, height + (pnlMatches->isHidden() ? 0 : PossibleMatchPanel::panelHeight));
}

// Runs only on a user's choice. The title's code sets the gender: "Mr." gives M; "Mrs", "Ms." and
// "Miss" give F.
void TfrmQRM100::cmbTitleChange()
{
    sTitle = codeOf(*cmbTitle);
    QString gender;
    if (sTitle == QLatin1String("Mr.")) gender = QStringLiteral("M");
    if (sTitle == QLatin1String("Mrs") || sTitle == QLatin1String("Ms.") ||
        sTitle == QLatin1String("Miss"))
        gender = QStringLiteral("F");
    // "Dr." and "Prof." leave the gender as it is.
    if (!gender.isEmpty()) cmbGender->setCurrentIndex(sfg_FindComboItem(gender, *cmbGender, true));
}

// Handles only key presses. Enter and Return in any watched field are always consumed and move the
// focus through enterPressed.
bool TfrmQRM100::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return enterPressed(watched);
    const QString typed = key->text();
    // Anything that would go into the text: an emoji or a direction mark is not "printable"
    // for QChar, yet the field takes it.
    const bool printable = !typed.isEmpty() && typed.at(0).category() != QChar::Other_Control;
    // The cell number takes digits only; Backspace, Enter and the editing keys still work.
    if (watched == edCellNo && printable && !sfg_IsDigits(typed)) return true;
    // An upper-case key is dropped and its lower-case form inserted at the cursor instead, so "A"
    // types "a".
    if (watched == edEMail && printable && typed != typed.toLower()) {
        edEMail->insert(typed.toLower());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter from the last field of a page jumps to the next page: cell number to the first address
// line, e-mail to the category list. Anywhere else it moves to the next field in tab order. Always
// returns true, so the key never reaches the field or the dialog.
bool TfrmQRM100::enterPressed(QObject* field)
{
    if (field == edCellNo) {
        pgMain->setCurrentIndex(1);
        edAddress1->setFocus();
    } else if (field == edEMail) {
        pgMain->setCurrentIndex(2);
        cbCategory->setFocus();
    } else {
        focusNextChild();
    }
    return true;
}

// Title and gender are saved as codes, not as whole combo entries. birthDateChanged tells the save
// whether the user touched the date, and consent is read straight from the two boxes.
MemberDetails TfrmQRM100::enteredDetails() const
{
    MemberDetails d;
    d.title = codeOf(*cmbTitle);
    d.gender = codeOf(*cmbGender);
    d.name = edName->text();
    d.cardNo = edVIPCardNo->text();
    d.birthDate = edBirthDate->text();
    d.birthDateChanged = edBirthDate->changedByUser();
    d.idNo = edIDNo->text();
    d.cellNo = edCellNo->text();
    d.address1 = edAddress1->text();
    d.address2 = edAddress2->text();
    d.address3 = edAddress3->text();
    d.address4 = edAddress4->text();
    d.postCode = edPostCode->text();
    d.telephone = edTelephone->text();
    d.email = edEMail->text();
    d.consent.texts = chkMarketingSMS->isChecked();
    d.consent.email = chkMarketingEMail->isChecked();
    return d;
}

// Returns the codes kept in Qt::UserRole, not the shown entry text, for every ticked row in list
// order.
QStringList TfrmQRM100::tickedCodes() const
{
    QStringList codes;
    for (int row = 0; row < cbCategory->count(); ++row)
        if (cbCategory->item(row)->checkState() == Qt::Checked)
            codes << cbCategory->item(row)->data(Qt::UserRole).toString();
    return codes;
}

// Each part of the check is optional: a message to panel 1, a tab to switch to, and a field to
// focus.
void TfrmQRM100::showCheck(const MemberCheck& check)
{
    if (!check.message.isEmpty())
        sfg_StatusMessage(QStringLiteral("Error"), check.message, *StatusBar1, 1);
    // The page value is used directly as the tab index: 0 name, 1 address, 2 categories.
    if (check.page) pgMain->setCurrentIndex(static_cast<int>(*check.page));
    if (QWidget* field = fieldWidget(check.focus)) field->setFocus();
}

// Maps a checked field to its widget; None gives nullptr, so showCheck leaves the focus where it
// is.
QWidget* TfrmQRM100::fieldWidget(MemberField field) const
{
    switch (field) {
        case MemberField::Title:
            return cmbTitle;
        case MemberField::Name:
            return edName;
        case MemberField::IDNo:
            return edIDNo;
        case MemberField::CellNo:
            return edCellNo;
        case MemberField::CardNo:
            return edVIPCardNo;
        case MemberField::Gender:
            return cmbGender;
        case MemberField::None:
            break;
    }
    return nullptr;
}
