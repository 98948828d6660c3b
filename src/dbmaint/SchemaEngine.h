#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "data/IndexDefinition.h"
#include "data/SchemaProbe.h"
#include "data/TableDefinition.h"
#include "dbmaint/SchemaUpgradeStats.h"

class DbConnection;
class SchemaLink;
struct SchemaCatalogue;

// The schema versions the version check read: the main database's SYSDBConfig and this
// workstation's SYSTillControl row ("0.0.0" where none was read).
struct RecordedVersions {
    QString main = QStringLiteral("0.0.0");
    QString till = QStringLiteral("0.0.0");
};

// Brings the till database up to the schema this program carries. Every step is an existence
// check followed, when needed, by one DDL statement in its own batch, so the upgrade can run
// any number of times on a database in any earlier state; a failing statement is reported by
// the batch execution and the upgrade goes on with the next step.
class SchemaEngine {
public:
    using DateSource = std::function<QString()>;  // the server date, "yyyy/mm/dd"
    // phase title, step number (1-based), steps in the phase
    using Progress = std::function<void(const QString&, int, int)>;

    SchemaEngine(SchemaLink& link, DateSource serverDate);
    ~SchemaEngine();

    // The main database, whose SYSDBConfig the version check reads; without one the check
    // reads the till database only.
    void setMainDatabase(DbConnection* main) { main_ = main; }
    void setProgress(Progress progress) { progress_ = std::move(progress); }

    // True when the program's schema version is greater than the recorded one. Versions are
    // compared as text, character by character, so "14.3.0" counts as newer than "14.29.41".
    static bool isNewer(const QString& programVersion, const QString& recordedVersion);

    // Reads the recorded versions into recordedVersions(); a workstation without a row gets
    // one at "0.0.0".
    bool sdb_CheckDBVersions();
    const RecordedVersions& recordedVersions() const { return versions_; }
    bool sdb_RecordDBVersion(const QString& version);
    // Applies the program's catalogue; the overload applies another (tests use a small one).
    bool sdb_UpgradeSchema();
    bool sdb_UpgradeSchema(const SchemaCatalogue& catalogue);

    bool sdb_TableExists(const QString& table);
    bool sdb_ColumnExists(const QString& table, const QString& column);
    bool sdb_CreateTable(const TableDefinition& table);
    bool sdb_DropTable(const QString& table);
    bool sdb_AddColumn(const QString& table, const QString& column, const QString& type,
                       const QString& width, const QString& defaultValue);
    bool sdb_SetColumnWidth(const QString& table, const QString& column, const QString& type,
                            const QString& width);
    bool sdb_DropColumn(const QString& table, const QString& column);
    bool sdb_CreateIndex(const QString& table, const QString& name, const QString& columns);

    // Tables outside the catalogue, made by the same rules (a site's head-office member tables,
    // test fixtures). False when a statement failed.
    bool createTables(const QList<TableDefinition>& tables, const QList<IndexDefinition>& indexes);

    SchemaUpgradeStats stats() const;

private:
    bool run(const QStringList& statements);
    void report(const QString& phase, int step, int steps) const;
    bool readMainVersion();
    bool readTillVersion();

    SchemaLink& link_;
    DateSource serverDate_;
    std::unique_ptr<SchemaProbe> inspector_;
    DbConnection* main_ = nullptr;
    Progress progress_;
    std::optional<ColumnFacts> lastColumn_;  // of the last sdb_ColumnExists
    SchemaUpgradeStats stats_;
    RecordedVersions versions_;
};
