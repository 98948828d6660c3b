#pragma once

#include <QString>
#include <QStringList>

// Index (from 0) of the first item whose trimmed text equals trimmed xText exactly; with
// xCodeOnly the item's code is compared instead: its text before "-" with inner blanks kept,
// so that "F - Female" is found by "F". -1 when no item matches.
int sfg_FindComboItem(const QString& xText, const QStringList& items, bool xCodeOnly);
