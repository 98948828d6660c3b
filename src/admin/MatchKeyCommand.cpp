/*
 * Brings the possible-match keys and the member list's folded names of the given member tables up
 * to date. It runs either as a command that opens a site itself or on a connection the caller
 * already holds. refreshMatchKeys holds a KeyOrderIndexDeferral while one MatchKeyCatchUp runs per
 * table, then asks it to make the index again; the list-name catch-up runs afterwards, outside
 * that deferral. A failing table is reported on err and makes the result false without stopping
 * the other tables. The command parses its one option, opens the site, makes sure the module's
 * tables exist and refreshes only the family tables the database holds.
 */
#include "admin/MatchKeyCommand.h"

#include <QCommandLineParser>

#include "admin/CommandLineUserInterface.h"
#include "admin/CommandUsage.h"
#include "admin/KeyOrderIndexDeferral.h"
#include "admin/SiteSession.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/SchemaProbe.h"
#include "data/TgData.h"
#include "dbmaint/MainSchemaLink.h"
#include "dbmaint/SchemaMaintenance.h"
#include "members/ListNameCatchUp.h"
#include "members/MatchKeyCatchUp.h"

namespace {

// The member tables of the two families; the command keeps only those the schema probe finds.
const QStringList familyTables{QStringLiteral("POSVIPMembers"), QStringLiteral("GSMVIPMembers")};

// One key catch-up per table, in the order given. A DriverError on a table is written to err and
// the loop goes on with the next, so the result is false when at least one table failed and true
// for an empty list.
bool refreshFamilies(DbConnection& connection, const QStringList& memberTables, QTextStream& out,
                     QTextStream& err)
{
    bool ok = true;
    for (const QString& table : memberTables) {
        try {
            const MatchKeyCatchUpCounts counts = MatchKeyCatchUp(connection, table).run();
            out << table << ": " << counts.members << " members read; keys written for "
                << counts.missing << " members without keys and " << counts.stale
                << " with outdated keys; " << counts.orphansRemoved
                << " key rows of members no longer there removed.\n";
        } catch (const DriverError& error) {
            err << table
                << ": the possible-match keys could not be brought up to date: " << error.message()
                << "\n";
            ok = false;
        }
    }
    return ok;
}

// The member list's folded names, kept by the same runs as the keys.
bool refreshListNames(DbConnection& connection, const QStringList& memberTables, QTextStream& out,
                      QTextStream& err)
{
    bool ok = true;
    for (const QString& table : memberTables) {
        try {
            // Same pattern as refreshFamilies: a table that fails does not stop the ones after it.
            const ListNameCounts counts = ListNameCatchUp(connection, table).run();
            out << table << " list names: " << counts.members << " member rows read; written for "
                << counts.missing << " rows without one and " << counts.stale
                << " with an outdated one; " << counts.orphansRemoved
                << " of rows no longer there removed.\n";
        } catch (const DriverError& error) {
            err << table
                << ": the member list's names could not be brought up to date: " << error.message()
                << "\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool refreshMatchKeys(DbConnection& connection, const QStringList& memberTables,
                      const std::function<bool()>& keepModuleTables, QTextStream& out,
                      QTextStream& err)
{
    bool ok = true;
    try {
        // If building the deferral throws, no key catch-up runs and control goes to the catch
        // below, but the list names are still refreshed after it.
        KeyOrderIndexDeferral index(connection, memberTables, keepModuleTables);
        ok = refreshFamilies(connection, memberTables, out, err);
        // finish runs whatever refreshFamilies returned, so the index is made again even after a
        // failed table.
        if (!index.finish()) {
            err << "The possible-match keys' index could not be made again; the next log-in or "
                   "upgrade-schema makes it.\n";
            ok = false;
        }
    } catch (const DriverError& error) {
        err << "The possible-match keys' index could not be dropped for the catch-up: "
            << error.message() << "\n";
        ok = false;
    }
    // The list-name call comes first in the expression so it still runs when ok is already false;
    // with ok first, && would skip it after a key failure.
    ok = refreshListNames(connection, memberTables, out, err) && ok;
    out.flush();
    err.flush();
    return ok;
}

int refreshMatchKeysCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // The option takes a value shown as NAME; with no --server, value() below gives an empty
    // string.
    const QCommandLineOption server(QStringLiteral("server"), QString(), QStringLiteral("NAME"));
    parser.addOption(server);
    // QCommandLineParser takes the first element as the program name, so the command's own name is
    // replaced by a fixed one and only the rest is parsed. Any positional argument is bad usage,
    // exit 2.
    if (!parser.parse(QStringList{QStringLiteral("orvqrm-admin")} + arguments.mid(1)) ||
        !parser.positionalArguments().isEmpty()) {
        // When the parse succeeded but positional arguments remain, errorText is empty and the
        // fixed message is used instead.
        err << (parser.errorText().isEmpty()
                    ? QStringLiteral("refresh-match-keys takes no arguments.")
                    : parser.errorText())
            << '\n'
            << commandUsage(arguments.first());
        return 2;
    }
    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (!site.open(parser.value(server))) return reportSessionFailure(err, site);
    // The keys' own table first: a site whose program has not logged in since gains it here.
    if (!sdb_KeepModuleTables()) {
        // The messages the user interface gathered while the tables were being made explain the
        // failure.
        err << "The possible-match table could not be made:\n"
            << ui.takeReports().join('\n') << '\n';
        return 1;
    }
    TgData& main = dataModules().main();
    MainSchemaLink link(main);
    const std::unique_ptr<SchemaProbe> probe = link.engine().schemaProbe(link);
    QStringList present;
    // A table the database lacks is reported on out, not err, and does not make the command fail.
    for (const QString& table : familyTables) {
        if (probe->tableExists(table))
            present << table;
        else
            out << table << ": not in this database, nothing to do.\n";
    }
    // sdb_KeepModuleTables itself is handed on as the callback for the deferral. Exit 0 when every
    // refresh succeeded, otherwise 1.
    return refreshMatchKeys(main.Orvella, present, sdb_KeepModuleTables, out, err) ? 0 : 1;
}
