#include <gtest/gtest.h>

#include <QBuffer>

#include "admin/CsvReader.h"
#include "admin/CsvWriter.h"
#include "support/QtPrinters.h"

namespace {

QList<CsvRecord> readAll(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    QList<CsvRecord> records;
    CsvRecord record;
    while (reader.next(record)) records << record;
    return records;
}

// A record as "line:field|field" or "line:!error", for comparing in one line.
QString shown(const CsvRecord& record)
{
    return QString::number(record.line) + QLatin1Char(':') +
           (record.error.isEmpty() ? record.fields.join(QLatin1Char('|'))
                                   : QLatin1Char('!') + record.error);
}

QStringList shownAll(const QByteArray& bytes)
{
    QStringList all;
    for (const CsvRecord& record : readAll(bytes)) all << shown(record);
    return all;
}

struct ReadCase {
    const char* name;
    QByteArray input;
    QStringList records;
};

TEST(CsvReaderTest, ReadsRecordsWithTheLineTheyStartOnAndNamesMalformedOnes)
{
    const ReadCase cases[] = {
        {"plain, CR LF", "a,b\r\nc,d\r\n", {"1:a|b", "2:c|d"}},
        {"LF and a lone CR end records too; the last needs no line end",
         "a\nb\rc",
         {"1:a", "2:b", "3:c"}},
        {"blank lines are skipped, empty fields kept", "\r\n,\r\n\r\n\"\"\r\n", {"2:|", "4:"}},
        {"quoted commas, doubled quotes and line breaks",
         "\"x,y\",\"say \"\"hi\"\"\",\"1\r\n2\n3\"\r\nnext\r\n",
         {"1:x,y|say \"hi\"|1\r\n2\n3", "4:next"}},
        {"a byte-order mark is read past", "\xEF\xBB\xBFName\r\n", {"1:Name"}},
        {"a stray quote spoils its line only",
         "ab\"c,d\r\nok\r\n",
         {"1:!a quote inside a field that is not quoted", "2:ok"}},
        {"text after a closing quote",
         "\"ab\"c,d\r\nok\r\n",
         {"1:!text follows a closing quote", "2:ok"}},
        {"a quote left open swallows the rest",
         "ok\r\n\"open,\r\nmore\r\n",
         {"1:ok", "2:!a quoted field is not closed"}},
        {"bytes that are not UTF-8", "caf\xE9,x\r\nok\r\n", {"1:!the text is not UTF-8", "2:ok"}},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shownAll(c.input), c.records) << c.name;
}

TEST(CsvReaderTest, ALineEndSplitAcrossTwoReadsIsOneLineEnd)
{
    // The reader takes 64 KiB at a time: the CR is the last byte of the first chunk.
    const QByteArray first(65535, 'x');
    const QStringList records =
        shownAll(first + "\r\nnext\r\n\"a\r\n" + QByteArray(70000, 'y') + "\"\r\nend");
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], "1:" + QString(first));
    EXPECT_EQ(records[1], "2:next");
    EXPECT_EQ(records[2], "3:a\r\n" + QString(70000, QLatin1Char('y')));
    EXPECT_EQ(records[3], "5:end");
}

TEST(CsvWriterTest, HostileValuesComeBackExactly)
{
    const QStringList values{"",
                             "plain",
                             "comma, inside",
                             "quote \" inside",
                             "\"\"",
                             "line\r\nbreak",
                             "lone\rCR",
                             "lone\nLF",
                             "  blanks kept  ",
                             "O'Neil; --",
                             "Ünïcödé",
                             "😀 emoji 👍🏽",
                             "עברית مرحبا",
                             "\t tab",
                             "'; DROP TABLE x; --"};
    QByteArray bytes;
    appendCsvRecord(bytes, values);
    appendCsvRecord(bytes, {"second"});
    const QList<CsvRecord> records = readAll(bytes);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].error, "");
    EXPECT_EQ(records[0].fields, values);
    EXPECT_EQ(records[1].line, 5) << "three line breaks inside the first record";

    QByteArray simple;
    appendCsvRecord(simple, {"a", "b,c", "d\"e", "f"});
    EXPECT_EQ(simple, "a,\"b,c\",\"d\"\"e\",f\r\n") << "quotes only where a value needs them";
}

}  // namespace
