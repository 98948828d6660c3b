#pragma once

#include <QString>

#include "support/TempSite.h"

// A site for the member windows: the embedded site the site builder makes (categories, stores,
// member-number counter), its main database connected, and the session of a clerk logged in at
// store 002 of company 01, with the loyalty parameters as the log-in would load them.
class MemberSite : public TempSite {
public:
    explicit MemberSite(const QString& parentFolder = QString());

    QString mainDb;

    // The session's branch: store 002 (category "S") or head office 001 (category "H").
    void atStore();
    void atHeadOffice();

    void execMain(const QString& sql) const;
    QString scalarMain(const QString& sql) const;
    // Puts a parameter value into the parameter table as the log-in would.
    static void setParam(const QString& scope, int number, const QString& value);

    // A member written by another program: returns its RecID.
    int addMember(const QString& table, int vipNo, const QString& name, const QString& cellNo,
                  const QString& idNo, const QString& cardNo) const;
};
