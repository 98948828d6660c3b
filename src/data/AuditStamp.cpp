/*
 * Builds the audit-stamp fragments for INSERT and UPDATE statements, quoting each value with
 * sqlQuote. The sfg_ functions take the date from the server, the time from the workstation, and
 * the user and machine from the session context.
 */
#include "data/AuditStamp.h"

#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "data/ServerDate.h"

QString dtoValuesText(const QString& date, const QString& time, const QString& user,
                      const QString& machine)
{
    // There is no opening parenthesis: the caller's statement supplies it, and this text closes
    // the value list.
    return sqlQuote(date) + QLatin1Char(',') + sqlQuote(time) + QLatin1Char(',') + sqlQuote(user) +
           QLatin1Char(',') + sqlQuote(machine) + QLatin1Char(')');
}

QString dtoSetText(const QString& date, const QString& time, const QString& user,
                   const QString& machine)
{
    // The blanks before "=" are part of the suite's statement text: two, two, two, one.
    return QStringLiteral("[DTODate]  = ") + sqlQuote(date) + QLatin1Char(',') +
           QStringLiteral("[DTOTime]  = ") + sqlQuote(time) + QLatin1Char(',') +
           QStringLiteral("[DTOUser]  = ") + sqlQuote(user) + QLatin1Char(',') +
           QStringLiteral("[DTOMacID] = ") + sqlQuote(machine);
}

QString sfg_DTOValues()
{
    const SessionContext& s = sessionContext();
    // The server date is read first, so a failed read throws before any text is built.
    const QString date = sfg_ServerDate(0);
    return dtoValuesText(date, sfg_LocalTime(), s.UserCode, s.PCName);
}

QString sfg_DTOSet()
{
    const SessionContext& s = sessionContext();
    const QString date = sfg_ServerDate(0);
    return dtoSetText(date, sfg_LocalTime(), s.UserCode, s.PCName);
}
