#pragma once

#include <QList>
#include <QString>
#include <initializer_list>

class MessageStatusBar;
class QKeyEvent;
class QDialog;
class QEvent;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// Building blocks shared by the log-in and override dialogs.

// An Enter or Return key press.
bool isEnterPress(const QEvent* event);
// A push button that Enter elsewhere in the dialog never presses.
QPushButton* makeDialogButton(QWidget* parent, const QString& name, const QString& caption);
// An upper-case entry field; masked with "#" when it holds a password.
QLineEdit* makeEntryField(QWidget* parent, const QString& name, int maxLength, bool password);
// A status bar with the unit's name on panel 0 and the caption on panel 1, where messages go.
MessageStatusBar* makeOverrideStatusBar(QWidget* parent, const QString& unit,
                                        const QString& caption);
// Lays out an override dialog: the warning picture beside its entry fields, the two buttons
// on the right below them with the button that shows the on-screen keyboard on the left, the
// keyboard (hidden at first) and the status bar at the bottom.
void layOutOverrideDialog(QDialog& dialog, QLayout* fields, QPushButton* proceed,
                          QPushButton* cancel, MessageStatusBar* statusBar);
// Enter or Return on a focused button presses it; true when it did.
bool pressFocusedButton(QDialog& dialog, const QKeyEvent& key);
// Shows an "Error" message on panel 1 after clearing it; an empty message only clears it.
void showStatus(MessageStatusBar& bar, const QString& message);

// Disables the buttons that start work while it runs, so that a second click, or an Enter that
// waited while window messages were let through, cannot start it again. They come back on when
// the work ends, however it ends.
class WorkInProgress {
public:
    WorkInProgress(std::initializer_list<QPushButton*> buttons);
    ~WorkInProgress();
    WorkInProgress(const WorkInProgress&) = delete;
    WorkInProgress& operator=(const WorkInProgress&) = delete;

private:
    QList<QPushButton*> buttons_;
};
