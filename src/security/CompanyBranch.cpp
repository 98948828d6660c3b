// Company and branch details and the branches that share their data.
#include <QSqlRecord>
#include <initializer_list>

#include "base/SessionState.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "security/LogInContext.h"
#include "security/LogInUnit.h"
#include "security/QueryRows.h"
#include "security/SecurityStatements.h"

namespace {

// The same query name is used for every context read in this file.
const QString LoadQuery = QStringLiteral("vLoadQuery1");

// A column copied into the session field of the same name.
struct Copied {
    const char* column;
    // A pointer to a member, applied as s.*field, so a single loop can fill any list of session
    // fields.
    QString SessionState::*field;
};

// The session fields sli_LoadCompany and sli_LoadBranch fill, with their columns.
const std::initializer_list<Copied> companyColumns = {
    {"CO", &SessionState::CO},
    {"COName", &SessionState::COName},
    {"COBusAddress1", &SessionState::COBusAddress1},
    {"COBusAddress2", &SessionState::COBusAddress2},
    {"COBusAddress3", &SessionState::COBusAddress3},
    {"COBusAddress4", &SessionState::COBusAddress4},
    {"COPostAddress1", &SessionState::COPostAddress1},
    {"COPostAddress2", &SessionState::COPostAddress2},
    {"COPostAddress3", &SessionState::COPostAddress3},
    {"COPostAddress4", &SessionState::COPostAddress4},
    {"COPhone", &SessionState::COPhone},
    {"COFax", &SessionState::COFax},
    {"COEMail", &SessionState::COEMail},
    {"CORegNo", &SessionState::CORegNo},
    {"COVatNo", &SessionState::COVatNo},
    {"COWebSite", &SessionState::COWebSite},
    {"COBankName", &SessionState::COBankName},
    {"COBranchName", &SessionState::COBranchName},
    {"COBranchCode", &SessionState::COBranchCode},
    {"COAccNo", &SessionState::COAccNo},
    {"COAccName", &SessionState::COAccName}};
// This list also includes columns without the BR prefix, such as Online, BranchType and ShortName,
// and each is copied the same way.
const std::initializer_list<Copied> branchColumns = {
    {"Branch", &SessionState::Branch},
    {"BRName", &SessionState::BRName},
    {"BRBusAddress1", &SessionState::BRBusAddress1},
    {"BRBusAddress2", &SessionState::BRBusAddress2},
    {"BRBusAddress3", &SessionState::BRBusAddress3},
    {"BRBusAddress4", &SessionState::BRBusAddress4},
    {"BRPostAddress1", &SessionState::BRPostAddress1},
    {"BRPostAddress2", &SessionState::BRPostAddress2},
    {"BRPostAddress3", &SessionState::BRPostAddress3},
    {"BRPostAddress4", &SessionState::BRPostAddress4},
    {"BRTel", &SessionState::BRTel},
    {"BREmail", &SessionState::BREmail},
    {"BRFax", &SessionState::BRFax},
    {"BRWebSite", &SessionState::BRWebSite},
    {"BRRegNo", &SessionState::BRRegNo},
    {"BRVATNo", &SessionState::BRVATNo},
    {"Online", &SessionState::Online},
    {"BranchType", &SessionState::BranchType},
    {"TradingBranch", &SessionState::TradingBranch},
    {"BranchCategory", &SessionState::BranchCategory},
    {"ShortName", &SessionState::ShortName},
    {"BRBankName", &SessionState::BRBankName},
    {"BRBranchName", &SessionState::BRBranchName},
    {"BRBranchCode", &SessionState::BRBranchCode},
    {"BRAccNo", &SessionState::BRAccNo},
    {"BRAccName", &SessionState::BRAccName},
    {"BRStatusBarColor", &SessionState::BRStatusBarColor}};

// Every listed field is overwritten, in list order, with the column's text from the row.
void copyColumns(const QSqlRecord& row, std::initializer_list<Copied> columns)
{
    SessionState& s = session();
    for (const Copied& copied : columns)
        s.*copied.field = columnText(row, QString::fromLatin1(copied.column));
}

// The row a context step reads; `failed` after a reported database error.
struct ContextRead {
    // There are three outcomes: failed, where the error has already been reported; no row, meaning
    // not found; or a row.
    bool failed = false;
    std::optional<QSqlRecord> row;
};

ContextRead readContextRow(const QString& sql, const QString& errorNo, const QString& errorText,
                           const QString& routine)
{
    try {
        return {false, readFirstRow(LogInUnit::company(), LoadQuery, sql)};
    } catch (const DriverError& error) {
        sfg_ReportError(errorNo, errorText + QStringLiteral("\r") + error.message(),
                        LogInUnit::Name, routine);
        // Callers return false on this result without setting LastErrorText, because
        // sfg_ReportError has already been called.
        return {true, std::nullopt};
    }
}

}  // namespace

bool sli_LoadCompany()
{
    SessionState& s = session();
    const ContextRead read = readContextRow(
        SecurityStatements::company(LogInUnit::company().dialect(), s.CO), QStringLiteral("999999"),
        QStringLiteral("SQL Error on Table: SysCompany:"), QStringLiteral("sli_LoadCompany"));
    if (read.failed) return false;
    // Not found is not reported as a database error; only LastErrorText explains the refusal.
    if (!read.row) {
        s.LastErrorText = QStringLiteral("Company Data NOT FOUND for Company: ") + s.CO;
        return false;
    }
    copyColumns(*read.row, companyColumns);
    return true;
}

bool sli_LoadBranch()
{
    SessionState& s = session();
    const ContextRead read =
        readContextRow(SecurityStatements::branch(LogInUnit::company().dialect(), s.CO, s.Branch),
                       QStringLiteral("999999"), QStringLiteral("SQL Error on Table: SysBranch:"),
                       QStringLiteral("sli_LoadBranch"));
    if (read.failed) return false;
    if (!read.row) {
        // The message names both keys, for example company A and branch 2 give "[A] - 2".
        s.LastErrorText = QStringLiteral("Branch Data NOT FOUND for Branch : [") + s.CO +
                          QStringLiteral("] - ") + s.Branch;
        return false;
    }
    copyColumns(*read.row, branchColumns);
    return true;
}

// Takes a snapshot of the 21 company fields followed by the 27 branch fields, 48 values in all, in
// list order.
CompanyBranchDetails CompanyBranchDetails::current()
{
    CompanyBranchDetails kept;
    for (const auto& columns : {companyColumns, branchColumns})
        for (const Copied& copied : columns) kept.values_ << session().*copied.field;
    return kept;
}

// Walks the same lists in the same order, so each index matches the field it came from. Past the
// end of values_, value() gives an empty QString.
void CompanyBranchDetails::restore() const
{
    qsizetype next = 0;
    for (const auto& columns : {companyColumns, branchColumns})
        for (const Copied& copied : columns) session().*copied.field = values_.value(next++);
}

bool sli_SharedBranches()
{
    SessionState& s = session();
    // Every shared company defaults to the session's own company, and every shared branch to its
    // own branch, before the read. When there is no share row, or the read fails, these defaults
    // stay.
    for (QString* company : {&s.STKCO, &s.CRDCO, &s.DEBCO, &s.GLGCO, &s.PURCO, &s.VIPCO})
        *company = s.CO;
    for (QString* branch :
         {&s.STKBranch, &s.CRDBranch, &s.DEBBranch, &s.GLGBranch, &s.PURBranch, &s.VIPBranch})
        *branch = s.Branch;
    const ContextRead read = readContextRow(
        SecurityStatements::sharedBranches(LogInUnit::company().dialect(), s.CO, s.Branch),
        QStringLiteral("500007"), QStringLiteral("SQL Error on Table: SysBRShare"),
        QStringLiteral("sli_SharedBranches"));
    if (read.failed) return false;
    // Taken as they stand: a blank column gives a blank branch.
    if (read.row)
        copyColumns(*read.row, {{"SHSTK", &SessionState::STKBranch},
                                {"SHCRD", &SessionState::CRDBranch},
                                {"SHDEB", &SessionState::DEBBranch},
                                {"SHGLG", &SessionState::GLGBranch},
                                {"SHPUR", &SessionState::PURBranch},
                                {"SHVIP", &SessionState::VIPBranch}});
    // A missing share row is not an error: the session's own branch serves every area.
    return true;
}
