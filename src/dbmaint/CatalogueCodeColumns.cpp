// Company and branch code columns set to nvarchar(10) on every upgrade, so that tables made by
// older programs with narrower codes take the current codes.
#include "dbmaint/SchemaCatalogue.h"

namespace {

// Adds one ColumnRef for each pair of table and column, with tables in the outer loop. For
// example, columns {CO, Branch} on tables {A, B} give A.CO, A.Branch, B.CO, B.Branch.
void addGroup(QList<ColumnRef>& refs, const QStringList& columns, const QStringList& tables)
{
    for (const QString& table : tables)
        for (const QString& column : columns) refs.append({table, column});
}

}  // namespace

// Builds the list group by group in a fixed order. Tables that share the same set of code column
// names form one group. Refs are appended as they come, with nothing de-duplicated, so a pair
// named in two groups would appear twice.
QList<ColumnRef> catalogueCodeColumns()
{
    QList<ColumnRef> refs;
    // The largest group covers tables whose only code columns are CO and Branch. It gives two refs
    // for each table listed.
    addGroup(refs, {"CO", "Branch"}, {"TempUpliftHdr",    "TempUpliftDet",      "TempSerials",
                                      "TempPurOrdHdrDis", "TempPurOrdDetPrice", "TempPurOrdDetDis",
                                      "TempPurOrdDet",    "TempGRVHTally",      "TempGRVHSupp",
                                      "TempGRVHead",      "TempGRVHDisc",       "TempGRVHChg",
                                      "TempGRVDTally",    "TempGRVDSer",        "TempGRVDScan",
                                      "TempGRVDReb",      "TempGRVDPrice",      "TempGRVDetl",
                                      "TempGRVDDisc",     "TempGRVDClm",        "TempComboDetails",
                                      "SYSAudit",         "SYSUserSMS",         "SYSUserParam",
                                      "SYSUserForms",     "SYSUserComp",        "SYSUserAccess",
                                      "SYSSalesReps",     "SYSParameter",       "SYSNumbers",
                                      "SYSCardDevices",   "SYSBranch",          "SvrTrig",
                                      "STKVarPromHdr",    "STKVarPromDet",      "STKVarPromDeb",
                                      "STKQuickScan",     "STKPrice",           "STKMstSplitCodes",
                                      "STKMaster",        "STKKitMaster",       "STKCPRVIPCats",
                                      "STKCPRSupplier",   "STKCprHdr",          "STKCPRGroup",
                                      "STKCprDet",        "STKCprDeb",          "STKComboHdr",
                                      "STKComboDet",      "STKAltSuppliers",    "STKAltBarcodes",
                                      "STKAltStockCodes", "POSVouchers",        "POSTillPickUps",
                                      "POSTillMaster",    "POSTillHistory",     "POSTillCount",
                                      "POSTillAudit",     "POSPayOuts",         "POSParkHeader",
                                      "POSParkDetails",   "POSCashiers",        "DOCSerials",
                                      "DOCPayments",      "DOCHeader",          "DOCDetails",
                                      "DEBStockPrice",    "DEBMaster",          "DEBDeptPrice",
                                      "DEBDeals",         "DEBContacts",        "DEBBalance"});
    // These three temporary tables also carry SourceBranch, so they form a group of their own.
    addGroup(refs, {"CO", "Branch", "SourceBranch"}, {"TempPayments", "TempHeader", "TempDetails"});
    addGroup(refs, {"CO", "DestCO", "Branch", "DestBranch"}, {"TempPurOrdHdr"});
    // SYSBRShare's six SH columns are listed alongside CO and Branch, so they get the same code
    // width.
    addGroup(refs, {"CO", "Branch", "SHSTK", "SHCRD", "SHDEB", "SHGLG", "SHPUR", "SHVIP"},
             {"SYSBRShare"});
    addGroup(refs, {"CO", "DefBranch"}, {"SYSUser"});
    // SYSSettings has no CO or Branch column here, only its default company and branch codes.
    addGroup(refs, {"DefCO", "DefBranch", "DefHQBranch"}, {"SYSSettings"});
    // These tables carry a company code only.
    addGroup(refs, {"CO"},
             {"SYSUserGroup", "SYSTender", "SYSRepImages", "SYSGrpParam", "SYSGrpAccess",
              "SYSCompany", "SYSCodeMaster", "SYSCoinMaster", "SYSAP", "STKProperty"});
    return refs;
}
