#pragma once

#include <QString>
#include <QStyle>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// Small building blocks shared by the standard dialogs.

// Buttons are at least this high, so that a finger hits them on a touch screen.
inline constexpr int TouchTargetHeight = 48;

// A dialog button of touch height; `closes` makes it the button Enter presses.
QPushButton* makeTouchButton(QWidget* parent, const QString& objectName, const QString& caption,
                             bool closes);

// The dialog's picture: a standard icon of the style, 48 pixels.
QLabel* makeDialogPicture(QWidget* parent, QStyle::StandardPixmap icon);
// A bold label, for the values a dialog shows.
QLabel* makeBoldLabel(QWidget* parent, const QString& objectName, const QString& text = QString());
// A read-only message box that never takes the focus, so Enter reaches the dialog.
QTextEdit* makeReadOnlyBox(QWidget* parent, const QString& objectName);
// Shows text whose lines are separated by carriage returns (the suite's convention), optionally
// with every line centred.
void setBoxText(QTextEdit& box, const QString& text, bool centred);
// Sets a window's height including its frame (title bar), as far as the platform reports it.
void setOuterHeight(QWidget& window, int outerHeight);
