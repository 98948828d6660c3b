/*
 * Builds the System Error dialog: a message box, a suggestions group, a grid of codes, a Close
 * button and a two-panel status bar. Callers set the x fields after construction. showEvent copies
 * those fields into the widgets through FormShow, so values set before exec() appear.
 * hideSuggestions may be called before showing to shorten the dialog, and the short height is
 * applied again once the window is on screen. Return and Enter close the dialog as Close does.
 */
#include "ui/TfrmCMN001.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/DialogParts.h"
#include "ui/MessageStatusBar.h"

namespace {

// The second status panel, the one that takes the rest of the bar's width, shows the version.
constexpr int versionPanel = 1;

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The values can be selected and copied with the mouse but not edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

TfrmCMN001::TfrmCMN001(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCMN001"));
    setWindowTitle(QStringLiteral("System Error"));
    setFixedSize(ClientWidth, ClientHeight);

    memMessage = makeReadOnlyBox(this, QStringLiteral("memMessage"));
    // The message box always shows its vertical scroll bar, even for short text.
    memMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pnlSuggestions = new QGroupBox(QStringLiteral("Suggestions / Solutions"), this);
    pnlSuggestions->setObjectName(QStringLiteral("pnlSuggestions"));
    memComment = makeReadOnlyBox(pnlSuggestions, QStringLiteral("memComment"));
    auto* suggestionsLayout = new QVBoxLayout(pnlSuggestions);
    suggestionsLayout->setContentsMargins(6, 4, 6, 6);
    suggestionsLayout->addWidget(memComment);

    auto* pnlCodes = new QFrame(this);
    pnlCodes->setObjectName(QStringLiteral("pnlCodes"));
    pnlCodes->setFrameShape(QFrame::StyledPanel);
    lblErrorNo = valueLabel(pnlCodes, QStringLiteral("lblErrorNo"));
    lblPrgName = valueLabel(pnlCodes, QStringLiteral("lblPrgName"));
    lblRoutine = valueLabel(pnlCodes, QStringLiteral("lblRoutine"));
    lblLogMsg = valueLabel(pnlCodes, QStringLiteral("lblLogMsg"));
    auto* codesLayout = new QGridLayout(pnlCodes);
    codesLayout->setContentsMargins(8, 4, 8, 4);
    codesLayout->setVerticalSpacing(2);
    const QList<QPair<QString, QLabel*>> codes{{QStringLiteral("Error Number"), lblErrorNo},
                                               {QStringLiteral("Program Name"), lblPrgName},
                                               {QStringLiteral("Routine"), lblRoutine},
                                               {QStringLiteral("Log Message"), lblLogMsg}};
    for (int row = 0; row < codes.size(); ++row) {
        codesLayout->addWidget(new QLabel(codes[row].first, pnlCodes), row, 0);
        codesLayout->addWidget(codes[row].second, row, 1);
    }
    codesLayout->setColumnStretch(1, 1);

    btnClose = makeTouchButton(this, QStringLiteral("btnClose"), QStringLiteral("Close"), true);
    connect(btnClose, &QPushButton::clicked, this, &TfrmCMN001::btnCloseClick);

    StatusBar = new MessageStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // Panel 0 is 150 pixels wide and empty; panel 1 has width 0 and so fills the rest.
    StatusBar->addPanel(QString(), 150);
    StatusBar->addPanel(QString(), 0);

    auto* content = new QVBoxLayout;
    // The message box and the suggestions share the height 3 to 2. Once the suggestions are
    // hidden, the message box takes their space.
    content->addWidget(memMessage, 3);
    content->addWidget(pnlSuggestions, 2);
    content->addWidget(pnlCodes);
    content->addWidget(btnClose, 0, Qt::AlignRight);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 4);
    body->addWidget(makeDialogPicture(this, QStyle::SP_MessageBoxCritical));
    body->addLayout(content, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(body, 1);
    outer->addWidget(StatusBar);
}

void TfrmCMN001::hideSuggestions()
{
    // The flag lets showEvent apply the short height again after the window appears.
    shortDialog_ = true;
    pnlSuggestions->hide();
    setOuterHeight(*this, ShortOuterHeight);
}

void TfrmCMN001::FormShow()
{
    StatusBar->setPanelText(versionPanel, QStringLiteral("Version : ") + xVersion);
    setBoxText(*memMessage, xMessage, true);
    setBoxText(*memComment, xComment, false);
    lblErrorNo->setText(xErrorNo);
    lblPrgName->setText(xPrgName);
    lblRoutine->setText(xRoutine);
    lblLogMsg->setText(xLogMsg);
    // Close takes the focus on every show, so a key press reaches the dialog's buttons rather than
    // the boxes.
    btnClose->setFocus();
}

void TfrmCMN001::btnCloseClick() { accept(); }

void TfrmCMN001::showEvent(QShowEvent* event)
{
    // The base event runs first, then the height is set, then the fields are copied into the
    // widgets.
    QDialog::showEvent(event);
    // The frame is known once the window exists on the screen.
    if (shortDialog_) setOuterHeight(*this, ShortOuterHeight);
    FormShow();
}

void TfrmCMN001::keyPressEvent(QKeyEvent* event)
{
    // Both Return and Enter accept the dialog. Other keys go to QDialog, where Escape rejects it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
