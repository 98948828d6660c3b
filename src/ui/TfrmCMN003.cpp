/*
 * Shows a read-only information message beside an information icon, with a Close button. Callers
 * set xMessage and xTimer before showing it. Each time it is shown, FormShow fills the text and,
 * when xTimer is positive, starts DisplayTimer, whose first timeout accepts the dialog. Every way
 * of closing passes through done, which stops the timer.
 */
#include "ui/TfrmCMN003.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/DialogParts.h"

TfrmCMN003::TfrmCMN003(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCMN003"));
    setWindowTitle(QStringLiteral("System Message"));
    setFixedSize(ClientWidth, ClientHeight);

    DisplayTimer.setObjectName(QStringLiteral("DisplayTimer"));
    // The timer repeats, but DisplayTimerTimer stops it on its first timeout, so it closes the
    // dialog once.
    DisplayTimer.setSingleShot(false);
    connect(&DisplayTimer, &QTimer::timeout, this, &TfrmCMN003::DisplayTimerTimer);

    memMessage = makeReadOnlyBox(this, QStringLiteral("memMessage"));
    btnClose = makeTouchButton(this, QStringLiteral("btnClose"), QStringLiteral("Close"), true);
    connect(btnClose, &QPushButton::clicked, this, &TfrmCMN003::btnCloseClick);

    auto* content = new QVBoxLayout;
    content->addWidget(memMessage, 1);
    content->addWidget(btnClose, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(makeDialogPicture(this, QStyle::SP_MessageBoxInformation));
    layout->addLayout(content, 1);
}

void TfrmCMN003::FormShow()
{
    setBoxText(*memMessage, xMessage, true);
    btnClose->setFocus();
    // With 0 or less the timer stays off; with 3000 the dialog accepts itself three seconds after
    // showing.
    if (xTimer > 0) {
        DisplayTimer.setInterval(xTimer);
        DisplayTimer.start();
    }
}

void TfrmCMN003::btnCloseClick() { accept(); }

void TfrmCMN003::DisplayTimerTimer()
{
    DisplayTimer.stop();
    accept();
}

void TfrmCMN003::done(int result)
{
    // Stops a running timer whether the dialog closed by button, key or timeout.
    DisplayTimer.stop();
    QDialog::done(result);
}

void TfrmCMN003::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCMN003::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter close with accept from any focus; Escape falls to QDialog, which rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
