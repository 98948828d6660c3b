/*
 * The single supervisor override dialog, which collects a supervisor code and a password. Enter
 * moves from code to password to Proceed, F10 proceeds and Escape cancels. Proceed passes the
 * typed text to the SingleOverride logic, which answers either to close the dialog or with a
 * status message and the field that should take focus. The logic is told of a cancel before the
 * dialog rejects, and it runs its FormShow each time the dialog is shown.
 */
#include "security/ui/TfrmCMN900.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "base/SessionState.h"
#include "security/ui/SecurityDialogParts.h"
#include "ui/MessageStatusBar.h"

TfrmCMN900::TfrmCMN900(const SessionWorkplace& place, const QString& xModCode, int xAccessNo,
                       QWidget* parent)
    : QDialog(parent), logic_(place, xModCode, xAccessNo)
{
    setObjectName(QStringLiteral("frmCMN900"));
    setWindowTitle(QStringLiteral("Supervisor Over-Ride Code Required"));

    edSuperCode = makeEntryField(this, QStringLiteral("edSuperCode"), 0, false);
    edSuperPswd = makeEntryField(this, QStringLiteral("edSuperPswd"), 0, true);
    edSuperCode->installEventFilter(this);
    edSuperPswd->installEventFilter(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Supervisor Code"), edSuperCode);
    fields->addRow(QStringLiteral("Password"), edSuperPswd);

    btnProceed =
        makeDialogButton(this, QStringLiteral("btnProceed"), QStringLiteral("   &Proceed"));
    btnCancel = makeDialogButton(this, QStringLiteral("btnCancel"), QStringLiteral("   &Cancel"));
    connect(btnProceed, &QPushButton::clicked, this, &TfrmCMN900::btnProceedClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCMN900::btnCancelClick);
    StatusBar = makeOverrideStatusBar(this, QStringLiteral("CMN900"),
                                      QStringLiteral("Supervisor Overide Function"));
    layOutOverrideDialog(*this, fields, btnProceed, btnCancel, StatusBar);

    setTabOrder(edSuperCode, edSuperPswd);
    setTabOrder(edSuperPswd, btnProceed);
    setTabOrder(btnProceed, btnCancel);
}

void TfrmCMN900::showEvent(QShowEvent* event)
{
    // The base show runs first, then the logic's FormShow, then the granting-supervisor work text
    // is cleared, and focus goes to the code field.
    QDialog::showEvent(event);
    logic_.FormShow();
    // The suite's shared work variable for the granting supervisor starts empty.
    operationValues().WorkText[1].clear();
    edSuperCode->setFocus();
}

void TfrmCMN900::btnProceedClick()
{
    // F10 calls this directly, so the guard stops a second check while the buttons are disabled.
    if (!btnProceed->isEnabled()) return;  // a check is running
    SingleOverride::Reply reply;
    {
        // Scoped so that both buttons are enabled again before the dialog accepts or shows the
        // reply.
        const WorkInProgress busy{btnProceed, btnCancel};
        showStatus(*StatusBar, QString());
        reply = logic_.btnProceedClick(edSuperCode->text(), edSuperPswd->text());
    }
    if (reply.close) {
        accept();
        return;
    }
    showStatus(*StatusBar, reply.statusMessage);
    // If the reply names neither field, focus stays where it was.
    if (reply.focus == SingleOverride::Field::SuperCode) edSuperCode->setFocus();
    if (reply.focus == SingleOverride::Field::SuperPswd) edSuperPswd->setFocus();
}

void TfrmCMN900::btnCancelClick()
{
    // The logic hears of the cancel before the dialog rejects.
    logic_.btnCancelClick();
    reject();
}

bool TfrmCMN900::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a field is consumed here and only moves focus, from code to password and from
    // password to Proceed. A further Enter on the focused Proceed button is then pressed by
    // keyPressEvent through pressFocusedButton.
    if (isEnterPress(event)) {
        if (watched == edSuperCode) edSuperPswd->setFocus();
        if (watched == edSuperPswd) btnProceed->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCMN900::keyPressEvent(QKeyEvent* event)
{
    // F10 and Escape go through the same click handlers, so they keep the same busy guard and
    // logic calls.
    if (event->key() == Qt::Key_F10) {
        btnProceedClick();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        btnCancelClick();
        return;
    }
    if (pressFocusedButton(*this, *event)) return;
    QDialog::keyPressEvent(event);
}
