#pragma once

#include <QStringList>

#include "members/MemberRegistration.h"

// The registration window's side of a save: after the checks it asks "Save Data ?" (in an
// update with what will change under it, one line per field: label, old -> new), shows the
// busy cursor while the member is written and its text message sent, and confirms with
// "Member Information SAVED". Declined when the user answers No.
SaveResult saveAskingFirst(MemberRegistration& logic, MemberDetails& entry,
                           const QStringList& ticked);
