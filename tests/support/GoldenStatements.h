#pragma once

#include <QString>
#include <QStringList>

// Statements laid out for a reviewer: one clause per line, the columns of a CREATE TABLE one
// per line, and each statement of a batch (its lines ending ";") on lines of its own. Only
// whitespace outside quoted literals and bracketed names is added or changed.
QString layoutStatement(const QString& statement);

// Compares statements with the reviewed file tests/<relativePath>: one laid-out statement per
// paragraph (a blank line between statements; lines starting with "--" are comments: the
// heading, and the label above each statement when labels are given), compared after
// whitespace outside literals is normalised. ORVQRM_UPDATE_GOLDEN=1 writes the file instead
// (then review the diff).
void expectGoldenStatements(const QString& relativePath, const QStringList& statements,
                            const QString& heading, const QStringList& labels = {});
