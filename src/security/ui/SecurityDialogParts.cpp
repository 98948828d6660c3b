/*
 * Builds the widgets and the layout shared by the override dialogs, and the helpers those dialogs
 * use to handle Enter keys, status messages and the buttons that start work.
 */
#include "security/ui/SecurityDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/AccessibleNames.h"
#include "ui/DialogParts.h"
#include "ui/FieldRules.h"
#include "ui/MessageStatusBar.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/StatusMessages.h"

bool isEnterPress(const QEvent* event)
{
    // Any event that is not a key press is rejected before the cast to QKeyEvent.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPushButton* makeDialogButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With auto-default off, Enter in a field never presses the button on its own; the dialogs
    // route Enter themselves.
    button->setAutoDefault(false);
    // Made at least touch-target height so a finger can hit it.
    button->setMinimumSize(120, TouchTargetHeight);
    return button;
}

QLineEdit* makeEntryField(QWidget* parent, const QString& name, int maxLength, bool password)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // Upper-case input with the given maximum length; a password field is also masked with "#".
    makeUpperCaseField(*field, maxLength);
    if (password) maskWithHashes(*field);
    field->setMinimumHeight(32);
    return field;
}

MessageStatusBar* makeOverrideStatusBar(QWidget* parent, const QString& unit,
                                        const QString& caption)
{
    auto* bar = new MessageStatusBar(parent);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->addPanel(unit, 70);
    bar->addPanel(caption, 0);
    return bar;
}

void layOutOverrideDialog(QDialog& dialog, QLayout* fields, QPushButton* proceed,
                          QPushButton* cancel, MessageStatusBar* statusBar)
{
    // On a touch screen the codes and passwords are typed on the on-screen keyboard.
    QPushButton* toggle = makeDialogButton(&dialog, QStringLiteral("btnKeyboard"), QString());
    toggle->setIcon(OnScreenKeyboard::toggleIcon());
    toggle->setIconSize(QSize(48, 32));
    // The toggle never takes focus, so clicking it leaves focus where it was.
    toggle->setFocusPolicy(Qt::NoFocus);
    nameIconButton(*toggle, QStringLiteral("On-screen keyboard"));
    auto* keyboard = new OnScreenKeyboard(&dialog);
    keyboard->setFixedHeight(240);
    keyboard->hide();
    // Each click flips the keyboard between shown and hidden, and adjustSize grows or shrinks the
    // dialog to fit.
    QObject::connect(toggle, &QPushButton::clicked, &dialog, [&dialog, keyboard] {
        keyboard->setVisible(keyboard->isHidden());
        dialog.adjustSize();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(toggle);
    buttons->addStretch(1);
    buttons->addWidget(proceed);
    buttons->addWidget(cancel);

    auto* row = new QHBoxLayout;
    row->addWidget(makeDialogPicture(&dialog, QStyle::SP_MessageBoxWarning));
    row->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->addWidget(keyboard);
    layout->addWidget(statusBar);
    dialog.setMinimumWidth(460);
}

bool pressFocusedButton(QDialog& dialog, const QKeyEvent& key)
{
    // Only a focused, enabled push button is pressed. A button disabled by WorkInProgress returns
    // false, so the key goes on to the caller's default handling.
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(dialog.focusWidget());
    if (!button || !button->isEnabled()) return false;
    button->click();
    return true;
}

void showStatus(MessageStatusBar& bar, const QString& message)
{
    // Panel 1 is always cleared first, so an old message never stays beside a new one.
    sfg_StatusReset(bar, 1);
    if (!message.isEmpty()) sfg_StatusMessage(QStringLiteral("Error"), message, bar, 1);
}

// Disables each listed button on construction. The destructor turns them all back on, on every
// exit path, including an exception.
WorkInProgress::WorkInProgress(std::initializer_list<QPushButton*> buttons) : buttons_(buttons)
{
    for (QPushButton* button : buttons_) button->setEnabled(false);
}

WorkInProgress::~WorkInProgress()
{
    for (QPushButton* button : buttons_) button->setEnabled(true);
}
