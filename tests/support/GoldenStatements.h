#pragma once

#include <QString>
#include <QStringList>

// Statements laid out for a reviewer: one clause per line, and the columns of a CREATE TABLE
// one per line. Only whitespace is added or changed.
QString layoutStatement(const QString& statement);

// Compares statements with the reviewed file tests/<relativePath>: one laid-out statement per
// paragraph (a blank line between statements; lines starting with "--" are comments), compared
// after whitespace normalisation. ORVQRM_UPDATE_GOLDEN=1 writes the file instead (then review
// the diff). The exact text of each statement form is pinned by the tests of the forms.
void expectGoldenStatements(const QString& relativePath, const QStringList& statements,
                            const QString& heading);
