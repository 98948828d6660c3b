// Test helper: one workstation registering members on an embedded site, as a clerk at the
// registration window does but without a screen. The session is set as the log-in sets it,
// every save question is answered Yes, and each member goes through MemberRegistration::save.
//
// Member `serial` gets the name "Member <serial>", the cell number 07 followed by the serial in
// eight digits (also its card number), the identity number "ID<serial>", and the categories
// whose list positions are the set bits of the serial; their codes, joined by ",", are written
// into Address1 as well, so that a test can tell a whole member from a half-written one.
//
// Usage: register_members <site folder> <store|head> <workstation> <first serial> <count>
// Prints "ready" once connected, then "<serial> <member number>" after each save (unbuffered,
// so that a killed process has told every save it finished). Exit code 0 when every member was
// saved, 1 when a save failed (its reports are on standard error), 2 on bad usage.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "base/SessionState.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "members/MemberRegistration.h"
#include "services/worktables/WorkTables.h"

namespace {

// Answers Yes to every question and passes every report to standard error.
class NoScreen final : public UserInterface {
public:
    void showError(const ErrorDialogContent& c) override
    {
        std::fprintf(stderr, "%s %s.%s:%s\n", qPrintable(c.errorNo), qPrintable(c.prgName),
                     qPrintable(c.routine), qPrintable(c.message));
    }
    void showMessage(const QString&, int) override {}
    bool prompt(const QString&, const QString&) override { return true; }
    void showSecurityAccess(const QString&, const QString&, const QString&, int) override {}
    void messageBox(MessageBoxIcon, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    void setCursor(CursorState) override {}
    void processEvents() override {}
    void wait(int) override {}
};

void logIn(const QString& folder, bool headOffice, const QString& workstation)
{
    resetSession();
    SessionContext s = sessionContext();
    s.ExeFolder = folder + QLatin1Char('/');
    s.SQLFolder = s.ExeFolder + QStringLiteral("SQL/");
    s.LogFolder = s.ExeFolder + QStringLiteral("LOGS/");
    s.PCName = workstation;
    s.CommonDBConnector = QStringLiteral("SQLITE");
    s.CommonDBName = folder + QStringLiteral("/common.db");
    s.UserCode = QStringLiteral("CLERK");
    s.ServiceDefCO = QStringLiteral("01");
    s.ServiceDefBranch = QStringLiteral("001");
    s.CO = QStringLiteral("01");
    s.Branch = headOffice ? QStringLiteral("001") : QStringLiteral("002");
    s.BranchCategory = headOffice ? QStringLiteral("H") : QStringLiteral("S");
    establishSessionContext(s);
    sforv_CreateWorkTables();
    const auto param = [](const char* scope, int number, const char* value) {
        workTables().ParamTable.append({QString::fromLatin1(scope), QString::number(number),
                                        QString(), QString::fromLatin1(value)});
    };
    param("VIP", 1, "Orvella Rewards");
    param("VIP", 11, "N");
    param("VIP", 12, "N");
}

MemberDetails memberOf(int serial)
{
    MemberDetails e;
    e.title = QStringLiteral("Ms.");
    e.gender = QStringLiteral("F");
    e.name = QStringLiteral("Member %1").arg(serial);
    e.cellNo = QStringLiteral("07%1").arg(serial, 8, 10, QLatin1Char('0'));
    e.idNo = QStringLiteral("ID%1").arg(serial);
    e.birthDate = QStringLiteral("1990/01/01");
    return e;
}

QStringList categoriesOf(int serial, const QList<MemberCategory>& list)
{
    QStringList codes;
    for (int position = 0; position < list.size(); ++position)
        if (serial & (1 << position)) codes << list[position].code;
    return codes;
}

void say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 || (args[2] != QLatin1String("store") && args[2] != QLatin1String("head")))
        return 2;
    const QString folder = QDir(args[1]).absolutePath();
    const int first = args[4].toInt();
    const int count = args[5].toInt();

    NoScreen screen;
    setUserInterface(&screen);
    logIn(folder, args[2] == QLatin1String("head"), args[3]);
    DataModules modules;
    if (!modules.common().ConnectDB_Common() ||
        !modules.main().ConnectDB_ORV(QStringLiteral("SQLITE"), QString(),
                                      folder + QStringLiteral("/orvella.db"), QString(), QString()))
        return 2;
    const QList<MemberCategory> list =
        MemberRegistration(1, 0, sessionContext()).Load_VIPCategory();
    if (list.isEmpty()) return 2;
    say("ready\n");

    for (int serial = first; serial < first + count; ++serial) {
        MemberDetails entry = memberOf(serial);
        const QStringList ticked = categoriesOf(serial, list);
        entry.address1 = ticked.join(QLatin1Char(','));
        MemberRegistration registration(1, 0, sessionContext());
        if (registration.save(entry, ticked).status != SaveStatus::Saved) return 1;
        say(QByteArray::number(serial) + ' ' + QByteArray::number(registration.vipNo()) + '\n');
    }
    return 0;
}
