/*
 * Reports that this program's version differs from the system's. It shows exeName, xEXEVersion and
 * xSystemVersion above a status bar and leaves xReturn for the caller to read after it closes.
 * FormShow sets xReturn to "START" on every show. The Close button, Return, Enter and Escape all
 * go through btnCloseClick. That path gives "OK" only when raiseCheck is set and returns true;
 * otherwise it gives "START". Ctrl+F12 gives "OK" without calling raiseCheck. Closing from the
 * title bar leaves the "START" set by FormShow.
 */
#include "ui/TfrmCMN010.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/DialogParts.h"

TfrmCMN010::TfrmCMN010(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCMN010"));
    setWindowTitle(QStringLiteral("ORVELLA : Program Version Mismatch"));
    setFixedSize(ClientWidth, ClientHeight);

    auto* heading = makeBoldLabel(this, QString(), QStringLiteral("Program Upgrade Required"));
    auto* available = makeBoldLabel(this, QString(), QStringLiteral("A New Version is Available"));
    auto* notice = new QLabel(QStringLiteral("The Application will TERMINATE and \n"
                                             "attempt to SYNC Automatically.\n\n"
                                             "Should the Automatic SYNC cannot execute, \n"
                                             "Please run your SYNC manually."),
                              this);
    notice->setObjectName(QStringLiteral("lblNotice"));

    lblPgmName = makeBoldLabel(this, QStringLiteral("lblPgmName"));
    lblEXEVersion = makeBoldLabel(this, QStringLiteral("lblEXEVersion"));
    lblSystemVersion = makeBoldLabel(this, QStringLiteral("lblSystemVersion"));
    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("Program Name"), this), 0, 0);
    values->addWidget(lblPgmName, 0, 1);
    values->addWidget(new QLabel(QStringLiteral("This Program Version"), this), 1, 0);
    values->addWidget(lblEXEVersion, 1, 1);
    values->addWidget(new QLabel(QStringLiteral("System Version"), this), 2, 0);
    values->addWidget(lblSystemVersion, 2, 1);

    btnClose = new QPushButton(QStringLiteral("Press [ENTER] to Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // As default button it is pressed by Enter, though keyPressEvent already turns Enter into
    // btnCloseClick.
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &TfrmCMN010::btnCloseClick);

    auto* content = new QVBoxLayout;
    content->addWidget(heading);
    content->addWidget(available);
    content->addWidget(notice);
    content->addLayout(values);
    content->addWidget(btnClose, 0, Qt::AlignRight);
    auto* row = new QHBoxLayout;
    row->addWidget(makeDialogPicture(this, QStyle::SP_MessageBoxInformation));
    row->addLayout(content, 1);
    auto* layout = new QVBoxLayout(this);
    // The bottom margin is zero, so the status bar sits on the dialog's lower edge.
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addLayout(row, 1);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    // The dialog has a fixed size, so the grip would have nothing to resize.
    status->setSizeGripEnabled(false);
    layout->addWidget(status);
}

void TfrmCMN010::FormShow()
{
    // Resetting here means a value from an earlier showing is never read after this one.
    xReturn = QStringLiteral("START");
    lblPgmName->setText(exeName);
    lblEXEVersion->setText(xEXEVersion);
    lblSystemVersion->setText(xSystemVersion);
    btnClose->setFocus();
}

void TfrmCMN010::btnCloseClick()
{
    xReturn = QStringLiteral("START");
    // An empty std::function is tested first, because calling it would throw
    // std::bad_function_call.
    if (raiseCheck && raiseCheck()) xReturn = QStringLiteral("OK");
    accept();
}

void TfrmCMN010::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCMN010::keyPressEvent(QKeyEvent* event)
{
    // Only the Ctrl flag is tested, so Ctrl+Shift+F12 matches too.
    if (event->key() == Qt::Key_F12 && event->modifiers().testFlag(Qt::ControlModifier)) {
        xReturn = QStringLiteral("OK");
        accept();
        return;
    }
    // Escape is handled here so it also runs the raise check, instead of reaching QDialog's
    // reject.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        btnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
