/*
 * The test checks that traceStatement keeps its trace file readable and writable by the owner
 * alone (0600), even under an open umask, and that it narrows a file left at 0666 before appending
 * to it. TracingEngine hands every question to the SQLite engine except the trace file, which is
 * the test's own path, and does nothing on checkSettings, prepare or runCommand.
 */
#include "data/StatementTrace.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/DbEngine.h"
#include "data/SchemaProbe.h"
#include "support/OpenUmask.h"

namespace {

// The embedded engine's SQL with a trace file of the test's choosing.
class TracingEngine : public DbEngine {
public:
    explicit TracingEngine(QString file) : file_(std::move(file)) {}
    QString qtDriver() const override { return sqliteEngine().qtDriver(); }
    void checkSettings(const ConnectionTarget&) const override {}
    void prepare(QSqlDatabase&, const ConnectionTarget&) const override {}
    void runCommand(QSqlDatabase&, const QString&) const override {}
    QString traceFile() const override { return file_; }
    const SqlDialect& dialect() const override { return sqliteEngine().dialect(); }
    const SchemaDdl& schemaDdl() const override { return sqliteEngine().schemaDdl(); }
    std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const override
    {
        return sqliteEngine().schemaProbe(link);
    }

private:
    QString file_;
};

TEST(StatementTrace, TheTraceOfStatementsWithMembersDataIsTheOwnersOnlyUnderAnOpenUmask)
{
    // An open umask holds for the whole test, so a mode of 0600 can only come from the trace code.
    const OpenUmask openUmask;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tsql.jsonl");
    const TracingEngine engine(path);

    traceStatement(engine, "INSERT INTO M (Name) VALUES (N'Zoë')");
    EXPECT_EQ(permissionBits(path), 0600);

    // A trace another run left open to everyone is narrowed before more is added.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(permissionBits(path), 0666);
    traceStatement(engine, "SELECT 1");
    EXPECT_EQ(permissionBits(path), 0600);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line per traced statement: the second call appended to the file rather than rewriting
    // it.
    EXPECT_EQ(file.readAll().count('\n'), 2);
}

}  // namespace
