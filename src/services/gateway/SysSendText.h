#pragma once

#include <QString>

#include "services/gateway/TextMessage.h"

// Gateway layer: one text to one cell number through the HTTP SMS gateway.

// Ten digits in groups of 3, 3 and 4; the first group may be in parentheses, and "-", "." or
// U+25CF may stand between the groups. The whole text must match.
bool sysc_IsCellNumber(const QString& xCellNo);
// Value of the first top-level member of that exact name of a JSON object as text ("True" or
// "False", a string's content, a number's text); empty when there is none or J is no object.
QString sysc_JSONValue(const QString& xJSON, const QString& xName);
