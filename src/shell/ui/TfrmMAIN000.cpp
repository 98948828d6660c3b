#include "shell/ui/TfrmMAIN000.h"

#include <QStatusBar>
#include <QTimer>

#include "base/SessionState.h"
#include "base/ui/DialogPlacement.h"
#include "security/ui/TfrmQRM999.h"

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
    startup_.setApplicationTitle = [this](const QString& title) { setApplicationTitle(title); };
}

void TfrmMAIN000::setApplicationTitle(const QString& title) { setWindowIconText(title); }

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
    if (!startup_.run(arguments_) || !UserLogIn()) {
        close();
        return;
    }
    started_ = true;
    const SessionState& s = session();
    notice_->setText(s.UserName + QStringLiteral("\n\n") + s.COName + QStringLiteral("\n") +
                     s.BRName);
    statusBar()->showMessage(QStringLiteral("Version : ") + s.ProgramVersion);
}

bool TfrmMAIN000::UserLogIn()
{
    TfrmQRM999 dialog;
    dialog.setWindowTitle(QStringLiteral("Member Registration"));
    dialog.xDefCO = startup_.sDefCO;
    dialog.xDefBranch = startup_.sDefBranch;
    dialog.xDBHost = startup_.sDBHost;
    dialog.xDBname = startup_.sDBName;
    dialog.winId();  // the frame counts in the placement
    dialog.move(sfg_CentreLeft(dialog, 0), sfg_CentreTop(dialog, 3));
    dialog.exec();
    return dialog.xReturn == QLatin1String("OK");
}
