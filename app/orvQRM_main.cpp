#include <QApplication>

#include "base/ui/QtUserInterface.h"
#include "data/DataModules.h"
#include "shell/ui/TfrmMAIN000.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ORVELLA : VIP Web Registration"));
    QtUserInterface userInterface;
    setUserInterface(&userInterface);

    // The main window first, then the data-access objects; the window is shown only when all
    // exist, because its first showing starts the program.
    auto* mainWindow = new TfrmMAIN000(app.arguments().mid(1));
    DataModules dataModules;
    mainWindow->show();
    const int code = app.exec();
    setUserInterface(nullptr);
    return code;
}
