#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The command line of a command that runs in a site: its positional arguments and the options
// every such command takes (--company CO, --branch BR, --server NAME), with the further
// options a command names ("user" for --user CODE, "reason" for --reason TEXT).
struct SiteCommandLine {
    QStringList positional;
    QString company, branch, server, user, reason;
};

// False with the parser's message when the arguments (starting with the command's name) do not
// fit.
bool parseSiteCommandLine(const QStringList& arguments, const QStringList& furtherOptions,
                          SiteCommandLine& line, QString& error);

// Writes the message and the command's usage to `err`; the exit code of bad usage (2).
int usageError(QTextStream& err, const QStringList& arguments, const QString& message);
