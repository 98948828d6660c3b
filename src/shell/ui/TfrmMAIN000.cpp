#include "shell/ui/TfrmMAIN000.h"

#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include "base/SessionState.h"

TfrmMAIN000::TfrmMAIN000(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments)), notice_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmMAIN000"));
    setWindowTitle(QStringLiteral("Loyalty Module : Registrations"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1024, 700);
    notice_->setObjectName(QStringLiteral("lblNotice"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
    QFont font = notice_->font();
    font.setPointSize(16);
    notice_->setFont(font);
    notice_->setText(QStringLiteral("Starting..."));
    setCentralWidget(notice_);
    startup_.setApplicationTitle = [](const QString& title) {
        QApplication::setApplicationDisplayName(title);
    };
}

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
    if (!startup_.run(arguments_)) {
        close();
        return;
    }
    started_ = true;
    notice_->setText(QStringLiteral(
        "Connected to the company database.\n\nLog-in is not available in this version yet: "
        "members cannot be registered or viewed."));
    statusBar()->showMessage(QStringLiteral("Version : ") + session().ProgramVersion);
}
