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

// The till link, stopped by a lost connection: a batch whose rollback failed too (a full disk)
// closes the connection, and every statement after it would fail and be reported in the same
// words. Those are counted as not run instead; the first failure has said why.
class StopsWhenClosed final : public SchemaLink {
public:
    explicit StopsWhenClosed(TtData& till) : till_(till), link_(till) {}

    const DbEngine& engine() const override { return link_.engine(); }
    QList<SchemaRow> read(const QString& queryName, const QString& sql) override
    {
        return link_.read(queryName, sql);
    }
    bool execute(const QStringList& statements) override
    {
        if (till_.OrvellaTILL.isOpen()) return link_.execute(statements);
        ++notRun_;
        return false;
    }
    void configure(const QStringList& statements) override { link_.configure(statements); }

    int notRun() const { return notRun_; }
    // " (…, so the N statements after it were not run)" when the connection was lost.
    QString notRunNote() const
    {
        if (notRun_ == 0) return QString();
        return QStringLiteral(
                   ": the connection closed after the failure shown above, so the %1 "
                   "statements after it were not run")
            .arg(notRun_);
    }

private:
    TtData& till_;
    TillSchemaLink link_;
    int notRun_ = 0;
};

// Runs `work` with the schema engine on the site's company and till database (one SQLite file).
bool withSiteEngine(const QString& databaseFile, QString* errorText,
                    const std::function<bool(SchemaEngine&, TtData&, const StopsWhenClosed&)>& work)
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
    StopsWhenClosed link(till);
    SchemaEngine engine(link, [&till] { return tillServerDate(till.OrvellaTILL); });
    return work(engine, till, link);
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
    return withSiteEngine(
        databaseFile, errorText,
        [&](SchemaEngine& engine, TtData& till, const StopsWhenClosed& link) {
            engine.sdb_UpgradeSchema();
            engine.createTables(gsmMemberTables(), gsmMemberIndexes());
            engine.createTables(moduleTables(), moduleIndexes());
            engine.sdb_RecordDBVersion(QString::fromLatin1(ProgramSchemaVersion));

            // The company database's own version row, which the log-in reads before the till's.
            if (!till.OrvellaTILL.isOpen()) {
                *errorText = QStringLiteral("%1 schema statements failed on %2%3%4")
                                 .arg(engine.stats().statementsFailed - link.notRun())
                                 .arg(databaseFile, errorFileNote(started), link.notRunNote());
                return false;
            }
            const bool recorded = till.til_ExecSQL(SqlBatch{
                QStringLiteral("CREATE TABLE IF NOT EXISTS SYSDBConfig (RecID INTEGER PRIMARY "
                               "KEY, DBVersion TEXT NOT NULL DEFAULT '' COLLATE NOCASE)"),
                QStringLiteral("INSERT INTO SYSDBConfig (DBVersion) SELECT ") +
                    sqlQuote(QString::fromLatin1(ProgramSchemaVersion)) +
                    QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM SYSDBConfig)")});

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
    return withSiteEngine(
        databaseFile, errorText, [&](SchemaEngine& engine, TtData&, const StopsWhenClosed& link) {
            const bool ok = engine.createTables(tables, indexes);
            *stats = engine.stats();
            if (ok) return true;
            QStringList missing;
            for (const TableDefinition& table : tables)
                if (!engine.sdb_TableExists(table.name)) missing << table.name;
            *errorText = QStringLiteral("%1 statements failed on the %2 of %3%4%5")
                             .arg(stats->statementsFailed - link.notRun())
                             .arg(what, databaseFile, errorFileNote(started), link.notRunNote());
            if (!missing.isEmpty())
                *errorText += QStringLiteral("; not made: ") + missing.join(QStringLiteral(", "));
            return false;
        });
}
