/*
 * Turns a ServerTrigger into the INSERT statement for SVRTrig. The three key fields are checked
 * first. Then every field, the server date and time, and the session's user and machine are quoted
 * into a fixed 28-column row. The statement is only returned, never run, so the caller adds it to
 * its own batch when written() is true.
 */
#include "services/triggers/ServerTrigger.h"

#include <QStringList>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "data/ServerDate.h"

namespace {

// Company, branch and transaction type must not be blank (trimmed): the first blank one.
QString triggerProblem(const ServerTrigger& t)
{
    // The fields are checked in this order, so a trigger blank in all three reports only the
    // company.
    if (t.CO.trimmed().isEmpty()) return QStringLiteral("Company Code is Blank");
    if (t.Branch.trimmed().isEmpty()) return QStringLiteral("Branch Code is Blank");
    if (t.TxTp.trimmed().isEmpty()) return QStringLiteral("Transaction Type is Blank");
    return QString();
}

// Throws ConversionError when the server date cannot be read.
QString triggerInsert(const ServerTrigger& t, const SessionContext& s)
{
    // The eighteen values here plus the ten empty ones below make the 28 that the column list
    // names, in the same order. A column added on one side must be added on the other.
    QStringList values{QStringLiteral("0"),
                       t.CO,
                       t.Branch,
                       t.TxTp,
                       t.StockCode,
                       t.LinkCode,
                       t.Description1,
                       t.PriceCode,
                       t.Account,
                       t.SubAccount,
                       t.DocNo,
                       t.Text1,
                       t.Text2,
                       t.Text3,
                       sfg_ServerDate(0),
                       sfg_LocalTime(),
                       s.UserCode,
                       s.PCName};
    // ProcessDate .. APIResponse: the processing service's, written empty.
    for (int i = 0; i < 10; ++i) values.append(QString());
    QStringList literals;
    for (const QString& value : values) literals.append(sqlQuote(value));
    return QStringLiteral("INSERT INTO SVRTrig ( ") +
           QStringLiteral(
               "[Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], [Description1], "
               "[PriceCode], ") +
           QStringLiteral(
               "[Account], [SubAccount], [DocNo], [Text1], [Text2], [Text3], [CreateDate], "
               "[CreateTime], ") +
           QStringLiteral(
               "[CreateUser], [CreateMacID], [ProcessDate], [ProcessTime], [ProcessUser], "
               "[ProcessMacID], ") +
           QStringLiteral(
               "[ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], [APIRequest], "
               "[APIResponse]") +
           QStringLiteral(" ) VALUES ( ") + literals.join(QLatin1Char(',')) + QStringLiteral(")");
}

}  // namespace

TriggerStatement svt_WriteTrigger(const ServerTrigger& trigger, const SessionContext& context)
{
    TriggerStatement statement;
    statement.errorText = triggerProblem(trigger);
    // A failed check returns with sql empty. A failed date read also leaves sql empty, because the
    // assignment never completes.
    if (!statement.written()) return statement;
    try {
        statement.sql = triggerInsert(trigger, context);
    } catch (const ConversionError&) {
        // The server date could not be read (already reported): no row without its stamp.
        statement.errorText = QStringLiteral("Server Date NOT Found");
    }
    return statement;
}
