#pragma once

#include <QString>
#include <QStringList>

// The usage texts of orvqrm-admin: the whole program's and each command's.

// "Usage: orvqrm-admin COMMAND" and every command with what it does.
QString adminUsage();

// "Usage: orvqrm-admin COMMAND ..." for one command, with what it does and its exit codes;
// empty for a name that is no command.
QString commandUsage(const QString& command);

// True when the arguments after the command ask for its usage (--help or -h).
bool asksForHelp(const QStringList& arguments);

// The first argument after the command that looks like an option (a "-" followed by a letter,
// or "--..."), for commands that take none; empty when there is none.
QString firstOption(const QStringList& arguments);
