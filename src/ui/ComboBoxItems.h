#pragma once

#include <QString>

class QComboBox;

// sfg_FindComboItem over the items of a drop-down list: index of the first item whose trimmed
// text (with xCodeOnly: its code before "-") equals trimmed xText; -1 when none does.
int sfg_FindComboItem(const QString& xText, const QComboBox& combo, bool xCodeOnly);
