#pragma once

#include <QString>

#include "services/gateway/SmsSendRecord.h"
#include "services/gateway/TextMessage.h"

// Gateway layer: one text to one cell number through the HTTP SMS gateway.

// Empties SMSSend.
void sysc_ResetSend();
// sendTextMessage for the process-wide record, kept for the suite's routines that fill it:
// false with SMSSend.ErrorText set on failure.
bool sysc_SendText();
// Ten digits in groups of 3, 3 and 4; the first group may be in parentheses, and "-", "." or
// U+25CF may stand between the groups. The whole text must match.
bool sysc_IsCellNumber(const QString& xCellNo);
// Value of the first top-level member of that exact name of a JSON object as text ("True" or
// "False", a string's content, a number's text); empty when there is none or J is no object.
QString sysc_JSONValue(const QString& xJSON, const QString& xName);
