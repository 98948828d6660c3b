#pragma once

#include <QString>

#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

// A copy of the demo site as the program has it just before the log-in: the Common database
// connected, the session's suite, module, user and till settings filled, the work tables
// empty. The company and till databases are connected by the log-in itself.
class SecuritySite : public TempSite {
public:
    SecuritySite();

    QString commonDb;
    QString mainDb;

    void execMain(const QString& sql) const { execSqlite(mainDb, sql); }
    void execCommon(const QString& sql) const { execSqlite(commonDb, sql); }
    QString scalarMain(const QString& sql) const { return scalarSqlite(mainDb, sql); }
    // Connects the company database as the log-in would (for tests of single routines).
    void connectCompany();
};

// The demo site's values.
namespace Demo {
inline const QString Company = QStringLiteral("01");
inline const QString HeadOffice = QStringLiteral("001");
inline const QString User = QStringLiteral("DEMO");
inline const QString Password = QStringLiteral("DEMO1");
}  // namespace Demo

// Today's date as the embedded engine's server date gives it, "yyyy/mm/dd".
QString todayText();
// The accounting period number of the demo site for a date ("yyyymm").
int demoPeriodOf(const QString& date);
