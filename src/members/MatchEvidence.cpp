/*
 * Weighs what is being typed in the registration window against one member on file. TypedMatch
 * folds the typed values once into a FiledMember, and weighMatch compares it with each member's
 * FiledMember. It gathers MatchReasons from three sources: equal cell, identity or card numbers,
 * the name likeness, and the birth-date likeness. It then sorts and deduplicates the reasons and
 * adds up their weights into a score. matchReasonText gives the panel's wording for each reason.
 */
#include "members/MatchEvidence.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "members/MatchKeys.h"
#include "members/TypingErrors.h"

namespace {

// The weight of each piece of evidence in the score; the numbers weigh most, then the name and
// the birth date together.
double weight(MatchReason reason)
{
    // The weights follow the enum's order, so sorting the reasons also sorts them by weight.
    // SimilarName's 30 is scaled by the name score in weighMatch.
    switch (reason) {
        case MatchReason::Cell:
            return 60;
        case MatchReason::Identity:
            return 55;
        case MatchReason::Card:
            return 52;
        case MatchReason::NameAndBirthDate:
            return 50;
        case MatchReason::IdentityOneDigitApart:
            return 35;
        case MatchReason::Name:
        case MatchReason::SimilarName:
            return 30;
        case MatchReason::BirthDate:
            return 20;
        case MatchReason::BirthDateSwapped:
            return 12;
        case MatchReason::BirthDateOneDigitApart:
            return 8;
    }
    // Reached only for a value outside the listed reasons; it then adds nothing to the score.
    return 0;
}

bool specific(const QString& number)
{
    // Only digits are counted, not characters: "AB12345" holds 5 digits and is not specific. An
    // empty number is never specific, so two blank cells never count as a match.
    return MatchKeys::digitCount(number) >= TypedMatch::minDigits;
}

enum class DateLikeness { Unknown, Same, Swapped, OneDigit, Other };

// Equality is tested before the typing-error checks. Unknown, when either date is empty, neither
// confirms nor rules out a name.
DateLikeness dateLikeness(const QString& typed, const QString& stored)
{
    if (typed.isEmpty() || stored.isEmpty()) return DateLikeness::Unknown;
    if (typed == stored) return DateLikeness::Same;
    if (TypingErrors::dayAndMonthSwapped(typed, stored)) return DateLikeness::Swapped;
    if (TypingErrors::oneDigitWrong(typed, stored)) return DateLikeness::OneDigit;
    return DateLikeness::Other;
}

}  // namespace

QString matchReasonText(MatchReason reason)
{
    switch (reason) {
        case MatchReason::Cell:
            return QStringLiteral("same cell");
        case MatchReason::Identity:
            return QStringLiteral("same identity number");
        case MatchReason::Card:
            return QStringLiteral("same card number");
        case MatchReason::NameAndBirthDate:
            return QStringLiteral("same name and birth date");
        case MatchReason::IdentityOneDigitApart:
            return QStringLiteral("identity number one digit apart");
        case MatchReason::Name:
            return QStringLiteral("same name");
        case MatchReason::SimilarName:
            return QStringLiteral("similar name");
        case MatchReason::BirthDate:
            return QStringLiteral("same birth date");
        case MatchReason::BirthDateSwapped:
            return QStringLiteral("birth date with day and month swapped");
        case MatchReason::BirthDateOneDigitApart:
            return QStringLiteral("birth date one digit apart");
    }
    return {};
}

// Birth date, cell and card are trimmed, and the identity number is cut to its match key, so the
// equality tests in weighMatch ignore surrounding blanks.
FiledMember::FiledMember(const MemberOnFile& member)
    : name(member.name),
      birthDate(trimBlanks(member.birthDate)),
      identity(MatchKeys::identityKey(member.idNo)),
      cell(trimBlanks(member.cellNo)),
      card(trimBlanks(member.cardNo))
{
}

// The query is kept as typed for query(), while typed_ holds the folded form that every comparison
// uses.
TypedMatch::TypedMatch(const MatchQuery& query)
    : query_(query),
      typed_(MemberOnFile{query.name, query.birthDate, query.idNo, query.cellNo, query.cardNo})
{
}

bool TypedMatch::identitySpecific() const { return specific(typed_.identity); }

MatchVerdict TypedMatch::weighMatch(const FiledMember& t, const FiledMember& member)
{
    QList<MatchReason> reasons;
    // The member's cell is only compared once the typed cell is specific. An equal cell is then
    // specific too.
    if (specific(t.cell) && t.cell == member.cell) reasons << MatchReason::Cell;
    bool identityNear = false;
    // A one-digit-apart identity is only considered when there is no exact match and both numbers
    // are specific. On its own it shows nothing and needs a name or date beside it (see below).
    if (specific(t.identity)) {
        if (member.identity == t.identity)
            reasons << MatchReason::Identity;
        else
            identityNear = specific(member.identity) &&
                           TypingErrors::oneDigitApart(t.identity, member.identity);
    }
    if (specific(t.card) && t.card == member.card) reasons << MatchReason::Card;
    // Any number evidence, even a near identity, lets weaker name and date evidence through
    // further down.
    const bool numbers = !reasons.isEmpty() || identityNear;

    // A typed name under minNameLetters letters is not compared at all, so it adds no name reason.
    const NameComparison name =
        t.name.letters() >= minNameLetters ? t.name.typedAgainst(member.name) : NameComparison{};
    const DateLikeness date = dateLikeness(t.birthDate, member.birthDate);
    // Adds the reason for the date as it stands. A date one digit apart is only added when the
    // caller passes true, because alone it is as often another person as a slip.
    const auto dateReason = [&reasons, date](bool oneDigitToo) {
        if (date == DateLikeness::Same) reasons << MatchReason::BirthDate;
        if (date == DateLikeness::Swapped) reasons << MatchReason::BirthDateSwapped;
        if (date == DateLikeness::OneDigit && oneDigitToo)
            reasons << MatchReason::BirthDateOneDigitApart;
    };
    bool nameCounts = false;
    // Same name. With the same date it gives NameAndBirthDate. With no date or a swapped one, or
    // one digit apart with a number behind it, it gives Name plus the date's reason. With another
    // date it adds nothing, but nameCounts still lets a near identity show.
    if (name.likeness == NameLikeness::Same) {
        if (date == DateLikeness::Same) {
            reasons << MatchReason::NameAndBirthDate;
        } else if (date == DateLikeness::Unknown || date == DateLikeness::Swapped ||
                   (date == DateLikeness::OneDigit && numbers)) {
            reasons << MatchReason::Name;
            dateReason(true);
        }
        nameCounts = true;
    } else if (name.likeness == NameLikeness::Similar &&
               (date == DateLikeness::Same || date == DateLikeness::Swapped || numbers)) {
        // A similar name reaches here only with the same or a swapped date, or with number
        // evidence. A one-digit date is counted only when numbers back it.
        reasons << MatchReason::SimilarName;
        dateReason(numbers);
        nameCounts = true;
    }
    // A near identity needs a name that counted or a date that is the same, swapped or one digit
    // apart. Example: same name, another date, identity one digit apart gives
    // IdentityOneDigitApart alone.
    if (identityNear && (nameCounts || date == DateLikeness::Same ||
                         date == DateLikeness::Swapped || date == DateLikeness::OneDigit)) {
        reasons << MatchReason::IdentityOneDigitApart;
        // When the name counted, its branch has already weighed the date.
        if (!nameCounts) dateReason(true);
    }

    MatchVerdict verdict;
    // Sorting by enum order puts the strongest reason first, and unique keeps each reason once, as
    // MatchVerdict promises.
    std::sort(reasons.begin(), reasons.end());
    reasons.erase(std::unique(reasons.begin(), reasons.end()), reasons.end());
    verdict.shown = !reasons.isEmpty();
    for (MatchReason reason : reasons)
        verdict.score +=
            reason == MatchReason::SimilarName ? weight(reason) * name.score : weight(reason);
    verdict.reasons = reasons;
    return verdict;
}
