#pragma once

#include <QStringList>

// The program from the creation of its main window to its end, in the running QApplication:
// the program's user interface, the main window, the data-access objects, the event loop.
// Returns the exit code. The program's entry point and its end-to-end test both run it.
int runProgram(const QStringList& arguments);
