// The work tables of the back-office documents, in creation order (the last part of the single
// tables).
#include "dbmaint/CatalogueText.h"
#include "dbmaint/SchemaCatalogue.h"

using catalogue::table;

namespace {

// Every work table starts with the key of its document (and a line number for line tables)
// and ends with the workstation that filled it.
QStringList keyed(const QStringList& key, bool line, const QStringList& columns)
{
    // Each list starts with the company and branch columns, then the key columns in the order the
    // constant gives them; for the two-column DocKey, TxTp comes before DocNo.
    QStringList all = QStringList{"[CO] nvarchar(10)", "[Branch] nvarchar(10)"} + key;
    // The line number goes between the key and the caller's columns, and only on line tables. It
    // is NOT NULL with a zero default, so an insert that leaves it out still gets a value. Header
    // tables, built with line false, carry no LineNo at all.
    if (line) all.append(QStringLiteral("[LineNo] int DEFAULT 0 NOT NULL"));
    // MacID is appended after the caller's columns, so it is the last column of every table built
    // here. Worked example: grvHead({"[DiscCode] nvarchar(10)"}) gives CO, Branch, GRVNo,
    // DiscCode, MacID, while docLine of the same column gives CO, Branch, TxTp, DocNo, LineNo,
    // DiscCode, MacID. Nothing here compares the caller's names with the fixed ones, so a repeated
    // name would be listed twice.
    return all + columns + QStringList{"[MacID] nvarchar(20)"};
}

// Goods-received tables are keyed by the one GRVNo column, whether built through grvLine or
// grvHead.
const QStringList GrvKey{"[GRVNo] nvarchar(20)"};                        // goods received
// Purchase-order tables, the TempPURXPO ones included, are keyed by OrderNo alone.
const QStringList OrderKey{"[OrderNo] nvarchar(20)"};                    // purchase orders
// Other documents carry two key columns, TxTp then DocNo, and they keep that order in the built
// table.
const QStringList DocKey{"[TxTp] nvarchar(6)", "[DocNo] nvarchar(20)"};  // other documents

// Each wrapper fixes a key and whether LineNo is added, leaving only the table's own columns to
// the caller; grvLine and grvHead differ only in that flag.
QStringList grvLine(const QStringList& columns) { return keyed(GrvKey, true, columns); }
// Used by the TempGRVH tables. TempGRVHead, for instance, comes out as CO, Branch, GRVNo, its nine
// columns and MacID, thirteen columns with no LineNo.
QStringList grvHead(const QStringList& columns) { return keyed(GrvKey, false, columns); }
// Line tables of purchase orders: CO, Branch, OrderNo, LineNo, then the given columns and MacID.
QStringList orderLine(const QStringList& columns) { return keyed(OrderKey, true, columns); }
// Header tables of purchase orders. TempPurOrdHdr comes out as CO, Branch, OrderNo, its ten
// columns (DestCO and DestBranch among them) and MacID, fourteen in all.
QStringList orderHead(const QStringList& columns) { return keyed(OrderKey, false, columns); }
// Only a line form exists for the two-column key; TempDocHdr and TempDOCSignatures list their key
// columns in full instead.
QStringList docLine(const QStringList& columns) { return keyed(DocKey, true, columns); }

}  // namespace

// Returns the definitions in the order listed, each name paired with its full column list through
// catalogue::table. Most entries go through the wrappers above, but TempDOCSignatures,
// TempUpliftDet, TempUpliftHdr and TempDocHdr spell out every column, so a change to keyed() does
// not reach them. Worked example: TempGRVDetl comes out as CO, Branch, GRVNo, LineNo, its eight
// columns and MacID, thirteen columns. TempUpliftDet has a LineNo but no TxTp. TempGRVDSer carries
// TxTp and DocNo as ordinary columns after its GRV key.
QList<TableDefinition> catalogueWorkTables()
{
    // One column per line, as the columns stand in the CREATE TABLE statement.
    // clang-format off
    return {
        table("TempDOCSignatures", {
            "[CO] nvarchar(10)",
            "[Branch] nvarchar(10)",
            "[TxTp] nvarchar(6)",
            "[DocNo] nvarchar(20)",
            "[Signature] image NULL",
            "[MacID] nvarchar(20)",
        }),
        table("TempGLGSplits", docLine({
            "[GLAccount] nvarchar(20)",
            "[Description1] nvarchar(150)",
            "[Amount] float DEFAULT 0 NOT NULL",
            "[TaxCode] nvarchar(2)",
            "[CostCentre] nvarchar(10)",
        })),
        table("TempGRVDBinBox", grvLine({
            "[BinCode] nvarchar(10)",
            "[BoxNo] nvarchar(20)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDBoxes", grvLine({
            "[BoxNo] nvarchar(20)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Weight] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDClm", grvLine({
            "[ClaimCode] nvarchar(10)",
            "[ClaimPerc] float DEFAULT 0 NOT NULL",
            "[ClaimValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDDisc", grvLine({
            "[DiscCode] nvarchar(10)",
            "[DiscPerc] float DEFAULT 0 NOT NULL",
            "[DiscValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDetl", grvLine({
            "[StockCode] nvarchar(25)",
            "[LinkCode] nvarchar(25)",
            "[Description1] nvarchar(150)",
            "[OrderNo] nvarchar(20)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Cost] float DEFAULT 0 NOT NULL",
            "[TaxCode] nvarchar(2)",
            "[LineTotal] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDPrice", grvLine({
            "[PriceCode] nvarchar(2)",
            "[OldPrice] float DEFAULT 0 NOT NULL",
            "[NewPrice] float DEFAULT 0 NOT NULL",
            "[Markup] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDReb", grvLine({
            "[RebateCode] nvarchar(10)",
            "[RebatePerc] float DEFAULT 0 NOT NULL",
            "[RebateValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDScan", grvLine({
            "[Barcode] nvarchar(30)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDSer", grvLine({
            "[TxTp] nvarchar(6)",
            "[DocNo] nvarchar(20)",
            "[TranDate] nvarchar(10)",
            "[StockCode] nvarchar(25)",
            "[LinkCode] nvarchar(25)",
            "[SerialNo] nvarchar(30)",
            "[IMEI2] nvarchar(30)",
            "[Warranty] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDTally", grvLine({
            "[TallyCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Variance] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVDSizes", grvLine({
            "[SizeCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVHChg", grvHead({
            "[ChargeCode] nvarchar(10)",
            "[Description1] nvarchar(150)",
            "[Amount] float DEFAULT 0 NOT NULL",
            "[TaxCode] nvarchar(2)",
        })),
        table("TempGRVHDisc", grvHead({
            "[DiscCode] nvarchar(10)",
            "[DiscPerc] float DEFAULT 0 NOT NULL",
            "[DiscValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVHead", grvHead({
            "[SupplierCode] nvarchar(10)",
            "[SuppInvNo] nvarchar(20)",
            "[GRVDate] nvarchar(10)",
            "[AP] int DEFAULT 0 NOT NULL",
            "[Reference] nvarchar(30)",
            "[GoodsValue] float DEFAULT 0 NOT NULL",
            "[TaxValue] float DEFAULT 0 NOT NULL",
            "[DocTotal] float DEFAULT 0 NOT NULL",
            "[Status] nvarchar(1)",
        })),
        table("TempGRVHSupp", grvHead({
            "[SupplierCode] nvarchar(10)",
            "[SuppName] nvarchar(50)",
            "[SuppVATNo] nvarchar(20)",
        })),
        table("TempGRVHTally", grvHead({
            "[TallyCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempGRVHPOrd", grvHead({
            "[OrderNo] nvarchar(20)",
            "[OrderDate] nvarchar(10)",
        })),
        table("TempPurOrdDet", orderLine({
            "[StockCode] nvarchar(25)",
            "[LinkCode] nvarchar(25)",
            "[Description1] nvarchar(150)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Cost] float DEFAULT 0 NOT NULL",
            "[TaxCode] nvarchar(2)",
            "[LineTotal] float DEFAULT 0 NOT NULL",
            "[DelivDate] nvarchar(10)",
        })),
        table("TempPurOrdDetClaim", orderLine({
            "[ClaimCode] nvarchar(10)",
            "[ClaimPerc] float DEFAULT 0 NOT NULL",
            "[ClaimValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempPurOrdDetDis", orderLine({
            "[DiscCode] nvarchar(10)",
            "[DiscPerc] float DEFAULT 0 NOT NULL",
            "[DiscValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempPurOrdDetPrice", orderLine({
            "[PriceCode] nvarchar(2)",
            "[OldPrice] float DEFAULT 0 NOT NULL",
            "[NewPrice] float DEFAULT 0 NOT NULL",
        })),
        table("TempPurOrdDetSizes", orderLine({
            "[SizeCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempPurOrdHdr", orderHead({
            "[DestCO] nvarchar(10)",
            "[DestBranch] nvarchar(10)",
            "[SupplierCode] nvarchar(10)",
            "[OrderDate] nvarchar(10)",
            "[DelivDate] nvarchar(10)",
            "[Reference] nvarchar(30)",
            "[GoodsValue] float DEFAULT 0 NOT NULL",
            "[TaxValue] float DEFAULT 0 NOT NULL",
            "[DocTotal] float DEFAULT 0 NOT NULL",
            "[Status] nvarchar(1)",
        })),
        table("TempPurOrdHdrRule", orderHead({
            "[RuleCode] nvarchar(10)",
            "[RuleValue] nvarchar(50)",
        })),
        table("TempPurOrdHdrClaim", orderHead({
            "[ClaimCode] nvarchar(10)",
            "[ClaimPerc] float DEFAULT 0 NOT NULL",
            "[ClaimValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempPurOrdHdrDis", orderHead({
            "[DiscCode] nvarchar(10)",
            "[DiscPerc] float DEFAULT 0 NOT NULL",
            "[DiscValue] float DEFAULT 0 NOT NULL",
        })),
        table("TempUpliftDet", {
            "[CO] nvarchar(10)",
            "[Branch] nvarchar(10)",
            "[DocNo] nvarchar(20)",
            "[LineNo] int DEFAULT 0 NOT NULL",
            "[StockCode] nvarchar(25)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Cost] float DEFAULT 0 NOT NULL",
            "[MacID] nvarchar(20)",
        }),
        table("TempUpliftHdr", {
            "[CO] nvarchar(10)",
            "[Branch] nvarchar(10)",
            "[DocNo] nvarchar(20)",
            "[UpliftDate] nvarchar(10)",
            "[Account] nvarchar(10)",
            "[Reason] nvarchar(100)",
            "[MacID] nvarchar(20)",
        }),
        table("TempPURXPODet", orderLine({
            "[SupplierCode] nvarchar(10)",
            "[StockCode] nvarchar(25)",
            "[LinkCode] nvarchar(25)",
            "[Description1] nvarchar(150)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Cost] float DEFAULT 0 NOT NULL",
        })),
        table("TempPURXPODetPrice", orderLine({
            "[StockCode] nvarchar(25)",
            "[LinkCode] nvarchar(25)",
            "[PriceCode] nvarchar(2)",
            "[Price] float DEFAULT 0 NOT NULL",
        })),
        table("TempPURXPOHdr", orderHead({
            "[SupplierCode] nvarchar(10)",
            "[OrderDate] nvarchar(10)",
            "[Reference] nvarchar(30)",
            "[DocTotal] float DEFAULT 0 NOT NULL",
        })),
        table("TempPURXPOHdrRule", orderHead({
            "[RuleCode] nvarchar(10)",
            "[RuleValue] nvarchar(50)",
        })),
        table("TempDocHdr", {
            "[CO] nvarchar(10)",
            "[Branch] nvarchar(10)",
            "[TxTp] nvarchar(6)",
            "[DocNo] nvarchar(20)",
            "[TranDate] nvarchar(10)",
            "[Account] nvarchar(20)",
            "[Reference] nvarchar(30)",
            "[DocTotal] float DEFAULT 0 NOT NULL",
            "[MacID] nvarchar(20)",
        }),
        table("TempDocDet", docLine({
            "[StockCode] nvarchar(25)",
            "[LinkCode] nvarchar(25)",
            "[Description1] nvarchar(150)",
            "[BinCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
            "[Price] float DEFAULT 0 NOT NULL",
            "[LineTotal] float DEFAULT 0 NOT NULL",
        })),
        table("TempDocBins", docLine({
            "[BinCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
        table("TempDocSerials", docLine({
            "[StockCode] nvarchar(25)",
            "[SerialNo] nvarchar(30)",
        })),
        table("TempDocSizes", docLine({
            "[StockCode] nvarchar(25)",
            "[SizeCode] nvarchar(10)",
            "[Qty] float DEFAULT 0 NOT NULL",
        })),
    };
    // clang-format on
}
