// The catalogue's text form: a line it cannot read stops the reading with its number, so that a
// slip in the compiled-in catalogue shows as a failure and never as a table left out.
#include "catalogue/CatalogueReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CatalogueReader, RefusesTheFirstLineItCannotRead)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"    CO nvarchar(10)", "line 1: an indented line before the first heading"},
        {"tables SYSTax", "line 1: not a catalogue line"},
        {"table SYSTax SYSAudit", "line 1: one table a line"},
        {"table SYSTax key", "line 1: neither \"key NAME\" nor \"without audit\""},
        {"family key RECID", "line 1: no table name"},
        {"table SYSTax\n    TaxCode", "line 2: a column needs a name and a type"},
        {"table SYSTax\n\n# a note\n    TaxCode (2)", "line 4: not a column definition"},
        {"alter SYSTax\n    add SysLock nvarchar(1) Y", "line 2: neither \"add COLUMN"},
        {"alter SYSTax\n    add SysLock nvarchar(1", "line 2: not a type"},
        {"alter SYSTax\n    width Notes nvarchar", "line 2: a width needs one"},
        {"alter SYSTax\n    rename Notes Memo", "line 2: neither"},
        {"codes CO\n    SYSAudit SYSTax", "line 2: one table a line"},
        {"obsolete TempOld\n    TempOlder", "line 2: no indented lines belong here"},
        {"index SYSTax SYSTax_idx01", "line 1: not a catalogue line"},
    };
    for (const Case& c : cases) {
        // readCatalogue must throw std::invalid_argument. Returning normally is recorded as a
        // failure for that text and the loop goes on. Any other exception leaves the loop and
        // fails the whole test.
        try {
            readCatalogue(QString::fromUtf8(c.text));
            ADD_FAILURE() << "read: " << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << " -> " << error.what();
        }
    }
}

TEST(CatalogueReader, KeyAndAuditColumnsFramePlainLines)
{
    // Table A names its key RECID. Table B names none and asks for no audit columns. The codes
    // block lists tables A and B under both CO and Branch. The index names A's columns CO and Qty.
    const SchemaCatalogue read =
        readCatalogue(QStringLiteral("table A key RECID\n"
                                     "    Qty      float   DEFAULT 0 NOT NULL\n"
                                     "table B without audit\n"
                                     "codes CO Branch\n"
                                     "    A\n"
                                     "    B\n"
                                     "index A A_idx01 CO Qty\n"));
    ASSERT_EQ(read.tables.size(), 2);
    QStringList a;
    // Table A's columns in order are the named key as an identity column, then the written column,
    // then four DTO audit columns that the reader appends.
    for (const ColumnDefinition& column : read.tables[0].columns) a.append(column.text);
    // The spaces inside a column's clauses are kept as written; only the name's are not.
    EXPECT_EQ(
        a, QStringList({"[RECID] int IDENTITY(1, 1) NOT NULL", "[Qty] float   DEFAULT 0 NOT NULL",
                        "[DTODate] nvarchar(10)", "[DTOTime] nvarchar(8)", "[DTOUser] nvarchar(10)",
                        "[DTOMacID] nvarchar(20)"}));
    ASSERT_EQ(read.tables[1].columns.size(), 1);
    // Without a "key NAME" clause the identity column is spelled RecID. "without audit" leaves
    // this column as the table's only one.
    EXPECT_EQ(read.tables[1].columns[0].text, "[RecID] int IDENTITY(1, 1) NOT NULL");
    QStringList codes;
    // Each table under a codes heading takes every column named on that heading, in order, so two
    // tables with two columns give four entries.
    for (const ColumnRef& ref : read.codeColumns) codes.append(ref.table + "." + ref.column);
    EXPECT_EQ(codes, QStringList({"A.CO", "A.Branch", "B.CO", "B.Branch"}));
    ASSERT_EQ(read.indexes.size(), 1);
    // The index's bare column names become a bracketed, comma-separated list.
    EXPECT_EQ(read.indexes[0].columns, "[CO], [Qty]");
}
