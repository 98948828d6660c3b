// The connector decides the engine, in one place.
#include "data/DbEngine.h"

#include <gtest/gtest.h>

#include "data/SqlDialect.h"
#include "support/QtPrinters.h"

namespace {

TEST(DbEngine, TheConnectorAloneChoosesTheEngine)
{
    // The connector is trimmed of blanks and control characters and compared with SQLITE as a
    // whole word, without regard to case. Anything else, including the empty string, goes to the
    // SQL Server engine. Each engine is one shared object, so the check compares addresses.
    struct Case {
        const char* connector;
        bool embedded;
    };
    const Case cases[] = {
        {"SQLITE", true},     {"sqlite", true},   {" SQLite\t", true}, {"SQLITE\r\n\x01", true},
        {"SQLITE3", false},   {"SQL ITE", false}, {"", false},         {"SQLOLEDB", false},
        {"SQLNCLI11", false}, {"SQLODBC", false},
    };
    for (const Case& c : cases) {
        const QString connector = QString::fromLatin1(c.connector);
        EXPECT_EQ(isEmbeddedConnector(connector), c.embedded) << c.connector;
        const DbEngine& engine = dbEngineFor(connector);
        EXPECT_EQ(&engine, c.embedded ? &sqliteEngine() : &sqlServerEngine()) << c.connector;
        // The engine brings its own statement text.
        EXPECT_EQ(engine.dialect().noLock(), c.embedded ? "" : " WITH (NOLOCK)") << c.connector;
    }
}

TEST(DbEngine, OnlySqlServerPrefixesItsBatches)
{
    // Both engines join statements with CR LF and add nothing after the last one. Only the SQL
    // Server engine puts its two SET statements in front.
    const QStringList statements{"INSERT INTO T VALUES (1) ;", "DELETE FROM U ;"};
    EXPECT_EQ(sqliteEngine().batchText(statements),
              "INSERT INTO T VALUES (1) ;\r\nDELETE FROM U ;");
    EXPECT_EQ(sqlServerEngine().batchText(statements),
              "SET XACT_ABORT ON ;\r\nSET NOCOUNT ON ;\r\nINSERT INTO T VALUES (1) ;\r\n"
              "DELETE FROM U ;");
}

}  // namespace
