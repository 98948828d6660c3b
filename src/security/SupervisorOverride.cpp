/*
 * Decides supervisor overrides against live SysUser rows and option letters. Each class reads the
 * supervisor's user row and compares the typed password, then calls effectiveLetter. That function
 * reads the group letter and then the user letter, so a user row beats the group row and having
 * neither gives "N". SingleOverride accepts Y or G and also requires the Supervisor flag;
 * DoubleOverride checks two different supervisors in turn and accepts Y or V. Read failures are
 * reported through sfg_ReportError before the reply comes back, and each dialog keeps its state in
 * xReturn.
 */
#include "security/SupervisorOverride.h"

#include <QSqlRecord>
#include <optional>

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "security/SecurityStatements.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"

namespace {

const QString LetterQuery = QStringLiteral("vQuery3");

// Where a letter read goes wrong: the report it makes.
struct LetterErrors {
    // One error number and table name for each of the two reads, plus the program and routine
    // shared by both reports.
    QString groupErrorNo, groupTable, userErrorNo, userTable, program, routine;
};

// The supervisor's effective letter, or nothing after a reported failure.
std::optional<QString> effectiveLetter(const QString& groupSql, const QString& userSql,
                                       const LetterErrors& errors)
{
    // Starts at N, so missing group and user rows leave a refusal.
    QString letter = QStringLiteral("N");
    const auto read = [&](const QString& sql, const QString& errorNo, const QString& table) {
        try {
            // A read with no row leaves the letter unchanged. Because the user read runs second,
            // group Y with user N gives N, and group Y with no user row stays Y.
            if (const auto row = readFirstRow(LogInUnit::company(), LetterQuery, sql))
                letter = columnText(*row, QStringLiteral("Options"));
            return true;
        } catch (const DriverError& error) {
            sfg_ReportError(errorNo,
                            QStringLiteral("SQL Error on Table: ") + table + QStringLiteral("\r") +
                                error.message(),
                            errors.program, errors.routine);
            return false;
        }
    };
    // A failed group read skips the user read. Either failure returns nothing instead of a letter,
    // and callers treat that as no right.
    if (!read(groupSql, errors.groupErrorNo, errors.groupTable)) return std::nullopt;
    if (!read(userSql, errors.userErrorNo, errors.userTable)) return std::nullopt;
    return letter;
}

// Only an exact "A" counts as active; any other status, blank included, is inactive.
bool isActive(const QSqlRecord& user) { return columnText(user, QStringLiteral("Status")) == "A"; }

// The user row of a supervisor code: `read` false after a reported failure, `row` empty for a
// code nobody has.
struct UserRead {
    bool read = false;
    std::optional<QSqlRecord> row;
};

UserRead readUser(const QString& code, const QString& routine)
{
    try {
        // read is true even with an empty row: the query ran and found no such code.
        return {true,
                readFirstRow(LogInUnit::company(), QStringLiteral("qryCMN900"),
                             SecurityStatements::userByCode(LogInUnit::company().dialect(), code))};
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("100099"),
                        QStringLiteral("Error Reading SYSUSER\r") + error.message(),
                        QStringLiteral("KTERM992"), routine);
        // Empty braces give read false and no row.
        return {};
    }
}

// Why a known user cannot grant an override whatever the rights: inactive, or no supervisor.
QString standingRefusal(const QSqlRecord& user)
{
    // Inactive is checked before the Supervisor flag, so an inactive non-supervisor gets the
    // INACTIVE message.
    if (!isActive(user)) return QStringLiteral("The Supervisor Code entered is INACTIVE");
    if (columnText(user, QStringLiteral("Supervisor")) != QLatin1String("Y"))
        return QStringLiteral("The code entered is NOT a Supervisor");
    return {};
}

}  // namespace

// ---- Single override ---------------------------------------------------------------------

SingleOverride::SingleOverride(const SessionWorkplace& place, QString modCode, int accessNo)
    : sCO(place.CO), sBranch(place.Branch), xModCode(std::move(modCode)), xAccessNo(accessNo)
{
}

void SingleOverride::FormShow() { xReturn = QStringLiteral("START"); }

void SingleOverride::btnCancelClick() { xReturn = QStringLiteral("CANCEL"); }

SingleOverride::Reply SingleOverride::btnProceedClick(const QString& code, const QString& password)
{
    const UserRead read = readUser(code, QStringLiteral("btnProceedClick"));
    // The failure is already reported, so the reply carries no text; the focus returns to the code
    // field.
    if (!read.read) return {QString(), Field::SuperCode, false};
    const std::optional<QSqlRecord>& user = read.row;
    if (!user)
        return {QStringLiteral("The Supervisor Code entered is INVALID"), Field::SuperCode, false};

    // Copied before the password check, so these members hold this row's values even when the
    // attempt is refused below.
    sUserCode = columnText(*user, QStringLiteral("UserCode"));
    sUserPswd = columnText(*user, QStringLiteral("UserPswd"));
    sSupervisor = columnText(*user, QStringLiteral("Supervisor"));
    sSuperGroupCode = columnText(*user, QStringLiteral("UserGroup"));

    // A blank password never matches, even a blank one on file.
    const QString typed = trimBlanks(password);
    // Both sides pass through trimBlanks before comparing, so surrounding blanks on either side do
    // not count.
    if (typed.isEmpty() || trimBlanks(sUserPswd) != typed)
        return {QStringLiteral("The password entered is INVALID"), Field::SuperPswd, false};
    // Reached only once the password matches, so a wrong password gets the same message whether
    // the code is inactive or not a supervisor.
    if (const QString refusal = standingRefusal(*user); !refusal.isEmpty())
        return {refusal, Field::SuperCode, false};

    // The rights lookup uses the typed code, not sUserCode from the row.
    if (LoadSuperAccess(code)) {
        xReturn = QStringLiteral("OK");
        return {QString(), Field::None, true};
    }
    // LogMessage gets the module and number, for example "Module [POS] Access No. [12]", just
    // before the report is made.
    operationValues().LogMessage = QStringLiteral("Module [") + xModCode +
                                   QStringLiteral("] Access No. [") + QString::number(xAccessNo) +
                                   QStringLiteral("]");
    sfg_ReportError(QStringLiteral("100414"),
                    QStringLiteral("The Supervisor User Code DOES NOT have sufficient rights to "
                                   "grant access for this Security Request"),
                    QStringLiteral("CMN900"), QStringLiteral("btnProceed"));
    xReturn = QStringLiteral("ERROR");
    // A default Reply: no message, no focus move, close false. The refusal is carried by the
    // report and by xReturn "ERROR".
    return {};
}

bool SingleOverride::LoadSuperAccess(const QString& code)
{
    const SqlDialect& d = LogInUnit::company().dialect();
    const auto letter = effectiveLetter(
        SecurityStatements::supervisorGroupLetter(d, sCO, sSuperGroupCode, xModCode, xAccessNo),
        SecurityStatements::supervisorUserLetter(d, sCO, sBranch, code, xModCode, xAccessNo),
        {QStringLiteral("100102"), QStringLiteral("SYSGrpAccess"), QStringLiteral("100102"),
         QStringLiteral("SYSUserAccess"), QStringLiteral("KTERM900"),
         QStringLiteral("LoadSuperAccess")});
    // A failed read gives no letter and refuses, the same as any letter other than Y or G.
    return letter && (*letter == QLatin1String("Y") || *letter == QLatin1String("G"));
}

bool SingleOverride::mayGrant(const QString& code, QString& why)
{
    const UserRead read = readUser(code, QStringLiteral("mayGrant"));
    if (!read.read) {
        why = QStringLiteral("The user could not be read");
        return false;
    }
    const std::optional<QSqlRecord>& user = read.row;
    if (!user) {
        why = QStringLiteral("The Supervisor Code entered is INVALID");
        return false;
    }
    // sUserPswd is left untouched here because no password is compared.
    sUserCode = columnText(*user, QStringLiteral("UserCode"));
    sSupervisor = columnText(*user, QStringLiteral("Supervisor"));
    sSuperGroupCode = columnText(*user, QStringLiteral("UserGroup"));
    why = standingRefusal(*user);
    if (!why.isEmpty()) return false;
    // Unlike btnProceedClick, a lack of rights is not reported; it goes into why, with the module
    // and number filled in by arg. Read failures inside LoadSuperAccess are still reported.
    if (!LoadSuperAccess(code)) {
        why =
            QStringLiteral(
                "The Supervisor User Code DOES NOT have sufficient rights to grant access for this "
                "Security Request (Module [%1] Access No. [%2])")
                .arg(xModCode)
                .arg(xAccessNo);
        return false;
    }
    return true;
}

// ---- Double override ---------------------------------------------------------------------

DoubleOverride::DoubleOverride(const SessionWorkplace& place, QString modCode, int accessNo)
    : sCO(place.CO), sBranch(place.Branch), xModCode(std::move(modCode)), xAccessNo(accessNo)
{
}

bool DoubleOverride::FormShow()
{
    xReturn = QStringLiteral("START");
    // Codes, passwords and groups of both supervisors are cleared on every show, so nothing from
    // an earlier verification carries over.
    for (QString* field :
         {&sSuperUser1, &sSuperPswd1, &sUserGroup1, &sSuperUser2, &sSuperPswd2, &sUserGroup2})
        field->clear();
    // Zero is the only value taken as no access number; any other value goes on.
    if (xAccessNo != 0) return true;
    sfg_ReportError(QStringLiteral("100412"),
                    QStringLiteral("No Access ID was passed for Verification"),
                    QStringLiteral("PQT995"), QStringLiteral("FormShow"));
    return false;
}

void DoubleOverride::btnCancelClick() { xReturn = QStringLiteral("CANCEL"); }

DoubleOverride::Reply DoubleOverride::VerifySupervisor(int n, const Entry& first,
                                                       const Entry& second)
{
    const QString number = QString::number(n);
    // Both entries are always passed, because supervisor 2 is compared with supervisor 1.
    const Entry& entry = n == 1 ? first : second;
    const Field passwordField = n == 1 ? Field::Pswd1 : Field::Pswd2;
    // Compared after trimBlanks, so codes that differ only in blanks count as the same. The check
    // comes before any read for supervisor 2.
    if (n == 2 && trimBlanks(first.code) == trimBlanks(second.code))
        return {false, QStringLiteral("Both Supervisor Codes cannot be the same"), passwordField};

    std::optional<QSqlRecord> user;
    try {
        user = readFirstRow(LogInUnit::company(), QStringLiteral("qryCMN901"),
                            SecurityStatements::doubleSupervisor(entry.code));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("100411"),
                        QStringLiteral("SQL Error on Table: SYSUSER\r") + error.message(),
                        QStringLiteral("KTERM995"), QStringLiteral("btnOKClick"));
        // Already reported, so the reply carries no text; btnOKClick replaces the focus anyway.
        return {false, QString(), passwordField};
    }
    if (!user)
        return {false,
                QStringLiteral("Supervisor ") + number + QStringLiteral(" Code entered is Invalid"),
                passwordField};

    // References to supervisor n's slots; Allowed_To_OverRide later reads the user and group set
    // here.
    QString& userCode = n == 1 ? sSuperUser1 : sSuperUser2;
    QString& storedPassword = n == 1 ? sSuperPswd1 : sSuperPswd2;
    QString& group = n == 1 ? sUserGroup1 : sUserGroup2;
    userCode = columnText(*user, QStringLiteral("UserCode"));
    storedPassword = columnText(*user, QStringLiteral("UserPswd"));
    group = columnText(*user, QStringLiteral("UserGroup"));

    // Compared exactly, without trimming; a blank password never matches.
    if (trimBlanks(entry.password).isEmpty() || storedPassword != entry.password)
        return {false,
                QStringLiteral("Password for Supervisor ") + number + QStringLiteral(" is INVALID"),
                passwordField};
    // Status is looked at only after the password matches, so an inactive supervisor with a wrong
    // password is told the password is invalid.
    if (!isActive(*user))
        return {false, QStringLiteral("Supervisor ") + number + QStringLiteral(" is INACTIVE"),
                passwordField};
    // Relies on sSuperUser and sUserGroup for n, which were filled just above.
    if (!Allowed_To_OverRide(n))
        return {false,
                QStringLiteral("Supervisor ") + number +
                    (n == 1 ? QStringLiteral(" is NOT ALLOWED to Grant Access here")
                            : QStringLiteral(" is NOT ALLOWED to Grant Access Here")),
                passwordField};
    return {true, QString(), Field::None};
}

DoubleOverride::Reply DoubleOverride::btnOKClick(const Entry& first, const Entry& second)
{
    // The focus that VerifySupervisor chose is overwritten with the code field of the supervisor
    // who failed.
    Reply reply = VerifySupervisor(1, first, second);
    if (!reply.passed) {
        reply.focus = Field::Super1;
        return reply;
    }
    // Runs only after supervisor 1 passed; this step also refuses a code equal to supervisor 1's.
    reply = VerifySupervisor(2, first, second);
    if (!reply.passed) {
        reply.focus = Field::Super2;
        return reply;
    }
    xReturn = QStringLiteral("OK");
    // The granting codes are taken from the rows read, not from the typed entries.
    xAuthUser1 = sSuperUser1;
    xAuthUser2 = sSuperUser2;
    return reply;
}

bool DoubleOverride::Allowed_To_OverRide(int n)
{
    const SqlDialect& d = LogInUnit::company().dialect();
    const QString& user = n == 1 ? sSuperUser1 : sSuperUser2;
    const QString& group = n == 1 ? sUserGroup1 : sUserGroup2;
    const auto letter = effectiveLetter(
        SecurityStatements::doubleGroupLetter(d, sCO, group, xModCode, xAccessNo),
        SecurityStatements::doubleUserLetter(d, sCO, sBranch, user, xModCode, xAccessNo),
        {QStringLiteral("100413"), QStringLiteral("SYSGrpAccess"), QStringLiteral("100414"),
         QStringLiteral("SYSUSERACCESS"), QStringLiteral("KTERM905"),
         QStringLiteral("Allowed_To_OverRide")});
    // V grants here where G grants in the single override; a failed read refuses.
    return letter && (*letter == QLatin1String("Y") || *letter == QLatin1String("V"));
}
