#pragma once

#include <QString>

// Whether the signed-on user may use a function of a module, from the access table loaded at
// log-in: "Y" allows; "S", "F" or "G" allow once one supervisor overrides, "D", "W" or "V"
// once two different supervisors do; anything else refuses. With xShowDenial "Y" a refusal
// shows the Security Access dialog.
bool sforv_CheckUserAccess(const QString& xModCode, int xAccessNo, const QString& xShowDenial);

// The override dialogs, opened through the user interface; true when granted.
bool sforv_SuperOverRide(const QString& xModCode, int xAccessNo);
bool sforv_DoubleSuperOverRide(const QString& xModCode, int xAccessNo);
