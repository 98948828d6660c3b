/*
 * Runs one admin command from the arguments and reports on standard output and standard error; its
 * result is the exit code.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "admin/AdminCommands.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runAdminCommand(app.arguments().mid(1), out, err);
}
