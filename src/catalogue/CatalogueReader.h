#pragma once

#include <QString>

#include "catalogue/SchemaCatalogue.h"

// Reads a catalogue in the text form of TillCatalogue.txt (its head lists the lines it takes).
// Throws std::invalid_argument naming the first line it cannot read.
SchemaCatalogue readCatalogue(const QString& text);
