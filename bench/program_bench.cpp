// The program as a user meets it on a large embedded site (see BenchSite), each measurement in
// a process of its own started as orvQRM starts (this program with --probe): the time from
// starting the process to the painted log-in window, beside the sqlite3 shell running the same
// statements on the same files; and the resident set with the member list open, beside the
// sqlite3 shell reading the same list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "BenchSite.h"
#include "ChildProcess.h"
#include "RatioReport.h"
#include "SilentYes.h"
#include "SqliteTwin.h"
#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/SqlDialect.h"
#include "members/MemberStatements.h"
#include "members/ui/TfrmQRM200.h"
#include "security/ui/TfrmQRM999.h"
#include "session/LogInContext.h"
#include "shell/ui/TfrmMAIN000.h"

namespace {

// ---- the probe: a child process that starts the program and reports on standard output ----

// The family's branch on the demo site: store 002, head office 001 (the demo user's own).
const char* const familyBranch[] = {"002", "001"};

class Probe : public QObject {
public:
    enum class Kind { Start, Memory };

    Probe(Kind kind, int family, QString captureFile)
        : kind_(kind), family_(family), captureFile_(std::move(captureFile))
    {
        if (!captureFile_.isEmpty()) capture_ = std::make_unique<StatementCapture>();
        qApp->installEventFilter(this);
        window_ = new TfrmMAIN000({});
        window_->setApplicationTitle(QStringLiteral("ORVELLA : VIP Web Registration"));
    }

    void show() { window_->show(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        if (auto* logIn = qobject_cast<TfrmQRM999*>(watched); logIn && !logInPainted_) {
            logInPainted_ = true;
            // After the whole window has painted.
            QTimer::singleShot(0, this, [this, logIn] { atLogIn(logIn); });
        } else if (qobject_cast<TfrmQRM200*>(watched) && !listPainted_) {
            listPainted_ = true;
            QTimer::singleShot(0, this, [this] { atList(); });
        }
        return false;
    }

private:
    void atLogIn(TfrmQRM999* logIn)
    {
        if (kind_ == Kind::Start) {
            std::printf("login-shown\n");
            std::fflush(stdout);
            if (capture_) writeShellScript(capture_->statements());
            capture_.reset();
            logIn->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return;
        }
        logIn->findChild<QLineEdit*>(QStringLiteral("edUserCode"))->setText(QStringLiteral("DEMO"));
        logIn->findChild<QLineEdit*>(QStringLiteral("edUserPswd"))
            ->setText(QStringLiteral("DEMO1"));
        logIn->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        // The main window goes on once the dialog's loop has ended.
        auto* started = new QTimer(this);
        connect(started, &QTimer::timeout, this, [this, started] {
            if (!window_ || !window_->started()) return;
            started->stop();
            openList();
        });
        started->start(1);
    }

    // As the main window's branch choice does, then the list window as the main window opens it.
    void openList()
    {
        if (sessionContext().Branch != QLatin1String(familyBranch[family_])) {
            SessionContext chosen = sessionContext();
            chosen.Branch = QString::fromLatin1(familyBranch[family_]);
            if (!sli_LoadBranch(chosen).passed) return fail("the branch could not be loaded");
            establishSessionContext(chosen);
        }
        std::printf("family %s\n", qPrintable(MemberFamily::current().members));
        residentBefore_ = residentMiB();
        listClock_.start();
        list_ = new TfrmQRM200(window_);
        list_->show();
    }

    void atList()
    {
        const double listMs = static_cast<double>(listClock_.nsecsElapsed()) / 1e6;
        std::printf("memory %.1f %.1f %.1f %.2f\n", residentBefore_, residentMiB(),
                    peakResidentMiB(), listMs);
        std::fflush(stdout);
        list_->done(0);
        window_->close();
    }

    void fail(const char* why)
    {
        std::fprintf(stderr, "%s\n", why);
        window_->close();
    }

    // The start's statements for the sqlite3 shell: each file opened where the program first
    // used it, as the program keeps it open.
    void writeShellScript(const QList<CapturedStatement>& statements)
    {
        QByteArray script = ".timeout 10000\n";
        QString open;
        for (const CapturedStatement& statement : statements) {
            if (statement.file != open) {
                open = statement.file;
                script += ".open '" + open.toUtf8() + "'\n";
            }
            QByteArray sql = statement.sql.trimmed();
            if (!sql.endsWith(';')) sql += ';';
            script += sql + '\n';
        }
        QFile file(captureFile_);
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(captureFile_));
    }

    Kind kind_;
    int family_;
    QString captureFile_;
    std::unique_ptr<StatementCapture> capture_;
    QPointer<TfrmMAIN000> window_;
    QPointer<TfrmQRM200> list_;
    bool logInPainted_ = false;
    bool listPainted_ = false;
    double residentBefore_ = 0;
    QElapsedTimer listClock_;
};

// program_bench --probe start [CAPTUREFILE] | --probe memory FAMILY, run in the site folder.
int probe(int argc, char** argv)
{
    QApplication app(argc, argv);
    SilentYes ui;
    setUserInterface(&ui);
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const QString extra = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!extra.isEmpty() && kind == QLatin1String("start")) watchSqliteConnections();
    Probe probe(kind == QLatin1String("start") ? Probe::Kind::Start : Probe::Kind::Memory,
                kind == QLatin1String("memory") ? extra.toInt() : 0,
                kind == QLatin1String("start") ? extra : QString());
    // As orvQRM's main: the window first, then the data-access objects, then the first showing.
    DataModules dataModules;
    probe.show();
    const int code = app.exec();
    setUserInterface(nullptr);
    return code;
}

// ---- the benchmarks, in the parent ----

// This program under the name orvQRM, so that the start-up reads the program's own menu and
// version rows, as orvQRM does.
QString self()
{
    static QTemporaryDir folder;
    static const QString copy = [] {
        const QString path = folder.filePath(QStringLiteral("orvQRM"));
        QFile::copy(QStringLiteral("/proc/self/exe"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }();
    return copy;
}

QString scriptFile() { return QDir(benchSite().folder).filePath(QStringLiteral("start.sqlite3")); }

bool startOnce(double* seconds, double* cpuMs, const QString& captureFile = QString())
{
    QStringList command{self(), QStringLiteral("--probe"), QStringLiteral("start")};
    if (!captureFile.isEmpty()) command << captureFile;
    QElapsedTimer clock;
    clock.start();
    ChildProcess child(command, benchSite().folder, {}, ChildProcess::Output::Read);
    QByteArray line;
    bool shown = false;
    while (!shown && child.readLine(&line)) shown = line == "login-shown";
    *seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return child.wait(nullptr, cpuMs) && shown;
}

void BM_StartToLogIn(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError("no site");
    double seconds = 0, cpuMs = 0, childCpuMs = 0;
    if (state.range(0) == 1) {
        // Caught afresh in every run: the start's statements follow the program.
        static const bool captured = startOnce(&seconds, &cpuMs, scriptFile());
        if (!captured) return state.SkipWithError("the start failed");
        QFile file(scriptFile());
        if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("no start statements");
        const QByteArray script = file.readAll();
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            ChildProcess shell({QStringLiteral("sqlite3"), QStringLiteral("-batch")},
                               benchSite().folder, script, ChildProcess::Output::Discard);
            if (!shell.wait(nullptr, &cpuMs)) state.SkipWithError("the sqlite3 shell failed");
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
            childCpuMs += cpuMs;
        }
        state.counters["statements"] = static_cast<double>(script.count(";\n"));
    } else {
        for (auto _ : state) {
            if (!startOnce(&seconds, &cpuMs)) state.SkipWithError("the start failed");
            state.SetIterationTime(seconds);
            childCpuMs += cpuMs;
        }
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuMs, benchmark::Counter::kAvgIterations);
    state.SetLabel("process start to painted log-in, " + std::to_string(benchSite().members) +
                   " members per family");
}
BENCHMARK(BM_StartToLogIn)
    ->ArgNames({"sqlite"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One measurement per process: a fresh program, logged in, the list open on the family.
void BM_MemoryWithListOpen(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError("no site");
    const int family = static_cast<int>(state.range(0));
    double before = 0, open = 0, peak = 0, listMs = 0, childPeak = 0, shellPeak = 0;
    QByteArray table;
    for (auto _ : state) {
        ChildProcess child(
            {self(), QStringLiteral("--probe"), QStringLiteral("memory"), QString::number(family)},
            benchSite().folder, {}, ChildProcess::Output::Read);
        QByteArray line;
        bool measured = false;
        while (child.readLine(&line)) {
            if (line.startsWith("family ")) table = line.mid(7);
            if (!line.startsWith("memory ")) continue;
            const QList<QByteArray> figures = line.mid(7).split(' ');
            before = figures.value(0).toDouble();
            open = figures.value(1).toDouble();
            peak = figures.value(2).toDouble();
            listMs = figures.value(3).toDouble();
            measured = true;
        }
        if (!child.wait(&childPeak) || !measured) state.SkipWithError("the probe failed");

        // The sqlite3 shell reading the whole unfiltered list of the same family.
        const QByteArray sql =
            MemberStatements::memberList(sqliteDialect(), QString::fromUtf8(table), {}).toUtf8();
        ChildProcess shell(
            {QStringLiteral("sqlite3"), QStringLiteral("-batch"), benchSite().mainDb},
            benchSite().folder, sql + ";\n", ChildProcess::Output::Discard);
        if (!shell.wait(&shellPeak)) state.SkipWithError("the sqlite3 shell failed");
    }
    state.counters["rss_list_open_MiB"] = open;
    state.counters["rss_before_list_MiB"] = before;
    state.counters["peak_MiB"] = qMax(peak, childPeak);
    state.counters["list_window_ms"] = listMs;
    state.counters["sqlite3_shell_peak_MiB"] = shellPeak;
    state.SetLabel(table.toStdString() + " " + std::to_string(benchSite().members));
}
BENCHMARK(BM_MemoryWithListOpen)
    ->ArgNames({"family"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--probe") == 0) return probe(argc, argv);
    QCoreApplication app(argc, argv);
    // The probes run offscreen, keep their work folders in the site, and know no other site.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (benchSite().ready()) qputenv("ORVQRM_WORK_FOLDER", benchSite().folder.toUtf8());
    return runBenchmarks(argc, argv);
}
