/*
 * Implements UserInterface by showing the suite's dialogs modally. Each dialog method builds its
 * dialog on the stack, parented to the front window, and copies its arguments into the dialog's x
 * fields. It then positions the dialog with placeOnScreen, runs exec() and reads any result before
 * the dialog is destroyed on return. The cursor, event and wait methods act on the whole
 * application. The progress window is the only object kept between calls: showProgress creates it
 * on first use and updates it afterwards, and hideProgress deletes it so that the next
 * showProgress builds a new one.
 */
#include "ui/QtUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

#include "ui/DialogPlacement.h"
#include "ui/TfrmCMN001.h"
#include "ui/TfrmCMN003.h"
#include "ui/TfrmCMN004.h"
#include "ui/TfrmCMN008.h"
#include "ui/TfrmCMN010.h"

namespace {

// Dialogs stay above whatever window is in front, including another open dialog.
QWidget* dialogParent()
{
    // The active modal widget comes first, so a dialog opened from inside another dialog is
    // parented to that dialog. activeWindow() may be null, and the dialog then has no parent.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

Qt::CursorShape shapeOf(CursorState state)
{
    // Busy gets the plain wait cursor, and Sql gets the arrow-with-busy-indicator shape. Reset and
    // any value not listed fall through to the arrow.
    switch (state) {
        case CursorState::Busy:
            return Qt::WaitCursor;
        case CursorState::Hand:
            return Qt::PointingHandCursor;
        case CursorState::Sql:
            return Qt::BusyCursor;
        case CursorState::Reset:
            break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void QtUserInterface::showError(const ErrorDialogContent& content)
{
    TfrmCMN001 dialog(dialogParent());
    dialog.xErrorNo = content.errorNo;
    dialog.xMessage = content.message;
    dialog.xComment = content.comment;
    dialog.xPrgName = content.prgName;
    dialog.xRoutine = content.routine;
    dialog.xLogMsg = content.logMsg;
    dialog.xVersion = content.version;
    // hideSuggestions also shrinks the dialog, so it runs before placeOnScreen is given the
    // dialog.
    if (!content.showSuggestions) dialog.hideSuggestions();
    placeOnScreen(dialog);
    dialog.exec();
}

void QtUserInterface::showMessage(const QString& message, int timerMs)
{
    TfrmCMN003 dialog(dialogParent());
    dialog.xMessage = message;
    dialog.xTimer = timerMs;
    placeOnScreen(dialog);
    dialog.exec();
}

bool QtUserInterface::prompt(const QString& title, const QString& message)
{
    TfrmCMN004 dialog(dialogParent());
    dialog.xTitle = title;
    dialog.xMessage = message;
    placeOnScreen(dialog);
    dialog.exec();
    // The dialog still exists after exec() returns, so its xResult can be read here; it is
    // destroyed at the end of the method.
    return dialog.xResult;
}

void QtUserInterface::showSecurityAccess(const QString& errorNo, const QString& prgName,
                                         const QString& routine, int offset)
{
    TfrmCMN008 dialog(dialogParent());
    dialog.xErrorNo = errorNo;
    dialog.xPrgName = prgName;
    dialog.xRoutine = routine;
    // Only this dialog passes an offset on to placeOnScreen.
    placeOnScreen(dialog, offset);
    dialog.exec();
}

QString QtUserInterface::showVersionMismatch(const QString& exeName, const QString& exeVersion,
                                            const QString& systemVersion,
                                            const std::function<bool()>& closeAction)
{
    TfrmCMN010 dialog(dialogParent());
    dialog.exeName = exeName;
    dialog.xEXEVersion = exeVersion;
    dialog.xSystemVersion = systemVersion;
    // The dialog receives the close callback as raiseCheck and the string result comes back
    // through xReturn.
    dialog.raiseCheck = closeAction;
    placeOnScreen(dialog);
    dialog.exec();
    return dialog.xReturn;
}

void QtUserInterface::messageBox(MessageBoxIcon icon, const QString& text)
{
    // Any icon other than Error or Warning gets the Information caption.
    QString caption = QStringLiteral("Information");
    if (icon == MessageBoxIcon::Error)
        caption = QStringLiteral("Error");
    else if (icon == MessageBoxIcon::Warning)
        caption = QStringLiteral("Warning");
    titledMessageBox(icon, caption, text);
}

void QtUserInterface::titledMessageBox(MessageBoxIcon icon, const QString& title,
                                       const QString& text)
{
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    if (icon == MessageBoxIcon::Error)
        boxIcon = QMessageBox::Critical;
    else if (icon == MessageBoxIcon::Warning)
        boxIcon = QMessageBox::Warning;
    // The only button is OK, so the box's return value is not used.
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

void QtUserInterface::setCursor(CursorState state)
{
    // Reset pops every stacked override, including overrides pushed by other code, until none is
    // left.
    if (state == CursorState::Reset) {
        // Back to each window's own cursor (the arrow), however many overrides are stacked.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        return;
    }
    // Replacing the top override instead of pushing another keeps the stack one deep, so repeated
    // Busy or Hand calls need no matching restores.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(shapeOf(state)));
    else
        QApplication::setOverrideCursor(QCursor(shapeOf(state)));
}

// Unlike showProgress, this delivers user input too, so clicks and keys queued during work are
// handled here.
void QtUserInterface::processEvents() { QCoreApplication::processEvents(); }

void QtUserInterface::wait(int milliseconds)
{
    // Zero or a negative time returns at once. While sleeping, no events are handled and the
    // windows do not repaint.
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtUserInterface::showProgress(const QString& title, const QString& text, int step, int steps)
{
    // The QPointer becomes null when the dialog is deleted, either by hideProgress or together
    // with its parent window, and a new dialog is built here.
    if (!progress_) {
        progress_ = new QProgressDialog(dialogParent());
        progress_->setObjectName(QStringLiteral("dlgProgress"));
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setCancelButton(nullptr);
        progress_->setMinimumDuration(0);
        // With autoClose and autoReset off, reaching the maximum neither hides nor resets the
        // window; only hideProgress removes it.
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setMinimumWidth(420);
    }
    progress_->setWindowTitle(title);
    progress_->setLabelText(text);
    // When steps is 0 or less, the range becomes 0 to 0, which shows a busy indicator instead of a
    // fraction. For example, step 3 of 10 shows 30%, while step 3 of 0 shows the busy indicator.
    progress_->setRange(0, steps > 0 ? steps : 0);
    progress_->setValue(steps > 0 ? step : 0);
    if (!progress_->isVisible()) progress_->show();
    // Paint now; clicks and keys wait until the work is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Deleting through a null QPointer does nothing, so calling this without an open progress window
// is harmless.
void QtUserInterface::hideProgress() { delete progress_; }
