// The suite's system tables, in creation order (the first part of the single tables).
#include "dbmaint/CatalogueText.h"
#include "dbmaint/SchemaCatalogue.h"

using catalogue::Audit;
using catalogue::table;
using catalogue::tableRECID;

// Returns the definitions in the order they are written in this list, so where a new table is
// inserted decides when it is created. Each entry passes a table name and all of its columns as
// one comma-separated string. That gives a one-element list, and join returns it unchanged.
// table() puts an identity key named RecID in front of those columns, and tableRECID() does the
// same with the key named RECID. Entries that call table() without a third argument also get the
// four DTO audit columns added at the end. The three tableRECID() entries (SYSBranch, SYSBRShare,
// SYSUserGroup) pass no Audit argument and so take its No default.
QList<TableDefinition> catalogueSystemTables()
{
    // Worked example: SYSVersions passes no Audit argument, so it becomes the RecID identity
    // column, its four varchar columns, then DTODate, DTOTime, DTOUser and DTOMacID, nine columns
    // in all. SYSTillControl passes Audit::No and gets only the key and its own four columns, five
    // in all. Numeric columns are declared DEFAULT 0 NOT NULL, so an insert that leaves them out
    // stores zero rather than NULL. Text columns have no default and stay nullable. SYSSettings
    // and SYSVersions declare varchar where every other table here uses nvarchar. Image columns
    // are written "image NULL".
    return {
        table(
            "SvrTrig",
            "[Status] nvarchar(1), [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), "
            "[StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), "
            "[PriceCode] nvarchar(2), [Account] nvarchar(10), [SubAccount] nvarchar(10), "
            "[DocNo] nvarchar(30), [TillNo] nvarchar(6), [Text1] nvarchar(50), [Text2] "
            "nvarchar(50), "
            "[Text3] nvarchar(50), [RetryCnt] int DEFAULT 0 NOT NULL, [CreateDate] nvarchar(10), "
            "[CreateTime] nvarchar(8), [CreateUser] nvarchar(10), [CreateMacID] nvarchar(20), "
            "[ProcessDate] nvarchar(10), [ProcessTime] nvarchar(8), [ProcessUser] nvarchar(10), "
            "[ProcessMacID] nvarchar(20), [ReturnMsg] nvarchar(1024), [SAPRetnCode] nvarchar(20), "
            "[SAPRetnMsg] nvarchar(1024), [SAPKey] nvarchar(50), [APIRequest] nvarchar(max), "
            "[APIResponse] nvarchar(max)",
            Audit::No),
        table("SYSAudit",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(3), [AuditDate] "
              "nvarchar(10), "
              "[AuditTime] nvarchar(8), [UserCode] nvarchar(10), [TxTp] nvarchar(6), [DocNo] "
              "nvarchar(30), "
              "[Action] nvarchar(20), [AuditText] nvarchar(1024)"),
        table("SYSDebugLogs",
              "[LogDate] nvarchar(10), [LogTime] nvarchar(8), [MacID] nvarchar(20), [ExeName] "
              "nvarchar(50), "
              "[Routine] nvarchar(100), [LogText] nvarchar(max)",
              Audit::No),
        table("SysControl",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CtlCode] nvarchar(20), [CtlValue] "
              "nvarchar(100), "
              "[CtlDate] nvarchar(10), [CtlNumber] int DEFAULT 0 NOT NULL"),
        table("SYSCompany",
              "[CO] nvarchar(10), [COName] nvarchar(50), [COBusAddress1] nvarchar(40), "
              "[COBusAddress2] nvarchar(40), [COBusAddress3] nvarchar(40), [COBusAddress4] "
              "nvarchar(40), "
              "[COPostAddress1] nvarchar(40), [COPostAddress2] nvarchar(40), [COPostAddress3] "
              "nvarchar(40), "
              "[COPostAddress4] nvarchar(40), [COPhone] nvarchar(40), [COFax] nvarchar(40), "
              "[COEmail] nvarchar(100), [CORegNo] nvarchar(20), [COVATNo] nvarchar(20), "
              "[COGroup] nvarchar(10), [COWebSite] nvarchar(100), [COBankName] nvarchar(50), "
              "[COBranchName] nvarchar(50), [COBranchCode] nvarchar(20), [COAccNo] nvarchar(20), "
              "[COAccName] nvarchar(50), [ShortName] nvarchar(30)",
              Audit::No),
        table("SYSCodeMaster",
              "[CO] nvarchar(10), [CodeType] nvarchar(10), [Code] nvarchar(10), "
              "[Description1] nvarchar(150), [SeqNo] int DEFAULT 0 NOT NULL, [Status] nvarchar(1)"),
        table("SYSCoinMaster",
              "[CO] nvarchar(10), [CCYCode] nvarchar(5), [CoinCode] nvarchar(10), "
              "[Description1] nvarchar(150), [CoinValue] float DEFAULT 0 NOT NULL, "
              "[SeqNo] int DEFAULT 0 NOT NULL"),
        table("SYSCurrencyMst",
              "[CCYCode] nvarchar(5), [CCYName] nvarchar(50), [CCYFactor] nvarchar(1), "
              "[CCYSymbol] nvarchar(5), [CCYNumCode] int DEFAULT 0 NOT NULL",
              Audit::No),
        table("SYSCurrencyRates",
              "[CCYCode] nvarchar(5), [RateDate] nvarchar(10), [BuyRate] float DEFAULT 0 NOT NULL, "
              "[SellRate] float DEFAULT 0 NOT NULL"),
        table("SYSCardDevices",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [DeviceID] "
              "nvarchar(20), "
              "[DeviceType] nvarchar(20), [IPAddress] nvarchar(50), [Port] int DEFAULT 0 NOT NULL, "
              "[MerchantID] nvarchar(30), [Status] nvarchar(1)"),
        tableRECID(
            "SYSBranch",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [BRName] nvarchar(50), [ShortName] "
            "nvarchar(30), "
            "[BRBusAddress1] nvarchar(40), [BRBusAddress2] nvarchar(40), [BRBusAddress3] "
            "nvarchar(40), "
            "[BRBusAddress4] nvarchar(40), [BRPostAddress1] nvarchar(40), [BRPostAddress2] "
            "nvarchar(40), "
            "[BRPostAddress3] nvarchar(40), [BRPostAddress4] nvarchar(40), [BRTel] nvarchar(40), "
            "[BRFax] nvarchar(40), [BREmail] nvarchar(100), [TradingBranch] nvarchar(1), "
            "[BranchCategory] nvarchar(1), [BranchType] nvarchar(1), [Online] nvarchar(1), "
            "[BRWebSite] nvarchar(100), [Loyalty] nvarchar(1), [BRBankName] nvarchar(50), "
            "[BRBranchName] nvarchar(50), [BRBranchCode] nvarchar(20), [BRAccNo] nvarchar(20), "
            "[BRAccName] nvarchar(50)"),
        tableRECID(
            "SYSBRShare",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [SHSTK] nvarchar(10), [SHCRD] nvarchar(10), "
            "[SHDEB] nvarchar(10), [SHGLG] nvarchar(10), [SHPUR] nvarchar(10), [SHVIP] "
            "nvarchar(10)"),
        table("SYSAP",
              "[CO] nvarchar(10), [AP] int DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), "
              "[ToDate] nvarchar(10), [YearEnd] nvarchar(1), [YearEndRun] nvarchar(30), "
              "[APActive] nvarchar(1), [APOpen] nvarchar(1), [GLYear] int DEFAULT 0 NOT NULL",
              Audit::No),
        table(
            "SYSGrpAccess",
            "[CO] nvarchar(10), [UserGroup] nvarchar(10), [ModCode] nvarchar(3), "
            "[AccessNo] int DEFAULT 0 NOT NULL, [AccessName] nvarchar(200), [Options] nvarchar(1)",
            Audit::No),
        table("SYSGrpParam",
              "[CO] nvarchar(10), [UserGroup] nvarchar(10), [ModCode] nvarchar(3), "
              "[ParamNo] int DEFAULT 0 NOT NULL, [ParamValue] nvarchar(50)",
              Audit::No),
        table("SYSParameter",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(3), [UserCode] "
              "nvarchar(10), "
              "[ParamNo] int DEFAULT 0 NOT NULL, [ParamName] nvarchar(100), [ParamValue] "
              "nvarchar(max), "
              "[ParamType] nvarchar(1)",
              Audit::No),
        table("SYSTender",
              "[CO] nvarchar(10), [TenderType] nvarchar(2), [TenderForm] nvarchar(2), "
              "[Description1] nvarchar(150), [CCYCode] nvarchar(5), [OpenDrawer] nvarchar(1), "
              "[Status] nvarchar(1)"),
        table("SYSSalesReps",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [RepCode] nvarchar(10), [RepName] "
              "nvarchar(50), "
              "[CommPerc] float DEFAULT 0 NOT NULL, [Status] nvarchar(1)"),
        table("SYSTillControl",
              "[PCName] nvarchar(50), [DBVersion] nvarchar(20), [LastMaint] nvarchar(10), "
              "[LastUpgrade] nvarchar(10)",
              Audit::No),
        table(
            "SYSUser",
            "[UserCode] nvarchar(10), [UserPswd] nvarchar(50), [UserName] nvarchar(50), "
            "[UserID] int DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DefCO] nvarchar(10), "
            "[PswdDate] nvarchar(10), [DefBranch] nvarchar(10), [DefSalesrep] nvarchar(10), "
            "[DefAccount] nvarchar(10), [DefTillNo] nvarchar(5), [InUse] nvarchar(1), "
            "[UserGroup] nvarchar(5), [Supervisor] nvarchar(1), [SuperCardNo] nvarchar(20), "
            "[AllowViewCost] nvarchar(1), [AllowViewProfit] nvarchar(1), [AllowCash] nvarchar(1), "
            "[AllowCheques] nvarchar(1), [AllowCreditcards] nvarchar(1), [AllowVouchers] "
            "nvarchar(1), "
            "[AllowTransfers] nvarchar(1), [AllowWallets] nvarchar(1), [AllowTenderType1] "
            "nvarchar(1), "
            "[AllowTenderType2] nvarchar(1), [AllowTenderType3] nvarchar(1), "
            "[AllowTenderType4] nvarchar(1), [AllowCCY] nvarchar(1), [CCYCode1] nvarchar(5), "
            "[CCYCode2] nvarchar(5), [CCYCode3] nvarchar(5), [CCYCode4] nvarchar(5), "
            "[CCYCode5] nvarchar(5), [TenderType1] nvarchar(2), [TenderType2] nvarchar(2), "
            "[TenderType3] nvarchar(2), [TenderType4] nvarchar(2), [TenderForm1] nvarchar(2), "
            "[TenderForm2] nvarchar(2), [TenderForm3] nvarchar(2), [TenderForm4] nvarchar(2), "
            "[Tender1CCY] nvarchar(5), [Tender2CCY] nvarchar(5), [Tender3CCY] nvarchar(5), "
            "[Tender4CCY] nvarchar(5), [LimitCash] float DEFAULT 0 NOT NULL, "
            "[LimitCheques] float DEFAULT 0 NOT NULL, [LimitCreditcards] float DEFAULT 0 NOT NULL, "
            "[LimitVouchers] float DEFAULT 0 NOT NULL, [LimitTransfers] float DEFAULT 0 NOT NULL, "
            "[LimitWallets] float DEFAULT 0 NOT NULL, [LimitTenderType1] float DEFAULT 0 NOT NULL, "
            "[LimitTenderType2] float DEFAULT 0 NOT NULL, [LimitTenderType3] float DEFAULT 0 NOT "
            "NULL, "
            "[LimitTenderType4] float DEFAULT 0 NOT NULL, [DefWH] nvarchar(5), "
            "[DefaultPrinter] nvarchar(50), [UseSession] nvarchar(1), [EMail] nvarchar(100), "
            "[CellNo] nvarchar(20), [LastLogDate] nvarchar(10), [LastLogTime] nvarchar(8), "
            "[LastLogEXE] nvarchar(20), [LastLogMacID] nvarchar(20)",
            Audit::No),
        table(
            "SYSUserAccess",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [ModCode] "
            "nvarchar(3), "
            "[AccessNo] int DEFAULT 0 NOT NULL, [AccessName] nvarchar(200), [Options] nvarchar(1)",
            Audit::No),
        table("SYSUserBiometrics",
              "[UserCode] nvarchar(10), [FingerNo] int DEFAULT 0 NOT NULL, [Template] image NULL"),
        table("SYSUserComp",
              "[UserCode] nvarchar(10), [CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] "
              "nvarchar(3)",
              Audit::No),
        table("SYSUserForms",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [TxTp] "
              "nvarchar(6), "
              "[FormCode] nvarchar(20), [Printer] nvarchar(100), [Copies] int DEFAULT 0 NOT NULL"),
        tableRECID(
            "SYSUserGroup",
            "[CO] nvarchar(10), [UserGroup] nvarchar(10), [GroupDesc] nvarchar(50), "
            "[GroupType] nvarchar(1), [AllowCash] nvarchar(1), [AllowCheques] nvarchar(1), "
            "[AllowCreditCards] nvarchar(1), [AllowVouchers] nvarchar(1), "
            "[AllowTransfers] nvarchar(1), [AllowWallets] nvarchar(1), "
            "[AllowTenderType1] nvarchar(1), [AllowTenderType2] nvarchar(1), "
            "[AllowTenderType3] nvarchar(1), [AllowTenderType4] nvarchar(1), "
            "[TenderType1] nvarchar(2), [TenderType2] nvarchar(2), [TenderType3] nvarchar(2), "
            "[TenderType4] nvarchar(2), [TenderForm1] nvarchar(2), [TenderForm2] nvarchar(2), "
            "[TenderForm3] nvarchar(2), [TenderForm4] nvarchar(2), "
            "[LimitCash] float DEFAULT 0 NOT NULL, [LimitCheques] float DEFAULT 0 NOT NULL, "
            "[LimitCreditCards] float DEFAULT 0 NOT NULL, [LimitVouchers] float DEFAULT 0 NOT "
            "NULL, "
            "[LimitTransfers] float DEFAULT 0 NOT NULL, [LimitWallets] float DEFAULT 0 NOT NULL, "
            "[LimitTenderType1] float DEFAULT 0 NOT NULL, [LimitTenderType2] float DEFAULT 0 NOT "
            "NULL, "
            "[LimitTenderType3] float DEFAULT 0 NOT NULL, [LimitTenderType4] float DEFAULT 0 NOT "
            "NULL, "
            "[AllowSaleGroup] nvarchar(1), [BlockSaleGroup] nvarchar(1), "
            "[AllowViewCost] nvarchar(1), [AllowViewProfit] nvarchar(1)"),
        table("SYSUserParam",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [ModCode] "
              "nvarchar(3), "
              "[ParamNo] int DEFAULT 0 NOT NULL, [ParamValue] nvarchar(100)"),
        table("SYSUserSMS",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [TxTp] "
              "nvarchar(6), "
              "[SMS] nvarchar(1), [EMail] nvarchar(1), [TxtHeader] nvarchar(1024), "
              "[TxtTrailer] nvarchar(1024), [MsgType] nvarchar(1)",
              Audit::No),
        table("SYSTax",
              "[SeqNo] int NOT NULL DEFAULT 0, [TaxCode] nvarchar(2), [TaxDesc] nvarchar(50), "
              "[TaxRate] float DEFAULT 0 NOT NULL, [SARSTaxCode] nvarchar(20), "
              "[SARSTaxDesc] nvarchar(200), [FromDate] nvarchar(10), [ToDate] nvarchar(10), "
              "[SysLock] nvarchar(1)",
              Audit::No),
        table("SYSTxTp",
              "[CO] nvarchar(10), [TxTp] nvarchar(6), [Description1] nvarchar(150), "
              "[ModCode] nvarchar(3), [NumberType] nvarchar(12), [Sign] int DEFAULT 0 NOT NULL, "
              "[PrintForm] nvarchar(20), [Status] nvarchar(1)"),
        table("SYSPrices",
              "[CO] nvarchar(10), [PriceCode] nvarchar(2), [Description1] nvarchar(150), "
              "[InclTax] nvarchar(1), [Status] nvarchar(1)"),
        table("SYSRepImages",
              "[CO] nvarchar(10), [ImageCode] nvarchar(10), [ImageName] nvarchar(100), "
              "[ImageData] image NULL",
              Audit::No),
        table("SysRepTemplates",
              "[ModCode] nvarchar(3), [TemplateCode] nvarchar(20), [Description1] nvarchar(150), "
              "[Template] image NULL"),
        table("SYSDefForms",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [FormCode] "
              "nvarchar(20), "
              "[Printer] nvarchar(100), [Copies] int DEFAULT 0 NOT NULL"),
        table(
            "SYSDefAltForms",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [FormCode] "
            "nvarchar(20), "
            "[AltFormCode] nvarchar(20), [Printer] nvarchar(100), [Copies] int DEFAULT 0 NOT NULL"),
        table("SYSForms",
              "[ModCode] nvarchar(3), [FormCode] nvarchar(20), [Description1] nvarchar(150), "
              "[FormType] nvarchar(10), [FormData] image NULL"),
        table("SYSSettings",
              "[DefCO] varchar(10), [DefBranch] varchar(10), [DefHQBranch] varchar(10), "
              "[SetCode] varchar(20), [SetValue] varchar(255)"),
        table("SYSVersions",
              "[ExeName] varchar(50), [ExeVersion] varchar(20), [ExeDate] varchar(10), "
              "[MacID] varchar(20)"),
        table(
            "SYSNumbers",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(6), [TxTp] nvarchar(12), "
            "[FieldCode] nvarchar(40), [Number] int DEFAULT 0 NOT NULL",
            Audit::No),
        table("SYSMessage",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [MsgDate] "
              "nvarchar(10), "
              "[MsgTime] nvarchar(8), [MsgFrom] nvarchar(10), [MsgStatus] nvarchar(1), "
              "[MsgText] nvarchar(max)"),
        table("SYSMonitor2",
              "[MacID] nvarchar(20), [ExeName] nvarchar(50), [UserCode] nvarchar(10), "
              "[LastDate] nvarchar(10), [LastTime] nvarchar(8), [Status] nvarchar(1)",
              Audit::No),
        table("SysInfinityLogs",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [LogDate] nvarchar(10), [LogTime] "
              "nvarchar(8), "
              "[Request] nvarchar(max), [Response] nvarchar(max)"),
        table("SYSSaveGrids",
              "[UserCode] nvarchar(10), [FormName] nvarchar(50), [GridName] nvarchar(50), "
              "[GridLayout] nvarchar(max)"),
        table("SysUpgradeCABFiles",
              "[FileName] nvarchar(100), [FileVersion] nvarchar(20), [FileDate] nvarchar(10), "
              "[FileData] image NULL"),
    };
}
