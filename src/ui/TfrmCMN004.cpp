/*
 * Asks a yes/no question under a bold, centred title line, beside a question icon. Callers set
 * xTitle and xMessage before showing. FormShow copies them in on every show and puts focus on No.
 * The Yes path sets xResult true and accepts; the No path sets it false and rejects. Buttons and
 * the plain Y and N keys take the same two paths.
 */
#include "ui/TfrmCMN004.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/DialogParts.h"

TfrmCMN004::TfrmCMN004(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCMN004"));
    setWindowTitle(QStringLiteral("System Prompt"));
    setFixedSize(ClientWidth, ClientHeight);

    edtTitle = new QLineEdit(this);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    edtTitle->setReadOnly(true);
    // NoFocus keeps Tab from stopping on the title line.
    edtTitle->setFocusPolicy(Qt::NoFocus);
    edtTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = edtTitle->font();
    titleFont.setBold(true);
    edtTitle->setFont(titleFont);

    memMessage = makeReadOnlyBox(this, QStringLiteral("memMessage"));
    // Only Y and N answer from the keyboard: Enter must not pick an answer by accident.
    btnYes = makeTouchButton(this, QStringLiteral("btnYes"), QStringLiteral(" Yes"), false);
    btnNo = makeTouchButton(this, QStringLiteral("btnNo"), QStringLiteral(" No"), false);
    connect(btnYes, &QPushButton::clicked, this, &TfrmCMN004::btnYesClick);
    connect(btnNo, &QPushButton::clicked, this, &TfrmCMN004::btnNoClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    auto* content = new QVBoxLayout;
    content->addWidget(edtTitle);
    content->addWidget(memMessage, 1);
    content->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(makeDialogPicture(this, QStyle::SP_MessageBoxQuestion));
    layout->addLayout(content, 1);
}

void TfrmCMN004::FormShow()
{
    edtTitle->setText(xTitle);
    setBoxText(*memMessage, xMessage, true);
    // Focus starts on No, so a Space press on the focused button answers No.
    btnNo->setFocus();
}

void TfrmCMN004::btnYesClick()
{
    xResult = true;
    accept();
}

void TfrmCMN004::btnNoClick()
{
    xResult = false;
    reject();
}

void TfrmCMN004::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCMN004::keyPressEvent(QKeyEvent* event)
{
    // With Ctrl, Alt or Meta held, Y and N are passed on as shortcuts rather than taken as
    // answers.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Shift does not change the key code, so both y and Y answer Yes.
    if (event->key() == Qt::Key_Y) {
        btnYesClick();
        return;
    }
    if (event->key() == Qt::Key_N) {
        btnNoClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
