#include "security/ui/ProgramUserInterface.h"

#include "security/ui/OverrideDialogs.h"

bool ProgramUserInterface::superOverride(const QString& modCode, int accessNo)
{
    return runSuperOverRideDialog(modCode, accessNo);
}

bool ProgramUserInterface::doubleSuperOverride(const QString& modCode, int accessNo)
{
    return runDoubleSuperOverRideDialog(modCode, accessNo);
}
