// The catalogue is data: these checks keep its parts consistent with one another.
#include "catalogue/SchemaCatalogue.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every table's columns once the catalogue has been applied: its definition plus the columns
// its steps add (table names compared without regard to case, as the database does).
QHash<QString, QSet<QString>> finalColumns(const SchemaCatalogue& catalogue)
{
    // Table and column names are lower-cased as keys, so "RecID" and "RECID" count as the same
    // column.
    QHash<QString, QSet<QString>> columns;
    auto addAll = [&](const QString& table, const TableDefinition& definition) {
        for (const ColumnDefinition& column : definition.columns)
            columns[table.toLower()].insert(column.name.toLower());
    };
    // A family's shared layout gives its columns to every table listed in that family.
    for (const FamilyLayout& family : catalogue.families)
        for (const QString& table : family.tables) addAll(table, family.layout);
    for (const TableDefinition& table : catalogue.tables) addAll(table.name, table);
    // Only Add changes grow a table's set. Width changes name columns that must already exist,
    // which the next test checks.
    for (const ColumnStep& step : catalogue.columnSteps)
        for (const QString& table : step.tables)
            for (const ColumnChange& change : step.changes)
                if (change.kind == ColumnChange::Kind::Add)
                    columns[table.toLower()].insert(change.column.toLower());
    return columns;
}

}  // namespace

// The fixed counts make an entry dropped or added by mistake show as a failure here.
TEST(SchemaCatalogue, SizesAndUniqueNames)
{
    const SchemaCatalogue& catalogue = schemaCatalogue();
    EXPECT_EQ(catalogue.families.size(), 7);
    EXPECT_EQ(catalogue.tables.size(), 136);
    // createdTables yields 158 names, more than the 136 plain tables. Comparing its size with that
    // of the lower-cased set catches two names that differ only in case.
    const QStringList created = catalogue.createdTables();
    EXPECT_EQ(created.size(), 158);
    QSet<QString> tableNames;
    for (const QString& table : created) tableNames.insert(table.toLower());
    EXPECT_EQ(tableNames.size(), 158);

    EXPECT_EQ(catalogue.indexes.size(), 208);
    QSet<QString> indexNames;
    // Index names are compared lower-cased across all tables, not per table.
    for (const IndexEntry& index : catalogue.indexes) indexNames.insert(index.name.toLower());
    EXPECT_EQ(indexNames.size(), 208) << "index names must be unique across the database";
    EXPECT_EQ(catalogue.codeColumns.size(), 180);
}

TEST(SchemaCatalogue, EveryNamedColumnExistsInItsTable)
{
    const SchemaCatalogue& catalogue = schemaCatalogue();
    const QHash<QString, QSet<QString>> columns = finalColumns(catalogue);
    // Captures the text between square brackets, so "[CO], [Qty]" yields CO and then Qty.
    static const QRegularExpression bracketed(QStringLiteral(R"(\[([^\]]+)\])"));
    for (const IndexEntry& index : catalogue.indexes) {
        // A table missing from the final columns stops the test here, since none of that index's
        // columns could be checked.
        ASSERT_TRUE(columns.contains(index.table.toLower())) << index.name.toStdString();
        for (const auto& match : bracketed.globalMatch(index.columns))
            EXPECT_TRUE(columns[index.table.toLower()].contains(match.captured(1).toLower()))
                << index.name.toStdString() << " " << match.captured(1).toStdString();
    }
    for (const ColumnStep& step : catalogue.columnSteps)
        for (const QString& table : step.tables)
            for (const ColumnChange& change : step.changes)
                if (change.kind == ColumnChange::Kind::Width) {
                    EXPECT_TRUE(columns[table.toLower()].contains(change.column.toLower()))
                        << table.toStdString() << "." << change.column.toStdString();
                }
    for (const ColumnRef& code : catalogue.codeColumns) {
        // The suite's user table keeps its company as DefCO; its [CO] entry finds no column.
        if (code.table == QLatin1String("SYSUser") && code.column == QLatin1String("CO")) continue;
        EXPECT_TRUE(columns[code.table.toLower()].contains(code.column.toLower()))
            << code.table.toStdString() << "." << code.column.toStdString();
    }
}

TEST(SchemaCatalogue, EveryTableIsKeyedByItsIdentityColumn)
{
    for (const TableDefinition& table : schemaCatalogue().tables) {
        ASSERT_FALSE(table.columns.isEmpty());
        // Every table's first column must be its identity, and the key column must be named recid
        // in any letter case.
        EXPECT_TRUE(table.columns.first().identity) << table.name.toStdString();
        EXPECT_EQ(table.keyColumn().toLower(), "recid") << table.name.toStdString();
    }
}
