/*
 * Implements the main window. The constructor builds the layout with the member panel hidden. The
 * first show schedules FormShow, which runs StartupSequence and then the log-in dialog; on
 * success, dressForUse loads the picture, branch list, caption and status texts and reveals the
 * panel. The window holds the session in session_ and mirrors it into the process-wide context
 * through takeSession. A branch change goes through BranchChoice and replaces session_ only when
 * it succeeds. Both member buttons first check that a company or branch is set, then open their
 * dialog modally.
 */
#include "shell/ui/TfrmMAIN000.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "base/MessageDialogs.h"
#include "base/SessionState.h"
#include "members/ui/TfrmQRM100.h"
#include "members/ui/TfrmQRM200.h"
#include "security/ui/TfrmQRM999.h"
#include "shell/BranchChoice.h"
#include "shell/MainWindowDressing.h"
#include "ui/AccessibleNames.h"
#include "ui/DialogPlacement.h"
#include "ui/MessageStatusBar.h"
#include "ui/StatusMessages.h"

namespace {

// The picture strip keeps this height however wide the window is, because the label scales its
// contents to fit.
constexpr int pictureHeight = 139;
// The panel has a fixed size; its left edge is (ClientWidth - panelWidth) / 2 so it sits centred.
constexpr int panelWidth = 700;
constexpr int panelHeight = 394;
constexpr int panelTop = 3;
constexpr int branchListWidth = 631;
constexpr int branchListRows = 10;

// Item data of a branch list entry: the entry stands for its company and branch.
constexpr int CompanyRole = Qt::UserRole;
// Each entry stores its company and branch in two roles, because the shown text alone cannot tell
// apart two companies that use the same branch code.
constexpr int BranchRole = Qt::UserRole + 1;

// Panels 0 and 2 use the dark colour as background, and panel 1 uses it for its text.
const QColor darkPanel(52, 64, 84);
const QColor lightPanel(236, 241, 247);

// Shown until the site's own picture is loaded, and when the site has none.
QPixmap designPicture()
{
    // The picture is as wide as the client area and filled with a left-to-right gradient.
    QPixmap picture(TfrmMAIN000::ClientWidth, pictureHeight);
    QPainter painter(&picture);
    QLinearGradient fill(0, 0, picture.width(), 0);
    fill.setColorAt(0, QColor(23, 52, 96));
    fill.setColorAt(1, QColor(34, 128, 160));
    painter.fillRect(picture.rect(), fill);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Sans Serif"), 34, QFont::Bold);
    painter.setFont(font);
    // The title sits 32 pixels in and is raised by trimming 24 pixels off the bottom. The subtitle
    // starts 56 pixels lower, so the two lines stack.
    painter.drawText(picture.rect().adjusted(32, 0, 0, -24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("ORVELLA"));
    font.setPointSize(14);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(34, 56, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Loyalty Rewards"));
    return picture;
}

// Every large button shares the 76-pixel minimum height and 15-point font; only its boldness
// varies.
QPushButton* largeButton(const QString& objectName, const QString& caption, bool bold,
                         QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setMinimumHeight(76);
    QFont font = button->font();
    font.setPointSize(15);
    font.setBold(bold);
    button->setFont(font);
    return button;
}

}  // namespace

TfrmMAIN000::TfrmMAIN000(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("frmMAIN000"));
    setWindowTitle(QStringLiteral("Loyalty Module : Registrations"));
    setAttribute(Qt::WA_DeleteOnClose);  // closing ends the program

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("pnlClient"));
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    client->setAutoFillBackground(true);

    imgMain = new QLabel(client);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    imgMain->setFixedHeight(pictureHeight);
    imgMain->setScaledContents(true);
    imgMain->setAlignment(Qt::AlignCenter);
    // The drawn picture stays until dressForUse finds a stored one that decodes.
    imgMain->setPixmap(designPicture());

    auto* body = new QWidget(client);
    pnlMain = new QFrame(body);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setFixedSize(panelWidth, panelHeight);
    // This centres the panel against ClientWidth. dressForUse centres it again against the real
    // width.
    pnlMain->move((ClientWidth - panelWidth) / 2, panelTop);
    // The member functions are out of reach until the user has logged in.
    pnlMain->hide();

    auto* label = new QLabel(QStringLiteral("Select your Branch"), pnlMain);
    label->setObjectName(QStringLiteral("lblSelectBranch"));
    label->setAlignment(Qt::AlignCenter);
    QFont labelFont = label->font();
    labelFont.setPointSize(13);
    labelFont.setBold(true);
    label->setFont(labelFont);
    cmbBranch = new QComboBox(pnlMain);
    cmbBranch->setObjectName(QStringLiteral("cmbBranch"));
    cmbBranch->setFixedWidth(branchListWidth);
    cmbBranch->setMinimumHeight(42);
    cmbBranch->setMaxVisibleItems(branchListRows);
    QFont listFont = cmbBranch->font();
    listFont.setPointSize(13);
    cmbBranch->setFont(listFont);
    nameByLabel(*label, *cmbBranch);

    AdvPanel1 = new QFrame(pnlMain);
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    AdvPanel1->setFrameShape(QFrame::StyledPanel);
    btnRegister = largeButton(QStringLiteral("btnRegister"), QStringLiteral("Register Member"),
                              true, AdvPanel1);
    btnViewMembers = largeButton(QStringLiteral("btnViewMembers"), QStringLiteral("View Members"),
                                 true, AdvPanel1);
    btnClose = largeButton(QStringLiteral("btnClose"), QStringLiteral("Close Application"), false,
                           AdvPanel1);
    btnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnClose->setIconSize(QSize(32, 32));
    auto* buttons = new QVBoxLayout(AdvPanel1);
    buttons->setContentsMargins(12, 12, 12, 12);
    buttons->setSpacing(10);
    for (QPushButton* button : {btnRegister, btnViewMembers, btnClose}) buttons->addWidget(button);

    auto* panel = new QVBoxLayout(pnlMain);
    panel->setContentsMargins(20, 14, 20, 8);
    panel->setSpacing(6);
    panel->addWidget(label);
    panel->addWidget(cmbBranch, 0, Qt::AlignHCenter);
    panel->addSpacing(8);
    panel->addWidget(AdvPanel1, 1);

    StatusBar1 = new MessageStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(QStringLiteral("QRM000"), 80);
    StatusBar1->addPanel(QStringLiteral("Loyalty Rewards Program"), 550);
    // The last panel runs to the bar's right edge: 50 pixels would cut its version text.
    StatusBar1->addPanel(QStringLiteral("Version : 8.44.41"), 0);
    // Panel 1 gets a light background with dark text, and the others get a dark background with
    // white text.
    for (int index = 0; index < StatusBar1->panelCount(); ++index)
        StatusBar1->setPanelLook(index, Qt::AlignHCenter, index == 1 ? lightPanel : darkPanel,
                                 index == 1 ? darkPanel : Qt::white);

    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imgMain);
    layout->addWidget(body, 1);
    layout->addWidget(StatusBar1);
    setCentralWidget(client);
    resize(ClientWidth, ClientHeight);
    // Centred without creating the platform window yet: made early, with its children in
    // place, it would leave the dialogs opened over the member windows unpainted on X11.
    move(sfg_CentreLeft(*this, 0), sfg_CentreTop(*this, 0));

    // The start-up's title reaches the window through this callback, which sets the window's icon
    // text.
    startup_.setApplicationTitle = [this](const QString& title) { setApplicationTitle(title); };
    // QComboBox emits activated only on a user's choice, not on setCurrentIndex, so the code calls
    // cmbBranchChange itself when it selects an entry.
    connect(cmbBranch, &QComboBox::activated, this, &TfrmMAIN000::cmbBranchChange);
    connect(btnRegister, &QPushButton::clicked, this, &TfrmMAIN000::btnRegisterClick);
    connect(btnViewMembers, &QPushButton::clicked, this, &TfrmMAIN000::btnViewMembersClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmMAIN000::btnCloseClick);
}

void TfrmMAIN000::setApplicationTitle(const QString& title) { setWindowIconText(title); }

// Later shows, such as a restore after minimising, return at once because of shownOnce_.
void TfrmMAIN000::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Start once the window is on screen, so that the error dialogs have a parent to sit over.
    QTimer::singleShot(0, this, &TfrmMAIN000::FormShow);
}

void TfrmMAIN000::FormShow()
{
    // Any failure closes the window, and with WA_DeleteOnClose that ends the program. started_ is
    // set only after the window is dressed.
    if (!startup_.run(arguments_) || !UserLogIn()) {
        close();
        return;
    }
    dressForUse();
    started_ = true;
}

bool TfrmMAIN000::UserLogIn()
{
    TfrmQRM999 dialog;
    dialog.setWindowTitle(QStringLiteral("Member Registration"));
    // The dialog gets the services row's defaults and connection details, plus a copy of the
    // current session.
    dialog.xDefCO = startup_.sDefCO;
    dialog.xDefBranch = startup_.sDefBranch;
    dialog.xDBHost = startup_.sDBHost;
    dialog.xDBname = startup_.sDBName;
    dialog.session = sessionContext();
    dialog.winId();  // the frame counts in the placement
    dialog.move(sfg_CentreLeft(dialog, 0), sfg_CentreTop(dialog, 3));
    dialog.exec();
    // Any outcome other than "OK", including a cancel that leaves xReturn unset, ends the program.
    if (dialog.xReturn != QLatin1String("OK")) return false;
    // The session the dialog built becomes the window's own and the process-wide one.
    takeSession(std::move(dialog.session));
    return true;
}

// The window owns the session; the routines that still read the process-wide context read the
// same value.
void TfrmMAIN000::takeSession(SessionContext session)
{
    session_ = std::move(session);
    establishSessionContext(session_);
}

void TfrmMAIN000::dressForUse()
{
    QPixmap picture;
    const QByteArray stored = MainWindowDressing::picture();
    // The picture is replaced only when the stored bytes decode; otherwise the drawn one stays.
    if (!stored.isEmpty() && picture.loadFromData(stored)) imgMain->setPixmap(picture);
    LoadBranchCombo();
    setWindowTitle(MainWindowDressing::caption());
    // The panel is re-centred against the central widget's actual width, now that the window is
    // laid out.
    pnlMain->move((centralWidget()->width() - pnlMain->width()) / 2, pnlMain->y());
    StatusBar1->setPanelText(1, MainWindowDressing::programText());
    StatusBar1->setPanelText(2, MainWindowDressing::versionText());
    pnlMain->show();
}

void TfrmMAIN000::LoadBranchCombo()
{
    const std::optional<QList<BranchItem>> items = BranchChoice::listBranches();
    // After a reported read failure the list stays empty, and the log-in's company and branch
    // remain current.
    if (!items) return;
    for (const BranchItem& item : *items) {
        cmbBranch->addItem(item.text);
        // The entry just added is the last one, so its index is count() - 1.
        cmbBranch->setItemData(cmbBranch->count() - 1, item.co, CompanyRole);
        cmbBranch->setItemData(cmbBranch->count() - 1, item.branch, BranchRole);
    }
    // With nothing listed the log-in's company and branch stay current.
    if (cmbBranch->count() == 0) return;
    // Selecting the first entry does not emit activated, so the branch change is made explicitly.
    // The session therefore moves to the first listed branch: a log-in at branch B with a list
    // starting at A ends at A.
    cmbBranch->setCurrentIndex(0);
    cmbBranchChange();
}

void TfrmMAIN000::cmbBranchChange()
{
    const int index = cmbBranch->currentIndex();
    // An index of -1 means nothing is selected, so nothing changes.
    if (index < 0) return;
    std::optional<SessionContext> chosen =
        BranchChoice::chooseBranch(session_, cmbBranch->itemData(index, CompanyRole).toString(),
                                   cmbBranch->itemData(index, BranchRole).toString());
    // On failure the session in force is kept and the list goes back to showing its branch.
    if (chosen)
        takeSession(std::move(*chosen));
    else
        showCurrentBranch();
}

// The list shows the branch that is current: the entry of the session's company and branch,
// or none when that branch is not listed.
void TfrmMAIN000::showCurrentBranch()
{
    const SessionContext& s = session_;
    // Both company and branch must match, because branch codes can repeat across companies.
    for (int index = 0; index < cmbBranch->count(); ++index) {
        if (cmbBranch->itemData(index, CompanyRole).toString() == s.CO &&
            cmbBranch->itemData(index, BranchRole).toString() == s.Branch) {
            cmbBranch->setCurrentIndex(index);
            return;
        }
    }
    cmbBranch->setCurrentIndex(-1);
}

bool TfrmMAIN000::memberWindowsReady()
{
    // The old message is cleared first, so an earlier warning disappears once a branch is set.
    sfg_StatusReset(*StatusBar1, 1);
    if (BranchChoice::branchSelected(session_)) return true;
    sfg_StatusMessage(QStringLiteral("Error"), QStringLiteral("Please Select Your Branch"),
                      *StatusBar1, 1);
    return false;
}

void TfrmMAIN000::btnRegisterClick()
{
    if (!memberWindowsReady()) return;
    // The dialog is modal, parented to this window, and destroyed when the handler returns.
    TfrmQRM100 registration(this);
    registration.xFunction = 1;
    registration.xRecID = 0;
    registration.exec();
}

void TfrmMAIN000::btnViewMembersClick()
{
    if (!memberWindowsReady()) return;
    TfrmQRM200 members(this);
    members.exec();
}

void TfrmMAIN000::btnCloseClick()
{
    // The window closes only after confirmation, which ends the program.
    if (sfg_Prompt(QStringLiteral("Member Registration"), QStringLiteral("Close Application ?")))
        close();
}
