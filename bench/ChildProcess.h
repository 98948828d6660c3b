#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// A child process started straight with posix_spawn, so that its own peak resident set can be
// read when it ends (wait4), which QProcess does not give. Its standard input gets `input` and
// is closed; its standard output is read line by line, or thrown away.
class ChildProcess {
public:
    enum class Output { Read, Discard };

    ChildProcess(const QStringList& command, const QString& workingDirectory,
                 const QByteArray& input, Output output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The next line of standard output without its line end; false at the end of the output.
    bool readLine(QByteArray* line);
    // Waits for the end; false when the child failed. Its peak resident set in MiB and the CPU
    // time it used (user and system) in milliseconds.
    bool wait(double* peakMiB = nullptr, double* cpuMs = nullptr);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    QByteArray buffered_;
};
