#pragma once

#include <QString>
#include <QTextStream>

#include "data/DataModules.h"
#include "security/SysLogIn.h"

class CommandLineUserInterface;
struct SessionContext;

// The session an administrator's command works in, built from the site of the working
// directory the way the program's start-up and log-in build it, but without a password: the
// commands are for site administrators, who can read and change the site's files anyway.
class SiteSession {
public:
    explicit SiteSession(CommandLineUserInterface& ui);

    // The start-up: orvQRM.ini, the Common database, the services row of the services server
    // (empty: the program's default), the company database registered for it and its
    // connections. False with errorText; settingsMissing() tells when the ini could not be read.
    bool open(const QString& serverName);
    // The company and branch to work at (each empty: the company database's default), with
    // their details, which pick the member family.
    bool chooseBranch(const QString& company, const QString& branch);
    // What the log-in does after the password: the user (known and active), allowed at the
    // company and branch, the whole context (period, parameters, rights) and the user's right
    // to the module. Empty company or branch: the company database's defaults.
    bool logInAs(const QString& userCode, const QString& company, const QString& branch);

    bool settingsMissing() const { return settingsMissing_; }
    // Why the last step failed: the session's reason and every dialog the step showed.
    const QString& errorText() const { return errorText_; }

private:
    bool failed(const QString& reason);
    // The user's part of `context` when the user is known and active.
    bool adoptUser(const QString& userCode, SessionContext& context);
    // The company and branch to work at (each empty: the one work_ holds) into `context`.
    void useBranch(const QString& company, const QString& branch, SessionContext& context);

    CommandLineUserInterface& ui_;
    DataModules modules_;
    LogInWorkValues work_;  // the company database's defaults and the chosen company and branch
    bool settingsMissing_ = false;
    QString errorText_;
};

// Says on err why the session could not be opened; returns the exit code for it (2).
int reportSessionFailure(QTextStream& err, const SiteSession& site);
