/*
 * Starts a GUI application and hands runProgram its arguments without the program name.
 */
#include <QApplication>

#include "shell/ui/ProgramRun.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runProgram(app.arguments().mid(1));
}
