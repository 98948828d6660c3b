#pragma once

#include "data/SqlDialect.h"

// Microsoft SQL Server through ODBC: the statements exactly as the suite writes them.
class SqlServerDialect final : public SqlDialect {
public:
    QString engineName() const override { return QStringLiteral("SQL Server"); }
    QString noLock() const override { return QStringLiteral(" WITH (NOLOCK)"); }
    QString serverTimestampSql() const override
    {
        return QStringLiteral("SELECT current_timestamp as SDate");
    }
    void executeBatch(QSqlDatabase& db, const QStringList& statements) const override;
    void noteStatement(const QString& sql) const override;
};
