#include "services/ServicesFixture.h"

#include <QRegularExpression>

#include "common/SqlBatch.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/SmsJobRecord.h"
#include "services/SmsSendRecord.h"
#include "services/WorkTables.h"
#include "shell/session/SessionState.h"
#include "support/SiteTemplate.h"

namespace {

// Table definitions as the suite's catalogue writes them (SQL Server types); sqliteTable()
// turns them into SQLite DDL the way the schema engine does: the identity column becomes the
// row key and text columns compare without regard to case.

const char* const SYSAPColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
    "[AP] int DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), [ToDate] nvarchar(10), "
    "[YearEnd] nvarchar(1), [YearEndRun] nvarchar(30), [APActive] nvarchar(1), "
    "[APOpen] nvarchar(1), [GLYear] int DEFAULT 0 NOT NULL";

const char* const SYSUserColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [UserCode] nvarchar(10), "
    "[UserPswd] nvarchar(50), [UserName] nvarchar(50), "
    "[UserID] int DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DefCO] nvarchar(10), "
    "[PswdDate] nvarchar(10), [DefBranch] nvarchar(10), [DefSalesrep] nvarchar(10), "
    "[DefAccount] nvarchar(10), [DefTillNo] nvarchar(5), [InUse] nvarchar(1), "
    "[UserGroup] nvarchar(5), [Supervisor] nvarchar(1), [SuperCardNo] nvarchar(20), "
    "[AllowViewCost] nvarchar(1), [AllowViewProfit] nvarchar(1), "
    "[AllowCash] nvarchar(1), [AllowCheques] nvarchar(1), "
    "[AllowCreditcards] nvarchar(1), [AllowVouchers] nvarchar(1), "
    "[AllowTransfers] nvarchar(1), [AllowWallets] nvarchar(1), "
    "[AllowTenderType1] nvarchar(1), [AllowTenderType2] nvarchar(1), "
    "[AllowTenderType3] nvarchar(1), [AllowTenderType4] nvarchar(1), "
    "[AllowCCY] nvarchar(1), [CCYCode1] nvarchar(5), [CCYCode2] nvarchar(5), "
    "[CCYCode3] nvarchar(5), [CCYCode4] nvarchar(5), [CCYCode5] nvarchar(5), "
    "[TenderType1] nvarchar(2), [TenderType2] nvarchar(2), "
    "[TenderType3] nvarchar(2), [TenderType4] nvarchar(2), "
    "[TenderForm1] nvarchar(2), [TenderForm2] nvarchar(2), "
    "[TenderForm3] nvarchar(2), [TenderForm4] nvarchar(2), [Tender1CCY] nvarchar(5), "
    "[Tender2CCY] nvarchar(5), [Tender3CCY] nvarchar(5), [Tender4CCY] nvarchar(5), "
    "[LimitCash] float DEFAULT 0 NOT NULL, [LimitCheques] float DEFAULT 0 NOT NULL, "
    "[LimitCreditcards] float DEFAULT 0 NOT NULL, "
    "[LimitVouchers] float DEFAULT 0 NOT NULL, "
    "[LimitTransfers] float DEFAULT 0 NOT NULL, "
    "[LimitWallets] float DEFAULT 0 NOT NULL, "
    "[LimitTenderType1] float DEFAULT 0 NOT NULL, "
    "[LimitTenderType2] float DEFAULT 0 NOT NULL, "
    "[LimitTenderType3] float DEFAULT 0 NOT NULL, "
    "[LimitTenderType4] float DEFAULT 0 NOT NULL, [DefWH] nvarchar(5), "
    "[DefaultPrinter] nvarchar(50), [UseSession] nvarchar(1), [EMail] nvarchar(100), "
    "[CellNo] nvarchar(20), [LastLogDate] nvarchar(10), [LastLogTime] nvarchar(8), "
    "[LastLogEXE] nvarchar(20), [LastLogMacID] nvarchar(20)";

const char* const SYSNumbersColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), "
    "[ModCode] nvarchar(6), [TxTp] nvarchar(12), [FieldCode] nvarchar(40), "
    "[Number] int DEFAULT 0 NOT NULL";

const char* const SYSRepImagesColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
    "[ImageCode] nvarchar(10), [ImageName] nvarchar(100), [ImageData] image NULL";

// The message layer reads the recipient kind of a user's subscription from [MsgType], which
// the catalogue's definition does not list; the fixture adds it.
const char* const SYSUserSMSColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), "
    "[UserCode] nvarchar(10), [TxTp] nvarchar(6), [SMS] nvarchar(1), "
    "[EMail] nvarchar(1), [TxtHeader] nvarchar(1024), [TxtTrailer] nvarchar(1024), "
    "[MsgType] nvarchar(1)";

const char* const DEBContactsColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), "
    "[DebtorType] nvarchar(1), [Account] nvarchar(10), [Title] nvarchar(10), "
    "[Name] nvarchar(50), [Surname] nvarchar(50), [Birthday] nvarchar(10), "
    "[Designation] nvarchar(20), [ResTelCode1] nvarchar(5), "
    "[ResTelPhone1] nvarchar(20), [ResTelCode2] nvarchar(5), "
    "[ResTelPhone2] nvarchar(20), [BizTelCode1] nvarchar(5), "
    "[BizTelPhone1] nvarchar(20), [CellPhone] nvarchar(20), "
    "[BizFaxCode1] nvarchar(5), [BizFax] nvarchar(20), [Department] nvarchar(20), "
    "[EMail] nvarchar(70), [Website] nvarchar(1024), [DTODate] nvarchar(10), "
    "[DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20), "
    "[TelPhone] nvarchar(20), [Fax] nvarchar(20), [MailStmt] nvarchar(1), "
    "[MailInv] nvarchar(1), [MailOTP] nvarchar(1), [SMSOTP] nvarchar(1), "
    "[Status] nvarchar(1), [PrtySeq] int DEFAULT 0 NOT NULL, [SMSTxans] nvarchar(1), "
    "[SMSMarketing] nvarchar(1)";

const char* const POSVIPMembersColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, "
    "[SourceBranch] nvarchar(10), [VIPCardNo] nvarchar(30), [Name] nvarchar(100), "
    "[Title] nvarchar(10), [Address1] nvarchar(50), [Address2] nvarchar(50), "
    "[Address3] nvarchar(50), [Address4] nvarchar(50), [PostCode] nvarchar(10), "
    "[CellNo] nvarchar(20), [Telephone] nvarchar(20), [EMail] nvarchar(100), "
    "[DateJoined] nvarchar(10), [BirthDate] nvarchar(10), [IDNo] nvarchar(30), "
    "[Gender] nvarchar(1), [Status] nvarchar(1), [VIPCatCode] nvarchar(10), "
    "[VIPPackCode] nvarchar(10), [VIPGradeCode] nvarchar(10), [DEBAccount] nvarchar(10), "
    "[VendorCardNo] nvarchar(30), [Area] nvarchar(50), [Suburb] nvarchar(100), "
    "[MemberPswd] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), "
    "[DTOUser] nvarchar(10), [DTOMacID] nvarchar(20)";

// Tables of the suite's other programs: only the columns this module relies on, plus the
// member transactions' points that the points procedures add up.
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
const char* const vcMainMenuColumns =
    "[RecID] int IDENTITY(1, 1) NOT NULL, [PgmName] nvarchar(50), [DisplayName] nvarchar(100)";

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
