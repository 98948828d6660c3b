#pragma once

#include <QString>

// xText as a number with "." as the decimal separator (the process's number format), or 0.
// 0 when xText is empty after trimming, when any character is other than a digit, "." or "-"
// (a blank included), and also when the characters are allowed but do not form a number
// ("1.2.3", "-", "1-2"): callers use this for "a number or nothing", so a malformed text
// counts as nothing rather than as an error that would end the window's action.
double sfg_StrToFloatDef0(const QString& xText);
