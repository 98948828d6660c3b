// The member windows on a large embedded site, both families side by side: the list to its
// first screen, each prefix search to its first screen, and a registration. Set
// ORVQRM_BENCH_MEMBERS for the members per family (default 100000).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "base/SessionState.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "members/MemberList.h"
#include "members/MemberRegistration.h"
#include "services/worktables/WorkTables.h"
#include "site/MemberGenerator.h"
#include "site/SiteBuilder.h"

namespace {

// Answers every question with yes and shows nothing.
class SilentYes final : public UserInterface {
public:
    void showError(const ErrorDialogContent& content) override
    {
        std::fprintf(stderr, "error %s: %s\n", qPrintable(content.routine),
                     qPrintable(content.message));
    }
    void showMessage(const QString&, int) override {}
    bool prompt(const QString&, const QString&) override { return true; }
    void showSecurityAccess(const QString&, const QString&, const QString&, int) override {}
    void messageBox(MessageBoxIcon, const QString&) override {}
    void setCursor(CursorState) override {}
    void processEvents() override {}
    void wait(int) override {}
};

// One site for the whole run: made, filled and connected on first use.
struct LargeSite {
    QTemporaryDir dir;
    std::unique_ptr<DataModules> modules;
    SilentYes ui;
    int members = qEnvironmentVariableIsSet("ORVQRM_BENCH_MEMBERS")
                      ? qEnvironmentVariableIntValue("ORVQRM_BENCH_MEMBERS")
                      : 100000;
    bool ready = false;

    LargeSite()
    {
        const QString folder = dir.filePath(QStringLiteral("site"));
        SiteBuilder builder;
        if (!builder.create(folder)) return;
        const QString main = QDir(folder).filePath(QStringLiteral("orvella.db"));
        QString error;
        for (const char* table : {"POSVIPMembers", "GSMVIPMembers"}) {
            MemberGeneration generation;
            generation.memberTable = QString::fromLatin1(table);
            generation.count = members;
            // Above the site's member-number counter, as members from another source would be.
            generation.firstVipNo = 10000000;
            if (!generateMembers(main, generation, &error)) return;
        }
        resetSession();
        setUserInterface(&ui);
        modules = std::make_unique<DataModules>();
        modules->main().Orvella.connect({QStringLiteral("SQLITE"), {}, main, {}, {}});
        // The audit stamp's date comes from the Common database.
        modules->common().OrvellaCommon.connect({QStringLiteral("SQLITE"),
                                                 {},
                                                 QDir(folder).filePath(QStringLiteral("common.db")),
                                                 {},
                                                 {}});
        SessionState& s = session();
        s.SQLFolder = dir.filePath(QStringLiteral("SQL/"));
        s.UserCode = QStringLiteral("BENCH");
        s.PCName = QStringLiteral("BENCHPC");
        s.CO = s.ServiceDefCO = QStringLiteral("01");
        s.ServiceDefBranch = QStringLiteral("001");
        sforv_CreateWorkTables();
        workTables().ParamTable.append({"VIP", "1", "", "Orvella Rewards"});
        ready = true;
    }
};

LargeSite& site()
{
    static LargeSite instance;
    return instance;
}

// Range argument 0: the store family, 1: head office.
void useFamily(const benchmark::State& state)
{
    session().Branch = state.range(0) == 1 ? QStringLiteral("001") : QStringLiteral("002");
    session().BranchCategory = state.range(0) == 1 ? QStringLiteral("H") : QStringLiteral("S");
}

void setLabel(benchmark::State& state)
{
    state.SetLabel((state.range(0) == 1 ? "GSMVIPMembers " : "POSVIPMembers ") +
                   std::to_string(site().members));
}

void BM_ListFirstScreen(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("the site could not be made");
    useFamily(state);
    MemberList list;
    for (auto _ : state) {
        if (!list.BuildGrid(QString())) state.SkipWithError("the list failed");
        benchmark::DoNotOptimize(list.model().rowCount());
    }
    setLabel(state);
}
BENCHMARK(BM_ListFirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchFirstScreen(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("the site could not be made");
    useFamily(state);
    const auto kind = static_cast<MemberSearch>(state.range(1));
    // Common prefixes: each finds many members.
    const QString text[] = {"0812", "85", "C12", "K"};
    MemberList list;
    for (auto _ : state) {
        list.search(kind, text[state.range(1)]);
        if (list.model().rowCount() == 0) state.SkipWithError("nothing found");
    }
    const char* names[] = {"cell ", "identity ", "card ", "name "};
    state.SetLabel(names[state.range(1)] + std::string(state.range(0) == 1 ? "GSM" : "POS"));
}
BENCHMARK(BM_SearchFirstScreen)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

void BM_RegisterMember(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("the site could not be made");
    useFamily(state);
    static int serial = 0;
    for (auto _ : state) {
        ++serial;
        MemberDetails entry;
        entry.title = QStringLiteral("Ms.");
        entry.gender = QStringLiteral("F");
        entry.name = QStringLiteral("Bench Member");
        entry.idNo = QStringLiteral("B") + QString::number(serial);
        entry.cellNo = QStringLiteral("07") + QString::number(serial).rightJustified(8, '0');
        MemberRegistration registration(1, 0);
        if (registration.save(entry, {QStringLiteral("GOLD")}).status != SaveStatus::Saved)
            state.SkipWithError("the save failed");
    }
    setLabel(state);
}
BENCHMARK(BM_RegisterMember)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
