#pragma once

#include <QString>

class SqlDialect;

// The statements of the shared data lookups, built for one engine. Every value enters as a
// quoted literal; the only bare numbers are integers.
namespace LookupStatements {

// The program's menu row; `programKey` is the file name up to its first ".".
QString exeTitle(const SqlDialect& dialect, const QString& programKey);
// The last n + 10 periods of the company up to and including `period`, newest first.
QString previousPeriods(const SqlDialect& dialect, const QString& company, int period,
                        int stepsBack);
QString smallImage(const SqlDialect& dialect, const QString& company, const QString& imageCode);
// "GSM" (after trimming, case-sensitive) asks the GSM family's procedure, anything else POS.
QString vipPoints(const SqlDialect& dialect, int vipNo, const QString& familyCode);

}  // namespace LookupStatements
