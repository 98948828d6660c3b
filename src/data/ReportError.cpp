#include "data/ReportError.h"

#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TcData.h"

void sfg_ReportError(const QString& xErrorNo, const QString& xMessage, const QString& xPrgName,
                     const QString& xRoutine)
{
    OperationValues& s = operationValues();
    sfg_ClearWorkVars(QString());

    QString message = xMessage;
    if (xErrorNo.startsWith(QLatin1Char('&'))) {
        bool ok = false;
        const int number = xErrorNo.mid(1).toInt(&ok);
        if (ok && sfg_GetErrorMessage(number)) message = s.LastErrorText;
    }

    ErrorDialogContent content;
    content.errorNo = xErrorNo;
    content.message = QLatin1Char('\r') + message;
    content.comment = QLatin1Char('\r') + s.LastErrorHint;
    content.routine = xRoutine;
    content.prgName = xPrgName;
    content.version = sessionContext().ProgramVersion;
    if (!s.LogMessage.trimmed().isEmpty()) {
        content.logMsg = s.LogMessage;
        s.LogMessage.clear();
    }
    content.showSuggestions = !s.LastErrorHint.trimmed().isEmpty();

    ui().showError(content);
    s.LastErrorText.clear();
    s.LastErrorHint.clear();
    ui().processEvents();
}

QString errorMessageQuery(const SqlDialect& dialect, const QString& suite, int errorNo)
{
    return QStringLiteral("SELECT [ErrorNo], [Message], [Comment] \r\n") +
           QStringLiteral(" FROM vcErrorMessages") + dialect.noLock() + QStringLiteral(" \r\n") +
           QStringLiteral(" WHERE [Suite] = ") + sqlQuote(suite) + QStringLiteral("\r\n") +
           QStringLiteral(" AND [ErrorNo] = ") + sqlQuote(errorNo);
}

bool sfg_GetErrorMessage(int xErrorNo)
{
    OperationValues& s = operationValues();
    s.LastErrorText.clear();
    s.LastErrorHint.clear();
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString sql = errorMessageQuery(common.dialect(), sessionContext().Suite, xErrorNo);
    try {
        QSqlQuery& q = common.open(QStringLiteral("vcQuery1"), sql);
        if (!q.next()) {
            common.closeQuery(QStringLiteral("vcQuery1"));
            return false;
        }
        s.LastErrorText = q.value(QStringLiteral("Message")).toString();
        s.LastErrorHint = q.value(QStringLiteral("Comment")).toString();
        common.closeQuery(QStringLiteral("vcQuery1"));
        return true;
    } catch (const DriverError& error) {
        sfg_ReportError(
            QStringLiteral("999999"),
            QStringLiteral("SQL Error on Table: vcErrorMessages :-\r") + error.message(),
            QStringLiteral("SysFuncGlobal"), QString());
        common.closeQuery(QStringLiteral("vcQuery1"));
        return false;
    }
}
