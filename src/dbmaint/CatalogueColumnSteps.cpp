// Columns added to, dropped from and re-sized in tables of older databases, one step per table
// or family, in the order they are applied.
#include "dbmaint/SchemaCatalogue.h"

namespace {

// Builds an Add change. Width and default stay empty when they are not given, as for addFloat and
// addInt.
ColumnChange add(const QString& column, const QString& type, const QString& width = {},
                 const QString& defaultValue = {})
{
    return {ColumnChange::Kind::Add, column, type, width, defaultValue};
}
// Adds an nvarchar column of the given width, which may be "max". For example, addText("SysLock",
// "1", "Y") gives an nvarchar of width 1 with default Y.
ColumnChange addText(const QString& column, const QString& width, const QString& defaultValue = {})
{
    return add(column, QStringLiteral("nvarchar"), width, defaultValue);
}
// Float and int columns carry neither a width nor a default.
ColumnChange addFloat(const QString& column) { return add(column, QStringLiteral("float")); }
ColumnChange addInt(const QString& column) { return add(column, QStringLiteral("int")); }
// A Drop change names only the column. Type, width and default stay empty.
ColumnChange drop(const QString& column) { return {ColumnChange::Kind::Drop, column, {}, {}, {}}; }
// A Width change re-sizes an existing nvarchar column. Several steps pair it with an add of the
// same column at the same size, such as MacID at 20 on POSCOFMaster or CardNo at 20 on
// POSCashiers.
ColumnChange width(const QString& column, const QString& size)
{
    return {ColumnChange::Kind::Width, column, QStringLiteral("nvarchar"), size, {}};
}

// This list is named once because two steps apply to the same three serial tables.
const QStringList serialTables{"DOCSerials", "TempSerials", "TempGRVDSer"};

}  // namespace

// Steps apply in list order, and each step applies all its changes to every table in its list. A
// table can appear in several steps. For example, TempDocDet has two steps and the serial tables
// have two, so the changes of the first step land before those of the second.
QList<ColumnStep> catalogueColumnSteps()
{
    // The detail step drops five old columns and adds five new ones across six tables. Where a
    // family layout in catalogueFamilies holds the same column, the widths agree, such as Notes as
    // nvarchar(max) and SourceBranch as nvarchar(10).
    return {
        {{"DOCHeader", "POSParkHeader", "TempHeader", "ImportHeader"},
         {addText("SourceBranch", "10"), addInt("VIPNo"), addText("CCYCode", "5"),
          addFloat("CCYRate"), addText("Notes", "max")}},
        {{"DOCDetails", "POSParkDetails", "TempDetails", "TempDetailsParked", "TempComboDetails",
          "ImportDetails"},
         {drop("OldPrice"), drop("OldCost"), drop("Promo1"), drop("Promo2"), drop("ScanFlag"),
          addText("SourceBranch", "10"), addText("Description2", "150"),
          addText("Description3", "150"), addText("PromCode", "10"), addFloat("VIPPoints")}},
        {{"DOCPayments", "TempPayments"},
         {addText("SourceBranch", "10"), addText("CCYCode", "5"), addFloat("CCYRate"),
          addFloat("CCYAmount")}},
        {serialTables, {addText("LinkCode", "25"), addText("IMEI2", "30")}},
        {{"DOCBluPayments", "TempBluPayments"}, {addFloat("CashBack"), addText("RetnMsg", "1024")}},
        {{"TempDetLineDisp", "DOCDetLineDisp", "POSParkDetLineDisp"},
         {addText("DispColour", "10")}},
        {{"DEBMaster"},
         {addText("Cellphone", "20"), addText("EMail", "100"), addInt("VIPNo"),
          width("Name", "100")}},
        {{"POSCOFMaster"},
         {addText("MacID", "20"), addText("Display", "50"), width("MacID", "20")}},
        {{"POSTillMaster"}, {addInt("SessionNo"), addFloat("Float")}},
        {{"POSTillHistory"}, {addInt("SessionNo"), addFloat("Takings")}},
        {{"POSCashiers"}, {addText("CardNo", "20"), width("CardNo", "20")}},
        {serialTables, {addText("Warranty", "10")}},
        {{"POSPayOuts"},
         {addText("PayOutCode", "10"), addText("Reason", "100"), width("DocNo", "15")}},
        {{"POSVoidsHdr"}, {addText("SuperCode", "10"), addText("Reason", "100")}},
        {{"POSVoidsDet"}, {addText("SuperCode", "10")}},
        {{"SYSTxTp"}, {addText("NumberType", "12"), addText("PrintForm", "20")}},
        {{"SysTax"},
         {addText("TaxDesc", "50"), addText("SARSTaxCode", "20"), addText("SARSTaxDesc", "200"),
          addText("SysLock", "1", "Y"), addInt("SeqNo"), width("TaxDesc", "50")}},
        {{"SysControl"}, {addText("CtlDate", "10"), addInt("CtlNumber")}},
        {{"SYSCardDevices"},
         {addText("MerchantID", "30"), addInt("Port"), width("DeviceID", "20")}},
        {{"SvrTrig"},
         {addText("TillNo", "6"), addInt("RetryCnt"), addText("SAPRetnCode", "20"),
          addText("SAPRetnMsg", "1024"), addText("SAPKey", "50"), addText("APIRequest", "max"),
          addText("APIResponse", "max"), width("DocNo", "30")}},
        // MsgType: the recipient kind the message layer selects users by.
        {{"SYSUserSMS"},
         {addText("TxtHeader", "1024"), addText("TxtTrailer", "1024"), addText("MsgType", "1")}},
        {{"SYSCompany"}, {addText("ShortName", "30"), width("ShortName", "30")}},
        {{"SYSParameter"}, {addText("ParamValue", "max")}},
        {{"STKMaster"},
         {addText("Description2", "150"), addText("Description3", "150"),
          addText("Serialised", "1"), addText("Kit", "1"), width("Barcode", "30")}},
        {{"STKQuickScan"}, {addText("Colour", "10"), width("Caption", "50")}},
        {{"STKPromoImages"}, {addText("PromoText", "max"), width("PromoText", "max")}},
        {{"STKComboHdr"}, {addFloat("ComboPrice"), width("ComboCode", "25")}},
        {{"STKComboDet"}, {addFloat("Price"), width("ComboCode", "25")}},
        {{"POSVouchers"}, {addFloat("Balance"), addText("DocNo", "20"), width("VoucherNo", "30")}},
        {{"TempPurOrdHdr"},
         {addText("DestCO", "10"), addText("DestBranch", "10"), addText("DelivDate", "10")}},
        {{"TempPurOrdHdrClaim"}, {addFloat("ClaimValue")}},
        {{"TempPurOrdHdrDis"}, {addFloat("DiscValue")}},
        {{"TempPurOrdHdrRule"}, {addText("RuleValue", "50")}},
        {{"TempPurOrdDetClaim"}, {addFloat("ClaimValue")}},
        {{"TempPurOrdDetDis"}, {addFloat("DiscValue")}},
        {{"TempPurOrdDetPrice"}, {addFloat("NewPrice")}},
        {{"TempPurOrdDet"},
         {addText("LinkCode", "25"), addText("DelivDate", "10"), width("OrderNo", "20")}},
        {{"TempGRVHSupp"}, {addText("SuppVATNo", "20")}},
        {{"TempGRVHead"}, {addText("SuppInvNo", "20"), addInt("AP"), width("GRVNo", "20")}},
        {{"TempGRVHChg"}, {addText("TaxCode", "2")}},
        {{"TempGRVHDisc"}, {addFloat("DiscValue")}},
        {{"TempGRVHPOrd"}, {addText("OrderDate", "10")}},
        {{"TempGRVDetl"},
         {addText("LinkCode", "25"), addText("OrderNo", "20"), width("GRVNo", "20")}},
        {{"TempGRVDClm"}, {addFloat("ClaimValue")}},
        {{"TempGRVDDisc"}, {addFloat("DiscValue")}},
        {{"TempGRVDPrice"}, {addFloat("Markup")}},
        {{"TempGRVDBoxes"}, {addFloat("Weight")}},
        {{"TempDocDet"}, {addText("BinCode", "10")}},
        {{"TempDocDet"}, {addText("LinkCode", "25"), width("DocNo", "20")}},
        {{"TempDocSizes"}, {addText("SizeCode", "10")}},
        {{"TempSerials"}, {addText("MacID", "20")}},
        {{"SysUser"},
         {addText("UseSession", "1", "N"), addText("EMail", "100"), addText("CellNo", "20"),
          addInt("UserID"), addText("ProfitCalcCost", "1"), addText("AllowCCY", "1", "N"),
          addText("CCYCode1", "5"), addText("CCYCode2", "5"), addText("CCYCode3", "5"),
          addText("CCYCode4", "5"), addText("CCYCode5", "5"), addText("Tender1CCY", "5"),
          addText("Tender2CCY", "5"), addText("Tender3CCY", "5"), addText("Tender4CCY", "5"),
          addText("AllowWallets", "1"), addFloat("LimitWallets")}},
        {{"SYSUserParam"}, {addText("ParamValue", "100"), width("ParamValue", "100")}},
        {{"SYSUserGroup"}, {addText("AllowWallets", "1"), addFloat("LimitWallets")}},
        {{"SYSUserAccess"}, {addText("AccessName", "200")}},
        {{"SYSGrpAccess"}, {addText("AccessName", "200")}},
        {{"TempGLGSplits"}, {addText("CostCentre", "10")}},
        {{"ImportHeader"}, {addText("ImportFile", "100"), addText("ImportDate", "10")}},
    };
}
