#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>

#include "services/ServicesFixture.h"

namespace {

// Two workstations (processes) drawing from the same counter of one SQLite site at the same
// time never get the same number, and the counter ends at the total drawn.
TEST(DocumentNumbers, TwoProcessesDrawingAtOnceGetDistinctNumbers)
{
    ServicesSite site;
    site.execMain(
        "INSERT INTO SYSNumbers (CO, Branch, ModCode, TxTp, Number) "
        "VALUES ('C01', 'B01', 'POS', 'POSVPM', 0);");
    constexpr int perProcess = 1000;

    QProcess first;
    QProcess second;
    const QStringList arguments{site.mainDb, QString::number(perProcess)};
    first.start(QStringLiteral(DRAW_DOC_NUMBERS_PROGRAM), arguments);
    second.start(QStringLiteral(DRAW_DOC_NUMBERS_PROGRAM), arguments);
    ASSERT_TRUE(first.waitForFinished(100000));
    ASSERT_TRUE(second.waitForFinished(100000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    QSet<int> numbers;
    int drawn = 0;
    for (QProcess* process : {&first, &second}) {
        for (const QByteArray& line : process->readAllStandardOutput().split('\n')) {
            if (line.isEmpty()) continue;
            numbers.insert(line.toInt());
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, 2 * perProcess);
    EXPECT_EQ(numbers.size(), 2 * perProcess);
    EXPECT_TRUE(numbers.contains(1));
    EXPECT_TRUE(numbers.contains(2 * perProcess));
    EXPECT_EQ(site.scalarMain("SELECT Number FROM SYSNumbers"), QString::number(2 * perProcess));
}

}  // namespace
