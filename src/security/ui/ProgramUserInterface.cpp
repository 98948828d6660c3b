/*
 * Each supervisor override of the interface forwards its arguments unchanged to the matching modal
 * dialog runner and returns that runner's answer.
 */
#include "security/ui/ProgramUserInterface.h"

#include "security/ui/OverrideDialogs.h"

bool ProgramUserInterface::superOverride(const SessionWorkplace& place, const QString& modCode,
                                         int accessNo)
{
    return runSuperOverRideDialog(place, modCode, accessNo);
}

bool ProgramUserInterface::doubleSuperOverride(const SessionWorkplace& place,
                                               const QString& modCode, int accessNo)
{
    return runDoubleSuperOverRideDialog(place, modCode, accessNo);
}
