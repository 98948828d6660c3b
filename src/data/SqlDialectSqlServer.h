#pragma once

#include "data/SqlDialect.h"

// Microsoft SQL Server: the statements exactly as the suite writes them.
class SqlDialectSqlServer final : public SqlDialect {
public:
    QString noLock() const override { return QStringLiteral(" WITH (NOLOCK)"); }
    QString serverTimestampSql() const override
    {
        return QStringLiteral("SELECT current_timestamp as SDate");
    }
    QString fullTextInstalledSql() const override
    {
        return QStringLiteral("SELECT FULLTEXTSERVICEPROPERTY('IsFullTextInstalled') AS Installed");
    }
    QString nationalLiteralPrefix() const override { return QStringLiteral("N"); }

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    QString selectTop(int rows) const override;
    QString limitRows(int rows) const override;
    QString generateNumberSql(const QString& company, const QString& branch, const QString& module,
                              const QString& numberType) const override;
    QString vipPointsSql(bool gsmFamily, int vipNo) const override;
    // ---- end of row limits and stored procedures ----

    // "[" starts a character class in SQL Server's LIKE; "[[]" is a plain "[".
    QString likeText(const QString& text) const override;
    QString failUnlessRowChanged() const override;

    QString dropIndexSql(const QString& table, const QString& index) const override;
    QStringList updateElseInsertSql(const QString& existsQuery, const QString& update,
                                    const QString& table, const QString& columns,
                                    const QString& values) const override;
};
