#include "dbmaint/VersionControl.h"

#include "common/ReportError.h"
#include "common/ServerDate.h"
#include "common/SqlBatch.h"
#include "common/SqlLiteral.h"
#include "common/UserInterface.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TcData.h"
#include "shell/session/SessionState.h"

namespace {

// "14.02.07" -> 140207; false when the digits do not make a whole number.
bool versionNumber(const QString& version, qint64* number)
{
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    *number = digits.toInt(&ok);
    return ok;
}

}  // namespace

QString versionLookupName(const QString& exeName) { return exeName.section(QLatin1Char('.'), 0, 0); }

QString versionUpdateName(const QString& exeName)
{
    // The program file name without its extension; on this platform the file may have none.
    const QString name = exeName.trimmed();
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.left(name.size() - 4)
                                                                      : name;
}

bool sg_CheckEXEVersion()
{
    SessionState& s = session();
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString query = QStringLiteral("vcLoadQuery1");
    const QString programName = versionLookupName(s.ExeName);
    const QString sql = QStringLiteral("SELECT [Version], [Description] \r\n") +
                        QStringLiteral(" FROM vcVersions") + common.dialect().noLock() +
                        QStringLiteral("\r\n") + QStringLiteral(" WHERE [Suite] = ") +
                        sqlQuote(s.Suite) + QStringLiteral("\r\n") +
                        QStringLiteral(" AND [PgmName] = ") + sqlQuote(programName);
    bool found = false;
    QString version, description;
    try {
        QSqlQuery& q = common.open(query, sql);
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
        common.closeQuery(query);
        return false;
    }

    if (found) {
        if (s.ExeTitle.trimmed().isEmpty()) s.ExeTitle = description;
        s.SystemVersion = version;
        if (s.SystemVersion.toUpper() != s.ProgramVersion.toUpper() && sfg_ShowVersionMismatch())
            ui().processEvents();
        return true;
    }

    const QString insert =
        QStringLiteral("INSERT INTO vcVersions ( ") +
        QStringLiteral("[Suite], [PgmName], [Description], [Version], [LastUpd], [LastPCName]   ") +
        QStringLiteral(" ) VALUES ( ") + sqlQuote(s.Suite) + QLatin1Char(',') +
        sqlQuote(programName) + QLatin1Char(',') + sqlQuote(s.ExeTitle) + QLatin1Char(',') +
        sqlQuote(s.ProgramVersion) + QLatin1Char(',') + sqlQuote(sfg_ServerDate(0)) +
        QLatin1Char(',') + sqlQuote(s.PCName) + QLatin1Char(')');
    sfg_SQLAdd(insert, QStringLiteral("NEW"));
    dataModules().common().cmn_ExecSQL();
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
    if (system >= program) return false;
    const SessionState& s = session();
    const QString update = QStringLiteral("UPDATE vcVersions SET ") + QStringLiteral("[Version] = ") +
                           sqlQuote(xEXEVersion) + QLatin1Char(',') +
                           QStringLiteral("[LastPCName] = ") + sqlQuote(s.PCName) +
                           QLatin1Char(',') + QStringLiteral("[Lastupd] = ") +
                           sqlQuote(sfg_ServerDate(0)) + QStringLiteral(" WHERE [Suite] = ") +
                           sqlQuote(s.Suite) + QStringLiteral(" AND [PgmName] = ") +
                           sqlQuote(sEXEName);
    sfg_SQLAdd(update, QStringLiteral("NEW"));
    return dataModules().common().cmn_ExecSQL();
}

bool sfg_ShowVersionMismatch()
{
    const SessionState& s = session();
    const QString exeVersion = s.ProgramVersion;
    const QString systemVersion = s.SystemVersion;
    const QString exeName = versionUpdateName(s.ExeName);
    const QString outcome = ui().showVersionMismatch(
        s.ExeName, exeVersion, systemVersion,
        [&] { return versionRaiseCheck(exeVersion, systemVersion, exeName); });
    ui().processEvents();
    return outcome == QLatin1String("OK");
}
