#pragma once

#include <QList>
#include <QString>

#include "members/NameLikeness.h"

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
enum class MatchReason {
    Cell,
    Identity,
    Card,
    NameAndBirthDate,
    IdentityOneDigitApart,
    Name,
    SimilarName,
    BirthDate,
    BirthDateSwapped,
    BirthDateOneDigitApart,
};

// "same cell", "similar name", ...
QString matchReasonText(MatchReason reason);

// A member on file, as far as the comparison needs it.
struct MemberOnFile {
    QString name;
    QString birthDate;
    QString idNo;
    QString cellNo;
    QString cardNo;
};

// The same, folded and cut up once for many comparisons.
struct FiledMember {
    FiledMember() = default;
    explicit FiledMember(const MemberOnFile& member);

    NameForm name;
    QString birthDate;   // trimmed
    QString identity;    // MatchKeys::identityKey
    QString cell, card;  // trimmed
};

// Whether a member on file is shown for what was typed, why, and how strongly.
struct MatchVerdict {
    bool shown = false;
    double score = 0;
    QList<MatchReason> reasons;  // strongest first, each once
};

// The typed values, prepared once and weighed against many members on file.
//
// Shown: the same cell, identity or card number (each once it holds enough digits to be
// specific); the same name with the same birth date, or where either has none, or with day and
// month swapped; a similar name (NameLikeness) with the same birth date or day and month
// swapped; an identity number one digit apart with a same or similar name or a birth date that
// is the same, swapped or one digit apart. Kept out: the same name with another birth date, and
// another name with the same birth date, unless a number speaks for them; a birth date one digit
// apart alone is another person's as often as a slip. The score adds up the evidence (numbers
// weigh most) for the order in which the panel shows the members.
class TypedMatch {
public:
    static constexpr int minDigits = 6;
    // A name shorter than this matches too many to tell anything.
    static constexpr int minNameLetters = 3;
    // Identity numbers are looked up by their halves from this length: halves of shorter ones
    // are shared by too many.
    static constexpr int minIdentityForHalves = 8;

    explicit TypedMatch(const MatchQuery& query);

    const MatchQuery& query() const { return query_; }
    // The typed name says enough to be looked up; the typed identity number likewise.
    bool nameSpecific() const { return typed_.name.letters() >= minNameLetters; }
    bool identitySpecific() const;
    const QString& identityKey() const { return typed_.identity; }
    const QString& birthDate() const { return typed_.birthDate; }

    MatchVerdict against(const FiledMember& member) const { return weighMatch(typed_, member); }
    MatchVerdict against(const MemberOnFile& member) const { return against(FiledMember(member)); }

    // The same for `typed` as if typed, without a copy.
    static MatchVerdict weighMatch(const FiledMember& typed, const FiledMember& member);

private:
    MatchQuery query_;
    FiledMember typed_;
};
