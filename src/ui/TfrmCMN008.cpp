/*
 * Tells the user that an access right was refused. It shows the error number, program and routine
 * in a label grid beside a warning icon, followed by a fixed contact line and a Close button.
 * Callers set xErrorNo, xPrgName and xRoutine before showing. FormShow copies them into the labels
 * each time the dialog is shown. Close, Return and Enter all accept the dialog.
 */
#include "ui/TfrmCMN008.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogParts.h"

TfrmCMN008::TfrmCMN008(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCMN008"));
    setWindowTitle(QStringLiteral("Security Access"));
    setFixedSize(ClientWidth, ClientHeight);

    lblErrorNo = makeBoldLabel(this, QStringLiteral("lblErrorNo"));
    lblPrgName = makeBoldLabel(this, QStringLiteral("lblPrgName"));
    lblRoutine = makeBoldLabel(this, QStringLiteral("lblRoutine"));
    auto* codes = new QGridLayout;
    codes->addWidget(new QLabel(QStringLiteral("Error Number"), this), 0, 0);
    codes->addWidget(lblErrorNo, 0, 1);
    codes->addWidget(new QLabel(QStringLiteral("Program"), this), 1, 0);
    codes->addWidget(lblPrgName, 1, 1);
    codes->addWidget(new QLabel(QStringLiteral("Routine"), this), 2, 0);
    codes->addWidget(lblRoutine, 2, 1);
    // Only the value column stretches, so the captions stay as narrow as their text and the values
    // take the spare width.
    codes->setColumnStretch(1, 1);

    auto* lblContact =
        new QLabel(QStringLiteral("Contact the System Administrator for Access Rights"), this);
    lblContact->setObjectName(QStringLiteral("lblContact"));
    lblContact->setAlignment(Qt::AlignCenter);
    QFont contactFont = lblContact->font();
    contactFont.setBold(true);
    lblContact->setFont(contactFont);

    btnClose = makeTouchButton(this, QStringLiteral("btnClose"), QStringLiteral("Close"), true);
    connect(btnClose, &QPushButton::clicked, this, &TfrmCMN008::btnCloseClick);

    auto* content = new QVBoxLayout;
    // The three equal stretches share the spare height evenly: above the codes, between the codes
    // and the contact line, and between that line and the button.
    content->addStretch(1);
    content->addLayout(codes);
    content->addStretch(1);
    content->addWidget(lblContact);
    content->addStretch(1);
    content->addWidget(btnClose, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(makeDialogPicture(this, QStyle::SP_MessageBoxWarning));
    layout->addLayout(content, 1);
}

void TfrmCMN008::FormShow()
{
    lblErrorNo->setText(xErrorNo);
    lblPrgName->setText(xPrgName);
    lblRoutine->setText(xRoutine);
    btnClose->setFocus();
}

void TfrmCMN008::btnCloseClick() { accept(); }

void TfrmCMN008::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCMN008::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter accept from any focus; Escape falls to QDialog and rejects, so the result
    // code differs even though both close.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
