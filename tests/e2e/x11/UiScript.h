#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <functional>

// A user's script over the running program: steps in order, each waiting (at most
// `stepTimeoutMs`) until its window is ready, then acting on it. The steps are polled by a timer,
// which also ticks inside the modal windows' own event loops. An action must not block: what
// opens a modal window is clicked through `later`. A step that never becomes ready ends the
// program, so a broken flow fails instead of hanging.
class UiScript {
public:
    struct Step {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    static constexpr int stepTimeoutMs = 15000;

    void step(const QString& name, std::function<bool()> ready, std::function<void()> act)
    {
        steps_.append({name, std::move(ready), std::move(act)});
    }

    // Called when a step times out, before the program is ended (a picture of the screen).
    std::function<void(const QString& stepName)> onTimeout;

    void start()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
        poll_.start(20);
        waited_.start();
    }

    bool finished() const { return next_ == steps_.size(); }
    const QString& failure() const { return failure_; }
    QString stepReached() const { return next_ < steps_.size() ? steps_[next_].name : "the end"; }

    // Runs `action` from the event loop, so a click that opens a modal window does not hold
    // up the script.
    static void later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

private:
    void tick()
    {
        // An action that waits (a picture taken) runs the event loop: no step starts meanwhile.
        if (busy_ || finished() || !failure_.isEmpty()) return;
        Step& current = steps_[next_];
        if (!current.ready()) {
            if (waited_.elapsed() < stepTimeoutMs) return;
            failure_ = "timed out waiting for: " + current.name;
            if (onTimeout) onTimeout(current.name);
            poll_.stop();
            // Leaves every event loop, the modal windows' included.
            QCoreApplication::exit(3);
            return;
        }
        ++next_;
        busy_ = true;
        current.act();
        busy_ = false;
        waited_.start();
    }

    QList<Step> steps_;
    qsizetype next_ = 0;
    QTimer poll_;
    QElapsedTimer waited_;
    QString failure_;
    bool busy_ = false;
};
