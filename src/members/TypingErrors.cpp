#include "members/TypingErrors.h"

#include <QDate>

namespace TypingErrors {

namespace {

// The shortest stored word in which a slip of each kind is still taken for one.
constexpr int minLengthForWrongLetter = 4;
constexpr int minLengthForMissingLetter = 4;
constexpr int minLengthForSwappedLetters = 3;
constexpr int minLengthForStrayLetter = 6;

// The position of the first difference of a and b (the length of the shorter when none).
qsizetype firstDifference(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i)) ++i;
    return i;
}

// `longer` is `shorter` with one character put in at some position: which one, or -1.
qsizetype insertedAt(const QString& longer, const QString& shorter)
{
    if (longer.size() != shorter.size() + 1) return -1;
    const qsizetype i = firstDifference(longer, shorter);
    return QStringView(longer).mid(i + 1) == QStringView(shorter).mid(i) ? i : -1;
}

enum class Slip { None, Wrong, Swapped, Missing, Doubled, Stray };

Slip slipBetween(const QString& typed, const QString& stored)
{
    if (typed == stored) return Slip::None;
    if (typed.size() == stored.size()) {
        const qsizetype i = firstDifference(typed, stored);
        if (QStringView(typed).mid(i + 1) == QStringView(stored).mid(i + 1)) return Slip::Wrong;
        if (i + 1 < typed.size() && typed.at(i) == stored.at(i + 1) &&
            typed.at(i + 1) == stored.at(i) &&
            QStringView(typed).mid(i + 2) == QStringView(stored).mid(i + 2))
            return Slip::Swapped;
        return Slip::None;
    }
    if (insertedAt(stored, typed) >= 0) return Slip::Missing;
    const qsizetype extra = insertedAt(typed, stored);
    if (extra < 0) return Slip::None;
    const QChar c = typed.at(extra);
    const bool doubled = (extra > 0 && typed.at(extra - 1) == c) ||
                         (extra + 1 < typed.size() && typed.at(extra + 1) == c);
    return doubled ? Slip::Doubled : Slip::Stray;
}

// A date as stored, "yyyy/mm/dd", that the calendar has. Read by hand: the pairs of a duplicate
// search ask this millions of times, and QDate::fromString parses a format (and reads the time
// zone) on every call.
bool isDate(const QString& text)
{
    if (text.size() != 10 || text.at(4) != u'/' || text.at(7) != u'/') return false;
    const auto number = [&text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    return year >= 0 && month >= 0 && day >= 0 && QDate(year, month, day).isValid();
}

}  // namespace

bool oneSlip(const QString& typed, const QString& stored)
{
    const qsizetype length = stored.size();
    switch (slipBetween(typed, stored)) {
        case Slip::Wrong:
            return length >= minLengthForWrongLetter;
        case Slip::Swapped:
            return length >= minLengthForSwappedLetters;
        case Slip::Missing:
            return length >= minLengthForMissingLetter;
        case Slip::Doubled:
            return length >= 2;
        case Slip::Stray:
            return length >= minLengthForStrayLetter;
        case Slip::None:
            break;
    }
    return false;
}

bool oneDigitApart(const QString& typed, const QString& stored)
{
    return slipBetween(typed, stored) != Slip::None;
}

QString swappedDayAndMonth(const QString& date)
{
    if (!isDate(date)) return {};
    const QString swapped = date.left(5) + date.mid(8, 2) + QLatin1Char('/') + date.mid(5, 2);
    return swapped != date && isDate(swapped) ? swapped : QString();
}

bool dayAndMonthSwapped(const QString& typed, const QString& stored)
{
    // The texts first: nearly every pair a duplicate search asks about fails here, before any
    // date is read.
    const QStringView t(typed), s(stored);
    if (t.size() != 10 || s.size() != 10 || t == s || t.first(5) != s.first(5) ||
        t.sliced(5, 2) != s.sliced(8, 2) || t.sliced(8, 2) != s.sliced(5, 2))
        return false;
    const QString swapped = swappedDayAndMonth(typed);
    return !swapped.isEmpty() && swapped == stored;
}

bool oneDigitWrong(const QString& typed, const QString& stored)
{
    return typed.size() == stored.size() && typed != stored &&
           slipBetween(typed, stored) == Slip::Wrong;
}

}  // namespace TypingErrors
