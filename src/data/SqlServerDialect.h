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
    QString fullTextInstalledSql() const override
    {
        return QStringLiteral("SELECT FULLTEXTSERVICEPROPERTY('IsFullTextInstalled') AS Installed");
    }
    void executeBatch(QSqlDatabase& db, const QStringList& statements) const override;
    QString batchText(const QStringList& statements) const override;
    void noteStatement(const QString& sql) const override;

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    QString selectTop(int rows) const override;
    QString limitRows(int rows) const override;
    QString generateNumberSql(const QString& company, const QString& branch, const QString& module,
                              const QString& numberType) const override;
    QString vipPointsSql(bool gsmFamily, int vipNo) const override;
    // ---- end of row limits and stored procedures ----

    QStringList updateElseInsertSql(const QString& existsQuery, const QString& update,
                                    const QString& table, const QString& columns,
                                    const QString& values) const override;

    std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const override;
    QString createTableSql(const TableDefinition& table) const override;
    QStringList primaryKeySql(const TableDefinition& table) const override;
    QString dropTableSql(const QString& table) const override;
    QString addColumnSql(const QString& table, const ColumnDefinition& column) const override;
    QStringList alterColumnSql(const QString& table, const ColumnDefinition& column,
                               const TableShape* current) const override;
    QString dropColumnSql(const QString& table, const QString& column) const override;
    QString createIndexSql(const QString& table, const QString& name,
                           const QString& columns) const override;

    // The catalogue queries behind each existence question, one query per question.
    QString tableExistsSql(const QString& table) const;
    QString columnExistsSql(const QString& table, const QString& column) const;
    QString indexExistsSql(const QString& name) const;
    // The read of the description scan: TABLE_NAME and COLUMN_NAME of the named columns.
    QString descriptionScanSql(const QStringList& columnNames) const;
};
