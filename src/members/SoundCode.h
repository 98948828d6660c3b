#pragma once

#include <QString>

// A rough code of how a word written in the Latin letters A to Z sounds, so that the same name
// written as it sounds ("Catherine" and "Kathryn", "Philips" and "Fillips", "Stephen" and
// "Steven", "Nkosi" and "Nkozi") gives the same code: letters that sound alike are written
// alike (PH and V as F, C before E, I, Y and Z as S, other C, CK, Q and KH as K, TH and DT as T,
// SCH and SH as X), H after the first letter and the vowels after the first letter left out,
// repeated letters written once. The word comes folded (capitals without accents); a word with
// any other letter (another script) has no code: it is compared by its letters only.
namespace SoundCode {

QString of(const QString& foldedWord);

}  // namespace SoundCode
