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
