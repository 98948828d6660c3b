#pragma once

#include <QString>

class SqlDialect;

// The statements that build the session: the company database row, company, branch, period,
// sharing branches, bank, currency, programs, the staff birthdays and the parameters, built for
// one engine. Every value enters as a quoted literal, numbers included.
namespace SessionStatements {

// ---- Company, branch and period context ----
QString companySettings(const SqlDialect& d, int recId);
QString company(const SqlDialect& d, const QString& company);
QString branch(const SqlDialect& d, const QString& company, const QString& branch);
QString periodOfDate(const SqlDialect& d, const QString& company, const QString& date);
QString openPeriod(const QString& company, int period);
QString sharedBranches(const SqlDialect& d, const QString& company, const QString& branch);
QString bank(const SqlDialect& d, const QString& company, const QString& bankCode);
QString currency(const SqlDialect& d, const QString& currencyCode);
QString programs(const SqlDialect& d);
QString birthdays(const SqlDialect& d, const QString& company, const QString& branch,
                  const QString& today);
QString birthdayRecord(const QString& company, const QString& branch, const QString& emplNo,
                       const QString& today, const QString& cellPhone, const QString& idNo);

// ---- Parameters ----
QString parameterCatalogue(const SqlDialect& d, const QString& suite);
// Values stored for a company, branch filter and module scope (empty texts for "none").
QString parameters(const SqlDialect& d, const QString& company, const QString& branch,
                   const QString& module);
QString groupParameters(const SqlDialect& d, const QString& company, const QString& group);
QString taxRates(const SqlDialect& d);
}  // namespace SessionStatements
