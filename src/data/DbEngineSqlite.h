#pragma once

#include "data/DbEngine.h"
#include "data/SchemaDdlSqlite.h"
#include "data/SqlDialectSqlite.h"

// The embedded engine: the database name is a file path (relative paths against the working
// directory, the host ignored), opened with a busy time-out and WAL so that several
// workstations (processes) on one machine share a site; a batch runs through SQLite's own
// statement splitter.
class DbEngineSqlite final : public DbEngine {
public:
    QString qtDriver() const override { return QStringLiteral("QSQLITE"); }
    void checkSettings(const ConnectionTarget& target) const override;
    void prepare(QSqlDatabase& db, const ConnectionTarget& target) const override;
    QStringList openingCommands() const override;
    void checkReachable(QSqlDatabase& db) const override;

    void runCommand(QSqlDatabase& db, const QString& text) const override;
    // Straight from SQLite's own UTF-8, past the Qt driver's conversions to UTF-16 and back.
    void readTextRows(QSqlDatabase& db, const QString& text,
                      const TextRowReader& each) const override;

    bool rollsBackBatchAlone() const override { return true; }
    QStringList chunkSettings(bool during) const override;
    QString savepointSql(const QString& name) const override
    {
        return QStringLiteral("SAVEPOINT ") + name;
    }
    QString releaseSavepointSql(const QString& name) const override
    {
        return QStringLiteral("RELEASE SAVEPOINT ") + name;
    }
    QString rollbackToSavepointSql(const QString& name) const override
    {
        return QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
    }

    // WAL with NORMAL syncs at checkpoints only; FULL is the connection's setting otherwise.
    QStringList relaxedCommitSyncSql() const override
    {
        return {QStringLiteral("PRAGMA synchronous = NORMAL")};
    }
    QStringList restoredCommitSyncSql() const override
    {
        return {QStringLiteral("PRAGMA synchronous = FULL")};
    }

    const SqlDialect& dialect() const override { return dialect_; }
    const SchemaDdl& schemaDdl() const override { return schemaDdl_; }
    std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const override;

private:
    SqlDialectSqlite dialect_;
    SchemaDdlSqlite schemaDdl_;
};
