/*
 * Keeps this program's row in vcVersions on the common database. sg_CheckEXEVersion reads the row
 * for the suite and program name, stores the registered version and title in the session context,
 * and inserts a row when there is none. When the versions differ it shows the mismatch dialog,
 * whose close handler versionRaiseCheck updates the row if the program's number is higher. The
 * statement builders pass every value through sqlQuote.
 */
#include "dbmaint/VersionControl.h"

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TcData.h"

namespace {

// "14.02.07" -> 140207; false when the digits do not make a whole number.
bool versionNumber(const QString& version, qint64* number)
{
    // Dots are dropped, not used as separators: "14.02.07" becomes "140207" and then 140207. Any
    // other non-digit makes toInt fail.
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    *number = digits.toInt(&ok);
    return ok;
}

}  // namespace

// The dialect's noLock fragment follows the table name, and the clauses are joined with CRLF.
QString versionQuery(const SqlDialect& dialect, const QString& suite, const QString& programName)
{
    return QStringLiteral("SELECT [Version], [Description] \r\n") +
           QStringLiteral(" FROM vcVersions") + dialect.noLock() + QStringLiteral("\r\n") +
           QStringLiteral(" WHERE [Suite] = ") + sqlQuote(suite) + QStringLiteral("\r\n") +
           QStringLiteral(" AND [PgmName] = ") + sqlQuote(programName);
}

QString versionInsert(const QString& suite, const QString& programName, const QString& title,
                      const QString& version, const QString& serverDate, const QString& pcName)
{
    return QStringLiteral("INSERT INTO vcVersions ( ") +
           QStringLiteral(
               "[Suite], [PgmName], [Description], [Version], [LastUpd], [LastPCName]   ") +
           QStringLiteral(" ) VALUES ( ") + sqlQuote(suite) + QLatin1Char(',') +
           sqlQuote(programName) + QLatin1Char(',') + sqlQuote(title) + QLatin1Char(',') +
           sqlQuote(version) + QLatin1Char(',') + sqlQuote(serverDate) + QLatin1Char(',') +
           sqlQuote(pcName) + QLatin1Char(')');
}

QString versionRaise(const QString& version, const QString& pcName, const QString& serverDate,
                     const QString& suite, const QString& programName)
{
    return QStringLiteral("UPDATE vcVersions SET ") + QStringLiteral("[Version] = ") +
           sqlQuote(version) + QLatin1Char(',') + QStringLiteral("[LastPCName] = ") +
           sqlQuote(pcName) + QLatin1Char(',') + QStringLiteral("[Lastupd] = ") +
           sqlQuote(serverDate) + QStringLiteral(" WHERE [Suite] = ") + sqlQuote(suite) +
           QStringLiteral(" AND [PgmName] = ") + sqlQuote(programName);
}

QString versionLookupName(const QString& exeName)
{
    // Keeps the text before the first dot: "orvQRM.exe" gives "orvQRM", and "a.b.exe" gives "a".
    return exeName.section(QLatin1Char('.'), 0, 0);
}

QString versionUpdateName(const QString& exeName)
{
    // The program file name without its extension; on this platform the file may have none.
    const QString name = exeName.trimmed();
    // Only a trailing ".exe" is removed, in any case, after trimming. So "tool.v2.EXE" gives
    // "tool.v2" here, while versionLookupName gives "tool".
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.left(name.size() - 4)
                                                                     : name;
}

bool sg_CheckEXEVersion()
{
    const SessionContext& s = sessionContext();
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString query = QStringLiteral("vcLoadQuery1");
    const QString programName = versionLookupName(s.ExeName);
    const QString sql = versionQuery(common.dialect(), s.Suite, programName);
    bool found = false;
    QString version, description;
    try {
        QSqlQuery& q = common.open(query, sql);
        // Only the first row is used; found is false when there is none.
        found = q.next();
        if (found) {
            version = q.value(QStringLiteral("Version")).toString();
            description = q.value(QStringLiteral("Description")).toString();
        }
        common.closeQuery(query);
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("900004"),
                        QStringLiteral("SQL Error on Table: vcVersions :-\r") + error.message(),
                        QStringLiteral("SysFuncGlobal"), QStringLiteral("sg_CheckEXEVersion"));
        // After error 900004 is reported the named query is closed before returning false, so the
        // check fails.
        common.closeQuery(query);
        return false;
    }

    if (found) {
        // A copy of the context is changed and re-established. The title is taken from the row
        // only when the context has none, and SystemVersion always takes the registered version.
        SessionContext registered = s;
        if (registered.ExeTitle.trimmed().isEmpty()) registered.ExeTitle = description;
        registered.SystemVersion = version;
        establishSessionContext(registered);
        // The comparison ignores case. Through short-circuiting, the dialog is shown only when the
        // versions differ, and events are processed only when it ended with OK. True is returned
        // either way.
        if (s.SystemVersion.toUpper() != s.ProgramVersion.toUpper() && sfg_ShowVersionMismatch())
            ui().processEvents();
        return true;
    }

    QString serverDate;
    try {
        serverDate = sfg_ServerDate(0);
    } catch (const ConversionError&) {
        // The server date could not be read (already reported): as for a failed read.
        return false;
    }
    // A program that is not listed is registered with its own ProgramVersion and the server date.
    // True is returned without looking at the batch's result.
    dataModules().common().cmn_ExecSQL(SqlBatch{
        versionInsert(s.Suite, programName, s.ExeTitle, s.ProgramVersion, serverDate, s.PCName)});
    return true;
}

bool versionRaiseCheck(const QString& xEXEVersion, const QString& xSystemVersion,
                       const QString& sEXEName)
{
    qint64 program = 0;
    qint64 system = 0;
    // Versions that do not read as whole numbers cannot be compared: nothing is raised.
    if (!versionNumber(xEXEVersion, &program) || !versionNumber(xSystemVersion, &system))
        return false;
    // Raising happens only when the registered number is smaller: "14.02.06" against "14.02.07" is
    // 140206 < 140207, so the row is raised. Equal numbers leave it as it is.
    if (system >= program) return false;
    const SessionContext& s = sessionContext();
    QString serverDate;
    try {
        serverDate = sfg_ServerDate(0);
    } catch (const ConversionError&) {
        // Already reported; the dialog's key handler must not see it: the check fails.
        return false;
    }
    // The result is whether cmn_ExecSQL succeeded. The row is matched by suite and the update
    // name.
    return dataModules().common().cmn_ExecSQL(
        SqlBatch{versionRaise(xEXEVersion, s.PCName, serverDate, s.Suite, sEXEName)});
}

bool sfg_ShowVersionMismatch()
{
    const SessionContext& s = sessionContext();
    const QString exeVersion = s.ProgramVersion;
    const QString systemVersion = s.SystemVersion;
    const QString exeName = versionUpdateName(s.ExeName);
    // The handler captures these locals by reference, so it is valid only while
    // showVersionMismatch runs.
    const QString outcome = ui().showVersionMismatch(s.ExeName, exeVersion, systemVersion, [&] {
        return versionRaiseCheck(exeVersion, systemVersion, exeName);
    });
    ui().processEvents();
    // Any outcome other than the exact text "OK" counts as false.
    return outcome == QLatin1String("OK");
}
