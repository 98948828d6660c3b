/*
 * Builds the member list dialog: a read-only table, a bottom row of buttons, a two-panel status
 * bar, and a search panel with its own on-screen keyboard that floats over the grid. Nothing is
 * loaded when the dialog is built; on its first show, setVisible runs FormShow, which creates the
 * MemberList, attaches its model and fills the grid. Each search button hands its MemberSearch
 * kind to searchClick. Update closes the list's query, runs TfrmQRM100 in update mode for the
 * current row and then reloads the grid. Every route that closes the dialog passes through done,
 * which closes the query.
 */
#include "members/ui/TfrmQRM200.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/MessageStatusBar.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/StatusMessages.h"
#include "members/ui/ActionGuard.h"
#include "members/ui/MemberWindowLook.h"
#include "members/ui/TfrmQRM100.h"

namespace {

// Pixel widths by column index, applied in FormShow. The array's size is ColumnCount and it has
// five initializers: if the model gains columns, the extra entries are zero, and if it loses any,
// this line no longer compiles.
constexpr int columnWidths[MemberListModel::ColumnCount] = {75, 355, 105, 120, 100};
// Inside the 380-pixel-high search panel, this leaves 140 pixels for the search text and the row
// of buttons.
constexpr int searchKeyboardHeight = 240;

}  // namespace

// Only widgets are built here. list_ stays null until the first show, which is why the handlers
// check it.
TfrmQRM200::TfrmQRM200(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQRM200"));
    setWindowTitle(QStringLiteral("View Member List"));
    applyTouchLook(*this);

    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("Members"));
    // Read-only, whole-row, single selection, so the current index's row is the one member that
    // Update opens.
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setSortingEnabled(false);
    cxGrid1->verticalHeader()->hide();
    // At the columns' set widths a 13-digit identity number fits in the grid's smaller text.
    QFont gridFont = cxGrid1->font();
    gridFont.setPointSize(9);
    cxGrid1->setFont(gridFont);
    cxGrid1->horizontalHeader()->setSectionsClickable(false);
    cxGrid1->horizontalHeader()->setSectionsMovable(false);

    auto* pnlBottom = new QFrame(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnSearch = touchButton(QStringLiteral("btnSearch"), QStringLiteral(" Search"), pnlBottom);
    btnRestoreGrid =
        touchButton(QStringLiteral("btnRestoreGrid"), QStringLiteral("Restore Grid"), pnlBottom);
    btnRestoreGrid->hide();
    btnUpdate =
        touchButton(QStringLiteral("btnUpdate"), QStringLiteral("Update Member"), pnlBottom);
    btnCancel = touchButton(QStringLiteral("btnCancel"), QStringLiteral("  Close"), pnlBottom);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->addWidget(btnSearch);
    bottom->addWidget(btnRestoreGrid);
    bottom->addStretch(1);
    bottom->addWidget(btnUpdate);
    bottom->addWidget(btnCancel);

    StatusBar1 = new MessageStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 0 holds the fixed form code. Panel 1, index 1, receives the list's status title and
    // every message sfg_StatusMessage and sfg_StatusReset write here.
    StatusBar1->addPanel(QStringLiteral("QRM200"), 80);
    StatusBar1->addPanel(QString(), 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(pnlBottom);
    layout->addWidget(StatusBar1);

    // The search panel floats over the grid while it is open.
    pnlSearch = new QFrame(this);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    pnlSearch->setFrameShape(QFrame::Panel);
    pnlSearch->setFrameShadow(QFrame::Raised);
    pnlSearch->setAutoFillBackground(true);
    edSearchText = new QLineEdit(pnlSearch);
    edSearchText->setObjectName(QStringLiteral("edSearchText"));
    edSearchText->setAccessibleName(QStringLiteral("Search text"));
    edSearchText->setMinimumHeight(40);
    auto* searchButtons = new QHBoxLayout;
    searchButtons->addWidget(searchButton(QStringLiteral("btnSearchCellNo"),
                                          QStringLiteral("Cell No."), MemberSearch::CellNo));
    searchButtons->addWidget(searchButton(QStringLiteral("btnSearchIDNo"),
                                          QStringLiteral("I.D. No."), MemberSearch::IDNo));
    searchButtons->addWidget(searchButton(QStringLiteral("btnSearchCardNo"),
                                          QStringLiteral("Card No."), MemberSearch::CardNo));
    searchButtons->addWidget(
        searchButton(QStringLiteral("btnSearchName"), QStringLiteral("Name"), MemberSearch::Name));
    btnSearchCLose =
        touchButton(QStringLiteral("btnSearchCLose"), QStringLiteral("Exit Search"), pnlSearch);
    searchButtons->addWidget(btnSearchCLose);
    kbSearch = new OnScreenKeyboard(pnlSearch);
    kbSearch->setObjectName(QStringLiteral("kbSearch"));
    kbSearch->setFixedHeight(searchKeyboardHeight);
    auto* searchLayout = new QVBoxLayout(pnlSearch);
    searchLayout->addWidget(edSearchText);
    searchLayout->addLayout(searchButtons);
    searchLayout->addStretch(1);
    searchLayout->addWidget(kbSearch);
    // The panel is 774 wide and is moved to x 5 in the 784-wide dialog, so it spans 5 to 779 and
    // leaves a 5-pixel margin on each side.
    pnlSearch->resize(774, 380);
    pnlSearch->hide();
    // The search panel floats over the top of the window: its fields come first.
    setTabOrder(btnSearchCLose, cxGrid1);

    resize(784, 561);

    connect(btnSearch, &QPushButton::clicked, this, &TfrmQRM200::btnSearchClick);
    connect(btnSearchCLose, &QPushButton::clicked, this, &TfrmQRM200::btnSearchCLoseClick);
    connect(btnRestoreGrid, &QPushButton::clicked, this, &TfrmQRM200::btnRestoreGridClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmQRM200::btnUpdateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmQRM200::btnCancelClick);
}

TfrmQRM200::~TfrmQRM200() = default;

QPushButton* TfrmQRM200::searchButton(const QString& objectName, const QString& caption,
                                      MemberSearch kind)
{
    QPushButton* button = touchButton(objectName, caption, pnlSearch);
    connect(button, &QPushButton::clicked, this,
            [this, kind, button] { searchClick(kind, button); });
    return button;
}

void TfrmQRM200::setVisible(bool visible)
{
    // FormShow runs before the base class shows the window, so the grid is filled when the window
    // first appears. Hiding and showing the dialog again does not reload it.
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
    QDialog::setVisible(visible);
}

void TfrmQRM200::done(int result)
{
    // list_ is still null when the dialog is closed without ever having been shown.
    if (list_) list_->closeQuery();
    QDialog::done(result);
}

void TfrmQRM200::FormShow()
{
    list_ = std::make_unique<MemberList>(sessionContext());
    cxGrid1->setModel(&list_->model());
    // The widths are set after setModel, because the table only has these columns once a model is
    // attached.
    for (int column = 0; column < MemberListModel::ColumnCount; ++column)
        cxGrid1->setColumnWidth(column, columnWidths[column]);
    setWindowTitle(list_->caption());
    StatusBar1->setPanelText(1, list_->statusTitle());
    BuildGrid();
}

void TfrmQRM200::BuildGrid()
{
    list_->BuildGrid();
    // The restore button is visible exactly when the list reports a filter.
    btnRestoreGrid->setVisible(list_->filtered());
    cxGrid1->setFocus();
}

void TfrmQRM200::btnSearchClick()
{
    btnSearch->hide();
    // The panel is placed at 5,25, over the top of the grid; the Search button is hidden while the
    // panel is open.
    pnlSearch->move(5, 25);
    pnlSearch->show();
    pnlSearch->raise();
    edSearchText->setFocus();
}

void TfrmQRM200::btnSearchCLoseClick()
{
    btnSearch->show();
    pnlSearch->hide();
    cxGrid1->setFocus();
}

void TfrmQRM200::searchClick(MemberSearch kind, QPushButton* button)
{
    // The same running_ flag is passed to the search, restore and update guards. Each handler goes
    // on only when its guard tests true and a list exists.
    ActionGuard guard(running_, button);
    if (!guard || !list_) return;
    // Clears panel 1 first, so a message from an earlier action does not stay next to the new
    // result.
    sfg_StatusReset(*StatusBar1, 1);
    const auto outcome = list_->search(kind, edSearchText->text());
    if (outcome == MemberList::SearchOutcome::Blank) {
        // Nothing to search for: the on-screen keyboard types into the search text again.
        edSearchText->setFocus();
        return;
    }
    // Any outcome other than Blank closes the panel, including one whose read failed.
    pnlSearch->hide();
    btnSearch->show();
    btnRestoreGrid->setVisible(list_->filtered());
    cxGrid1->setFocus();
    // An empty grid alone does not tell the search found nothing (a failed read was reported).
    if (outcome == MemberList::SearchOutcome::Shown && list_->model().rowCount() == 0)
        sfg_StatusMessage(QStringLiteral("Info"), QStringLiteral("No member found"), *StatusBar1,
                          1);
}

void TfrmQRM200::btnRestoreGridClick()
{
    ActionGuard guard(running_, btnRestoreGrid);
    if (!guard || !list_) return;
    sfg_StatusReset(*StatusBar1, 1);
    BuildGrid();
}

void TfrmQRM200::btnUpdateClick()
{
    ActionGuard guard(running_, btnUpdate);
    if (!guard || !list_) return;
    MemberListModel& model = list_->model();
    // When this gives 0, the grid is rebuilt afterwards but no row is selected again.
    const int recId = model.recIdAt(cxGrid1->currentIndex().row());
    // The registration window reads and writes on the same connection.
    list_->closeQuery();
    {
        // The registration dialog lives only inside this block, so it has been destroyed before
        // the list is rebuilt.
        TfrmQRM100 registration(this);
        registration.xFunction = 2;
        registration.xRecID = recId;
        registration.exec();
    }
    // The list is rebuilt so that changes saved in the registration window appear in the grid.
    BuildGrid();
    if (recId == 0) return;
    const int row = model.rowOfRecId(recId);
    // A negative row means the member is not in the rebuilt list, so the current selection is left
    // as it is.
    if (row < 0) return;
    cxGrid1->setCurrentIndex(model.index(row, MemberListModel::NameColumn));
    cxGrid1->scrollTo(cxGrid1->currentIndex());
}

// close() reaches done through reject, so this button also closes the query.
void TfrmQRM200::btnCancelClick() { close(); }
