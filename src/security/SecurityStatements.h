#pragma once

#include <QString>

class SqlDialect;

// The statements of the log-in's user checks, the access loader and the supervisor overrides, built
// for one engine. Every value enters as a quoted literal, numbers included. Statements given as
// several pieces are several lines of the query's text.
namespace SecurityStatements {

// ---- Log-in dialog and driver ----
// The company database registered for this suite, host and database (read without a hint).
QString registeredDatabase(const QString& suite, const QString& host, const QString& database);
QString userByCode(const SqlDialect& d, const QString& userCode);
QString userGroup(const SqlDialect& d, const QString& company, const QString& group);
QString cashOfficeTill(const SqlDialect& d, const QString& company, const QString& branch,
                       const QString& userCode);
QString userCompany(const SqlDialect& d, const QString& userCode, const QString& company,
                    const QString& branch);

// ---- Access rights ----
QString accessCatalogue(const SqlDialect& d, const QString& suite);
QString groupAccess(const SqlDialect& d, const QString& company, const QString& group,
                    const QString& module);
QString userAccess(const SqlDialect& d, const QString& company, const QString& branch,
                   const QString& userCode, const QString& module);
QString reportLevels(const SqlDialect& d);
QString groupReportAccess(const SqlDialect& d, const QString& group);
QString userReportAccess(const SqlDialect& d, const QString& company, const QString& branch,
                         const QString& userCode);

// ---- Supervisor overrides ----
// Single: the supervisor's user row is userByCode; the two letter reads of one function.
QString supervisorGroupLetter(const SqlDialect& d, const QString& company, const QString& group,
                              const QString& module, int accessNo);
QString supervisorUserLetter(const SqlDialect& d, const QString& company, const QString& branch,
                             const QString& userCode, const QString& module, int accessNo);
// Double: the columns it verifies; the letter reads return the Options column only.
QString doubleSupervisor(const QString& userCode);
QString doubleGroupLetter(const SqlDialect& d, const QString& company, const QString& group,
                          const QString& module, int accessNo);
QString doubleUserLetter(const SqlDialect& d, const QString& company, const QString& branch,
                         const QString& userCode, const QString& module, int accessNo);

}  // namespace SecurityStatements
