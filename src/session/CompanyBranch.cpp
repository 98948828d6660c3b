// Company and branch details and the branches that share their data.
#include <QSqlRecord>
#include <initializer_list>

#include "base/SessionState.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "session/LogInContext.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"
#include "session/SessionStatements.h"

namespace {

// Name of the query object every read in this file goes through; readFirstRow closes it after each
// read, so the three steps can share it.
const QString LoadQuery = QStringLiteral("vLoadQuery1");

// A column copied into the context field of the same name.
struct Copied {
    // Column name as Latin-1 text; copyColumns turns it into a QString on each copy.
    const char* column;
    // Pointer to a QString member of SessionContext, so one table drives both the column lookup
    // and the assignment.
    QString SessionContext::*field;
};

// The context fields sli_LoadCompany and sli_LoadBranch fill, with their columns.
const std::initializer_list<Copied> companyColumns = {
    {"CO", &SessionContext::CO},
    {"COName", &SessionContext::COName},
    {"COBusAddress1", &SessionContext::COBusAddress1},
    {"COBusAddress2", &SessionContext::COBusAddress2},
    {"COBusAddress3", &SessionContext::COBusAddress3},
    {"COBusAddress4", &SessionContext::COBusAddress4},
    {"COPostAddress1", &SessionContext::COPostAddress1},
    {"COPostAddress2", &SessionContext::COPostAddress2},
    {"COPostAddress3", &SessionContext::COPostAddress3},
    {"COPostAddress4", &SessionContext::COPostAddress4},
    {"COPhone", &SessionContext::COPhone},
    {"COFax", &SessionContext::COFax},
    {"COEMail", &SessionContext::COEMail},
    {"CORegNo", &SessionContext::CORegNo},
    {"COVatNo", &SessionContext::COVatNo},
    {"COWebSite", &SessionContext::COWebSite},
    {"COBankName", &SessionContext::COBankName},
    {"COBranchName", &SessionContext::COBranchName},
    {"COBranchCode", &SessionContext::COBranchCode},
    {"COAccNo", &SessionContext::COAccNo},
    {"COAccName", &SessionContext::COAccName}};
// Besides the BR columns this list also fills Online, BranchType, TradingBranch, BranchCategory,
// ShortName and BRStatusBarColor, all as text.
const std::initializer_list<Copied> branchColumns = {
    {"Branch", &SessionContext::Branch},
    {"BRName", &SessionContext::BRName},
    {"BRBusAddress1", &SessionContext::BRBusAddress1},
    {"BRBusAddress2", &SessionContext::BRBusAddress2},
    {"BRBusAddress3", &SessionContext::BRBusAddress3},
    {"BRBusAddress4", &SessionContext::BRBusAddress4},
    {"BRPostAddress1", &SessionContext::BRPostAddress1},
    {"BRPostAddress2", &SessionContext::BRPostAddress2},
    {"BRPostAddress3", &SessionContext::BRPostAddress3},
    {"BRPostAddress4", &SessionContext::BRPostAddress4},
    {"BRTel", &SessionContext::BRTel},
    {"BREmail", &SessionContext::BREmail},
    {"BRFax", &SessionContext::BRFax},
    {"BRWebSite", &SessionContext::BRWebSite},
    {"BRRegNo", &SessionContext::BRRegNo},
    {"BRVATNo", &SessionContext::BRVATNo},
    {"Online", &SessionContext::Online},
    {"BranchType", &SessionContext::BranchType},
    {"TradingBranch", &SessionContext::TradingBranch},
    {"BranchCategory", &SessionContext::BranchCategory},
    {"ShortName", &SessionContext::ShortName},
    {"BRBankName", &SessionContext::BRBankName},
    {"BRBranchName", &SessionContext::BRBranchName},
    {"BRBranchCode", &SessionContext::BRBranchCode},
    {"BRAccNo", &SessionContext::BRAccNo},
    {"BRAccName", &SessionContext::BRAccName},
    {"BRStatusBarColor", &SessionContext::BRStatusBarColor}};

// Every listed field is overwritten: a column that is missing or NULL in the row leaves the field
// empty rather than keeping its earlier value.
void copyColumns(const QSqlRecord& row, std::initializer_list<Copied> columns,
                 SessionContext& context)
{
    for (const Copied& copied : columns)
        context.*copied.field = columnText(row, QString::fromLatin1(copied.column));
}

// The row a context step reads; `failed` after a reported database error.
struct ContextRead {
    // True only when a DriverError was caught and reported; a query that simply returns no row
    // leaves this false with `row` empty, and the callers tell the two apart.
    bool failed = false;
    std::optional<QSqlRecord> row;
};

// Reads the first row on the company connection. On DriverError it reports errorNo, with errorText
// and the driver message joined by a carriage return, under LogInUnit::Name and `routine`.
// Exceptions of other types pass through.
ContextRead readContextRow(const QString& sql, const QString& errorNo, const QString& errorText,
                           const QString& routine)
{
    try {
        return {false, readFirstRow(LogInUnit::company(), LoadQuery, sql)};
    } catch (const DriverError& error) {
        sfg_ReportError(errorNo, errorText + QStringLiteral("\r") + error.message(),
                        LogInUnit::Name, routine);
        return {true, std::nullopt};
    }
}

}  // namespace

LogInOutcome sli_LoadCompany(SessionContext& context)
{
    const ContextRead read =
        readContextRow(SessionStatements::company(LogInUnit::company().dialect(), context.CO),
                       QStringLiteral("999999"), QStringLiteral("SQL Error on Table: SysCompany:"),
                       QStringLiteral("sli_LoadCompany"));
    // Empty refusal text: the report above has already told the user.
    if (read.failed) return LogInOutcome::refused();
    // Query ran but found nothing: the refusal carries its own text with the CO, for example
    // "Company Data NOT FOUND for Company: 01".
    if (!read.row)
        return LogInOutcome::refused(QStringLiteral("Company Data NOT FOUND for Company: ") +
                                     context.CO);
    // Only reached with a row, so every company field is replaced together.
    copyColumns(*read.row, companyColumns, context);
    return {};
}

// Same shape as sli_LoadCompany, keyed on both CO and Branch. With CO "01" and Branch "02", a
// missing row refuses with "Branch Data NOT FOUND for Branch : [01] - 02".
LogInOutcome sli_LoadBranch(SessionContext& context)
{
    const ContextRead read = readContextRow(
        SessionStatements::branch(LogInUnit::company().dialect(), context.CO, context.Branch),
        QStringLiteral("999999"), QStringLiteral("SQL Error on Table: SysBranch:"),
        QStringLiteral("sli_LoadBranch"));
    if (read.failed) return LogInOutcome::refused();
    if (!read.row)
        return LogInOutcome::refused(QStringLiteral("Branch Data NOT FOUND for Branch : [") +
                                     context.CO + QStringLiteral("] - ") + context.Branch);
    copyColumns(*read.row, branchColumns, context);
    return {};
}

// Every module's company and branch start as the session's own. The SysBRShare row can only
// redirect the six branches; the module companies always stay CO.
LogInOutcome sli_SharedBranches(SessionContext& context)
{
    for (QString* company : {&context.STKCO, &context.CRDCO, &context.DEBCO, &context.GLGCO,
                             &context.PURCO, &context.VIPCO})
        *company = context.CO;
    for (QString* branch : {&context.STKBranch, &context.CRDBranch, &context.DEBBranch,
                            &context.GLGBranch, &context.PURBranch, &context.VIPBranch})
        *branch = context.Branch;
    const ContextRead read =
        readContextRow(SessionStatements::sharedBranches(LogInUnit::company().dialect(), context.CO,
                                                         context.Branch),
                       QStringLiteral("500007"), QStringLiteral("SQL Error on Table: SysBRShare"),
                       QStringLiteral("sli_SharedBranches"));
    // The defaults above are already in the context when a read error refuses here.
    if (read.failed) return LogInOutcome::refused();
    // Taken as they stand: a blank column gives a blank branch.
    if (read.row)
        copyColumns(*read.row,
                    {{"SHSTK", &SessionContext::STKBranch},
                     {"SHCRD", &SessionContext::CRDBranch},
                     {"SHDEB", &SessionContext::DEBBranch},
                     {"SHGLG", &SessionContext::GLGBranch},
                     {"SHPUR", &SessionContext::PURBranch},
                     {"SHVIP", &SessionContext::VIPBranch}},
                    context);
    // A missing SysBRShare row passes, leaving each module on the log-in branch.
    return {};
}
