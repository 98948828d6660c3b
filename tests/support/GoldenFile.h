#pragma once

#include <QString>
#include <QStringList>

// Compares lines of text with a reviewed golden file, given by its path under tests/ (for
// example "members/golden/x.sql"); ORVQRM_UPDATE_GOLDEN=1 writes the file instead (then review
// the diff).
void expectGolden(const QString& pathUnderTests, const QStringList& lines);
