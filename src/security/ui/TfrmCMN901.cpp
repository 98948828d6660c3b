/*
 * Collects two supervisor code and password pairs and leaves every decision to the DoubleOverride
 * held in logic_. The dialog itself only shows replies, moves focus and stores results. After the
 * first show, FormShow is queued on the event loop. It clears the shared WorkText[1] and
 * WorkText[2], then rejects the dialog if logic_.FormShow answers false. Enter in a code field
 * moves on to its password, and Enter in a password field has logic_ verify that one supervisor.
 * Proceed has logic_ check both; on a pass it writes the two authorising users into WorkText[1]
 * and WorkText[2] before accepting.
 */
#include "security/ui/TfrmCMN901.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "security/ui/SecurityDialogParts.h"
#include "ui/MessageStatusBar.h"

namespace {
// Used as the length for all four entry fields.
constexpr int FieldLength = 10;
}

TfrmCMN901::TfrmCMN901(const SessionWorkplace& place, const QString& xModCode, int xAccessNo,
                       QWidget* parent)
    : QDialog(parent), logic_(place, xModCode, xAccessNo)
{
    setObjectName(QStringLiteral("frmCMN901"));
    setWindowTitle(QStringLiteral("Double Supervisor Over-Ride Required"));

    edSuper1 = makeEntryField(this, QStringLiteral("edSuper1"), FieldLength, false);
    edPswd1 = makeEntryField(this, QStringLiteral("edPswd1"), FieldLength, true);
    edSuper2 = makeEntryField(this, QStringLiteral("edSuper2"), FieldLength, false);
    edPswd2 = makeEntryField(this, QStringLiteral("edPswd2"), FieldLength, true);
    // The dialog is installed as event filter on both fields of each group, which is how
    // eventFilter sees Enter pressed in them.
    const auto group = [this](const QString& name, const QString& title, QLineEdit* code,
                              QLineEdit* password) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto* form = new QFormLayout(box);
        form->addRow(QStringLiteral("User Code"), code);
        form->addRow(QStringLiteral("Password"), password);
        code->installEventFilter(this);
        password->installEventFilter(this);
        return box;
    };
    auto* groups = new QVBoxLayout;
    groups->addWidget(
        group(QStringLiteral("grpSuper1"), QStringLiteral("First Supervisor"), edSuper1, edPswd1));
    groups->addWidget(
        group(QStringLiteral("grpSuper2"), QStringLiteral("Second Supervisor"), edSuper2, edPswd2));

    btnOK = makeDialogButton(this, QStringLiteral("btnOK"), QStringLiteral(" Proceed"));
    btnCancel = makeDialogButton(this, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmCMN901::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCMN901::btnCancelClick);
    StatusBar = makeOverrideStatusBar(this, QStringLiteral("CMN901"),
                                      QStringLiteral("Supervisor Over-ride"));
    layOutOverrideDialog(*this, groups, btnOK, btnCancel, StatusBar);

    // The tab chain follows the same path as the Enter chain in eventFilter: first code, first
    // password, second code, second password, then Proceed and Cancel.
    setTabOrder(edSuper1, edPswd1);
    setTabOrder(edPswd1, edSuper2);
    setTabOrder(edSuper2, edPswd2);
    setTabOrder(edPswd2, btnOK);
    setTabOrder(btnOK, btnCancel);
}

void TfrmCMN901::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show; shown_ limits the queued FormShow to the first one.
    if (shown_) return;
    shown_ = true;
    // Runs inside the dialog's own event loop, so that closing at once ends that loop.
    QTimer::singleShot(0, this, &TfrmCMN901::FormShow);
}

void TfrmCMN901::FormShow()
{
    if (!isVisible()) return;  // closed before its first turn of the event loop
    // The suite's shared work variables for the two granting supervisors start empty.
    operationValues().WorkText[1].clear();
    operationValues().WorkText[2].clear();
    // When logic_.FormShow answers false, the dialog closes as rejected before the user can enter
    // anything.
    if (!logic_.FormShow()) {
        reject();
        return;
    }
    edSuper1->setFocus();
}

DoubleOverride::Entry TfrmCMN901::entry(int n) const
{
    // Any n other than 1 reads the second pair, so only 1 selects the first supervisor.
    return n == 1 ? DoubleOverride::Entry{edSuper1->text(), edPswd1->text()}
                  : DoubleOverride::Entry{edSuper2->text(), edPswd2->text()};
}

QLineEdit* TfrmCMN901::field(DoubleOverride::Field which) const
{
    switch (which) {
        case DoubleOverride::Field::Super1:
            return edSuper1;
        case DoubleOverride::Field::Pswd1:
            return edPswd1;
        case DoubleOverride::Field::Super2:
            return edSuper2;
        case DoubleOverride::Field::Pswd2:
            return edPswd2;
        // Field::None, and any value outside the listed cases, gives nullptr, so showReply then
        // leaves focus where it is.
        case DoubleOverride::Field::None:
            break;
    }
    return nullptr;
}

void TfrmCMN901::showReply(const DoubleOverride::Reply& reply)
{
    showStatus(*StatusBar, reply.statusMessage);
    if (QLineEdit* target = field(reply.focus)) target->setFocus();
}

void TfrmCMN901::btnOKClick()
{
    if (!btnOK->isEnabled()) return;  // a check is running
    DoubleOverride::Reply reply;
    {
        // The busy guard exists only inside this block, so it has already ended before accept or
        // showReply runs.
        const WorkInProgress busy{btnOK, btnCancel};
        // The old message is cleared first, so a stale status never sits beside a new result.
        showStatus(*StatusBar, QString());
        reply = logic_.btnOKClick(entry(1), entry(2));
    }
    if (reply.passed) {
        // The users are written before accept, so the caller finds them in WorkText once exec
        // returns.
        operationValues().WorkText[1] = logic_.xAuthUser1;
        operationValues().WorkText[2] = logic_.xAuthUser2;
        accept();
        return;
    }
    showReply(reply);
}

void TfrmCMN901::btnCancelClick()
{
    // logic_ is told about the cancel before the dialog closes; Escape also goes through here.
    logic_.btnCancelClick();
    reject();
}

bool TfrmCMN901::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnterPress(event)) return QDialog::eventFilter(watched, event);
    // Enter in a code field is always swallowed; focus moves to the matching password only when
    // the trimmed code is not blank.
    if (watched == edSuper1 || watched == edSuper2) {
        auto* code = static_cast<QLineEdit*>(watched);
        if (!trimBlanks(code->text()).isEmpty()) (code == edSuper1 ? edPswd1 : edPswd2)->setFocus();
        return true;
    }
    if (watched == edPswd1 || watched == edPswd2) {
        auto* password = static_cast<QLineEdit*>(watched);
        // A blank password, or a check already running, swallows Enter without verifying anything.
        if (trimBlanks(password->text()).isEmpty() || !btnOK->isEnabled()) return true;
        const int n = password == edPswd1 ? 1 : 2;
        DoubleOverride::Reply reply;
        {
            const WorkInProgress busy{btnOK, btnCancel};
            showStatus(*StatusBar, QString());
            // Both entries go to logic_ even though only supervisor n is being verified.
            reply = logic_.VerifySupervisor(n, entry(1), entry(2));
        }
        if (reply.passed) {
            // A pass on the first supervisor moves on to the second code, and a pass on the second
            // moves to Proceed.
            if (n == 1)
                edSuper2->setFocus();
            else
                btnOK->setFocus();
        } else {
            showReply(reply);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCMN901::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        btnCancelClick();
        return;
    }
    // Other keys go to pressFocusedButton first, and reach QDialog's handling only if it does not
    // consume them.
    if (pressFocusedButton(*this, *event)) return;
    QDialog::keyPressEvent(event);
}
