/*
 * Builds the golden text for a list of statements, compares it with the stored file byte for byte,
 * and reports only the first line that differs, in a form a reader can check.
 * expectGoldenStatements calls goldenText. When ORVQRM_UPDATE_GOLDEN is 1 it rewrites the file;
 * otherwise it reads the file and hands both texts to firstGoldenDifference, which renders the two
 * lines through visible.
 */
#include "support/GoldenStatements.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A line of a golden text with what a terminal would hide written out.
QString visible(const QByteArray& line)
{
    // Carriage returns are replaced first, so a CR LF line ending shows as \r at the end of the
    // line. Trailing spaces are then counted from the end, so "x\t  " comes out as "x\t··".
    QString out = QString::fromUtf8(line);
    out.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    out.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    qsizetype trailing = 0;
    while (trailing < out.size() && out[out.size() - 1 - trailing] == QLatin1Char(' ')) ++trailing;
    if (trailing > 0)
        out = out.left(out.size() - trailing) + QStringLiteral("·").repeated(trailing);
    return out;
}

}  // namespace

QByteArray goldenText(const QStringList& statements, const QString& heading,
                      const QStringList& labels)
{
    QString text = QStringLiteral("-- ") + heading + QLatin1Char('\n');
    for (qsizetype i = 0; i < statements.size(); ++i) {
        text += QLatin1Char('\n');
        // Once labels is non-empty, labels[i] is read for every statement, so callers pass exactly
        // one label per statement.
        if (!labels.isEmpty()) text += QStringLiteral("-- ") + labels[i] + QLatin1Char('\n');
        text += statements[i] + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString firstGoldenDifference(const QByteArray& golden, const QByteArray& now)
{
    if (golden == now) return {};
    const QList<QByteArray> goldenLines = golden.split('\n');
    const QList<QByteArray> nowLines = now.split('\n');
    qsizetype line = 0;
    while (line < goldenLines.size() && line < nowLines.size() &&
           goldenLines[line] == nowLines[line])
        ++line;
    const auto lineOf = [line](const QList<QByteArray>& lines) {
        // When one text has fewer lines, that side shows (end of text) at the line where they
        // part.
        return line < lines.size() ? visible(lines[line]) : QStringLiteral("(end of text)");
    };
    return QStringLiteral("line %1:\n  golden: %2\n  now:    %3")
        .arg(line + 1)
        .arg(lineOf(goldenLines), lineOf(nowLines));
}

void expectGoldenStatements(const QString& relativePath, const QStringList& statements,
                            const QString& heading, const QStringList& labels)
{
    // This assertion stops the test before goldenText could read labels[i] past the end of the
    // list.
    ASSERT_TRUE(labels.isEmpty() || labels.size() == statements.size());
    const QByteArray now = goldenText(statements, heading, labels);
    QFile file(QStringLiteral(ORV_TESTS_SOURCE_DIR "/") + relativePath);
    // Update mode writes the file and returns without comparing, so the test passes whatever the
    // statements are.
    if (qEnvironmentVariableIntValue("ORVQRM_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(now), now.size());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    const QString difference = firstGoldenDifference(file.readAll(), now);
    EXPECT_TRUE(difference.isEmpty())
        << relativePath.toStdString() << ", " << difference.toStdString();
}
