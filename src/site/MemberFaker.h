#pragma once

#include <QByteArray>

// A made-up but plausible member, every value derived from its member number alone, so that a
// generated site is the same on every run: names to match the gender, a 13-digit identity number
// that starts with the birth date and ends with its check digit, a 10-digit cell number with a
// mobile prefix, a 13-digit card number (or the cell number, as when no card was typed), an
// address and often an e-mail. Cell, identity and card numbers of different member numbers
// differ for member numbers below 100 million.
struct FakeMember {
    QByteArray title;
    QByteArray name;
    QByteArray gender;     // "F" or "M"
    QByteArray birthDate;  // "yyyy/mm/dd"
    QByteArray idNo;
    QByteArray cellNo;
    QByteArray cardNo;
    QByteArray address1;
    QByteArray address3;
    QByteArray postCode;
    QByteArray telephone;
    QByteArray email;
};

FakeMember fakeMember(qint64 vipNo);

// The check digit that makes `digits` followed by it pass the Luhn check.
char luhnCheckDigit(const QByteArray& digits);
