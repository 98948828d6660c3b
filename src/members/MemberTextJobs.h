#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text jobs (SysTxanOTP rows, written by the suite's message services) that belong to a
// member. A row names only the cell number it went to, and a cell number passes from person to
// person (an anonymised member's old number given to a new member): a row is the member's when
// it went to one of the member's cell numbers on or after the day that member row joined (or
// bears no date).
namespace MemberTextJobs {

inline constexpr const char* Table = "SysTxanOTP";

// One row of the member: its cell number and the day it joined ("yyyy/mm/dd", empty when
// unknown: then every row to the number counts).
struct Holder {
    QString cellNo;
    QString dateJoined;
};

// The WHERE clause (with its leading blank) of the member's text jobs; empty when the member
// has no cell number, and then it has none.
QString condition(const QList<Holder>& holders);
// Takes the cell number and the composed message out of the member's text jobs, and the job key
// where it is one of `keys` (the member's cell and card numbers); empty when it has none.
QString eraseStatement(const QList<Holder>& holders, const QStringList& keys);

}  // namespace MemberTextJobs
