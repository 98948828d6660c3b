/*
 * Implements the generate-members command. It checks the single count argument, then reads
 * orvQRM.ini in the current folder to find the embedded Common database, whose services row gives
 * the main database path, the company and the branch. It runs generateMembers twice with the same
 * count: first for the store family (S) over the active stores, then for head office (H) at the
 * services branch. Both runs draw from and move the same counter row (company, services branch,
 * POS, POSVPM), so the head-office numbers go on after the store batch.
 */
#include "site/GenerateMembersCommand.h"

#include <QDir>
#include <QElapsedTimer>

#include "base/IniFile.h"
#include "data/DbEngine.h"
#include "site/MemberGenerator.h"
#include "site/SiteBuilder.h"
#include "site/SqliteFile.h"

namespace {

// Where the program's main database is and which counter it draws member numbers from: the
// services row that the start-up reads.
struct SiteServices {
    QString mainDb;
    QString company;
    QString branch;
};

// Returns false with errorText when the ini file is missing, the connector is not embedded, or the
// Common database yields no services row. Otherwise it fills all three fields.
bool readServices(SiteServices* services, QString* errorText)
{
    IniFile ini;
    if (!ini.load(QStringLiteral("orvQRM.ini"))) {
        *errorText = QStringLiteral("No orvQRM.ini in %1: run this in a site folder.")
                         .arg(QDir::currentPath());
        return false;
    }
    if (!isEmbeddedConnector(ini.value("COMMON", "Connector"))) {
        *errorText = QStringLiteral("generate-members works on an embedded (SQLITE) site only.");
        return false;
    }
    // A default SiteLayout supplies the suite and server name that key the services row.
    const SiteLayout layout;
    SqliteFile common(QDir::current().absoluteFilePath(ini.value("COMMON", "DBName").trimmed()));
    SqliteFile::Statement row(
        common,
        "SELECT LocDBDBase, DefCO, DefBranch FROM vcServices WHERE Suite = ?1 AND "
        "SvrName = ?2");
    row.bind(1, layout.suite.toUtf8());
    row.bind(2, layout.serverName.toUtf8());
    // A missing row and a failing database both end here; common.ok() tells them apart, so the
    // message names the real cause.
    if (!row.next()) {
        *errorText = common.ok() ? QStringLiteral("The Common database has no services row for %1.")
                                       .arg(layout.serverName)
                                 : common.errorText();
        return false;
    }
    // The main database path in the row is resolved against the current folder, like the Common
    // database's own path.
    services->mainDb = QDir::current().absoluteFilePath(QString::fromUtf8(row.text(0)).trimmed());
    services->company = QString::fromUtf8(row.text(1));
    services->branch = QString::fromUtf8(row.text(2));
    return true;
}

// The stores that register store members: the active ones that receive head-office members.
QStringList activeStores(const SiteServices& services)
{
    // Only stores with Status 'A' are listed. ORDER BY Branch fixes the order in which
    // generateMembers hands members to them in turn.
    SqliteFile main(services.mainDb);
    SqliteFile::Statement stores(main, QByteArray("SELECT Branch FROM ") + MemberStoresTable +
                                           " WHERE CO = ?1 AND Status = 'A' ORDER BY Branch");
    stores.bind(1, services.company.toUtf8());
    QStringList branches;
    while (stores.next()) branches << QString::fromUtf8(stores.text(0));
    return branches;
}

}  // namespace

// arguments[0] is the command word, so exactly two entries are accepted. "generate-members 500"
// gives count 500; "abc", "0" or a missing count all return 2 before any file is opened.
int runGenerateMembers(const QStringList& arguments, QTextStream& out, QTextStream& err,
                       bool interactive)
{
    bool counted = false;
    const qint64 count = arguments.size() == 2 ? arguments.at(1).toLongLong(&counted) : 0;
    if (!counted || count < 1 || count > 50000000) {
        err << "generate-members needs the number of members per family (1 to 50000000).\n";
        return 2;
    }
    SiteServices services;
    QString errorText;
    if (!readServices(&services, &errorText)) {
        err << errorText << "\n";
        return 2;
    }
    const QStringList stores = activeStores(services);
    // With no active store, the store members are registered at the services branch instead, so
    // the branch list is never empty.
    const std::pair<const char*, QStringList> families[] = {
        {"S", stores.isEmpty() ? QStringList{services.branch} : stores},
        {"H", {services.branch}},
    };
    for (const auto& [category, branches] : families) {
        MemberGeneration generation;
        generation.family = MemberFamily::forBranchCategory(QString::fromLatin1(category));
        generation.count = count;
        generation.company = services.company;
        generation.counterBranch = services.branch;
        generation.sourceBranches = branches;
        const QString table = generation.family.members;
        // Progress is shown only on an interactive stream, rewriting one line with '\r' every
        // 100000 members.
        if (interactive)
            generation.progress = [&](qint64 done) {
                out << '\r' << table << ": " << done << " of " << count;
                out.flush();
            };
        QElapsedTimer clock;
        clock.start();
        GeneratedMembers made;
        const bool ok = generateMembers(services.mainDb, generation, &made, &errorText);
        // Ends the '\r' progress line, so the summary or error that follows starts on its own
        // line.
        if (interactive) out << '\n';
        // Stops at the first failing family with exit 1. A store batch that already committed
        // stays in the database when the head-office batch fails.
        if (!ok) {
            err << table << ": " << errorText << "\n";
            return 1;
        }
        // Elapsed milliseconds are printed as seconds to one decimal: 12345 ms prints "12.3 s".
        out << table << ": " << count << " members, numbers " << made.firstVipNo << " to "
            << made.lastVipNo << ", " << made.categoryRows << " category rows, "
            << QString::number(clock.elapsed() / 1000.0, 'f', 1) << " s\n";
    }
    out << "The member-number counter stands at the last number.\n";
    return 0;
}
