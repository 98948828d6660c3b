#pragma once

#include <QString>

#include "members/MarketingConsent.h"

// What the registration window's entry fields hold for one member, as typed.
struct MemberDetails {
    QString title;   // code of the chosen title entry ("Mr.", ...), empty when none is chosen
    QString gender;  // code of the chosen gender entry ("F" or "M"), empty when none is chosen
    QString name;
    QString cardNo;
    QString birthDate;  // "yyyy/mm/dd" or empty
    // False when a loaded member's birth date was left alone: the stored text is written back
    // as it was, whatever the date picker could make of it.
    bool birthDateChanged = true;
    QString idNo;
    QString cellNo;
    QString address1, address2, address3, address4;
    QString postCode;
    QString telephone;
    QString email;
    MarketingConsent consent;
};
