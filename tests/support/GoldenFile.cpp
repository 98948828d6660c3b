#include "support/GoldenFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>

QString testsFile(const QString& relative) { return QStringLiteral(ORV_TESTS_DIR "/") + relative; }

void expectGolden(const QString& path, const QStringList& lines)
{
    const QString name = QFileInfo(path).fileName();
    const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile file(path);
    if (qEnvironmentVariableIntValue("ORVQRM_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString())
            << name.toStdString() << " line " << i + 1;
    ASSERT_EQ(actual.size(), expected.size()) << name.toStdString();
}
