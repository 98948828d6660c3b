// The document families: one layout each, created under several table names.
#include "dbmaint/CatalogueText.h"
#include "dbmaint/SchemaCatalogue.h"

using catalogue::table;

// Each family gives a description, the table names that share it, and one column layout built by
// catalogue::table. A table created from a family gets the whole layout under its own name. The
// first argument to table is empty in every family here. Every layout begins with CO and Branch as
// nvarchar(10), the width the code column upgrade sets, and ends with MacID as nvarchar(20). Every
// int and float column is declared DEFAULT 0 NOT NULL, so it cannot be NULL. Text columns have no
// default and may be NULL.
QList<FamilyLayout> catalogueFamilies()
{
    // Headers, details and payments carry SourceBranch between Branch and TxTp. The other four
    // families go from Branch straight to TxTp. Every family except headers has an int LineNo,
    // DEFAULT 0 NOT NULL, right after DocNo. Headers instead hold one row for each document, with
    // its totals: GoodsValue, DiscValue, TaxValue, DocTotal, Paid and Change. The columns that the
    // column steps add to these tables, such as IMEI2 and Warranty on the serial tables or
    // CashBack and RetnMsg on the card payment tables, appear here with the same types and widths.
    return {
        {QStringLiteral("document headers"),
         {"DOCHeader", "POSParkHeader", "TempHeader", "ImportHeader"},
         table({},
               "[CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), "
               "[TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), "
               "[TranTime] nvarchar(8), [AP] int DEFAULT 0 NOT NULL, [Account] nvarchar(20), "
               "[AccName] nvarchar(50), [TillNo] nvarchar(5), [UserCode] nvarchar(10), "
               "[SalesRep] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [Reference] nvarchar(30), "
               "[Status] nvarchar(1), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, "
               "[GoodsValue] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, "
               "[TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, "
               "[Paid] float DEFAULT 0 NOT NULL, [Change] float DEFAULT 0 NOT NULL, "
               "[Notes] nvarchar(max), [MacID] nvarchar(20)")},
        {QStringLiteral("document details"),
         {"DOCDetails", "POSParkDetails", "TempDetails", "TempDetailsParked", "TempComboDetails",
          "ImportDetails"},
         table({},
               "[CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), "
               "[TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, "
               "[TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), "
               "[Description1] nvarchar(150), [Description2] nvarchar(150), "
               "[Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), "
               "[Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, "
               "[Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, "
               "[DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), "
               "[TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, "
               "[PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, "
               "[SerialNo] nvarchar(30), [MacID] nvarchar(20)")},
        {QStringLiteral("payments"),
         {"DOCPayments", "TempPayments"},
         table({},
               "[CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), "
               "[TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, "
               "[TranDate] nvarchar(10), [TenderType] nvarchar(2), [TenderForm] nvarchar(2), "
               "[CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, "
               "[Amount] float DEFAULT 0 NOT NULL, [CCYAmount] float DEFAULT 0 NOT NULL, "
               "[CardNo] nvarchar(30), [AuthCode] nvarchar(20), [MacID] nvarchar(20)")},
        {QStringLiteral("serial numbers"),
         {"DOCSerials", "TempSerials"},
         table(
             {},
             "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
             "[LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), "
             "[LinkCode] nvarchar(25), [SerialNo] nvarchar(30), [IMEI2] nvarchar(30), "
             "[Warranty] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20)")},
        {QStringLiteral("vouchers"),
         {"DOCVouchers", "TempVouchers"},
         table(
             {},
             "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
             "[LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [VoucherNo] nvarchar(30), "
             "[VoucherType] nvarchar(2), [Amount] float DEFAULT 0 NOT NULL, "
             "[ExpiryDate] nvarchar(10), [MacID] nvarchar(20)")},
        {QStringLiteral("card payments"),
         {"DOCBluPayments", "TempBluPayments"},
         table(
             {},
             "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
             "[LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [TerminalID] nvarchar(20), "
             "[CardType] nvarchar(20), [CardNo] nvarchar(30), [Amount] float DEFAULT 0 NOT NULL, "
             "[CashBack] float DEFAULT 0 NOT NULL, [AuthCode] nvarchar(20), "
             "[RetnCode] nvarchar(10), [RetnMsg] nvarchar(1024), [MacID] nvarchar(20)")},
        {QStringLiteral("line display"),
         {"DOCDetLineDisp", "ORDDetLineDisp", "TempDetLineDisp", "POSParkDetLineDisp"},
         table(
             {},
             "[CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), "
             "[LineNo] int DEFAULT 0 NOT NULL, [DispText] nvarchar(100), "
             "[DispValue] float DEFAULT 0 NOT NULL, [DispColour] nvarchar(10), [MacID] "
             "nvarchar(20)")},
    };
}
