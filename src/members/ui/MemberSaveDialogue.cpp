#include "members/ui/MemberSaveDialogue.h"

#include "base/Cursor.h"
#include "base/MessageDialogs.h"

SaveResult saveAskingFirst(MemberRegistration& logic, MemberDetails& entry,
                           const QStringList& ticked)
{
    SaveResult result = logic.checkForSave(entry);
    if (result.status != SaveStatus::NeedsConfirmation) return result;
    if (!sfg_Prompt(QStringLiteral("Member Information"), QStringLiteral("Save Data ?"))) {
        result.status = SaveStatus::Declined;
        return result;
    }
    sfg_Cursor(QStringLiteral("BUSY"));
    result = logic.saveChecked(entry, ticked);
    // The report of a text that could not be sent takes the normal cursor.
    if (result.text && !logic.Send_MemberSMS(*result.text)) sfg_Cursor(QStringLiteral("RESET"));
    sfg_Cursor(QStringLiteral("RESET"));
    if (result.status == SaveStatus::Saved)
        sfg_ShowMessage(QStringLiteral("Member Information SAVED"), 0);
    return result;
}
