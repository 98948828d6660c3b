#pragma once

#include <QString>

struct SessionWorkplace;

// Whether the signed-on user may use a function of a module at the session's workplace, from
// the access table loaded at log-in: "Y" allows; "S", "F" or "G" allow once one supervisor
// overrides, "D", "W" or "V" once two different supervisors do; anything else refuses. With
// xShowDenial "Y" a refusal shows the Security Access dialog.
bool sforv_CheckUserAccess(const SessionWorkplace& place, const QString& xModCode, int xAccessNo,
                           const QString& xShowDenial);

// The override dialogs, opened through the user interface; true when granted.
bool sforv_SuperOverRide(const SessionWorkplace& place, const QString& xModCode, int xAccessNo);
bool sforv_DoubleSuperOverRide(const SessionWorkplace& place, const QString& xModCode,
                               int xAccessNo);
