#pragma once

#include <QPointer>
#include <QWidget>

// Keeps a window action from running twice at once: a double click, a queued Enter, or a click
// that arrives while the action's own question is open is ignored. The action's control is
// disabled while it runs.
class ActionGuard {
public:
    ActionGuard(bool& running, QWidget* control)
        : running_(running), control_(control), entered_(!running)
    {
        if (!entered_) return;
        running_ = true;
        if (control_) control_->setEnabled(false);
    }
    ~ActionGuard()
    {
        if (!entered_) return;
        running_ = false;
        if (control_) control_->setEnabled(true);
    }
    ActionGuard(const ActionGuard&) = delete;
    ActionGuard& operator=(const ActionGuard&) = delete;

    // False when the action was already running: the caller returns at once.
    explicit operator bool() const { return entered_; }

private:
    bool& running_;
    QPointer<QWidget> control_;
    bool entered_;
};
