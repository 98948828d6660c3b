#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DbConnection;
class SqlDialect;

// What the registration window holds while a new member is typed, as far as a match needs it.
struct MatchQuery {
    QString name;
    QString birthDate;  // "yyyy/mm/dd" or empty
    QString cellNo;
    QString idNo;
    QString cardNo;
    bool operator==(const MatchQuery&) const = default;
};

// Why a member may be the person being typed, strongest first.
enum class MatchReason { Cell, Identity, Card, NameAndBirthDate, Name };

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

    // "same cell, same name and birth date"
    QString reasonText() const;
};

// Looks up the members of one family who may be the person typed: the same cell, identity or
// card number (each once it holds enough digits to be specific), or the same loose name key,
// narrowed by the birth date when one is typed (a member without a birth date stays in).
namespace PossibleMatches {

inline constexpr int maxCandidates = 5;
inline constexpr int minDigits = 6;
// A name key shorter than this matches too many to tell anything.
inline constexpr int minNameLetters = 3;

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
