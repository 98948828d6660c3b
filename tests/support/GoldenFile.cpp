/*
 * Compares lines of text with a golden file under the tests folder, or rewrites that file when
 * ORVQRM_UPDATE_GOLDEN is 1.
 */
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

void expectGolden(const QString& pathUnderTests, const QStringList& lines)
{
    const QString goldenPath = QDir(QStringLiteral(ORVQRM_TESTS_DIR)).filePath(pathUnderTests);
    // A final newline is added, so text whose file ends in a newline splits into its lines plus
    // one empty string, the same as the file.
    const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile file(goldenPath);
    // Any value other than 1, or no value at all, means compare.
    if (qEnvironmentVariableIntValue("ORVQRM_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = text.split(QLatin1Char('\n'));
    // Lines are compared one by one first so a mismatch names its line number. The size check
    // afterwards catches extra or missing lines.
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString())
            << goldenPath.toStdString() << " line " << i + 1;
    ASSERT_EQ(actual.size(), expected.size()) << goldenPath.toStdString();
}
