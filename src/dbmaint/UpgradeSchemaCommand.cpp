#include "dbmaint/UpgradeSchemaCommand.h"

#include <QDir>
#include <QTextStream>

#include "base/InitGlobals.h"
#include "base/MachineIdentity.h"
#include "base/SessionState.h"
#include "catalogue/SchemaVersion.h"
#include "data/DbError.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"
#include "dbmaint/TillServerDate.h"
#include "dbmaint/TillSiteSettings.h"

namespace {

// The command's context: the till database of the settings file on this workstation.
void useSettings(const TillSiteSettings& settings)
{
    SessionContext s = sessionContext();
    if (!settings.connector.isEmpty()) s.TillDBConnector = settings.connector;
    s.LocalDBHost = settings.host;
    s.LocalDBUser = settings.user;
    s.LocalDBPswd = settings.password;
    s.LocalDBName = settings.database;
    // The version row is kept per workstation.
    if (s.PCName.isEmpty()) s.PCName = smc_GetPCName();
    // A failed batch is kept where every command of the program keeps it: in the work folder.
    s.SQLFolder = workFolderBase() + QStringLiteral("SQL/");
    establishSessionContext(s);
}

void printSummary(QTextStream& out, const SchemaUpgradeStats& stats)
{
    out << "Tables created:      " << stats.tablesCreated << '\n'
        << "Columns added:       " << stats.columnsAdded << '\n'
        << "Columns changed:     " << stats.columnsChanged << '\n'
        << "Columns dropped:     " << stats.columnsDropped << '\n'
        << "Indexes created:     " << stats.indexesCreated << '\n'
        << "Statements run:      " << stats.statementsRun << '\n'
        << "Statements failed:   " << stats.statementsFailed << '\n';
}

}  // namespace

int runUpgradeSchema(QTextStream& out, QTextStream& err, bool interactive)
{
    const QString iniPath = QDir::current().filePath(QStringLiteral("orvQRM.ini"));
    const std::optional<TillSiteSettings> settings = TillSiteSettings::read(iniPath);
    if (!settings) {
        err << "Cannot read " << iniPath << '\n';
        err.flush();
        return 2;
    }
    useSettings(*settings);

    TtData till;
    try {
        if (!till.ConnectDB_TIL()) {
            // The reason has been reported above.
            err << "Cannot open the till database " << sessionContext().LocalDBName << ".\n";
            err.flush();
            return 2;
        }
    } catch (const ConnectionError& error) {
        err << "Cannot open the till database: " << error.message() << '\n';
        err.flush();
        return 2;
    }

    TillSchemaLink link(till);
    SchemaEngine engine(link, [&till] { return tillServerDate(till.OrvellaTILL); });
    const SessionContext& s = sessionContext();
    // A database without the version table has no version yet: nothing to read.
    if (engine.sdb_TableExists(QStringLiteral("SYSTillControl"))) engine.sdb_CheckDBVersions();
    const QString schema = engine.recordedVersions().till;
    const QString program = QString::fromLatin1(ProgramSchemaVersion);
    out << "Till database " << s.LocalDBName << ": schema " << schema << ", program " << program
        << '\n';
    if (!SchemaEngine::isNewer(program, schema)) {
        out << "The schema is up to date; nothing to do.\n";
        out.flush();
        return 0;
    }

    QString shownPhase;
    engine.setProgress([&](const QString& phase, int step, int steps) {
        if (phase != shownPhase) {
            if (interactive && !shownPhase.isEmpty()) out << '\n';
            shownPhase = phase;
            if (!interactive) out << phase << " (" << steps << " steps)\n";
        }
        if (interactive) out << '\r' << phase << ": " << step << '/' << steps;
        out.flush();
    });
    engine.sdb_UpgradeSchema();
    if (interactive) out << '\n';
    // As at the log-in, the version is recorded after a clean upgrade only, so that a run after
    // a failure tries the upgrade again.
    bool recorded = false;
    if (engine.stats().statementsFailed == 0) recorded = engine.sdb_RecordDBVersion(program);
    const SchemaUpgradeStats stats = engine.stats();
    if (recorded)
        out << "Schema version " << program << " recorded for " << s.PCName << ".\n";
    else
        out << "Schema version " << program << " NOT recorded for " << s.PCName
            << ": a statement failed, so the next run tries the upgrade again.\n";
    printSummary(out, stats);
    out.flush();
    return recorded ? 0 : 1;
}
