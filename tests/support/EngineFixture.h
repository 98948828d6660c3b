#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "data/ConnectionTarget.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

// An engine a suite's body runs on. Statements that read the same on both engines are run
// twice: on the embedded engine with a SQLite file, and through the ODBC path (the SQL Server
// engine's connection set-up, batch execution and commit) with the SQLite ODBC driver standing
// in for the server. Behaviour that only SQL Server has is tested with the scriptable ODBC test
// driver instead.
struct Engine {
    const char* name;
    const char* connector;
    const char* odbcDriver;  // empty for the embedded engine
};

const std::vector<Engine>& engines();
// Test failures name the engine.
void PrintTo(const Engine& engine, std::ostream* out);
std::string engineName(const ::testing::TestParamInfo<Engine>& info);

// A temporary site and a scripted user interface for one body on one engine. The ODBC driver
// setting is the engine's for the test's lifetime. A suite derives from it and is instantiated
// with INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::ValuesIn(engines()), engineName).
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    EngineTest();
    ~EngineTest() override;

    // A new SQLite file in the site with `sql` run on it (statements separated by ";").
    QString newDatabase(const QString& fileName, const QString& sql = QString()) const;
    // The file as a connection target on this test's engine.
    ConnectionTarget target(const QString& file) const;

    ScriptedUserInterface ui;
    TempSite site;

private:
    QByteArray savedDriver_;
    bool hadDriver_;
};
