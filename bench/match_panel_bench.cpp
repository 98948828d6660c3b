// Key to paint in the registration window on a large embedded site (see BenchSite), offscreen:
// the time from a key press in the name field to the field's next paint, with the possible-match
// finder at work. Keys typed in a quick run (the finder waits for a pause, no lookup starts) beside
// keys typed each just after a pause, while the lookup that pause started runs on the finder's
// thread with the middle member's name (a real lookup at the site's size). The twin of the
// second is the first: a key that waited for a lookup would show it there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <memory>

#include "BenchSession.h"
#include "BenchSite.h"
#include "RatioReport.h"
#include "SilentYes.h"
#include "data/DataModules.h"
#include "members/PossibleMatchFinder.h"
#include "members/ui/TfrmQRM100.h"
#include "site/SqliteFile.h"

namespace {

// Notes the name field's first paint after it is armed.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* field) { field->installEventFilter(this); }
    void arm() { painted_ = false; }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};

struct Window {
    SilentYes ui;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<TfrmQRM100> window;
    QLineEdit* name = nullptr;
    std::unique_ptr<PaintWatch> watch;
    QString typed;  // the middle store member's name: every lookup has work to do
    QString error;

    Window()
    {
        const BenchSite& site = benchSite();
        if (!site.ready()) {
            error = site.error;
            return;
        }
        if (SqliteFile(site.mainDb).scalar("SELECT count(*) FROM QRMMemberKeys") == "0") {
            error = QStringLiteral(
                "the site has no possible-match keys: run member_bench once, or "
                "orvqrm-admin refresh-match-keys in the site");
            return;
        }
        typed = QString::fromUtf8(
            SqliteFile(site.mainDb)
                .scalar("SELECT Name FROM POSVIPMembers WHERE RecID >= (SELECT MIN(RecID) FROM "
                        "POSVIPMembers) + " +
                        QByteArray::number(site.members / 2) + " ORDER BY RecID LIMIT 1"));
        setUserInterface(&ui);
        modules = openBenchSession(site, QStringLiteral("002"), QStringLiteral("S"));
        window = std::make_unique<TfrmQRM100>();
        window->xFunction = 1;
        window->show();
        name = window->findChild<QLineEdit*>(QStringLiteral("edName"));
        watch = std::make_unique<PaintWatch>(name);
        QTest::qWait(100);
    }

    // One key of the name, timed from its press to the field's paint.
    double keyToPaintSeconds(int index)
    {
        if (index % typed.size() == 0) {
            name->clear();
            QApplication::processEvents();
        }
        const QChar key = typed.at(index % typed.size());
        watch->arm();
        QElapsedTimer timer;
        timer.start();
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(key), Qt::NoModifier);
        while (!watch->painted()) QApplication::processEvents(QEventLoop::AllEvents);
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<Window>& windowHolder()
{
    static std::unique_ptr<Window> holder;
    return holder;
}

Window& window()
{
    if (!windowHolder()) windowHolder() = std::make_unique<Window>();
    return *windowHolder();
}

// Argument pause: 0 keys in a quick run, 1 each key just after the finder's pause has started a
// lookup.
void BM_KeyToPaint(benchmark::State& state)
{
    Window& w = window();
    if (!w.error.isEmpty()) return state.SkipWithError(qPrintable(w.error));
    const bool afterPause = state.range(0) == 1;
    int index = 0;
    for (auto _ : state) {
        if (afterPause) QTest::qWait(PossibleMatchFinder::debounceMs + 5);
        state.SetIterationTime(w.keyToPaintSeconds(index++));
    }
    state.SetLabel(afterPause ? "each key while a lookup runs" : "keys in a quick run");
}
BENCHMARK(BM_KeyToPaint)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("pause")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (benchSite().ready()) qputenv("ORVQRM_WORK_FOLDER", benchSite().folder.toUtf8());
    const int code = runBenchmarks(argc, argv);
    windowHolder().reset();
    return code;
}
