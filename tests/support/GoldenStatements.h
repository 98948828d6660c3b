#pragma once

#include <QString>
#include <QStringList>

// Compares statements with the reviewed file tests/<relativePath>, byte for byte: the file is a
// heading line ("-- " + heading), then for each statement a blank line, its label ("-- " +
// label) when labels are given, and the statement exactly as sent (its own line breaks, CR LF
// included, and every space kept) followed by a line break. A change of spacing or of line
// breaks inside a statement is a difference. ORVQRM_UPDATE_GOLDEN=1 writes the file instead
// (then review the diff).
void expectGoldenStatements(const QString& relativePath, const QStringList& statements,
                            const QString& heading, const QStringList& labels = {});

// The text of such a file for these statements.
QByteArray goldenText(const QStringList& statements, const QString& heading,
                      const QStringList& labels = {});

// Where two golden texts first differ, for a reader: the line number and both lines with
// carriage returns, tabs and trailing spaces made visible; empty when they are equal.
QString firstGoldenDifference(const QByteArray& golden, const QByteArray& now);
