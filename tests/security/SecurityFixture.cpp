/*
 * Sets up a throw-away copy of the template site. The session is pointed at its two SQLite
 * databases, the Common database is connected, the work tables are created and the till schema
 * step is installed, all in the constructor. The company database is connected only when
 * connectCompany is called.
 */
#include "SecurityFixture.h"

#include <QDate>

#include "base/SessionState.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "dbmaint/SchemaMaintenance.h"
#include "security/SysLogIn.h"
#include "security/TillSchemaStep.h"
#include "services/messages/SmsJobRecord.h"
#include "services/worktables/WorkTables.h"
#include "support/SiteTemplate.h"

SecuritySite::SecuritySite()
{
    copyTemplateSite(path());
    commonDb = path(QStringLiteral("common.db"));
    mainDb = path(QStringLiteral("orvella.db"));
    SessionContext s = sessionContext();
    s.CommonDBConnector = QStringLiteral("SQLITE");
    s.CommonDBName = commonDb;
    s.TillDBConnector = QStringLiteral("SQLITE");
    s.LocalDBName = mainDb;
    establishSessionContext(s);
    modules().common().OrvellaCommon.connect({QStringLiteral("SQLITE"), {}, commonDb, {}, {}});
    sforv_CreateWorkTables();
    // As the program's start-up does.
    setTillSchemaStep([](SessionContext& context, const SchemaProgress& progress) {
        sdb_MaintainTillSchema(context, progress);
    });
}

void SecuritySite::connectCompany()
{
    modules().main().Orvella.connect({QStringLiteral("SQLITE"), {}, mainDb, {}, {}});
}

QString todayText() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// Keeps the first six digits once the slashes are removed: "2026/03/07" becomes "20260307", then
// "202603", which gives 202603.
int demoPeriodOf(const QString& date) { return QString(date).remove('/').left(6).toInt(); }
