// Copies of the parameters the session keeps, the company's currency and bank, and the suite's
// programs.
#include <QSqlRecord>

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "services/worktables/WorkTableGetters.h"
#include "session/LogInContext.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"
#include "session/SessionStatements.h"
#include "session/SysLoadParams.h"

namespace {

const QString LoadQuery = QStringLiteral("vLoadQuery1");

// A parameter holding a whole number replaces `field`; any other text leaves it as it was.
void takeNumber(const QString& value, int& field)
{
    // ok stays false for blank or non-numeric text, so the field keeps its value. For example, " 7
    // " gives 7 and "7a" changes nothing.
    bool ok = false;
    const int number = trimBlanks(value).toInt(&ok);
    if (ok) field = number;
}

// Replaces each company detail with its branch counterpart, phone from BRTel included. Only the
// fields listed change; CO itself is untouched.
void useBranchDetails(SessionContext& s)
{
    s.COName = s.BRName;
    s.COBusAddress1 = s.BRBusAddress1;
    s.COBusAddress2 = s.BRBusAddress2;
    s.COBusAddress3 = s.BRBusAddress3;
    s.COBusAddress4 = s.BRBusAddress4;
    s.COPostAddress1 = s.BRPostAddress1;
    s.COPostAddress2 = s.BRPostAddress2;
    s.COPostAddress3 = s.BRPostAddress3;
    s.COPostAddress4 = s.BRPostAddress4;
    s.COPhone = s.BRTel;
    s.COFax = s.BRFax;
    s.COEMail = s.BREmail;
    s.COWebSite = s.BRWebSite;
    s.CORegNo = s.BRRegNo;
    s.COVatNo = s.BRVATNo;
    s.COBankName = s.BRBankName;
    s.COBranchName = s.BRBranchName;
    s.COBranchCode = s.BRBranchCode;
    s.COAccNo = s.BRAccNo;
    s.COAccName = s.BRAccName;
}

}  // namespace

void sli_LoadParameters(SessionContext& s)
{
    // Loads the parameter tables before any value below is looked up.
    par_LoadAllParams(s);

    const auto co = [](int number) { return sforv_GetParamValue(QStringLiteral("CO"), number); };
    // CO 40 is taken only when its trimmed text is one character long: "5" sets 5, while "12" does
    // not pass the length test and "x" fails the number check, and either leaves COParam40
    // unchanged.
    if (trimBlanks(co(40)).size() == 1) takeNumber(co(40), s.COParam40);
    // Kept untrimmed, unlike the values around it.
    s.COParam30 = co(30);
    s.CurrencyCode = trimBlanks(co(32));
    s.CurrencyName = trimBlanks(co(29));
    s.COParam80 = trimBlanks(co(80));
    s.COParam81 = trimBlanks(co(81));
    s.COParam82 = trimBlanks(co(82));
    s.COParam83 = trimBlanks(co(83));
    s.COParam84 = trimBlanks(co(84));
    // Runs with the CO 32 code whether or not it is blank. A found currency row replaces the CO 29
    // name set just above.
    sli_LoadCCYDetails(s);

    const auto glg = [](int number) { return sforv_GetParamValue(QStringLiteral("GLG"), number); };
    // Defaults are set again on every load, then replaced by the GLG values that qualify. For 28
    // the blank test is made on trimmed text, but the untrimmed value is stored.
    s.GLGParam28 = QStringLiteral("N");
    s.GLGParam29 = 4;
    s.GLGParam30 = 0;
    if (!trimBlanks(glg(28)).isEmpty()) s.GLGParam28 = glg(28);
    takeNumber(glg(29), s.GLGParam29);
    takeNumber(glg(30), s.GLGParam30);

    // Bank details from GLGBankMaster override the company row's. useBranchDetails runs later and
    // overwrites them again when BRANCH 149 is exactly "Y"; that comparison is untrimmed and
    // case-sensitive.
    if (!trimBlanks(co(69)).isEmpty()) sli_LoadDefaultBank(s);
    if (!s.CurrencyCode.isEmpty()) sli_LoadCCYDetails(s);
    if (sforv_GetParamValue(QStringLiteral("BRANCH"), 149) == QLatin1String("Y"))
        useBranchDetails(s);
}

// The bank code is the untrimmed CO 69 value. With no row, nothing changes. Only the bank name,
// branch code and account number are replaced; COBranchName and COAccName keep their values.
// Errors are reported, not returned.
void sli_LoadDefaultBank(SessionContext& s)
{
    DbConnection& company = LogInUnit::company();
    try {
        const auto row =
            readFirstRow(company, LoadQuery,
                         SessionStatements::bank(company.dialect(), s.CO,
                                                 sforv_GetParamValue(QStringLiteral("CO"), 69)));
        if (!row) return;
        s.COBankName = columnText(*row, QStringLiteral("BankName"));
        s.COBranchCode = columnText(*row, QStringLiteral("BranchCode"));
        s.COAccNo = columnText(*row, QStringLiteral("BankAccNo"));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: GLGBankMaster :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_LoadDefaultBank"));
    }
}

// True only when a currency row was found. With no row or a read error, name, symbol and numeric
// code keep their values, so a CO 29 name survives.
bool sli_LoadCCYDetails(SessionContext& s)
{
    DbConnection& company = LogInUnit::company();
    try {
        const auto row = readFirstRow(
            company, LoadQuery, SessionStatements::currency(company.dialect(), s.CurrencyCode));
        if (!row) return false;
        s.CurrencyName = columnText(*row, QStringLiteral("CCYName"));
        s.CurrencySymbol = columnText(*row, QStringLiteral("CCYSymbol"));
        s.CurrencyNumCode = columnInt(*row, QStringLiteral("CCYNumCode"));
        return true;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: SysCurrencyMst :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_LoadCCYDetails"));
        return false;
    }
}

void sli_LoadVisProgs(SessionContext& s)
{
    // Cleared first; if the read fails partway, the names already appended stay in the list.
    s.VisProgs.clear();
    DbConnection& common = LogInUnit::common();
    try {
        forEachRow(common, QStringLiteral("vcLoadQuery1"),
                   SessionStatements::programs(common.dialect()), [&s](const QSqlRecord& row) {
                       // Names arrive in PgmName order, as the statement sorts them.
                       s.VisProgs.append(columnText(row, QStringLiteral("DisplayName")));
                   });
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("500008"),
                        QStringLiteral("SQL Error on Table: vcMainMenu\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_LoadVisProgs"));
    }
}
