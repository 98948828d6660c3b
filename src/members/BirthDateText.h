#pragma once

#include <QDate>
#include <QString>

// What a clerk typed into the Date of Birth field, read as a date: eight digits (19800101), or
// year, month and day apart (1980/01/01, 1980/1/1; "-" and "." part them as well as "/").
// A date that does not exist, lies after today or before the earliest birth date is refused
// with a sentence that says why; the typed text itself is left to the field.
struct BirthDateReading {
    enum class Kind { Blank, Date, Refused };
    Kind kind = Kind::Blank;
    QDate date;       // when kind is Date
    QString problem;  // when kind is Refused: what the status bar says

    // "yyyy/mm/dd" of the date read; empty unless kind is Date.
    QString text() const;
};

BirthDateReading readBirthDate(const QString& typed, const QDate& today);

// The month the calendar of an empty Date of Birth opens on: a typical member's, 30 years back.
QDate calendarStartForEmptyBirthDate(const QDate& today);
