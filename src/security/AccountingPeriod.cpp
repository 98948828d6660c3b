// The accounting period of the server's date, opened when it is not open yet.
#include <QDate>
#include <QSqlRecord>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "security/LogInContext.h"
#include "security/LogInUnit.h"
#include "security/QueryRows.h"
#include "security/SecurityStatements.h"
#include "services/lookups/SysLoadData.h"

namespace {

// Modules that work without a defined period: the calendar month stands in for one.
bool worksWithoutPeriod(const QString& module)
{
    // These are exact, case-sensitive comparisons.
    return module == QLatin1String("UTL") || module == QLatin1String("MNU");
}

void useCalendarMonth(const QString& today)
{
    SessionState& s = session();
    const QDate date = QDate::fromString(today, QStringLiteral("yyyy/MM/dd"));
    const QDate first(date.year(), date.month(), 1);
    // The period number is the first six digits once the slashes are removed, which is the year
    // followed by the month.
    s.AP = QString(today).remove(QLatin1Char('/')).left(6).toInt();
    s.APFromDate = first.toString(QStringLiteral("yyyy/MM/dd"));
    // The last day is found as the first of the next month minus one day, so it is right for
    // months of 28 to 31 days.
    s.APToDate = first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
}

// Always returns false, so callers can return its result directly. PeriodError is set only when
// asked for.
bool refuse(const QString& reason, bool periodError)
{
    SessionState& s = session();
    s.LastErrorText = reason;
    if (periodError) s.PeriodError = 1;
    return false;
}

}  // namespace

bool sli_OpenPeriod(int xAP)
{
    // A zero result is taken to mean no periods are defined from xAP onward.
    if (sld_GetPrevAP(xAP, 1) == 0) {
        ui().messageBox(MessageBoxIcon::Error,
                        QStringLiteral("Accounting Periods NOT Defined for : ") +
                            QString::number(xAP) + QStringLiteral(" and After"));
        return false;
    }
    SqlBatch batch;
    batch.add(SecurityStatements::openPeriod(sessionContext().CO, xAP));
    return dataModules().main().orv_Execute(batch);
}

bool sli_GetPeriod()
{
    SessionState& s = session();
    QString today;
    try {
        today = sfg_ServerDate(0);
    } catch (const ConversionError& error) {
        // A read that failed has been reported, but one that gave no usable date has not:
        // either way the log-in is refused, so it says why.
        return refuse(QStringLiteral("The Server Date could NOT be read : ") + error.message(),
                      true);
    }
    DbConnection& company = LogInUnit::company();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(company, QStringLiteral("vQuery4"),
                           SecurityStatements::periodOfDate(company.dialect(), s.CO, today));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("500009"),
                        QStringLiteral("SQL Error on Table: SYSAP :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_GetPeriod"));
        s.PeriodError = 1;
        return false;
    }
    const bool anyPeriod = worksWithoutPeriod(s.ModuleCode);
    // With no period row, UTL and MNU fall back to the calendar month. Any other module is refused
    // without PeriodError being set.
    if (!row) {
        if (!anyPeriod)
            return refuse(QStringLiteral("Accounting Period NOT Defined for Date : ") + today,
                          false);
        useCalendarMonth(today);
        return true;
    }
    const int period = columnInt(*row, QStringLiteral("AP"));
    // Only modules that need a period check the flags. UTL and MNU accept a period that is closed
    // or inactive.
    if (!anyPeriod) {
        bool open = columnText(*row, QStringLiteral("APOpen")) == QLatin1String("Y");
        bool active = columnText(*row, QStringLiteral("APActive")) == QLatin1String("Y");
        if (!open) {
            if (!sli_OpenPeriod(period))
                return refuse(QStringLiteral("Accounting Period for : ") + today +
                                  QStringLiteral(" is NOT OPEN"),
                              true);
            // Once the period has been opened, it is treated as open and active without the row
            // being read again.
            open = active = true;
        }
        if (!active)
            return refuse(QStringLiteral("Accounting Period for : ") + today +
                              QStringLiteral(" is NOT ACTIVE"),
                          true);
    }
    // The session's period and its dates come from the row, whether or not it was just opened.
    s.AP = period;
    s.APFromDate = columnText(*row, QStringLiteral("FromDate"));
    s.APToDate = columnText(*row, QStringLiteral("ToDate"));
    return true;
}
