#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "admin/AdminCommands.h"

// One run of orvqrm-admin through its library entry, in a given working folder, with what it
// printed. The working folder and the process environment's work folder are put back after.
struct AdminRun {
    int code = -1;
    QString out, err;
};

inline AdminRun runAdmin(const QString& folder, const QStringList& arguments)
{
    AdminRun run;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    {
        QTextStream out(&run.out), err(&run.err);
        run.code = runAdminCommand(arguments, out, err);
    }
    QDir::setCurrent(previous);
    return run;
}

// The lines of a command's report that name a refused row: "line N: reason", or "lines N–M:
// reason" for one that spans lines.
inline QStringList refusedLines(const QString& err)
{
    QStringList lines;
    for (const QString& line : err.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("line ")) || line.startsWith(QLatin1String("lines ")))
            lines << line;
    return lines;
}
