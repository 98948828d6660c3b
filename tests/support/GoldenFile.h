#pragma once

#include <QString>
#include <QStringList>

// A file under tests/, e.g. "dbmaint/golden/x.sql".
QString testsFile(const QString& relative);

// Compares lines with a reviewed golden file (one line per entry); ORVQRM_UPDATE_GOLDEN=1
// writes the file instead (then review the diff).
void expectGolden(const QString& path, const QStringList& lines);
