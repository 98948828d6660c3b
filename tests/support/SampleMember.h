#pragma once

#include "members/MemberDetails.h"

// A member as a clerk enters one in the registration window: every field the window checks
// is valid, the name holds an apostrophe.
inline MemberDetails sampleMember()
{
    MemberDetails e;
    e.title = "Ms.";
    e.gender = "F";
    e.name = "Thandi O'Neil";
    e.birthDate = "1985/03/07";
    e.idNo = "8503070123085";
    e.cellNo = "0821234567";
    e.address1 = "12 Long Street";
    e.address2 = "Gardens";
    e.address3 = "Cape Town";
    e.address4 = "";
    e.postCode = "8001";
    e.telephone = "0214441234";
    e.email = "thandi@example.com";
    return e;
}
