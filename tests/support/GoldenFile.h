#pragma once

#include <QString>
#include <QStringList>

// Compares lines of text with a reviewed golden file (a path beside the calling test);
// ORVQRM_UPDATE_GOLDEN=1 writes the file instead (then review the diff).
void expectGolden(const QString& goldenPath, const QStringList& lines);
