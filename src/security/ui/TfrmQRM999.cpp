/*
 * Log-in dialog with a padlock picture, user code and password fields, OK and Cancel, and an
 * on-screen keyboard that folds out. OK passes the typed text, the current session and the host
 * and database names to logInAttempt. It takes the returned session back whatever the outcome, and
 * accepts only on a successful log-in. After a refusal the dialog stays open, with focus on the
 * field the attempt names. Enter in the code field moves to the password, and Enter in the
 * password runs OK. Every show folds the keyboard away and restores CompactHeight.
 */
#include "security/ui/TfrmQRM999.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "security/LogInAttempt.h"
#include "security/ui/SecurityDialogParts.h"
#include "ui/AccessibleNames.h"
#include "ui/DialogParts.h"
#include "ui/OnScreenKeyboard.h"

namespace {

constexpr int FieldLength = 10;

// The dialog's picture: a padlock.
QPixmap padlock()
{
    // The 64x64 picture starts fully transparent, so only the drawn lock shows against the dialog.
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 80, 95), 6));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 180 * 16 from 0 is the upper half of the 28x32
    // rectangle. Its ends sit at (18, 22) and (46, 22), exactly where the two shackle legs begin.
    painter.drawArc(QRectF(18, 6, 28, 32), 0, 180 * 16);
    painter.drawLine(QPointF(18, 22), QPointF(18, 30));
    painter.drawLine(QPointF(46, 22), QPointF(46, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 160, 40));
    // The body starts at y 28, above the legs' ends at y 30, so the legs disappear into it.
    painter.drawRoundedRect(QRectF(10, 28, 44, 32), 5, 5);
    painter.setBrush(QColor(70, 80, 95));
    painter.drawEllipse(QPointF(32, 41), 4, 4);
    painter.drawRect(QRectF(30.5, 43, 3, 9));
    return picture;
}

}  // namespace

TfrmQRM999::TfrmQRM999(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQRM999"));
    setWindowTitle(QStringLiteral("Orvella : Loyalty Member Registration"));
    setFixedWidth(ClientWidth);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(padlock());
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // A copy of the dialog font at 14 points, shared by both captions and both fields.
    QFont entryFont = font();
    entryFont.setPointSize(14);
    edUserCode = makeEntryField(this, QStringLiteral("edUserCode"), FieldLength, false);
    edUserPswd = makeEntryField(this, QStringLiteral("edUserPswd"), FieldLength, true);
    auto* fields = new QGridLayout;
    // Each field is named by its caption for accessibility and filtered by the dialog so that
    // eventFilter sees Enter.
    const auto addField = [&](int row, const QString& caption, QLineEdit* field) {
        auto* label = new QLabel(caption, this);
        label->setFont(entryFont);
        nameByLabel(*label, *field);
        field->setFont(entryFont);
        field->setMinimumHeight(36);
        field->installEventFilter(this);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
    };
    addField(0, QStringLiteral("User Code"), edUserCode);
    addField(1, QStringLiteral("Password"), edUserPswd);

    btnOK = makeDialogButton(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnCancel = makeDialogButton(this, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    btnKeyboard = makeDialogButton(this, QStringLiteral("btnKeyboard"), QString());
    btnKeyboard->setIcon(OnScreenKeyboard::toggleIcon());
    btnKeyboard->setIconSize(QSize(48, 32));
    // With NoFocus, clicking the toggle leaves the caret in the field being typed into.
    btnKeyboard->setFocusPolicy(Qt::NoFocus);
    nameIconButton(*btnKeyboard, QStringLiteral("On-screen keyboard"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmQRM999::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmQRM999::btnCancelClick);
    connect(btnKeyboard, &QPushButton::clicked, this, &TfrmQRM999::btnKeyboardClick);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* upper = new QHBoxLayout;
    upper->addWidget(Image1);
    upper->addLayout(fields, 1);
    upper->addSpacing(12);
    upper->addLayout(buttons);
    upper->addWidget(btnKeyboard, 0, Qt::AlignBottom);

    kbKeyboard = new OnScreenKeyboard(this);
    kbKeyboard->setFixedHeight(240);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper, 1);
    layout->addWidget(kbKeyboard);
    setTabOrder(edUserCode, edUserPswd);
    setTabOrder(edUserPswd, btnOK);
    setTabOrder(btnOK, btnCancel);
    // Folded up from the start, so that the launcher places the dialog at its real size.
    kbKeyboard->hide();
    setOuterHeight(*this, CompactHeight);
}

void TfrmQRM999::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs on every show, not only the first, so a reopened dialog starts folded with
    // focus on the user code.
    FormShow();
}

void TfrmQRM999::FormShow()
{
    kbKeyboard->hide();
    setOuterHeight(*this, CompactHeight);
    edUserCode->setFocus();
}

void TfrmQRM999::btnKeyboardClick()
{
    // A hidden keyboard is shown and the height set to KeyboardHeight (445); otherwise it is
    // hidden and the height goes back to CompactHeight (220).
    const bool show = kbKeyboard->isHidden();
    kbKeyboard->setVisible(show);
    setOuterHeight(*this, show ? KeyboardHeight : CompactHeight);
}

void TfrmQRM999::btnOKClick()
{
    if (!btnOK->isEnabled()) return;  // an attempt is running
    LogInAttempt result;
    {
        const WorkInProgress busy{btnOK, btnCancel};
        // Each attempt starts from the session left by the previous one.
        result = logInAttempt(session, edUserCode->text(), edUserPswd->text(), xDBHost, xDBname);
    }
    // The returned session is kept even after a refusal, and is taken only after the busy guard
    // has ended.
    session = std::move(result.session);
    if (result.loggedIn) {
        xReturn = QStringLiteral("OK");
        accept();
        return;
    }
    // A focus value naming neither field leaves focus unchanged.
    if (result.focus == LogInAttempt::Field::UserCode) edUserCode->setFocus();
    if (result.focus == LogInAttempt::Field::Password) edUserPswd->setFocus();
}

void TfrmQRM999::btnCancelClick()
{
    xReturn = QStringLiteral("CANCEL");
    reject();
}

bool TfrmQRM999::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnterPress(event)) {
        // Unlike the password, a blank user code still moves focus on. Every Enter in the two
        // fields is swallowed.
        if (watched == edUserCode) edUserPswd->setFocus();
        // btnOKClick's own enabled check ignores this Enter while an attempt is running.
        if (watched == edUserPswd) btnOKClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmQRM999::keyPressEvent(QKeyEvent* event)
{
    // Only OK, Cancel and the window's close box end the log-in; Escape does not.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
