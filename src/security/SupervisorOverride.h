#pragma once

#include <QString>

#include "base/SessionState.h"

// The logic of the two supervisor override dialogs. A supervisor is checked against SysUser
// and against the supervisor's own option letter for the same module and function, read live:
// the user row for the session's company and branch when there is one, else the group row
// for the company, else "N". The dialogs show the replies and move the focus; they also hand
// the granting supervisors to the suite's shared work variables.

// Single override (one supervisor): letters "Y" and "G" grant.
class SingleOverride {
public:
    enum class Field { None, SuperCode, SuperPswd };
    // What a Proceed press leaves for the dialog: a status message ("Error" kind) and where the
    // focus goes; close when the override was granted.
    struct Reply {
        QString statusMessage;
        Field focus = Field::None;
        bool close = false;
    };

    SingleOverride(const SessionWorkplace& place, QString modCode, int accessNo);

    const QString sCO, sBranch;  // where the session works

    const QString xModCode;
    const int xAccessNo;
    // "START" once shown, "OK" granted, "CANCEL", "ERROR" after a supervisor without the right.
    QString xReturn;
    QString sUserCode, sUserPswd, sSupervisor, sSuperGroupCode;

    void FormShow();
    void btnCancelClick();
    Reply btnProceedClick(const QString& code, const QString& password);
    bool LoadSuperAccess(const QString& code);

    // For a command run by someone who is not asked for a password (the administrator's
    // commands): whether the user `code` could grant this override, as btnProceedClick decides
    // after the password (known, active, a supervisor, a letter that grants). False with the
    // reason in `why`; a failed read is reported.
    bool mayGrant(const QString& code, QString& why);
};

// Double override (two different supervisors): letters "Y" and "V" grant. The SysUser
// Supervisor flag is not consulted.
class DoubleOverride {
public:
    enum class Field { None, Super1, Pswd1, Super2, Pswd2 };
    struct Entry {
        QString code;
        QString password;
    };
    struct Reply {
        bool passed = false;
        QString statusMessage;
        Field focus = Field::None;
    };

    DoubleOverride(const SessionWorkplace& place, QString modCode, int accessNo);

    const QString sCO, sBranch;  // where the session works

    const QString xModCode;
    const int xAccessNo;
    QString xReturn;  // "START" once shown, "OK" granted, "CANCEL"
    QString xAuthUser1, xAuthUser2;
    QString sSuperUser1, sSuperPswd1, sUserGroup1;
    QString sSuperUser2, sSuperPswd2, sUserGroup2;

    // False when the dialog must close at once: no access number was given (reported).
    bool FormShow();
    void btnCancelClick();
    // Supervisor n (1 or 2) from the two entries.
    Reply VerifySupervisor(int n, const Entry& first, const Entry& second);
    // Both supervisors in turn; granted when both pass.
    Reply btnOKClick(const Entry& first, const Entry& second);
    bool Allowed_To_OverRide(int n);
};
