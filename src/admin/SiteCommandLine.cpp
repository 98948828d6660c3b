/*
 * Turns a site command's arguments into a SiteCommandLine with QCommandLineParser and writes bad
 * usage together with the command's usage text; both functions read the command's name from the
 * first argument.
 */
#include "admin/SiteCommandLine.h"

#include <QCommandLineParser>

#include "admin/CommandUsage.h"

bool parseSiteCommandLine(const QStringList& arguments, const QStringList& furtherOptions,
                          SiteCommandLine& line, QString& error)
{
    QCommandLineParser parser;
    // The descriptions stay empty: help text comes from commandUsage, not from the parser.
    const QCommandLineOption company(QStringLiteral("company"), QString(), QStringLiteral("CO"));
    const QCommandLineOption branch(QStringLiteral("branch"), QString(), QStringLiteral("BR"));
    const QCommandLineOption server(QStringLiteral("server"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption user(QStringLiteral("user"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption reason(QStringLiteral("reason"), QString(), QStringLiteral("TEXT"));
    parser.addOptions({company, branch, server});
    // The parser learns --user and --reason only for commands that ask for them, so passing either
    // one to any other command fails as an unknown option.
    for (const QCommandLineOption& further : {user, reason})
        if (furtherOptions.contains(further.names().first())) parser.addOption(further);
    // The parser expects a program name first, so the command's name is swapped for a fixed one:
    // {"member-data","12"} parses as {"orvqrm-admin","12"}, and "12" becomes the only positional
    // argument.
    if (!parser.parse(QStringList{QStringLiteral("orvqrm-admin")} + arguments.mid(1))) {
        error = parser.errorText();
        return false;
    }
    line.positional = parser.positionalArguments();
    line.company = parser.value(company);
    line.branch = parser.value(branch);
    line.server = parser.value(server);
    // Only options the parser was given are read; the other fields stay empty.
    if (furtherOptions.contains(QStringLiteral("user"))) line.user = parser.value(user);
    if (furtherOptions.contains(QStringLiteral("reason"))) line.reason = parser.value(reason);
    return true;
}

int usageError(QTextStream& err, const QStringList& arguments, const QString& message)
{
    err << message << '\n' << commandUsage(arguments.first());
    err.flush();
    return 2;
}
