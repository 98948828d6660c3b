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

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    QString selectTop(int rows) const override;
    QString limitRows(int rows) const override;
    QString generateNumberSql(const QString& company, const QString& branch, const QString& module,
                              const QString& numberType) const override;
    QString vipPointsSql(bool gsmFamily, int vipNo) const override;
    // ---- end of row limits and stored procedures ----
};
