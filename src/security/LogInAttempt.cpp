/*
 * Runs one press of OK in the log-in dialog: blank-field checks, then the lookup of the company
 * database registered in vcSettings, then the module log-in, with the busy cursor shown for the
 * whole run. VerifyDatabase writes the registered row's database fields into the session. The
 * attempt works on a copy of the starting session, so a refused attempt still returns whatever the
 * steps filled in.
 */
#include "security/LogInAttempt.h"

#include <QSqlRecord>

#include "base/Cursor.h"
#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "base/UserInterface.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "security/SecurityStatements.h"
#include "security/SysLogIn.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"

namespace {

const QString DialogUnit = QStringLiteral("QRM999");

LogInAttempt attempt(const SessionContext& start, const QString& userCode, const QString& password,
                     const QString& xDBHost, const QString& xDBname)
{
    using Field = LogInAttempt::Field;
    // Starts as refused, with no focus move and a copy of start; every early return below leaves
    // loggedIn false.
    LogInAttempt result{false, Field::None, start};
    // A blank user code only moves the focus; nothing is reported.
    if (trimBlanks(userCode).isEmpty()) {
        result.focus = Field::UserCode;
        return result;
    }
    if (trimBlanks(password).isEmpty()) {
        sfg_ReportError(QStringLiteral("999999"), QStringLiteral("Enter Your Password"), DialogUnit,
                        QStringLiteral("btnOKClick"));
        result.focus = Field::Password;
        return result;
    }
    // The database check must come first, because sli_LogIn is passed the DBSettingsRecID that
    // VerifyDatabase fills. A failure here leaves the focus at None.
    if (!VerifyDatabase(result.session, xDBHost, xDBname)) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("DATABASE NOT VERIFIED: ") + xDBname, DialogUnit,
                        QStringLiteral("btnOKClick"));
        return result;
    }
    LogInResult outcome = sli_LogIn(result.session, userCode, password,
                                    result.session.DBSettingsRecID, QString(), QString());
    // The session is taken from the outcome whether or not it passed, so a refusal still carries
    // what the log-in filled in.
    result.session = std::move(outcome.session);
    if (outcome.passed) {
        result.loggedIn = true;
        return result;
    }
    // An empty failure text shows no box, but the focus still moves to the password.
    if (!trimBlanks(outcome.failure).isEmpty())
        ui().messageBox(MessageBoxIcon::Error,
                        QStringLiteral("System Log-In ERROR\r\r") + outcome.failure);
    result.focus = Field::Password;
    return result;
}

}  // namespace

bool VerifyDatabase(SessionContext& session, const QString& xDBHost, const QString& xDBname)
{
    DbConnection& common = LogInUnit::common();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(common, QStringLiteral("vcQuery1"),
                           SecurityStatements::registeredDatabase(session.Suite, xDBHost, xDBname));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("900002"),
                        QStringLiteral("SQL Error on Table: vcSettings\r") + error.message(),
                        QStringLiteral("CMN999"), QStringLiteral("VerifyDatabase"));
        return false;
    }
    // No registered row is a plain false with nothing reported, unlike a driver error.
    if (!row) return false;
    session.DBName = columnText(*row, QStringLiteral("DBDBase"));
    session.DBDisplayName = columnText(*row, QStringLiteral("DisplayName"));
    session.DBSettingsRecID = columnInt(*row, QStringLiteral("RecID"));
    session.DBConnector = columnText(*row, QStringLiteral("DBConnector"));
    return true;
}

LogInAttempt logInAttempt(const SessionContext& start, const QString& userCode,
                          const QString& password, const QString& xDBHost, const QString& xDBname)
{
    // BUSY and RESET bracket the attempt, so the cursor is reset after whichever path attempt
    // returns by.
    sfg_Cursor(QStringLiteral("BUSY"));
    LogInAttempt result = attempt(start, userCode, password, xDBHost, xDBname);
    sfg_Cursor(QStringLiteral("RESET"));
    return result;
}
