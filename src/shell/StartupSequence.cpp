/*
 * Runs the main window's start-up steps up to the log-in and keeps the services row for the
 * log-in. In this file the process-wide session context changes only by copying it, editing the
 * copy and passing it to establishSessionContext: for the module identity, the INI values, the
 * title and version, and the service defaults. Each step reads what the earlier steps established.
 * run stops at the first failing step and resets the cursor. GetINISettings and
 * GetDatabaseSettings are two of its steps and fill what the later steps use.
 */
#include "shell/StartupSequence.h"

#include <QFile>
#include <QLocale>

#include "base/Cursor.h"
#include "base/IniFile.h"
#include "base/InitGlobals.h"
#include "base/MachineIdentity.h"
#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "data/DataModules.h"
#include "data/DbEngine.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "dbmaint/SchemaMaintenance.h"
#include "dbmaint/VersionControl.h"
#include "security/TillSchemaStep.h"
#include "services/lookups/SysLoadCommon.h"
#include "services/worktables/WorkTables.h"

void applyRegionalFormats()
{
    // The program never formats through the locale's date order; what it needs from the locale
    // is "." for decimals and no digit grouping when numbers are read back from text.
    QLocale c(QLocale::C);
    // OmitGroupSeparator makes 1234.5 print as "1234.5". RejectGroupSeparator makes reading
    // "1,234.5" fail instead of giving 1234.5.
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(c);
}

bool StartupSequence::GetINISettings()
{
    // The path is relative, so it is resolved against the working directory.
    const QString path = QStringLiteral("orvQRM.ini");
    IniFile ini;
    // On a missing or unreadable file nothing is established and the session stays as it was.
    if (!QFile::exists(path) || !ini.load(path)) return false;
    SessionContext s = sessionContext();
    s.DBConnector = ini.value("COMMON", "Connector");
    s.CommonDBHost = ini.value("COMMON", "Host");
    s.CommonDBUser = ini.value("COMMON", "User");
    s.CommonDBPswd = ini.value("COMMON", "Pswd");
    s.CommonDBName = ini.value("COMMON", "DBName");
    s.LocalDBHost = ini.value("Local", "Host");
    s.LocalDBUser = ini.value("Local", "User");
    s.LocalDBPswd = ini.value("Local", "Pswd");
    s.LocalDBName = ini.value("Local", "DBName");
    // An embedded site has no provider to choose: its engine serves the Common and till
    // databases too.
    if (isEmbeddedConnector(s.DBConnector)) {
        // Both connectors get the trimmed value. A non-embedded site keeps whatever these fields
        // already held.
        s.CommonDBConnector = s.DBConnector.trimmed();
        s.TillDBConnector = s.DBConnector.trimmed();
    }
    establishSessionContext(s);
    return true;
}

QString servicesQuery(const QString& suite, const QString& serverName)
{
    // The three lines are joined with CR LF, and both values go through sqlQuote.
    return QStringLiteral("SELECT * FROM vcServices\r\n") + QStringLiteral(" WHERE Suite = ") +
           sqlQuote(suite) + QStringLiteral("\r\n") + QStringLiteral(" AND SvrName = ") +
           sqlQuote(serverName);
}

bool StartupSequence::GetDatabaseSettings()
{
    const SessionContext& s = sessionContext();
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString query = QStringLiteral("vcLoadQuery1");
    const QString sql = servicesQuery(s.Suite, s.ServerName);
    try {
        // Only the first services row is used; any further rows are ignored.
        QSqlQuery& q = common.open(query, sql);
        if (!q.next()) {
            // The query is closed on every exit path: here, after the values are taken, and in the
            // error handler.
            common.closeQuery(query);
            sfg_ReportError(
                QStringLiteral("999999"),
                QStringLiteral("System Error : Database Settings NOT FOUND for Server: ") +
                    s.ServerName,
                UnitName, QStringLiteral("GetDatabaseSettings"));
            return false;
        }
        // These members are kept for later use: the connection values for opening the main
        // database below, and the defaults, host and name for the log-in dialog.
        sDBConnector = q.value(QStringLiteral("LocDBConnector")).toString();
        sDBHost = q.value(QStringLiteral("LocDBHost")).toString();
        sDBName = q.value(QStringLiteral("LocDBDBase")).toString();
        sDBUser = q.value(QStringLiteral("LocDBUser")).toString();
        sDBPswd = q.value(QStringLiteral("LocDBPswd")).toString();
        sDefCO = q.value(QStringLiteral("DefCO")).toString();
        sDefBranch = q.value(QStringLiteral("DefBranch")).toString();
        common.closeQuery(query);
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: vcServices :-\r") + error.message(),
                        UnitName, QStringLiteral("GetDatabaseSettings"));
        common.closeQuery(query);
        return false;
    }
    // Only the default company and branch go into the session; the connection values stay in the
    // members.
    SessionContext served = s;
    served.ServiceDefCO = sDefCO;
    served.ServiceDefBranch = sDefBranch;
    establishSessionContext(served);

    // A failed connection returns false with the service defaults already established.
    if (!dataModules().main().ConnectDB_ORV(sDBConnector, sDBHost, sDBName, sDBUser, sDBPswd)) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("System Error : Cannot Connecto to the Main Database"),
                        UnitName, QStringLiteral("GetDatabaseSettings"));
        return false;
    }
    return true;
}

bool StartupSequence::run(const QStringList& arguments)
{
    // Formats are set before any step reads numbers from text.
    applyRegionalFormats();
    // Globals and work tables are set up before any later step fills them.
    sfg_InitGlobals();
    sforv_CreateWorkTables();
    // The log-in brings the till database up to date with the schema maintenance.
    setTillSchemaStep([](SessionContext& context, const SchemaProgress& progress) {
        sdb_MaintainTillSchema(context, progress);
    });

    SessionContext module = sessionContext();
    module.ModuleCode = QStringLiteral("VIP");
    module.Suite = QStringLiteral("ORVELLA");
    module.UserCode = QStringLiteral("QRMUSER");
    module.ServerName = QStringLiteral("QRMSVR");
    // The first argument replaces the server name only when it is not blank, and it is kept
    // untrimmed, so " SVR2" stays " SVR2".
    if (!arguments.isEmpty() && !arguments.first().trimmed().isEmpty())
        module.ServerName = arguments.first();
    establishSessionContext(module);

    if (!GetINISettings()) {
        sfg_ReportError(QStringLiteral("500001"), QStringLiteral("INI Settings NOT FOUND"),
                        UnitName, QStringLiteral("FormShow"));
        sfg_Cursor(QStringLiteral("RESET"));
        return false;
    }
    if (!dataModules().common().ConnectDB_Common()) {
        sfg_Cursor(QStringLiteral("RESET"));
        return false;
    }
    SessionContext program = sessionContext();
    program.ExeTitle = slc_GetEXETitle(program.ExeName);
    program.ProgramVersion = smc_GetProgramVersion();
    establishSessionContext(program);
    // The title callback may be unset, so it is called only when present.
    if (setApplicationTitle) setApplicationTitle(program.ExeTitle);
    if (!sg_CheckEXEVersion()) {
        sfg_Cursor(QStringLiteral("RESET"));
        return false;
    }
    if (!GetDatabaseSettings()) {
        sfg_Cursor(QStringLiteral("RESET"));
        return false;
    }
    return true;
}
