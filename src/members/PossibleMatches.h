#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "members/MatchEvidence.h"

class DbConnection;
class SqlDialect;

// A member who may be the same person.
struct MatchCandidate {
    int recId = 0;
    int vipNo = 0;
    QString name;
    QString cellNo;
    QString idLastFour;  // the last four characters of the identity number only
    QString sourceBranch;
    QString dateJoined;
    QList<MatchReason> reasons;  // strongest first, each once
    double score = 0;            // the evidence added up (MatchEvidence)

    // "same cell, same name and birth date"
    QString reasonText() const;
};

// Looks up the members of one family who may be the person typed. Index-backed keys find a few
// candidates: the same cell, identity or card number, the same loose name key (narrowed by the
// birth date when one is typed; a member without one stays in), the members born on the typed
// birth date or on that date with day and month swapped, and the members whose identity number
// begins with the first half of the typed one or ends with its second half. Each candidate is
// then weighed against what was typed (TypedMatch): those shown, strongest first, at most five.
namespace PossibleMatches {

inline constexpr int maxCandidates = 5;
inline constexpr int minDigits = TypedMatch::minDigits;
inline constexpr int minNameLetters = TypedMatch::minNameLetters;
// Rows read by the birth-date and identity-half lookups: a birth date shared by more members
// of the family (a placeholder date) finds only the first ones read.
inline constexpr int rowsReadByBirthDate = 200;
inline constexpr int rowsReadByIdentityHalf = 100;
inline constexpr int minIdentityForHalves = TypedMatch::minIdentityForHalves;

QString reasonText(MatchReason reason);
// The last four characters of an identity number, for the eye of the clerk.
QString lastFour(const QString& idNo);

// The statements a query runs, in order; none for a query with nothing specific enough.
QStringList statements(const SqlDialect& dialect, const QString& memberTable,
                       const MatchQuery& query);
// Runs them on the connection. Throws DriverError when a read fails.
QList<MatchCandidate> find(DbConnection& connection, const QString& memberTable,
                           const MatchQuery& query);

}  // namespace PossibleMatches
