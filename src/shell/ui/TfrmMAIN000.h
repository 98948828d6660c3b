#pragma once

#include <QLabel>
#include <QMainWindow>

#include "shell/StartupSequence.h"

// The main window. Its first showing runs the start-up; a failed start-up closes it, which
// ends the program.
class TfrmMAIN000 : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMAIN000(QStringList arguments, QWidget* parent = nullptr);

    const StartupSequence& startup() const { return startup_; }
    // The program's title. Qt would append an application display name to every window's
    // caption on X11 and Windows, so the title travels as the main window's icon text (the
    // name task bars show for it) and captions stay exactly their own.
    void setApplicationTitle(const QString& title);
    // True once the start-up, log-in included, has run to its end.
    bool started() const { return started_; }

    // Start-up step 12: the log-in dialog; true when the user logged in.
    bool UserLogIn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    QStringList arguments_;
    StartupSequence startup_;
    QLabel* notice_;
    bool shownOnce_ = false;
    bool started_ = false;
};
