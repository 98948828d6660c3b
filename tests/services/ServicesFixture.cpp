#include "services/ServicesFixture.h"

#include <QRegularExpression>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/messages/SmsJobRecord.h"
#include "services/worktables/WorkTables.h"
#include "support/SiteTemplate.h"

namespace {

// A table of the suite's other programs that the site builder does not make: only the columns
// this module relies on, plus the member transactions' points that the points procedures add
// up. Written with SQL Server types; sqliteTable() turns them into SQLite DDL the way the
// schema engine does.
const char* const VIPTxanColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [SourceBranch] nvarchar(10), "
    "[VIPNo] int DEFAULT 0 NOT NULL, [TxTp] nvarchar(6), [DocNo] nvarchar(15), "
    "[TranDate] nvarchar(10), [Points] float DEFAULT 0 NOT NULL";

}  // namespace

QString sqliteTable(const QString& table, const QString& columns)
{
    QString ddl = columns;
    ddl.replace(QStringLiteral("int IDENTITY(1, 1) NOT NULL"),
                QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    static const QRegularExpression text(QStringLiteral("(n?varchar\\((\\d+|max)\\))"),
                                         QRegularExpression::CaseInsensitiveOption);
    ddl.replace(text, QStringLiteral("\\1 COLLATE NOCASE"));
    return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + ddl +
           QStringLiteral(");");
}

ServicesSite::ServicesSite()
{
    // The site the program itself would run in: suite control tables and the schema engine's
    // tables, plus the tables of the suite's other programs that this module reads.
    copyTemplateSite(path());
    commonDb = path(QStringLiteral("common.db"));
    mainDb = path(QStringLiteral("orvella.db"));
    execSqlite(mainDb,
               sqliteTable(QStringLiteral("GSMVIPTxan"), QString::fromLatin1(VIPTxanColumns)));
    // The programs' menu and the number counters start empty in these tests.
    execSqlite(commonDb, QStringLiteral("DELETE FROM vcMainMenu"));
    execSqlite(mainDb, QStringLiteral("DELETE FROM SYSNumbers"));

    modules().common().OrvellaCommon.connect({QStringLiteral("SQLITE"), {}, commonDb, {}, {}});
    modules().main().Orvella.connect({QStringLiteral("SQLITE"), {}, mainDb, {}, {}});

    SessionContext s = sessionContext();
    s.CO = QStringLiteral("C01");
    s.Branch = QStringLiteral("B01");
    s.DEBBranch = QStringLiteral("B01");
    s.UserCode = QStringLiteral("CLERK");
    establishSessionContext(s);
    sforv_CreateWorkTables();
}

void ServicesSite::execMain(const QString& sql) const { execSqlite(mainDb, sql); }

QString ServicesSite::scalarMain(const QString& sql) const { return scalarSqlite(mainDb, sql); }

void ServicesSite::setParam(const QString& scope, int number, const QString& value)
{
    workTables().ParamTable.append({scope, QString::number(number), QString(), value});
}
