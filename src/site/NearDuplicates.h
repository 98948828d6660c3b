#pragma once

#include <QList>
#include <QString>
#include <random>

// Near-duplicates of members as a clerk registering them again would type them: the name, the
// birth date and the identity number with typing errors of the kinds below, each drawn at the
// documented rate from a generator with a fixed seed, so that every run types the same.
//
// Per near-duplicate, independently:
//  - the name, 60 %: one error in one word (or the whole name): a letter wrong (a neighbouring
//    key, 30 % of name errors), a letter missing (20 %), a letter doubled (15 %), two
//    neighbouring letters swapped (15 %), a word written as it sounds (10 %: PH/F, C/K, S/Z,
//    TH/T, KH/K, a doubled consonant written once, I/Y, EE/I, OU/U), the first name missing
//    (10 %);
//  - the birth date, 15 %: one digit wrong (60 %) or, where the day is a month too, day and month
//    swapped (40 %);
//  - the identity number, 15 %: one digit wrong.
// Besides the errors, 20 % are typed surname first and 30 % in capitals, which are no errors.
struct TypedPerson {
    QString name;
    QString birthDate;  // "yyyy/mm/dd"
    QString idNo;
};

enum class TypingError {
    LetterWrong,
    LetterMissing,
    LetterDoubled,
    LettersSwapped,
    WrittenAsItSounds,
    FirstNameMissing,
    BirthDateDigitWrong,
    DayAndMonthSwapped,
    IdentityDigitWrong,
};

QString typingErrorText(TypingError error);

struct NearDuplicate {
    TypedPerson typed;
    QList<TypingError> errors;  // none: typed as on file (up to order and case)
};

class NearDuplicateTyper {
public:
    explicit NearDuplicateTyper(quint64 seed) : random_(seed) {}

    NearDuplicate type(const TypedPerson& original);

    // One error of the kind, where the value allows it; the value unchanged otherwise.
    QString nameWith(TypingError error, const QString& name);
    QString birthDateWith(TypingError error, const QString& birthDate);
    QString identityWith(const QString& idNo);

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QString wordWith(TypingError error, const QString& word);

    std::mt19937_64 random_;
};
