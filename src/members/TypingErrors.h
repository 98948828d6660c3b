#pragma once

#include <QString>

// How a value typed at the counter may differ from the same person's value on file by one slip
// of the fingers. `typed` is what the clerk typed, `stored` what is on file; both already
// folded (capitals, no accents, letters or digits only).
namespace TypingErrors {

// One letter wrong, one letter missing, one letter doubled, two neighbouring letters swapped,
// or, in a longer word, one stray letter too many. Short words are held to less: one letter is
// much of a short name, and short names one letter apart are often names of their own
// ("Smit" and "Smith", "Botha" and "Bothma").
bool oneSlip(const QString& typed, const QString& stored);

// Two numbers one digit apart: one digit wrong, missing, doubled or two neighbours swapped.
bool oneDigitApart(const QString& typed, const QString& stored);

// Two "yyyy/mm/dd" dates that are the same day with day and month swapped (never the same).
bool dayAndMonthSwapped(const QString& typed, const QString& stored);
// The date with day and month swapped, when that is a date other than itself; empty otherwise.
QString swappedDayAndMonth(const QString& date);
// Two dates of the same form that differ in one digit only.
bool oneDigitWrong(const QString& typed, const QString& stored);

}  // namespace TypingErrors
