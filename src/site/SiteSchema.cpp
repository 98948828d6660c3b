#include "site/SiteSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "base/MachineIdentity.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "catalogue/GsmMemberTables.h"
#include "catalogue/ModuleTables.h"
#include "catalogue/SchemaVersion.h"
#include "data/BatchPolicies.h"
#include "data/DbError.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"
#include "dbmaint/TillServerDate.h"

namespace {

// The session is the running program's; building a site borrows its context and gives it
// back.
class BorrowedContext {
public:
    BorrowedContext() : saved_(sessionContext()) {}
    ~BorrowedContext() { establishSessionContext(saved_); }

private:
    SessionContext saved_;
};

// Runs `work` with the schema engine on the site's company and till database (one SQLite file).
bool withSiteEngine(const QString& databaseFile, QString* errorText,
                    const std::function<bool(SchemaEngine&, TtData&)>& work)
{
    BorrowedContext borrowed;
    SessionContext site = sessionContext();
    site.TillDBConnector = QStringLiteral("SQLITE");
    site.LocalDBName = databaseFile;
    if (site.PCName.isEmpty()) site.PCName = smc_GetPCName();
    establishSessionContext(site);

    TtData till;
    try {
        if (!till.ConnectDB_TIL()) {
            *errorText = QStringLiteral("Cannot open %1").arg(databaseFile);
            return false;
        }
    } catch (const ConnectionError& error) {
        *errorText = error.message();
        return false;
    }
    TillSchemaLink link(till);
    SchemaEngine engine(link, [&till] { return tillServerDate(till.OrvellaTILL); });
    return work(engine, till);
}

// Where the till batches keep their last failure: a file in the session's SQL folder, named
// only when this work wrote it (init-site has no SQL folder, so none is written there).
QString errorFileNote(const QDateTime& workStarted)
{
    if (sessionContext().SQLFolder.isEmpty()) return QString();
    const QFileInfo file(
        QDir(sessionContext().SQLFolder).filePath(batchPolicy(BatchWrapper::Till).errorFile));
    // File times come from a coarser clock: a second's leeway.
    return file.exists() && file.lastModified() >= workStarted.addSecs(-1)
               ? QStringLiteral(" (see %1)").arg(file.filePath())
               : QString();
}

}  // namespace

bool buildSiteSchema(const QString& databaseFile, QString* errorText)
{
    const QDateTime started = QDateTime::currentDateTime();
    return withSiteEngine(databaseFile, errorText, [&](SchemaEngine& engine, TtData& till) {
        engine.sdb_UpgradeSchema();
        engine.createTables(gsmMemberTables(), gsmMemberIndexes());
        engine.createTables(moduleTables(), moduleIndexes());
        engine.sdb_RecordDBVersion(QString::fromLatin1(ProgramSchemaVersion));

        // The company database's own version row, which the log-in reads before the till's.
        sfg_SQLAdd(QStringLiteral("CREATE TABLE IF NOT EXISTS SYSDBConfig (RecID INTEGER PRIMARY "
                                  "KEY, DBVersion TEXT NOT NULL DEFAULT '' COLLATE NOCASE)"),
                   QStringLiteral("NEW"));
        sfg_SQLAdd(QStringLiteral("INSERT INTO SYSDBConfig (DBVersion) SELECT ") +
                       sqlQuote(QString::fromLatin1(ProgramSchemaVersion)) +
                       QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM SYSDBConfig)"),
                   QString());
        const bool recorded = till.til_ExecSQL();

        const SchemaUpgradeStats stats = engine.stats();
        if (stats.statementsFailed > 0 || !recorded) {
            *errorText = QStringLiteral("%1 schema statements failed on %2%3")
                             .arg(stats.statementsFailed)
                             .arg(databaseFile, errorFileNote(started));
            return false;
        }
        return true;
    });
}

bool upgradeSiteTables(const QString& databaseFile, const QList<TableDefinition>& tables,
                       const QList<IndexDefinition>& indexes, const QString& what,
                       QString* errorText, SchemaUpgradeStats* stats)
{
    const QDateTime started = QDateTime::currentDateTime();
    return withSiteEngine(databaseFile, errorText, [&](SchemaEngine& engine, TtData&) {
        const bool ok = engine.createTables(tables, indexes);
        *stats = engine.stats();
        if (ok) return true;
        QStringList missing;
        for (const TableDefinition& table : tables)
            if (!engine.sdb_TableExists(table.name)) missing << table.name;
        *errorText = QStringLiteral("%1 statements failed on the %2 of %3%4")
                         .arg(stats->statementsFailed)
                         .arg(what, databaseFile, errorFileNote(started));
        if (!missing.isEmpty())
            *errorText += QStringLiteral("; not made: ") + missing.join(QStringLiteral(", "));
        return false;
    });
}
