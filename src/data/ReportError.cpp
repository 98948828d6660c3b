/*
 * Shows the System Error dialog after clearing the work variables. An error number beginning with
 * "&" takes its text and hint from vcErrorMessages, read through query vcQuery1 of the common
 * connection. A failed read is reported in its own right and yields no message. Any pending
 * LogMessage goes into the dialog once and is then cleared.
 */
#include "data/ReportError.h"

#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TcData.h"

void sfg_ReportError(const QString& xErrorNo, const QString& xMessage, const QString& xPrgName,
                     const QString& xRoutine, const QString& xHint)
{
    OperationValues& s = operationValues();
    sfg_ClearWorkVars(QString());

    QString message = xMessage;
    QString hint = xHint;
    // For "&42" the row for number 42 replaces both texts. When the number does not parse or no
    // row is found, the caller's message stays and has no hint.
    if (xErrorNo.startsWith(QLatin1Char('&'))) {
        // The database's text and advice, or the caller's text without advice.
        hint.clear();
        bool ok = false;
        const int number = xErrorNo.mid(1).toInt(&ok);
        if (ok) {
            if (const std::optional<ErrorMessage> stored = sfg_GetErrorMessage(number)) {
                message = stored->text;
                hint = stored->hint;
            }
        }
    }

    ErrorDialogContent content;
    content.errorNo = xErrorNo;
    // Message and comment each begin with a carriage return.
    content.message = QLatin1Char('\r') + message;
    content.comment = QLatin1Char('\r') + hint;
    content.routine = xRoutine;
    content.prgName = xPrgName;
    content.version = sessionContext().ProgramVersion;
    if (!s.LogMessage.trimmed().isEmpty()) {
        content.logMsg = s.LogMessage;
        s.LogMessage.clear();
    }
    // The suggestions are offered only when the hint has more than blanks.
    content.showSuggestions = !hint.trimmed().isEmpty();

    ui().showError(content);
    ui().processEvents();
}

QString errorMessageQuery(const SqlDialect& dialect, const QString& suite, int errorNo)
{
    // The suite and the number are both quoted as literals, and the dialect supplies the no-lock
    // hint.
    return QStringLiteral("SELECT [ErrorNo], [Message], [Comment] \r\n") +
           QStringLiteral(" FROM vcErrorMessages") + dialect.noLock() + QStringLiteral(" \r\n") +
           QStringLiteral(" WHERE [Suite] = ") + sqlQuote(suite) + QStringLiteral("\r\n") +
           QStringLiteral(" AND [ErrorNo] = ") + sqlQuote(errorNo);
}

std::optional<ErrorMessage> sfg_GetErrorMessage(int xErrorNo)
{
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString sql = errorMessageQuery(common.dialect(), sessionContext().Suite, xErrorNo);
    try {
        QSqlQuery& q = common.open(QStringLiteral("vcQuery1"), sql);
        std::optional<ErrorMessage> found;
        if (q.next())
            found = ErrorMessage{q.value(QStringLiteral("Message")).toString(),
                                 q.value(QStringLiteral("Comment")).toString()};
        // The query is closed on success and on failure alike.
        common.closeQuery(QStringLiteral("vcQuery1"));
        return found;
    } catch (const DriverError& error) {
        // This number has no "&", so this report does not read vcErrorMessages again.
        sfg_ReportError(
            QStringLiteral("999999"),
            QStringLiteral("SQL Error on Table: vcErrorMessages :-\r") + error.message(),
            QStringLiteral("SysFuncGlobal"), QString());
        common.closeQuery(QStringLiteral("vcQuery1"));
        return std::nullopt;
    }
}
