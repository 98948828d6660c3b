#include "members/ui/MemberSaveDialogue.h"

#include "base/Cursor.h"
#include "base/MessageDialogs.h"

SaveResult saveAskingFirst(MemberRegistration& logic, MemberDetails& entry,
                           const QStringList& ticked)
{
    SaveResult result = logic.checkForSave(entry);
    if (result.status != SaveStatus::NeedsConfirmation) return result;
    // An update says what it will change under the question, so that keys that landed in the
    // wrong field are seen before they are saved.
    QString question = QStringLiteral("Save Data ?");
    if (!logic.registering()) {
        const QStringList changes = logic.changesToConfirm(entry, ticked);
        question +=
            QStringLiteral("\r\r") + (changes.isEmpty() ? QStringLiteral("Nothing has changed.")
                                                        : changes.join(QLatin1Char('\r')));
    }
    if (!sfg_Prompt(QStringLiteral("Member Information"), question)) {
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
