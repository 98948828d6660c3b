/*
 * Carries out the single steps of a schema upgrade against a SchemaLink and keeps the version
 * records. Each step asks the probe whether its table, column or index is there, sends DDL through
 * run only when something is missing or differs, and on success tells the probe of the change. run
 * counts every batch and every failure in stats_, and callers compare statementsFailed before and
 * after a series of steps. The version check reads SYSDBConfig on the optional main connection and
 * this workstation's SYSTillControl row on the link.
 */
#include "dbmaint/SchemaEngine.h"

#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "data/DbConnection.h"
#include "data/DbEngine.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/SchemaDdl.h"
#include "data/SchemaLink.h"
#include "data/SqlDialect.h"

namespace {

const QString unitName = QStringLiteral("SysDBMaint");

bool isCharacterType(const QString& type)
{
    return type == QLatin1String("varchar") || type == QLatin1String("nvarchar") ||
           type == QLatin1String("char");
}

bool isLongTextType(const QString& type)
{
    return type == QLatin1String("ntext") || type == QLatin1String("text") ||
           type == QLatin1String("image");
}

bool isNumericType(const QString& type)
{
    static const QStringList numeric{"float",   "int",        "smallint", "bigint", "decimal",
                                     "tinyint", "smallmoney", "money",    "numeric"};
    return numeric.contains(type);
}

// The definition of an added column: character types take their width and default, long
// texts an empty default, numbers a zero default (whatever default was asked for); any other
// type is added nullable as it stands.
QString addedColumnDefinition(const QString& type, const QString& width,
                              const QString& defaultValue)
{
    const QString kind = type.trimmed().toLower();
    if (isCharacterType(kind)) {
        // A blank or whitespace-only default becomes an empty string literal; anything else goes
        // through sqlQuote. Worked example: ("nvarchar", "20", "") gives "nvarchar(20) NOT NULL
        // DEFAULT ('') ", trailing space included.
        const QString literal =
            defaultValue.trimmed().isEmpty() ? QStringLiteral("''") : sqlQuote(defaultValue);
        return type + QStringLiteral("(") + width + QStringLiteral(")") +
               QStringLiteral(" NOT NULL DEFAULT (") + literal + QStringLiteral(") ");
    }
    // Long texts and image ignore both the width and the requested default.
    if (isLongTextType(kind))
        return type + QStringLiteral(" NOT NULL DEFAULT (") + QStringLiteral("''") +
               QStringLiteral(") ");
    // Numbers ignore width and default: ("int", "", "5") still gives "int NOT NULL DEFAULT (0)".
    if (isNumericType(kind)) return type + QStringLiteral(" NOT NULL DEFAULT (0)");
    // Any other type, datetime for one, gets no NOT NULL, no default and no width.
    return type;
}

}  // namespace

SchemaEngine::SchemaEngine(SchemaLink& link, DateSource serverDate)
    : link_(link), serverDate_(std::move(serverDate)), inspector_(link.engine().schemaProbe(link))
{
}

SchemaEngine::~SchemaEngine() = default;

bool SchemaEngine::isNewer(const QString& programVersion, const QString& recordedVersion)
{
    // Equal strings are not newer, so a workstation already at the program's version is left
    // alone; a recorded "14.3" is older than a program "14.3.0".
    return programVersion.compare(recordedVersion, Qt::CaseSensitive) > 0;
}

SchemaUpgradeStats SchemaEngine::stats() const
{
    // The counters are copied, with existenceQueries read from the link at the moment of the call
    // rather than kept in stats_.
    SchemaUpgradeStats stats = stats_;
    stats.existenceQueries = link_.queriesIssued();
    return stats;
}

void SchemaEngine::report(const QString& phase, int step, int steps) const
{
    if (progress_) progress_(phase, step, steps);
}

bool SchemaEngine::run(const QStringList& statements)
{
    // An empty batch succeeds without reaching the link and is not counted.
    if (statements.isEmpty()) return true;
    ++stats_.statementsRun;
    const bool ok = link_.execute(statements);
    if (!ok) ++stats_.statementsFailed;
    return ok;
}

// --- version check and record -------------------------------------------------------------

bool SchemaEngine::readMainVersion()
{
    // Called only when main_ is set; the main connection's own dialect supplies the no-lock hint.
    const QString sql = QStringLiteral("SELECT * FROM SYSDBConfig") + main_->dialect().noLock() +
                        QStringLiteral(" ");
    try {
        QSqlQuery& query = main_->open(QStringLiteral("vLoadQuery1"), sql);
        // Only the first row's DBVersion is taken; an empty table leaves the "0.0.0" set by
        // sdb_CheckDBVersions.
        if (query.next()) versions_.main = query.value(QStringLiteral("DBVersion")).toString();
        main_->closeQuery(QStringLiteral("vLoadQuery1"));
        return true;
    } catch (const DriverError& error) {
        // A driver error is reported under sdb_CheckDBVersions, and the check stops with false.
        sfg_ReportError(QStringLiteral("900004"),
                        QStringLiteral("SQL Error on Table: SYSDBConfig :-\r") + error.message(),
                        unitName, QStringLiteral("sdb_CheckDBVersions"));
        return false;
    }
}

bool SchemaEngine::readTillVersion()
{
    const SessionContext& s = sessionContext();
    const QString sql = QStringLiteral("SELECT * FROM SYSTillControl") + link_.dialect().noLock() +
                        QStringLiteral(" ") + QStringLiteral(" WHERE [PCName] = ") +
                        sqlQuote(s.PCName);
    QList<SchemaRow> rows;
    try {
        rows = link_.read(QStringLiteral("tLoadQuery1"), sql);
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("900004"),
                        QStringLiteral("SQL Error on Table: SYSTillControl :-\r") + error.message(),
                        unitName, QStringLiteral("sdb_CheckDBVersions"));
        return false;
    }
    if (!rows.isEmpty()) {
        versions_.till = rows.first().value(QStringLiteral("DBVersion")).toString();
        return true;
    }
    // A workstation without a row gets one at "0.0.0", so the upgrade follows.
    const QString today = serverDate_();
    // versions_.till still holds the "0.0.0" from the reset in sdb_CheckDBVersions, and both date
    // columns get today's server date; the result is whether this insert succeeded.
    return run({QStringLiteral("INSERT INTO SYSTillControl ([PCName], [DBVersion], [LastMaint], "
                               "[LastUpgrade]) VALUES (") +
                sqlQuote(s.PCName) + QStringLiteral(", ") + sqlQuote(versions_.till) +
                QStringLiteral(", ") + sqlQuote(today) + QStringLiteral(", ") + sqlQuote(today) +
                QStringLiteral(")")});
}

bool SchemaEngine::sdb_CheckDBVersions()
{
    // Resetting first means a read that finds nothing leaves "0.0.0", which a program version such
    // as "14.3.0" compares as newer.
    versions_ = RecordedVersions();
    if (main_ && !readMainVersion()) return false;
    return readTillVersion();
}

bool SchemaEngine::sdb_RecordDBVersion(const QString& version)
{
    const QString pcName = sqlQuote(sessionContext().PCName);
    const QString today = sqlQuote(serverDate_());
    const QString exists = QStringLiteral("SELECT RECID FROM SYSTillControl") +
                           QStringLiteral(" WHERE PCName = ") + pcName;
    const QString update = QStringLiteral("UPDATE SYSTillControl SET ") +
                           QStringLiteral("[DBVersion] = ") + sqlQuote(version) +
                           QStringLiteral(",") + QStringLiteral("[LastUpgrade] = ") + today +
                           QStringLiteral(" WHERE PCName = ") + pcName;
    // The dialect combines the existence query, the update and the insert into the statements that
    // run sends as one batch; a new row gets an empty LastMaint and today as LastUpgrade.
    return run(link_.dialect().updateElseInsertSql(
        exists, update, QStringLiteral("SYSTillControl"),
        QStringLiteral("[PCName], [DBVersion], [LastMaint], [LastUpgrade]"),
        pcName + QStringLiteral(", ") + sqlQuote(version) + QStringLiteral(", ''") +
            QStringLiteral(", ") + today));
}

// --- the steps ------------------------------------------------------------------------------

bool SchemaEngine::sdb_TableExists(const QString& table) { return inspector_->tableExists(table); }

bool SchemaEngine::sdb_ColumnExists(const QString& table, const QString& column)
{
    // The facts are kept for sdb_SetColumnWidth, which reads them straight after its own existence
    // check; any later call replaces them, and a missing column leaves them empty.
    lastColumn_ = inspector_->column(table, column);
    return lastColumn_.has_value();
}

bool SchemaEngine::sdb_CreateTable(const TableDefinition& table)
{
    // An existing table counts as done, and its columns are not compared with the definition.
    if (sdb_TableExists(table.name)) return true;
    const SchemaDdl& ddl = link_.engine().schemaDdl();
    if (run({ddl.createTableSql(table)})) {
        ++stats_.tablesCreated;
        inspector_->tableCreated(table);
    }
    // Each primary-key statement runs in its own batch, even when the create failed. Every path
    // returns true, so failures show only in stats_.
    for (const QString& statement : ddl.primaryKeySql(table)) run({statement});
    return true;
}

bool SchemaEngine::sdb_DropTable(const QString& table)
{
    if (!sdb_TableExists(table)) return true;
    if (run({link_.engine().schemaDdl().dropTableSql(table)})) {
        ++stats_.tablesDropped;
        inspector_->tableDropped(table);
    }
    return true;
}

bool SchemaEngine::sdb_AddColumn(const QString& table, const QString& column, const QString& type,
                                 const QString& width, const QString& defaultValue)
{
    // An existing column is left as it is, whatever its type or width.
    if (sdb_ColumnExists(table, column)) return true;
    const ColumnDefinition added =
        ColumnDefinition::parse(sqlQuoteName(column) + QStringLiteral(" ") +
                                addedColumnDefinition(type, width, defaultValue));
    const bool ok = run({link_.engine().schemaDdl().addColumnSql(table, added)});
    if (ok) {
        ++stats_.columnsAdded;
        inspector_->columnAdded(table, added);
    }
    return ok;
}

bool SchemaEngine::sdb_SetColumnWidth(const QString& table, const QString& column,
                                      const QString& type, const QString& width)
{
    if (!sdb_ColumnExists(table, column)) return true;
    const QString kind = type.trimmed().toLower();
    // A column of another type is left unchanged; dataType is compared with the lowered kind.
    if (lastColumn_->dataType != kind) return true;
    // A "max" width is set again every time.
    if (width.compare(QLatin1String("max"), Qt::CaseInsensitive) != 0 &&
        lastColumn_->maxLength == width.toInt())
        return true;
    // Reached for "max" or a different length: a width of "100" against a maxLength of 50 alters
    // the column, while "50" against 50 has already returned. A non-numeric width becomes 0
    // through toInt.
    ColumnDefinition changed;
    changed.name = column;
    changed.type = kind;
    // Only varchar and nvarchar carry the width into the new declaration; for char it stays unset.
    if (kind == QLatin1String("varchar") || kind == QLatin1String("nvarchar"))
        changed.width = width.toLower();
    changed.text = sqlQuoteName(column) + QStringLiteral(" ") + changed.declaredType();
    const QStringList statements =
        link_.engine().schemaDdl().alterColumnSql(table, changed, inspector_->shape(table));
    if (statements.isEmpty()) return true;
    const bool ok = run(statements);
    if (ok) {
        ++stats_.columnsChanged;
        inspector_->columnChanged(table, changed);
    }
    return ok;
}

bool SchemaEngine::sdb_DropColumn(const QString& table, const QString& column)
{
    if (!sdb_ColumnExists(table, column)) return true;
    const bool ok = run({link_.engine().schemaDdl().dropColumnSql(table, column)});
    if (ok) {
        ++stats_.columnsDropped;
        inspector_->columnDropped(table, column);
    }
    return ok;
}

bool SchemaEngine::sdb_CreateIndex(const QString& table, const QString& name,
                                   const QString& columns)
{
    // Index names are looked up across the whole database.
    if (inspector_->indexExists(name)) return true;
    const QString statement = link_.engine().schemaDdl().createIndexSql(table, name, columns);
    const bool ok = run({statement});
    if (ok) {
        ++stats_.indexesCreated;
        inspector_->indexCreated(table, name, statement);
    }
    return ok;
}

bool SchemaEngine::createTables(const QList<TableDefinition>& tables,
                                const QList<IndexDefinition>& indexes)
{
    // Success is judged by the failure counter, since the step results are ignored in the loops;
    // any failed statement, primary keys included, makes this false.
    const int failedBefore = stats_.statementsFailed;
    for (const TableDefinition& table : tables) sdb_CreateTable(table);
    for (const IndexDefinition& index : indexes)
        sdb_CreateIndex(index.table, index.name, index.columns);
    return stats_.statementsFailed == failedBefore;
}
