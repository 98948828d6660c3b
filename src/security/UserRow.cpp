/*
 * Reads a user's row by code through the company connection and copies its columns into the
 * session context and the log-in's work values. Columns are read by name: text through columnText,
 * the limits through columnFloat and the user id through columnInt.
 */
#include "security/UserRow.h"

#include "base/SessionState.h"
#include "data/DbConnection.h"
#include "security/SecurityStatements.h"
#include "security/SysLogIn.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"

std::optional<QSqlRecord> readUserRow(const QString& userCode)
{
    DbConnection& company = LogInUnit::company();
    // Uses the named query "vQuery1" on the company connection. The log-in's cash-office till
    // lookup reuses that name after this row has been taken.
    return readFirstRow(company, QStringLiteral("vQuery1"),
                        SecurityStatements::userByCode(company.dialect(), userCode));
}

void takeUserRow(const QSqlRecord& user, LogInWorkValues& work, SessionContext& s)
{
    // Small readers keyed by column name, so each copy below names only the column.
    const auto text = [&user](const char* column) {
        return columnText(user, QString::fromLatin1(column));
    };
    const auto number = [&user](const char* column) {
        return columnFloat(user, QString::fromLatin1(column));
    };
    s.UserCode = text("UserCode");
    s.UserName = text("UserName");
    // The password kept in the session is the one typed at log-in, not the stored column.
    s.UserPassword = work.LogInPswd;
    // The default company and branch go into work, not the session; the log-in uses them to look
    // up the user's cash-office till.
    work.UserDefCO = text("DefCO");
    work.UserDefBranch = text("DefBranch");
    s.DefWH = text("DefWH");
    s.DefSalesRep = text("DefSalesRep");
    s.DefAccount = text("DefAccount");
    s.DefTillNo = text("DefTillNo");
    s.UserEMail = text("EMail");
    s.UserCellNo = text("CellNo");
    s.UserID = columnInt(user, QStringLiteral("UserID"));
    s.Supervisor = text("Supervisor");
    s.SuperCardNo = text("SuperCardNo");
    s.AllowCash = text("AllowCash");
    s.AllowCheques = text("AllowCheques");
    s.AllowCreditCards = text("AllowCreditCards");
    s.AllowVouchers = text("AllowVouchers");
    s.AllowTransfers = text("AllowTransfers");
    s.AllowTenderType1 = text("AllowTenderType1");
    s.AllowTenderType2 = text("AllowTenderType2");
    s.AllowTenderType3 = text("AllowTenderType3");
    s.AllowTenderType4 = text("AllowTenderType4");
    s.TenderType1 = text("TenderType1");
    s.TenderType2 = text("TenderType2");
    s.TenderType3 = text("TenderType3");
    s.TenderType4 = text("TenderType4");
    s.LimitCash = number("LimitCash");
    s.LimitCreditCards = number("LimitCreditCards");
    s.LimitVouchers = number("LimitVouchers");
    s.LimitTransfers = number("LimitTransfers");
    s.LimitTenderType1 = number("LimitTenderType1");
    s.LimitTenderType2 = number("LimitTenderType2");
    s.LimitTenderType3 = number("LimitTenderType3");
    s.LimitTenderType4 = number("LimitTenderType4");
    s.TenderForm1 = text("TenderForm1");
    s.TenderForm2 = text("TenderForm2");
    s.TenderForm3 = text("TenderForm3");
    s.TenderForm4 = text("TenderForm4");
    // These replace the group's values that the log-in wrote before calling here.
    s.AllowViewCost = text("AllowViewCost");
    s.AllowViewProfit = text("AllowViewProfit");
    s.ProfitCalcCost = text("ProfitCalcCost");
    s.PswdDate = text("PswdDate");
    s.UseSession = text("UseSession");
    s.DefaultPrinter = text("DefaultPrinter");
    // Only an empty value gets the fallback printer name; any other text is kept.
    if (s.DefaultPrinter.isEmpty()) s.DefaultPrinter = QStringLiteral("Generic / Text Only");
}
