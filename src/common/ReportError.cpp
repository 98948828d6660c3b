/*
 * Shows the suite's standard dialogs through the user-interface seam and keeps the session's error
 * text, hint, log message and work variables in step with them. sfg_ReportError may swap its
 * message for a vcErrorMessages row loaded by sfg_GetErrorMessage, then shows that row and clears
 * it. Each dialog is followed by processEvents so the interface repaints before the caller goes
 * on.
 */
#include "common/ReportError.h"

#include "common/SqlLiteral.h"
#include "common/UserInterface.h"
#include "data/DataModules.h"
#include "data/TcData.h"
#include "data/DbError.h"
#include "shell/session/SessionState.h"

void sfg_ClearWorkVars(const QString& xKind)
{
    SessionState& s = session();
    // An empty kind clears all four arrays, and an unrecognised kind such as "X" clears none.
    const bool all = xKind.isEmpty();
    if (all || xKind == QLatin1String("S")) s.WorkText.fill(QString());
    if (all || xKind == QLatin1String("I")) s.WorkInt.fill(0);
    if (all || xKind == QLatin1String("D")) s.WorkNum.fill(0.0);
    if (all || xKind == QLatin1String("B")) s.WorkFlag.fill(false);
}

void sfg_ReportError(const QString& xErrorNo, const QString& xMessage, const QString& xPrgName,
                     const QString& xRoutine)
{
    SessionState& s = session();
    sfg_ClearWorkVars(QString());

    QString message = xMessage;
    // For "&120", mid(1) gives "120". The stored message replaces xMessage only when the number
    // parses and a row exists; otherwise xMessage stays.
    if (xErrorNo.startsWith(QLatin1Char('&'))) {
        bool ok = false;
        const int number = xErrorNo.mid(1).toInt(&ok);
        if (ok && sfg_GetErrorMessage(number)) message = s.LastErrorText;
    }

    ErrorDialogContent content;
    content.errorNo = xErrorNo;
    content.message = QLatin1Char('\r') + message;
    // The hint comes from the lookup above, or from an earlier sfg_GetErrorMessage call that left
    // it set.
    content.comment = QLatin1Char('\r') + s.LastErrorHint;
    content.routine = xRoutine;
    content.prgName = xPrgName;
    content.version = s.ProgramVersion;
    // A pending log message is shown once and then cleared, so the next report does not repeat it.
    if (!s.LogMessage.trimmed().isEmpty()) {
        content.logMsg = s.LogMessage;
        s.LogMessage.clear();
    }
    content.showSuggestions = !s.LastErrorHint.trimmed().isEmpty();

    ui().showError(content);
    // Both are cleared after the dialog so that a later report without "&" shows no leftover hint.
    s.LastErrorText.clear();
    s.LastErrorHint.clear();
    ui().processEvents();
}

void sfg_ShowMessage(const QString& xMessage, int xTimer)
{
    ui().showMessage(QLatin1Char('\r') + xMessage, xTimer);
    ui().processEvents();
}

bool sfg_Prompt(const QString& xTitle, const QString& xMessage)
{
    const bool answer = ui().prompt(xTitle, QLatin1Char('\r') + xMessage);
    ui().processEvents();
    return answer;
}

void sfg_ShowSecurityAccess(const QString& xErrorNo, const QString& xPrgName,
                            const QString& xRoutine, int xOffset)
{
    ui().showSecurityAccess(xErrorNo, xPrgName, xRoutine, xOffset);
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
    SessionState& s = session();
    s.LastErrorText.clear();
    s.LastErrorHint.clear();
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString sql = errorMessageQuery(common.dialect(), s.Suite, xErrorNo);
    try {
        QSqlQuery& q = common.open(QStringLiteral("vcQuery1"), sql);
        // No row means this suite has no message for the number. The query is closed on every path
        // before returning.
        if (!q.next()) {
            common.closeQuery(QStringLiteral("vcQuery1"));
            return false;
        }
        s.LastErrorText = q.value(QStringLiteral("Message")).toString();
        s.LastErrorHint = q.value(QStringLiteral("Comment")).toString();
        common.closeQuery(QStringLiteral("vcQuery1"));
        return true;
    } catch (const DriverError& error) {
        // A driver error is reported under 999999 and treated the same as a missing message.
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: vcErrorMessages :-\r") + error.message(),
                        QStringLiteral("SysFuncGlobal"), QString());
        common.closeQuery(QStringLiteral("vcQuery1"));
        return false;
    }
}

namespace {
int centre(int screen, int dialog, int offset)
{
    // For screen 768, dialog 300 and offset 2: (768 - 300) / 2 = 234, and adding 20 gives 254. An
    // offset of 0 or less adds nothing.
    return (screen - dialog) / 2 + (offset > 0 ? offset * 10 : 0);
}
}  // namespace

int sfg_CentreTop(int screenHeight, int dialogHeight, int xOffset)
{
    return centre(screenHeight, dialogHeight, xOffset);
}

int sfg_CentreLeft(int screenWidth, int dialogWidth, int xOffset)
{
    return centre(screenWidth, dialogWidth, xOffset);
}
