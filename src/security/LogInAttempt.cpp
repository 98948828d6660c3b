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

LogInAttempt attempt(const QString& userCode, const QString& password, const QString& xDBHost,
                     const QString& xDBname)
{
    using Field = LogInAttempt::Field;
    if (trimBlanks(userCode).isEmpty()) return {false, Field::UserCode};
    if (trimBlanks(password).isEmpty()) {
        sfg_ReportError(QStringLiteral("999999"), QStringLiteral("Enter Your Password"), DialogUnit,
                        QStringLiteral("btnOKClick"));
        return {false, Field::Password};
    }
    if (!VerifyDatabase(xDBHost, xDBname)) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("DATABASE NOT VERIFIED: ") + xDBname, DialogUnit,
                        QStringLiteral("btnOKClick"));
        return {false, Field::None};
    }
    const LogInOutcome outcome =
        sli_LogIn(userCode, password, sessionContext().DBSettingsRecID, QString(), QString());
    if (outcome.passed) return {true};
    if (!trimBlanks(outcome.failure).isEmpty())
        ui().messageBox(MessageBoxIcon::Error,
                        QStringLiteral("System Log-In ERROR\r\r") + outcome.failure);
    return {false, Field::Password};
}

}  // namespace

bool VerifyDatabase(const QString& xDBHost, const QString& xDBname)
{
    SessionContext s = sessionContext();
    DbConnection& common = LogInUnit::common();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(common, QStringLiteral("vcQuery1"),
                           SecurityStatements::registeredDatabase(s.Suite, xDBHost, xDBname));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("900002"),
                        QStringLiteral("SQL Error on Table: vcSettings\r") + error.message(),
                        QStringLiteral("CMN999"), QStringLiteral("VerifyDatabase"));
        return false;
    }
    if (!row) return false;
    s.DBName = columnText(*row, QStringLiteral("DBDBase"));
    s.DBDisplayName = columnText(*row, QStringLiteral("DisplayName"));
    s.DBSettingsRecID = columnInt(*row, QStringLiteral("RecID"));
    s.DBConnector = columnText(*row, QStringLiteral("DBConnector"));
    establishSessionContext(s);
    return true;
}

LogInAttempt logInAttempt(const QString& userCode, const QString& password, const QString& xDBHost,
                          const QString& xDBname)
{
    sfg_Cursor(QStringLiteral("BUSY"));
    const LogInAttempt result = attempt(userCode, password, xDBHost, xDBname);
    sfg_Cursor(QStringLiteral("RESET"));
    return result;
}
