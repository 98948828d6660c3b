/*
 * Starts a command with posix_spawnp, with its standard input and output bound to close-on-exec
 * pipes. The caller then reads the output line by line and reaps the child with wait4 to get its
 * resource use. The constructor writes the whole input and closes the write end, so the child sees
 * end of input. output_ is the read end kept for readLine. pid_ is -1 when the child could not
 * start or has been waited for. The destructor kills and reaps a child that was not waited for,
 * and closes the read end.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

ChildProcess::ChildProcess(const QStringList& command, const QString& workingDirectory,
                           const QByteArray& input, Output output)
{
    int in[2], out[2];
    // On a pipe failure the object stays unstarted, with pid_ and output_ both -1.
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 in the child has no close-on-exec flag, so only standard input and
    // output survive the exec while the original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (output == Output::Read)
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray folder = workingDirectory.toLocal8Bit();
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

    std::vector<QByteArray> arguments;
    // The byte arrays own the argument text; argv points into them and is valid only while they
    // live.
    for (const QString& argument : command) arguments.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The first word is looked up on PATH; if the spawn fails, pid_ is -1 and started() is false.
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);

    // The parent closes the child's ends; without closing out[1], readLine would never see end of
    // file.
    close(in[0]);
    close(out[1]);
    output_ = out[0];
    // Small scripts only: the pipe takes them whole before the child reads.
    for (qsizetype written = 0; pid_ > 0 && written < input.size();) {
        const ssize_t n =
            write(in[1], input.constData() + written, static_cast<size_t>(input.size() - written));
        if (n <= 0) break;
        written += n;
    }
    close(in[1]);
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        // SIGKILL followed by wait reaps the child, so none is left behind unreaped.
        kill(pid_, SIGKILL);
        wait();
    }
    if (output_ >= 0) close(output_);
}

bool ChildProcess::readLine(QByteArray* line)
{
    for (;;) {
        // A complete buffered line is served first; otherwise the output is read in 4096-byte
        // chunks until a newline arrives. A last line with no newline stays in buffered_ and is
        // never returned.
        const qsizetype end = buffered_.indexOf('\n');
        if (end >= 0) {
            *line = buffered_.left(end);
            buffered_.remove(0, end + 1);
            return true;
        }
        char chunk[4096];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffered_.append(chunk, n);
    }
}

// pid_ is cleared before the checks, so a second wait returns false. ru_maxrss is in kilobytes on
// Linux: 204800 gives 200 MiB.
bool ChildProcess::wait(double* peakMiB, double* cpuMs)
{
    if (pid_ <= 0) return false;
    int status = 0;
    rusage usage{};
    const pid_t ended = wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    if (peakMiB) *peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    if (cpuMs) *cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    // Only a normal exit with code 0 counts as success; a child ended by a signal gives false.
    return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
