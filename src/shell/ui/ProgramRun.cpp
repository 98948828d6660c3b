#include "shell/ui/ProgramRun.h"

#include <QApplication>

#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "security/ui/ProgramUserInterface.h"
#include "shell/ui/TfrmMAIN000.h"

int runProgram(const QStringList& arguments)
{
    ProgramUserInterface userInterface;
    setUserInterface(&userInterface);

    // The main window first, then the data-access objects; the window is shown only when all
    // exist, because its first showing starts the program.
    auto* mainWindow = new TfrmMAIN000(arguments);
    mainWindow->setApplicationTitle(QStringLiteral("ORVELLA : VIP Web Registration"));
    DataModules dataModules;
    mainWindow->show();
    const int code = QApplication::exec();
    setUserInterface(nullptr);
    return code;
}
