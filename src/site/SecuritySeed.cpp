/*
 * Builds the SQL scripts that fill a new site's databases with the rows needed to log in.
 * securityCommonSeed writes the suite's parameter and access catalogues. securityMainSeed first
 * creates or extends the tables of the suite's other programs, then inserts the company, branches,
 * accounting periods, users and their rights, banks, currency, tax, tills and employees. Every row
 * passes through insertRows, which quotes all values. Several rows refer to one another: access
 * numbers, the default bank code, the demo user codes and the branch codes must stay in step
 * across the two scripts.
 */
#include "site/SecuritySeed.h"

#include <QStringList>

#include "base/SqlLiteral.h"
#include "site/SiteBuilder.h"

namespace {

// Months of accounting periods before and after the site's creation. Periods up to the
// creation month are open; later ones are opened by the first log-in that falls in them.
constexpr int MonthsBefore = 24;
// Together these give MonthsBefore + MonthsAfter + 1 periods, because the creation month is
// counted as well.
constexpr int MonthsAfter = 360;

// One INSERT of several rows; every value quoted.
QString insertRows(const QString& table, const QStringList& columns, const QList<QStringList>& rows)
{
    // Builds one parenthesised tuple per row, so each row must list its values in the order of
    // columns.
    QStringList tuples;
    for (const QStringList& row : rows) {
        QStringList quoted;
        for (const QString& value : row) quoted << sqlQuote(value);
        tuples << QStringLiteral("(") + quoted.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    // The result has the form INSERT INTO t (a, b) VALUES followed by (..), (..); with one tuple
    // per line. Numbers go in as quoted text, which SQLite's column affinity stores as numbers in
    // int and float columns.
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES\n") +
           tuples.join(QStringLiteral(",\n")) + QStringLiteral(";\n");
}

// Tables of the suite's other programs: only the columns this module relies on.
const char* const OtherProgramsTables = R"(
CREATE TABLE IF NOT EXISTS POSCOFTillMst (RecID INTEGER PRIMARY KEY,
  CO nvarchar(10) COLLATE NOCASE, Branch nvarchar(10) COLLATE NOCASE,
  COFTillNo nvarchar(5) COLLATE NOCASE, Name nvarchar(50) COLLATE NOCASE,
  VisUser nvarchar(10) COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS GLGBankMaster (RecID INTEGER PRIMARY KEY,
  CO nvarchar(10) COLLATE NOCASE, BankCode nvarchar(10) COLLATE NOCASE,
  BankName nvarchar(50) COLLATE NOCASE, BranchCode nvarchar(20) COLLATE NOCASE,
  BankAccNo nvarchar(20) COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS EMPMaster (RecID INTEGER PRIMARY KEY,
  CO nvarchar(10) COLLATE NOCASE, Branch nvarchar(10) COLLATE NOCASE,
  EmplNo nvarchar(10) COLLATE NOCASE, EmplName nvarchar(50) COLLATE NOCASE,
  BirthDate nvarchar(10) COLLATE NOCASE, IDNo nvarchar(20) COLLATE NOCASE,
  Telephone nvarchar(20) COLLATE NOCASE, CellPhone nvarchar(20) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS EMPMaster_idx01 ON EMPMaster (CO, Branch, EmplNo);
CREATE TABLE IF NOT EXISTS EMPTxans (RecID INTEGER PRIMARY KEY,
  CO nvarchar(10) COLLATE NOCASE, Branch nvarchar(10) COLLATE NOCASE,
  EmplNo nvarchar(10) COLLATE NOCASE, TranDate nvarchar(10) COLLATE NOCASE,
  TxTp nvarchar(6) COLLATE NOCASE, Details nvarchar(100) COLLATE NOCASE,
  Reference nvarchar(30) COLLATE NOCASE, DrCr nvarchar(1) COLLATE NOCASE,
  Amount float DEFAULT 0 NOT NULL);
CREATE INDEX IF NOT EXISTS EMPTxans_idx01 ON EMPTxans (CO, Branch, EmplNo, TranDate, TxTp);
CREATE TABLE IF NOT EXISTS SysRepAccessLevel (RecID INTEGER PRIMARY KEY,
  AccessLevel int DEFAULT 0 NOT NULL, Description nvarchar(100) COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS SYSGrpRepAccess (RecID INTEGER PRIMARY KEY,
  UserGroup nvarchar(10) COLLATE NOCASE, AccessLevel int DEFAULT 0 NOT NULL);
CREATE TABLE IF NOT EXISTS SYSUserRepAccess (RecID INTEGER PRIMARY KEY,
  CO nvarchar(10) COLLATE NOCASE, Branch nvarchar(10) COLLATE NOCASE,
  UserCode nvarchar(10) COLLATE NOCASE, AccessLevel int DEFAULT 0 NOT NULL,
  AllowAccess int DEFAULT 0 NOT NULL);
CREATE TABLE IF NOT EXISTS SysTxanSMS (RecID INTEGER PRIMARY KEY AUTOINCREMENT,
  CO nvarchar(10) COLLATE NOCASE, Branch nvarchar(10) COLLATE NOCASE,
  TxTp nvarchar(6) COLLATE NOCASE, MsgType nvarchar(1) COLLATE NOCASE,
  TxtHeader nvarchar(1024) COLLATE NOCASE, TxtTrailer nvarchar(1024) COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS SysTxanOTP (RecID INTEGER PRIMARY KEY AUTOINCREMENT,
  CO nvarchar(10) COLLATE NOCASE, Branch nvarchar(10) COLLATE NOCASE,
  TxTp nvarchar(6) COLLATE NOCASE, TxTpKey nvarchar(30) COLLATE NOCASE,
  Status nvarchar(1) COLLATE NOCASE, OTP nvarchar(10) COLLATE NOCASE,
  CellNo nvarchar(20) COLLATE NOCASE, ReqDate nvarchar(10) COLLATE NOCASE,
  ReqTime nvarchar(8) COLLATE NOCASE, ReqUser nvarchar(10) COLLATE NOCASE,
  ReqMacID nvarchar(20) COLLATE NOCASE, UpdDate nvarchar(10) COLLATE NOCASE,
  UpdTime nvarchar(8) COLLATE NOCASE, DocNo nvarchar(30) COLLATE NOCASE,
  SMSMessage nvarchar(1024) COLLATE NOCASE);
ALTER TABLE SYSUserGroup ADD COLUMN ProfitCalcCost nvarchar(1) NOT NULL DEFAULT '' COLLATE NOCASE;
ALTER TABLE SYSUserGroup ADD COLUMN PswdExp nvarchar(1) NOT NULL DEFAULT '' COLLATE NOCASE;
ALTER TABLE SYSUserGroup ADD COLUMN PswdExpDays int NOT NULL DEFAULT 0;
ALTER TABLE SYSBranch ADD COLUMN BRRegNo nvarchar(20) NOT NULL DEFAULT '' COLLATE NOCASE;
ALTER TABLE SYSBranch ADD COLUMN BRVATNo nvarchar(20) NOT NULL DEFAULT '' COLLATE NOCASE;
ALTER TABLE SYSBranch ADD COLUMN BRStatusBarColor nvarchar(20) NOT NULL DEFAULT '' COLLATE NOCASE;
)";

// One demo log-in. group must match a UserGroup seeded in SYSUserGroup, and supervisor is the Y or
// N written to SYSUser.Supervisor.
struct DemoUser {
    const char* code;
    const char* password;
    const char* name;
    const char* group;
    const char* supervisor;
};
// The order matters: the first entry is the one demoLogInText names and, through its code, the
// till's VisUser. Each user's UserID is its position counted from 1.
const DemoUser DemoUsers[] = {
    {"DEMO", "DEMO1", "Demo Administrator", "ADMIN", "N"},
    {"SUPER", "SUPER1", "Demo Supervisor", "SUPER", "Y"},
    {"SUPER2", "SUPER21", "Second Supervisor", "SUPER", "Y"},
    {"CLERK", "CLERK1", "Demo Clerk", "CLERK", "N"},
};

}  // namespace

// Reads the first demo user, so reordering DemoUsers changes the log-in offered to a new site.
QString demoLogInText()
{
    return QStringLiteral("Log in as user %1 with password %2.")
        .arg(QLatin1String(DemoUsers[0].code), QLatin1String(DemoUsers[0].password));
}

namespace {

QString periods(const QString& company, const QDate& created)
{
    // Starting from day 1 keeps addMonths from clamping a 29th to 31st. For a site created in
    // March, the first period starts on 1 March two years earlier.
    const QDate first = QDate(created.year(), created.month(), 1).addMonths(-MonthsBefore);
    QList<QStringList> rows;
    // Indices 0 to 24 are open, so 24 earlier months plus the creation month are open, and the 360
    // later months start closed.
    for (int month = 0; month <= MonthsBefore + MonthsAfter; ++month) {
        const QDate from = first.addMonths(month);
        // The first of the next month minus one day gives the month's true last day, 28 to 31.
        const QDate to = from.addMonths(1).addDays(-1);
        const QString open = month <= MonthsBefore ? QStringLiteral("Y") : QStringLiteral("N");
        // AP is the year and month without separator; APOpen and APActive always carry the same
        // flag; GLYear is the calendar year of the period's start.
        rows << QStringList{company,
                            from.toString(QStringLiteral("yyyyMM")),
                            from.toString(QStringLiteral("yyyy/MM/dd")),
                            to.toString(QStringLiteral("yyyy/MM/dd")),
                            open,
                            open,
                            QString::number(from.year())};
    }
    // A single INSERT of all 385 rows.
    return insertRows(QStringLiteral("SYSAP"),
                      {"CO", "AP", "FromDate", "ToDate", "APOpen", "APActive", "GLYear"}, rows);
}

}  // namespace

// Every row is keyed by layout.suite, so a layout with another suite gets its own catalogue.
QString securityCommonSeed(const SiteLayout& layout)
{
    const QString suite = layout.suite;
    QString sql =
        insertRows(QStringLiteral("vcSysParmControl"),
                   {"Suite", "ParmType", "ModCode", "ParmNo", "ParmName", "DefaultValue"},
                   {{suite, "C", "", "29", "Currency Name", "Rand"},
                    {suite, "C", "", "32", "Currency Code", "ZAR"},
                    {suite, "C", "", "69", "Default Bank Code", ""},
                    {suite, "B", "", "149", "Branch Details Replace Company Details", "N"},
                    {suite, "M", "VIP", "1", "Loyalty Programme Name", "ORVELLA Rewards"},
                    {suite, "M", "VIP", "11", "Loyalty Card Number Required", "N"},
                    {suite, "M", "VIP", "12", "Send SMS to Members", "N"},
                    {suite, "M", "VIP", "13", "Welcome SMS Text", "Welcome to ORVELLA Rewards"},
                    {suite, "M", "SYS", "99", "SMS Sender Name", "ORVELLA"},
                    {suite, "M", "SYS", "104", "SMS Gateway Address", ""},
                    {suite, "M", "SYS", "105", "SMS Gateway User Name", ""},
                    {suite, "M", "SYS", "106", "SMS Gateway Password", ""}});
    // The VIP access numbers 1 and 5 are the ones securityMainSeed grants per group in
    // SYSGrpAccess.
    sql += insertRows(QStringLiteral("vcSysAccess"), {"Suite", "ModCode", "AccessNo", "AccessName"},
                      {{suite, "VIP", "1", "Loyalty Member Registration : Module Access"},
                       {suite, "VIP", "5", "Loyalty Member Registration : Merge Members"},
                       {suite, "UTL", "1", "Utilities : Module Access"},
                       {suite, "SYS", "1", "System : Module Access"}});
    return sql;
}

// The date decides which accounting periods are open; see periods.
QString securityMainSeed(const SiteLayout& layout, const QDate& created)
{
    const QString co = layout.defaultCompany;
    const QString head = layout.headOfficeBranch;
    const QStringList branches{head, QStringLiteral("002"), QStringLiteral("003")};
    // Goes first because the later inserts into SYSUserGroup and SYSBranch fill columns that its
    // ALTER TABLE statements add. Those ALTERs need both tables to exist already, which
    // SiteBuilder ensures by building the site schema before running this script.
    QString sql = QString::fromLatin1(OtherProgramsTables);

    sql += insertRows(
        QStringLiteral("SYSCompany"),
        {"CO", "COName", "COBusAddress1", "COBusAddress2", "COBusAddress3", "COPostAddress1",
         "COPostAddress2", "COPhone", "COEmail", "CORegNo", "COVATNo", "COWebSite", "ShortName"},
        {{co, layout.companyDisplayName, "1 Market Street", "Central", "Cape Town", "PO Box 1",
          "Cape Town", "021 000 0000", "info@orvella.example", "2020/000001/07", "4000000001",
          "www.orvella.example", "ORVELLA"}});
    sql += insertRows(
        QStringLiteral("SYSBranch"),
        {"CO", "Branch", "BRName", "ShortName", "BRBusAddress1", "BRBusAddress2", "BRTel",
         "BREmail", "TradingBranch", "BranchCategory", "BranchType", "Online", "Loyalty", "BRRegNo",
         "BRVATNo"},
        {{co, head, "Head Office", "HO", "1 Market Street", "Cape Town", "021 000 0000",
          "ho@orvella.example", "N", "H", "H", "Y", "N", "2020/000001/07", "4000000001"},
         {co, "002", "Demo Store 002", "ST002", "2 Long Street", "Cape Town", "021 000 0002",
          "store002@orvella.example", "Y", "S", "S", "Y", "Y", "2020/000001/07", "4000000001"},
         {co, "003", "Demo Store 003", "ST003", "3 Main Road", "Stellenbosch", "021 000 0003",
          "store003@orvella.example", "Y", "S", "S", "Y", "Y", "2020/000001/07", "4000000001"}});
    sql += periods(co, created);

    // Every demo user gets a SYSUserComp row for the VIP module in each of the three branches,
    // giving 4 × 3 = 12 rows.
    QList<QStringList> users, userCompanies, tills;
    for (const DemoUser& user : DemoUsers) {
        // users.size() is read before the append, so UserIDs run 1, 2, 3, 4 in DemoUsers order.
        users << QStringList{user.code,
                             user.password,
                             user.name,
                             QString::number(users.size() + 1),
                             "A",
                             co,
                             head,
                             user.group,
                             user.supervisor,
                             "N",
                             "Y"};
        for (const QString& branch : branches)
            userCompanies << QStringList{user.code, co, branch, "VIP"};
    }
    sql += insertRows(QStringLiteral("SYSUser"),
                      {"UserCode", "UserPswd", "UserName", "UserID", "Status", "DefCO", "DefBranch",
                       "UserGroup", "Supervisor", "UseSession", "AllowViewCost"},
                      users);
    sql += insertRows(QStringLiteral("SYSUserComp"), {"UserCode", "CO", "Branch", "ModCode"},
                      userCompanies);
    // The group codes here must match the group field of each DemoUsers entry.
    sql += insertRows(QStringLiteral("SYSUserGroup"),
                      {"CO", "UserGroup", "GroupDesc", "AllowViewCost", "AllowViewProfit",
                       "ProfitCalcCost", "PswdExp", "PswdExpDays"},
                      {{co, "ADMIN", "Administrators", "Y", "Y", "N", "N", "0"},
                       {co, "SUPER", "Supervisors", "Y", "Y", "N", "N", "0"},
                       {co, "CLERK", "Clerks", "N", "N", "N", "N", "0"}});
    // Administrators and supervisors enter the module; a clerk needs a supervisor to do so.
    sql += insertRows(QStringLiteral("SYSGrpAccess"),
                      {"CO", "UserGroup", "ModCode", "AccessNo", "AccessName", "Options"},
                      {{co, "ADMIN", "VIP", "1", "Module Access", "Y"},
                       {co, "SUPER", "VIP", "1", "Module Access", "Y"},
                       {co, "CLERK", "VIP", "1", "Module Access", "S"},
                       // Merging members: a supervisor grants it (the window always asks one).
                       {co, "ADMIN", "VIP", "5", "Merge Members", "S"},
                       {co, "SUPER", "VIP", "5", "Merge Members", "Y"},
                       {co, "CLERK", "VIP", "5", "Merge Members", "S"}});
    // The three levels that SYSGrpRepAccess below assigns to the groups.
    sql += insertRows(
        QStringLiteral("SysRepAccessLevel"), {"AccessLevel", "Description"},
        {{"1", "Standard Reports"}, {"2", "Management Reports"}, {"3", "Financial Reports"}});
    sql += insertRows(QStringLiteral("SYSGrpRepAccess"), {"UserGroup", "AccessLevel"},
                      {{"ADMIN", "1"},
                       {"ADMIN", "2"},
                       {"ADMIN", "3"},
                       {"SUPER", "1"},
                       {"SUPER", "2"},
                       {"CLERK", "1"}});
    // Empty branch, module and user make it a company-wide value. BNK01 is the bank code that
    // GLGBankMaster defines below, while the Common catalogue leaves parameter 69 empty by
    // default.
    sql += insertRows(QStringLiteral("SYSParameter"),
                      {"CO", "Branch", "ModCode", "UserCode", "ParamNo", "ParamName", "ParamValue"},
                      {{co, "", "", "", "69", "Default Bank Code", "BNK01"}});
    // Matches the currency code and name given in the Common catalogue's parameters 29 and 32.
    sql += insertRows(QStringLiteral("SYSCurrencyMst"),
                      {"CCYCode", "CCYName", "CCYSymbol", "CCYNumCode"},
                      {{"ZAR", "South African Rand", "R", "710"}});
    sql += insertRows(QStringLiteral("GLGBankMaster"),
                      {"CO", "BankCode", "BankName", "BranchCode", "BankAccNo"},
                      {{co, "BNK01", "Demo Bank", "250655", "62000000001"}});
    sql += insertRows(QStringLiteral("SYSTax"),
                      {"SeqNo", "TaxCode", "TaxDesc", "TaxRate", "FromDate", "ToDate", "SysLock"},
                      {{"1", "01", "Standard Rate", "15", "2018/04/01", "2099/12/31", "Y"},
                       {"2", "00", "Zero Rated", "0", "2000/01/01", "2099/12/31", "Y"}});
    // One till numbered 01 in each branch, named after its branch and tied to the DEMO user code.
    for (const QString& branch : branches)
        tills << QStringList{co, branch, "01", "Cash Office " + branch, "DEMO"};
    sql += insertRows(QStringLiteral("POSCOFTillMst"),
                      {"CO", "Branch", "COFTillNo", "Name", "VisUser"}, tills);
    // Two employees, both at the head office.
    sql += insertRows(
        QStringLiteral("EMPMaster"),
        {"CO", "Branch", "EmplNo", "EmplName", "BirthDate", "IDNo", "CellPhone"},
        {{co, head, "E001", "Thandi Demo", "1990/05/14", "9005140000081", "0820000001"},
         {co, head, "E002", "Pieter Demo", "1985/11/02", "8511020000082", "0820000002"}});
    // A single script; SiteBuilder runs it inside one transaction, so a failing statement leaves
    // none of these rows.
    return sql;
}
