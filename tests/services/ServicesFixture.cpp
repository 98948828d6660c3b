#include "services/ServicesFixture.h"

#include <QRegularExpression>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/gateway/SmsSendRecord.h"
#include "services/messages/SmsJobRecord.h"
#include "services/worktables/WorkTables.h"
#include "support/SiteTemplate.h"

namespace {

// Tables of the suite's other programs (the schema engine does not create them): only the
// columns this module relies on, plus the member transactions' points that the points
// procedures add up. Written with SQL Server types; sqliteTable() turns them into SQLite DDL
// the way the schema engine does.
const char* const SysTxanSMSColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), "
    "[TxTp] nvarchar(6), [MsgType] nvarchar(1), [TxtHeader] nvarchar(1024), "
    "[TxtTrailer] nvarchar(1024)";
const char* const SysTxanOTPColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), "
    "[TxTp] nvarchar(6), [TxTpKey] nvarchar(30), [Status] nvarchar(1), [OTP] nvarchar(10), "
    "[CellNo] nvarchar(20), [ReqDate] nvarchar(10), [ReqTime] nvarchar(8), "
    "[ReqUser] nvarchar(10), [ReqMacID] nvarchar(20), [UpdDate] nvarchar(10), "
    "[UpdTime] nvarchar(8), [DocNo] nvarchar(30), [SMSMessage] nvarchar(1024)";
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
    const std::pair<const char*, const char*> tables[] = {
        {"SysTxanSMS", SysTxanSMSColumns},
        {"SysTxanOTP", SysTxanOTPColumns},
        {"GSMVIPTxan", VIPTxanColumns},
    };
    for (const auto& [name, columns] : tables)
        execSqlite(mainDb, sqliteTable(QString::fromLatin1(name), QString::fromLatin1(columns)));
    // The programs' menu starts empty in these tests.
    execSqlite(commonDb, QStringLiteral("DELETE FROM vcMainMenu"));

    modules().common().OrvellaCommon.connect({QStringLiteral("SQLITE"), {}, commonDb, {}, {}});
    modules().main().Orvella.connect({QStringLiteral("SQLITE"), {}, mainDb, {}, {}});

    SessionState& s = session();
    s.CO = QStringLiteral("C01");
    s.Branch = QStringLiteral("B01");
    s.DEBBranch = QStringLiteral("B01");
    s.UserCode = QStringLiteral("CLERK");
    sforv_CreateWorkTables();
    SMSJob() = SmsJobRecord();
    SMSSend() = SmsSendRecord();
    sfg_SQLClear();
}

void ServicesSite::execMain(const QString& sql) const { execSqlite(mainDb, sql); }

QString ServicesSite::scalarMain(const QString& sql) const { return scalarSqlite(mainDb, sql); }

void ServicesSite::setParam(const QString& scope, int number, const QString& value)
{
    workTables().ParamTable.append({scope, QString::number(number), QString(), value});
}
