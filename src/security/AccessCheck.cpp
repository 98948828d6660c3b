/*
 * Decides from the access option letter whether a module function may be used, and asks for one or
 * two supervisor overrides through the user interface when the letter permits them. The checks run
 * in order: "Y", then the single-override letters, then the double-override letters, then refusal.
 * A refused override falls through to refusal, and the denial dialog is shown only on request.
 */
#include "security/AccessCheck.h"

#include <QStringList>

#include "base/UserInterface.h"
#include "data/ReportError.h"
#include "services/worktables/WorkTableGetters.h"

namespace {
// Option letters are compared exactly: "s" is not "S".
const QStringList SingleOverrideLetters{"S", "F", "G"};
const QStringList DoubleOverrideLetters{"D", "W", "V"};
}  // namespace

bool sforv_SuperOverRide(const SessionWorkplace& place, const QString& xModCode, int xAccessNo)
{
    return ui().superOverride(place, xModCode, xAccessNo);
}

bool sforv_DoubleSuperOverRide(const SessionWorkplace& place, const QString& xModCode,
                               int xAccessNo)
{
    return ui().doubleSuperOverride(place, xModCode, xAccessNo);
}

bool sforv_CheckUserAccess(const SessionWorkplace& place, const QString& xModCode, int xAccessNo,
                           const QString& xShowDenial)
{
    // A letter that is not "Y" and is in neither list is refused straight away, without any
    // override being offered.
    const QString letter = sforv_GetAccessOption(xModCode, xAccessNo);
    if (letter == QLatin1String("Y")) return true;
    if (SingleOverrideLetters.contains(letter) && sforv_SuperOverRide(place, xModCode, xAccessNo))
        return true;
    if (DoubleOverrideLetters.contains(letter) &&
        sforv_DoubleSuperOverRide(place, xModCode, xAccessNo))
        return true;
    if (xShowDenial == QLatin1String("Y"))
        sfg_ShowSecurityAccess(
            xModCode + QStringLiteral(" [") + QString::number(xAccessNo) + QStringLiteral("]"),
            QStringLiteral("SysFuncOrvella"), QStringLiteral("sforv_CheckUserAccess"), 0);
    return false;
}
