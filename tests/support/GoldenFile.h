#pragma once

#include <QString>
#include <QStringList>

// Compares lines with a reviewed golden file (one line per entry); ORVQRM_UPDATE_GOLDEN=1
// writes the file instead (then review the diff). `path` is absolute.
void expectGolden(const QString& path, const QStringList& lines);
