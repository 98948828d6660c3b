#pragma once

#include "data/DbEngine.h"
#include "data/SchemaDdlSqlServer.h"
#include "data/SqlDialectSqlServer.h"

// Microsoft SQL Server through ODBC: the suite's connection string mapped to the ODBC driver's,
// the login time-out it names, and a batch sent as one command that aborts on its first error.
class DbEngineSqlServer final : public DbEngine {
public:
    QString qtDriver() const override { return QStringLiteral("QODBC"); }
    void checkSettings(const ConnectionTarget& target) const override;
    void prepare(QSqlDatabase& db, const ConnectionTarget& target) const override;

    QString batchText(const QStringList& statements) const override;
    QStringList batchCommands(QSqlDatabase& db, const QStringList& statements) const override;
    void runCommand(QSqlDatabase& db, const QString& text) const override;
    // Not with XACT_ABORT (batchText): a failed statement dooms the whole transaction, so a
    // longer transaction cannot outlive one failed batch. Each batch keeps its own.
    bool rollsBackBatchAlone() const override { return false; }

    // ORVQRM_TSQL_LOG: every T-SQL text of a test run, for its syntax check.
    QString traceFile() const override;

    const SqlDialect& dialect() const override { return dialect_; }
    const SchemaDdl& schemaDdl() const override { return schemaDdl_; }
    std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const override;

private:
    SqlDialectSqlServer dialect_;
    SchemaDdlSqlServer schemaDdl_;
};
