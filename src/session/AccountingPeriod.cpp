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
#include "services/lookups/SysLoadData.h"
#include "session/LogInContext.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"
#include "session/SessionStatements.h"

namespace {

// Modules that work without a defined period: the calendar month stands in for one.
bool worksWithoutPeriod(const QString& module)
{
    return module == QLatin1String("UTL") || module == QLatin1String("MNU");
}

void useCalendarMonth(const QString& today, SessionContext& context)
{
    // The date text must be in yyyy/MM/dd form. AP becomes its first six digits as a number, that
    // is year times 100 plus month. The period runs from the 1st to the day before the next
    // month's 1st, so February ends on the 29th in a leap year.
    const QDate date = QDate::fromString(today, QStringLiteral("yyyy/MM/dd"));
    const QDate first(date.year(), date.month(), 1);
    context.AP = QString(today).remove(QLatin1Char('/')).left(6).toInt();
    context.APFromDate = first.toString(QStringLiteral("yyyy/MM/dd"));
    context.APToDate = first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
}

// No usable period: the operation's PeriodError tells the suite's callers so.
LogInOutcome refusedForPeriod(const QString& reason = QString())
{
    // Only refusals made through here set PeriodError. A date with no period, for a module that
    // needs one, is refused directly and leaves PeriodError as it was.
    operationValues().PeriodError = 1;
    return LogInOutcome::refused(reason);
}

}  // namespace

bool sli_OpenPeriod(const QString& company, int period)
{
    // When the lookup gives 0, this stops with a message and nothing is written. Otherwise the
    // openPeriod statement runs in its own batch, and its result is returned.
    if (sld_GetPrevAP(company, period, 1) == 0) {
        ui().messageBox(MessageBoxIcon::Error,
                        QStringLiteral("Accounting Periods NOT Defined for : ") +
                            QString::number(period) + QStringLiteral(" and After"));
        return false;
    }
    SqlBatch batch;
    batch.add(SessionStatements::openPeriod(company, period));
    return dataModules().main().orv_ExecSQL(batch);
}

LogInOutcome sli_GetPeriod(SessionContext& context)
{
    QString today;
    try {
        today = sfg_ServerDate(0);
    } catch (const ConversionError& error) {
        // A read that failed has been reported, but one that gave no usable date has not:
        // either way the log-in is refused, so it says why.
        return refusedForPeriod(QStringLiteral("The Server Date could NOT be read : ") +
                                error.message());
    }
    DbConnection& company = LogInUnit::company();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(company, QStringLiteral("vQuery4"),
                           SessionStatements::periodOfDate(company.dialect(), context.CO, today));
    } catch (const DriverError& error) {
        // A driver error is reported under code 500009, and the log-in is refused with an empty
        // reason.
        sfg_ReportError(QStringLiteral("500009"),
                        QStringLiteral("SQL Error on Table: SYSAP :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_GetPeriod"));
        return refusedForPeriod();
    }
    // UTL and MNU skip the open and active checks. With no period row they take the calendar
    // month, and with a row they use it as it stands.
    const bool anyPeriod = worksWithoutPeriod(context.ModuleCode);
    if (!row) {
        if (!anyPeriod)
            return LogInOutcome::refused(
                QStringLiteral("Accounting Period NOT Defined for Date : ") + today);
        useCalendarMonth(today, context);
        return {};
    }
    const int period = columnInt(*row, QStringLiteral("AP"));
    if (!anyPeriod) {
        bool open = columnText(*row, QStringLiteral("APOpen")) == QLatin1String("Y");
        bool active = columnText(*row, QStringLiteral("APActive")) == QLatin1String("Y");
        if (!open) {
            if (!sli_OpenPeriod(context.CO, period))
                return refusedForPeriod(QStringLiteral("Accounting Period for : ") + today +
                                        QStringLiteral(" is NOT OPEN"));
            // A period just opened here counts as active too, so it is never refused as inactive
            // in the same call.
            open = active = true;
        }
        if (!active)
            return refusedForPeriod(QStringLiteral("Accounting Period for : ") + today +
                                    QStringLiteral(" is NOT ACTIVE"));
    }
    // The period number comes from the row as a number, and its from and to dates as text.
    context.AP = period;
    context.APFromDate = columnText(*row, QStringLiteral("FromDate"));
    context.APToDate = columnText(*row, QStringLiteral("ToDate"));
    return {};
}
