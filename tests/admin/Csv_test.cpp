#include <gtest/gtest.h>

#include <QBuffer>

#include "admin/CsvReader.h"
#include "admin/CsvWriter.h"
#include "admin/MemberCsvFormat.h"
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

// A record as "line:field|field" or "line:!error" ("first-last:" when it spans lines), for
// comparing in one line.
QString shown(const CsvRecord& record)
{
    const QString lines = record.lastLine > record.line
                              ? QStringLiteral("%1-%2").arg(record.line).arg(record.lastLine)
                              : QString::number(record.line);
    return lines + QLatin1Char(':') +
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
         {"1-3:x,y|say \"hi\"|1\r\n2\n3", "4:next"}},
        {"a byte-order mark is read past", "\xEF\xBB\xBFName\r\n", {"1:Name"}},
        {"a stray quote spoils its line only",
         "ab\"c,d\r\nok\r\n",
         {"1:!a quote inside a field that is not quoted", "2:ok"}},
        {"text after a closing quote",
         "\"ab\"c,d\r\nok\r\n",
         {"1:!text follows a closing quote", "2:ok"}},
        {"a quote left open swallows the rest",
         "ok\r\n\"open,\r\nmore\r\n",
         {"1:ok", "2-3:!a quoted field is not closed"}},
        {"bytes that are not UTF-8", "caf\xE9,x\r\nok\r\n", {"1:!the text is not UTF-8", "2:ok"}},
        {"a malformed record is read to its end: no line of its quoted field is a record",
         "\"ab\"c,\"one\r\nMr.,Injected\r\n\"\r\nok\r\n",
         {"1-3:!text follows a closing quote", "4:ok"}},
        {"so is one with a stray quote",
         "ab\"c,\"x\ny,\"\"z\"\"\"\nok\n",
         {"1-2:!a quote inside a field that is not quoted", "3:ok"}},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shownAll(c.input), c.records) << c.name;
}

TEST(CsvReaderTest, ALineEndSplitAcrossTwoReadsIsOneLineEnd)
{
    // The reader takes 64 KiB at a time: the CR is the last byte of the first chunk, and the
    // quoted record (as long as a record may be) runs from the second chunk into the third.
    const QByteArray first(65535, 'x');
    const qsizetype ys = CsvReader::maxRecordBytes - 5;
    const QStringList records =
        shownAll(first + "\r\nnext\r\n\"a\r\n" + QByteArray(ys, 'y') + "\"\r\nend");
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], "1:" + QString(first));
    EXPECT_EQ(records[1], "2:next");
    EXPECT_EQ(records[2], "3-4:a\r\n" + QString(ys, QLatin1Char('y')));
    EXPECT_EQ(records[3], "5:end");
}

// Where the reading stands after each record: the end of that record's bytes in the input,
// line end included, not where the device has read ahead to (the import's time left is worked
// out from it). Each case is the input cut into what each record takes.
TEST(CsvReaderTest, TheBytesTakenEndWithTheLastRecordReadNotWhereTheDeviceReadTo)
{
    struct TakenCase {
        const char* name;
        QList<QByteArray> pieces;
    };
    const QByteArray wide(40000, 'w');
    const TakenCase cases[] = {
        {"a small file", {"Title,Name\r\n", "Mr.,One\r\n", "Ms.,Two\r\n", "Dr.,Three"}},
        {"a byte-order mark, a blank line, line feeds",
         {"\xEF\xBB\xBF" "a,b\n", "\n\nc,d\n", "e,f\n"}},
        {"a quoted line break, a lone carriage return", {"\"x\ny\",z\r", "last\r\n"}},
        {"records across the reads of 64 KiB",
         {wide + "\r\n", wide + "\r\n", wide + "\r\n", "end\r\n"}},
    };
    for (const TakenCase& c : cases) {
        QBuffer buffer;
        buffer.setData(c.pieces.join());
        buffer.open(QIODevice::ReadOnly);
        CsvReader reader(buffer);
        CsvRecord record;
        qint64 end = 0;
        for (const QByteArray& piece : c.pieces) {
            ASSERT_TRUE(reader.next(record)) << c.name;
            end += piece.size();
            EXPECT_EQ(reader.bytesTaken(), end) << c.name << ", line " << record.line;
        }
        EXPECT_FALSE(reader.next(record)) << c.name;
        EXPECT_EQ(reader.bytesTaken(), end) << c.name;
    }
}

// What a reader gave before it stopped, and where it stopped.
struct Stop {
    QStringList records;
    qint64 tooLongLine;
};

Stop readUntilStop(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    Stop stop;
    CsvRecord record;
    while (reader.next(record)) stop.records << shown(record);
    EXPECT_FALSE(reader.next(record)) << "a stopped reader stays stopped";
    stop.tooLongLine = reader.tooLongLine();
    return stop;
}

TEST(CsvReaderTest, ARecordLongerThan64KiBStopsTheReadingAtItsLine)
{
    const qsizetype limit = CsvReader::maxRecordBytes;
    ASSERT_EQ(limit, 65536);
    const QByteArray full(limit, 'x');
    // As long as a record may be, its line end not counted: read.
    Stop stop = readUntilStop("h\r\n" + full + "\r\nnext\r\n");
    EXPECT_EQ(stop.records, QStringList({"1:h", "2:" + QString(full), "3:next"}));
    EXPECT_EQ(stop.tooLongLine, 0);

    struct Case {
        const char* name;
        QByteArray input;
        qint64 line;
    };
    const Case cases[] = {
        {"one byte more", "h\r\n" + full + "x\r\nnext\r\n", 2},
        {"commas and quotes count",
         "h\n\"" + QByteArray(limit / 2, ',') + "\",\"" + QByteArray(limit / 2, 'x') + "\"\nnext\n",
         2},
        // A stray quote at the start of a field turns the rest of the file into one field; the
        // lines it swallowed are no records of their own.
        {"a quote left open on a long file",
         "h\r\nok\r\n\"stray," + QByteArray("Mr.,Someone,M,ID,0820000000\r\n").repeated(4000), 3},
        {"a file of NUL bytes", "h\n" + QByteArray(3 * limit, '\0'), 2},
    };
    for (const Case& c : cases) {
        stop = readUntilStop(c.input);
        EXPECT_EQ(stop.tooLongLine, c.line) << c.name;
        EXPECT_EQ(stop.records.size(), c.line - 1) << c.name << ": " << stop.records.join(" / ");
    }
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

    // A field with a lead put in front (the formula guard) is quoted as one.
    QByteArray led;
    appendCsvField(led, "=1,2", "'");
    led.append(',');
    appendCsvField(led, "\"=x", "'");
    led.append(',');
    appendCsvField(led, "-1", "'");
    EXPECT_EQ(led, "\"'=1,2\",\"'\"\"=x\",'-1");
}

TEST(MemberCsvTest, CellsASpreadsheetWouldRunAreGuardedAndEveryValueComesBack)
{
    struct Case {
        QString value, cell;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"http://e.vil\",\"x\")", "'=HYPERLINK(\"http://e.vil\",\"x\")"},
        {"+27 21 555 0101", "'+27 21 555 0101"},
        {"-1+2", "'-1+2"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        // Apostrophes in front of such a start get one more, so that the import's taking off
        // one gives them back.
        {"'=x", "''=x"},
        {"''-x", "'''-x"},
        {"", ""},
        {"'", "'"},
        {"'quoted'", "'quoted'"},
        {"O'Neil", "O'Neil"},
        {" =not a start", " =not a start"},
        {"a=b", "a=b"},
        {"\nLF", "\nLF"},
        {"0821234567", "0821234567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemberCsv::guardCell(c.value), c.cell) << c.value;
        EXPECT_EQ(MemberCsv::needsGuard(c.value.toUtf8()), c.cell != c.value) << c.value;
        EXPECT_EQ(MemberCsv::unguardCell(c.cell), c.value) << c.cell;
    }
    // A file made by hand: a guard typed in front of such a start comes off too, nothing else.
    EXPECT_EQ(MemberCsv::unguardCell("'=1+1"), "=1+1");
    EXPECT_EQ(MemberCsv::unguardCell("'x"), "'x");
    EXPECT_EQ(MemberCsv::unguardCell("''"), "''");
}

}  // namespace
