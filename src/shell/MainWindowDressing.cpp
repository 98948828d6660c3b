/*
 * Supplies the main window's picture, caption and status texts. The caption and the program text
 * both begin with the value sforv_GetParamValue returns for "VIP" and 1.
 */
#include "shell/MainWindowDressing.h"

#include "base/SessionState.h"
#include "services/lookups/SysLoadData.h"
#include "services/worktables/WorkTableGetters.h"

namespace {

QString programmeName() { return sforv_GetParamValue(QStringLiteral("VIP"), 1); }

}  // namespace

QByteArray MainWindowDressing::picture()
{
    // When no image is stored, this returns an empty array, which the window treats as no picture.
    return sld_LoadSmallImage(QStringLiteral("QRMIMGMAIN")).value_or(QByteArray());
}

QString MainWindowDressing::caption()
{
    return programmeName() + QStringLiteral(" Module : Registration");
}

QString MainWindowDressing::programText() { return programmeName() + QStringLiteral(" Program"); }

QString MainWindowDressing::versionText()
{
    return QStringLiteral("Version: ") + sessionContext().ProgramVersion;
}
