/*
 * Defines the two engines that parameterised suites run on, and the EngineTest fixture. The
 * fixture sets the ODBC driver variable for one test and restores it afterwards.
 */
#include "support/EngineFixture.h"

namespace {

const char* const DriverVariable = "ORVQRM_ODBC_DRIVER";

}  // namespace

const std::vector<Engine>& engines()
{
    // The embedded engine's driver is empty, so the constructor leaves the variable alone for it.
    static const std::vector<Engine> all{{"Sqlite", "SQLITE", ""}, {"Odbc", "SQLODBC", "SQLite3"}};
    return all;
}

void PrintTo(const Engine& engine, std::ostream* out) { *out << engine.name; }

std::string engineName(const ::testing::TestParamInfo<Engine>& info) { return info.param.name; }

// The old value and whether it was set are saved before any change, so the destructor can tell an
// unset variable from an empty one.
EngineTest::EngineTest()
    : savedDriver_(qgetenv(DriverVariable)), hadDriver_(qEnvironmentVariableIsSet(DriverVariable))
{
    if (*GetParam().odbcDriver) qputenv(DriverVariable, GetParam().odbcDriver);
}

EngineTest::~EngineTest()
{
    if (hadDriver_)
        qputenv(DriverVariable, savedDriver_);
    else
        qunsetenv(DriverVariable);
}

QString EngineTest::newDatabase(const QString& fileName, const QString& sql) const
{
    const QString file = site.newDatabase(fileName);
    // Without `sql`, only the file is made.
    if (!sql.isEmpty()) TempSite::execSqlite(file, sql);
    return file;
}

ConnectionTarget EngineTest::target(const QString& file) const
{
    // The host is always localhost and the file is the database; the last two fields stay empty.
    return {QString::fromLatin1(GetParam().connector), QStringLiteral("localhost"), file, {}, {}};
}
