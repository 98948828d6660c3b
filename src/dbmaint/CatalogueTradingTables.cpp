// Debtors, stock, point-of-sale and loyalty tables, in creation order (the middle part of the
// single tables).
#include "dbmaint/CatalogueText.h"
#include "dbmaint/SchemaCatalogue.h"
#include "members/PosMemberTables.h"

using catalogue::Audit;
using catalogue::table;

// Builds the debtor, stock, till and loyalty definitions as one list, and their creation order is
// the order they are placed in it. The result is held in a local variable instead of being
// returned as one braced list. The loyalty part mixes definitions from posVipCategoryTable,
// posVipMembersTable and posVipMemCatsTable with ones written here, and the order of the append
// calls decides where each of them sits. Every local entry uses table(), so each has a RecID
// identity key. Most take the default Audit::Yes and end with the four DTO columns.
QList<TableDefinition> catalogueTradingTables()
{
    // The braced list holds everything before the loyalty tables, in order. DEBContacts already
    // lists DTODate, DTOTime, DTOUser and DTOMacID among its columns, so it passes Audit::No.
    // Without that, the audit suffix would declare those four columns a second time. STKTempBal
    // also passes Audit::No, so it has only its key and five columns. Worked example for a default
    // entry: DEBBalance has eight columns (CO through Closing), so it ends up with RecID, those
    // eight and the four DTO columns, thirteen in all.
    QList<TableDefinition> tables{
        table("DEBMaster",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [Name] "
              "nvarchar(100), "
              "[Address1] nvarchar(50), [Address2] nvarchar(50), [Address3] nvarchar(50), "
              "[Address4] nvarchar(50), [PostCode] nvarchar(10), [Telephone] nvarchar(20), "
              "[Cellphone] nvarchar(20), [EMail] nvarchar(100), [VATNo] nvarchar(20), "
              "[PriceCode] nvarchar(2), [CreditLimit] float DEFAULT 0 NOT NULL, "
              "[Terms] int DEFAULT 0 NOT NULL, [Status] nvarchar(1), [OnHold] nvarchar(1), "
              "[VIPNo] int DEFAULT 0 NOT NULL"),
        table("DEBBalance",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [AP] int DEFAULT "
              "0 NOT NULL, "
              "[Opening] float DEFAULT 0 NOT NULL, [Debits] float DEFAULT 0 NOT NULL, "
              "[Credits] float DEFAULT 0 NOT NULL, [Closing] float DEFAULT 0 NOT NULL"),
        table("DEBContacts",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [DebtorType] nvarchar(1), [Account] "
              "nvarchar(10), "
              "[Title] nvarchar(10), [Name] nvarchar(50), [Surname] nvarchar(50), [Birthday] "
              "nvarchar(10), "
              "[Designation] nvarchar(20), [ResTelCode1] nvarchar(5), [ResTelPhone1] nvarchar(20), "
              "[ResTelCode2] nvarchar(5), [ResTelPhone2] nvarchar(20), [BizTelCode1] nvarchar(5), "
              "[BizTelPhone1] nvarchar(20), [CellPhone] nvarchar(20), [BizFaxCode1] nvarchar(5), "
              "[BizFax] nvarchar(20), [Department] nvarchar(20), [EMail] nvarchar(70), "
              "[Website] nvarchar(1024), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), "
              "[DTOUser] nvarchar(10), [DTOMacID] nvarchar(20), [TelPhone] nvarchar(20), "
              "[Fax] nvarchar(20), [MailStmt] nvarchar(1), [MailInv] nvarchar(1), [MailOTP] "
              "nvarchar(1), "
              "[SMSOTP] nvarchar(1), [Status] nvarchar(1), [PrtySeq] int DEFAULT 0 NOT NULL, "
              "[SMSTxans] nvarchar(1), [SMSMarketing] nvarchar(1)",
              Audit::No),
        table("DEBDeals",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [StockCode] "
              "nvarchar(25), "
              "[DealPrice] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, "
              "[FromDate] nvarchar(10), [ToDate] nvarchar(10)"),
        table("DEBDeptPrice",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [DeptCode] "
              "nvarchar(10), "
              "[PriceCode] nvarchar(2), [DiscPerc] float DEFAULT 0 NOT NULL"),
        table("DEBStockPrice",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [StockCode] "
              "nvarchar(25), "
              "[Price] float DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), [ToDate] nvarchar(10)"),
        table("STKMaster",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [Barcode] "
              "nvarchar(30), "
              "[Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] "
              "nvarchar(150), "
              "[DeptCode] nvarchar(10), [SupplierCode] nvarchar(10), [UnitSize] nvarchar(10), "
              "[TaxCode] nvarchar(2), [Cost] float DEFAULT 0 NOT NULL, [AvgCost] float DEFAULT 0 "
              "NOT NULL, "
              "[OnHand] float DEFAULT 0 NOT NULL, [ReorderLevel] float DEFAULT 0 NOT NULL, "
              "[Serialised] nvarchar(1), [Kit] nvarchar(1), [Status] nvarchar(1), "
              "[Picture] image NULL"),
        table("STKTempBal",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), "
              "[OnHand] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20)",
              Audit::No),
        table("STKMstSplitCodes",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), "
              "[SplitCode] nvarchar(25), [SplitQty] float DEFAULT 0 NOT NULL"),
        table("STKMstSizes",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [SizeCode] "
              "nvarchar(10), "
              "[Barcode] nvarchar(30), [OnHand] float DEFAULT 0 NOT NULL"),
        table("STKMstAssItems",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), "
              "[AssStockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL"),
        table("STKPrice",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [PriceCode] "
              "nvarchar(2), "
              "[Price] float DEFAULT 0 NOT NULL, [PriceIncl] float DEFAULT 0 NOT NULL, "
              "[FromDate] nvarchar(10)"),
        table("STKAltBarcodes",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [Barcode] "
              "nvarchar(30), "
              "[Qty] float DEFAULT 0 NOT NULL"),
        table("STKAltStockCodes",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), "
              "[AltStockCode] nvarchar(25)"),
        table("STKAltSuppliers",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), "
              "[SupplierCode] nvarchar(10), [SupplierItem] nvarchar(25), [Cost] float DEFAULT 0 "
              "NOT NULL"),
        table("STKComboHdr",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [ComboCode] nvarchar(25), "
              "[Description1] nvarchar(150), [FromDate] nvarchar(10), [ToDate] nvarchar(10), "
              "[ComboPrice] float DEFAULT 0 NOT NULL, [Status] nvarchar(1)"),
        table("STKComboDet",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [ComboCode] nvarchar(25), "
              "[LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Qty] float DEFAULT 0 "
              "NOT NULL, "
              "[Price] float DEFAULT 0 NOT NULL"),
        table("STKCprHdr",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), "
              "[Description1] nvarchar(150), [FromDate] nvarchar(10), [ToDate] nvarchar(10), "
              "[Status] nvarchar(1)"),
        table("STKCprDet",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [StockCode] "
              "nvarchar(25), "
              "[Price] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL"),
        table("STKCprDeb",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [Account] "
              "nvarchar(10)"),
        table("STKCPRGroup",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [GroupCode] "
              "nvarchar(10)"),
        table("STKCPRSupplier",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), "
              "[SupplierCode] nvarchar(10)"),
        table("STKCPRVIPCats",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [VIPCatCode] "
              "nvarchar(10)"),
        table("STKKitMaster",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [KitCode] nvarchar(25), [StockCode] "
              "nvarchar(25), "
              "[Qty] float DEFAULT 0 NOT NULL"),
        table("STKSerialMst",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [SerialNo] "
              "nvarchar(30), "
              "[Status] nvarchar(1), [InDocNo] nvarchar(20), [OutDocNo] nvarchar(20)"),
        table("STKVarPromHdr",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), "
              "[Description1] nvarchar(150), [FromDate] nvarchar(10), [ToDate] nvarchar(10), "
              "[Status] nvarchar(1)"),
        table("STKVarPromDet",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), [StockCode] "
              "nvarchar(25), "
              "[PromPrice] float DEFAULT 0 NOT NULL, [MinQty] float DEFAULT 0 NOT NULL"),
        table("STKVarPromDeb",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), [Account] "
              "nvarchar(10)"),
        table(
            "STKQuickScan",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [MenuCode] nvarchar(10), "
            "[ButtonNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Caption] nvarchar(50), "
            "[Colour] nvarchar(10)"),
        table("STKQuickScanSubMenu",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [MenuCode] nvarchar(10), "
              "[SubMenuCode] nvarchar(10), [Caption] nvarchar(50)"),
        table("STKProperty",
              "[CO] nvarchar(10), [PropertyCode] nvarchar(10), [Description1] nvarchar(150)"),
        table("STKPromoImages",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), "
              "[PromoText] nvarchar(max), [Picture] image NULL"),
        table("STKBluProducts",
              "[CO] nvarchar(10), [ProductCode] nvarchar(20), [StockCode] nvarchar(25), "
              "[Description1] nvarchar(150), [Amount] float DEFAULT 0 NOT NULL"),
        table("STKBinLoc",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [BinCode] nvarchar(10), [StockCode] "
              "nvarchar(25), "
              "[Qty] float DEFAULT 0 NOT NULL"),
        table("POSAirtimeMaster",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [ProviderCode] nvarchar(10), "
              "[StockCode] nvarchar(25), [Denomination] float DEFAULT 0 NOT NULL, [Status] "
              "nvarchar(1)"),
        table("POSCOFMaster",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [TillName] "
              "nvarchar(50), "
              "[MacID] nvarchar(20), [Printer] nvarchar(100), [Drawer] nvarchar(50), "
              "[Display] nvarchar(50), [Status] nvarchar(1)"),
        table(
            "POSTillMaster",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [UserCode] "
            "nvarchar(10), "
            "[SessionNo] int DEFAULT 0 NOT NULL, [OpenDate] nvarchar(10), [OpenTime] nvarchar(8), "
            "[Float] float DEFAULT 0 NOT NULL, [Status] nvarchar(1)"),
        table(
            "POSTillHistory",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [UserCode] "
            "nvarchar(10), "
            "[SessionNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [OpenTime] nvarchar(8), "
            "[CloseTime] nvarchar(8), [Float] float DEFAULT 0 NOT NULL, "
            "[Takings] float DEFAULT 0 NOT NULL"),
        table(
            "POSPayOuts",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [DocNo] nvarchar(15), "
            "[TranDate] nvarchar(10), [UserCode] nvarchar(10), [PayOutCode] nvarchar(10), "
            "[Reason] nvarchar(100), [Amount] float DEFAULT 0 NOT NULL"),
        table(
            "POSTillPickUps",
            "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [DocNo] nvarchar(15), "
            "[TranDate] nvarchar(10), [UserCode] nvarchar(10), [Amount] float DEFAULT 0 NOT NULL"),
        table("POSTillPickUpCount",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [DocNo] nvarchar(15), [CoinCode] "
              "nvarchar(10), "
              "[Qty] float DEFAULT 0 NOT NULL, [Amount] float DEFAULT 0 NOT NULL"),
        table("POSTillAudit",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [TranDate] "
              "nvarchar(10), "
              "[UserCode] nvarchar(10), [Action] nvarchar(20), [Amount] float DEFAULT 0 NOT NULL"),
        table("POSTillCount",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [TranDate] "
              "nvarchar(10), "
              "[UserCode] nvarchar(10), [TenderType] nvarchar(2), [Counted] float DEFAULT 0 NOT "
              "NULL, "
              "[Expected] float DEFAULT 0 NOT NULL"),
        table("POSVoidsHdr",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
              "[TillNo] nvarchar(5), [TranDate] nvarchar(10), [UserCode] nvarchar(10), "
              "[SuperCode] nvarchar(10), [Reason] nvarchar(100), [DocTotal] float DEFAULT 0 NOT "
              "NULL"),
        table("POSVoidsDet",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
              "[LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Qty] float DEFAULT 0 "
              "NOT NULL, "
              "[Price] float DEFAULT 0 NOT NULL, [SuperCode] nvarchar(10)"),
        table("POSVouchers",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [VoucherNo] nvarchar(30), "
              "[VoucherType] nvarchar(2), [IssueDate] nvarchar(10), [ExpiryDate] nvarchar(10), "
              "[Amount] float DEFAULT 0 NOT NULL, [Balance] float DEFAULT 0 NOT NULL, "
              "[Status] nvarchar(1), [DocNo] nvarchar(20)"),
        table("POSCashiers",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [CardNo] "
              "nvarchar(20), "
              "[TillNo] nvarchar(5), [Status] nvarchar(1)"),
        table("POSCashGuardLog",
              "[CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [LogDate] "
              "nvarchar(10), "
              "[LogTime] nvarchar(8), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
              "[Amount] float DEFAULT 0 NOT NULL, [LogText] nvarchar(1024)"),
    };
    // The loyalty tables of the store family, as the member data model defines them.
    tables.append(posVipCategoryTable());
    // POSVIPDocs goes right after the category definition and before the members definition. It
    // passes no Audit argument, so its DTO columns follow Points. Its branch column is named
    // SourceBranch rather than the Branch used by the braced entries above. VIPNo is declared int
    // DEFAULT 0 NOT NULL, matching the VIPNo column in DEBMaster.
    tables.append(
        table("POSVIPDocs",
              "[CO] nvarchar(10), [SourceBranch] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, "
              "[TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), "
              "[DocTotal] float DEFAULT 0 NOT NULL, [Points] float DEFAULT 0 NOT NULL"));
    // The members definition and the member-category definition after it come from the member data
    // model rather than from table(). Their column text, key and audit columns are therefore
    // whatever those functions produce. Their place between POSVIPDocs and POSVIPTxan depends only
    // on the order of these append calls.
    tables.append(posVipMembersTable());
    // Appended straight after the members definition. Swapping these two calls changes which of
    // the two tables is created first.
    tables.append(posVipMemCatsTable());
    // POSVIPTxan has the same leading columns as POSVIPDocs (CO, SourceBranch, VIPNo, TxTp, DocNo,
    // TranDate), then Points and Amount where POSVIPDocs has DocTotal and Points. With the default
    // audit setting it gets RecID, those eight columns and the four DTO columns, thirteen in all.
    tables.append(
        table("POSVIPTxan",
              "[CO] nvarchar(10), [SourceBranch] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, "
              "[TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), "
              "[Points] float DEFAULT 0 NOT NULL, [Amount] float DEFAULT 0 NOT NULL"));
    // DOCSignatures is the last table in this group. Its Signature column is declared image NULL,
    // so a row can be inserted without one. It uses the default audit setting and so ends with the
    // DTO columns.
    tables.append(table("DOCSignatures",
                        "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), "
                        "[DocNo] nvarchar(20), [Signature] image NULL"));
    // The caller receives the braced entries first, then the loyalty tables in append order:
    // category, POSVIPDocs, members, member categories, POSVIPTxan, and finally DOCSignatures.
    return tables;
}
