/*
 * Tests that run the admin program's member import and export commands on two sites copied from a
 * template, and judge them by exit code, standard output, standard error and SQLite queries on
 * each site's databases. The fixture sets ORVQRM_WORK_FOLDER before it copies the sites and unsets
 * it at teardown. csvRows, fileBytes and writeFile move bytes between files and parsed rows.
 * memberFile builds a member file together with the "line N: reason" refusals an import should
 * report for it. expectEveryMemberWhole checks that each imported member has all of its related
 * rows and that no related row lacks its member.
 */
#include "admin/MemberCommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <memory>
#include <random>

#include "admin/AdminRun.h"
#include "admin/CsvReader.h"
#include "site/MemberGenerator.h"
#include "support/LocalHttpServer.h"
#include "support/OpenUmask.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

// Parses the bytes with CsvReader over an in-memory buffer and returns one row per record, the
// header included, so an export of 40 members gives 41 rows.
QList<QStringList> csvRows(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The reader is handed an opened device; a QIODevice that was never opened fails every read,
    // and the loop would then see no records at all.
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    QList<QStringList> rows;
    CsvRecord record;
    while (reader.next(record)) {
        // A record that fails to parse fails the test, but its fields are still appended, so the
        // row-count checks that follow still report on the whole file.
        EXPECT_EQ(record.error, "") << "line " << record.line;
        rows << record.fields;
    }
    return rows;
}

// Gives an empty array when the file cannot be opened, so a missing file never equals expected
// non-empty content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here returns only from this helper, not from the calling test; the test goes on,
// and its later checks fail on the file's content.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Two embedded sites made by the site builder, the commands' working folders kept inside the
// temporary folder.
class MemberCommandsTest : public ::testing::Test {
protected:
    // The work folder variable is set before either site is copied, so every command the test runs
    // afterwards sees a work folder inside the temporary folder.
    MemberCommandsTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(a);
        copyTemplateSite(b);
    }
    // Unset so that the variable does not carry over into the next test run in the same process.
    ~MemberCommandsTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    // Both helpers address a site's orvella.db; the test that reaches common.db calls TempSite
    // directly.
    QString scalar(const QString& site, const QString& sql) const
    {
        return TempSite::scalarSqlite(site + "/orvella.db", sql);
    }
    void exec(const QString& site, const QString& sql) const
    {
        TempSite::execSqlite(site + "/orvella.db", sql);
    }

    // root must be declared before a and b, because members are initialised in declaration order
    // and both paths are built from root.path.
    TempSite root;
    QString a = root.path("a");
    QString b = root.path("b");
};

TEST_F(MemberCommandsTest, ExportThenImportIntoAnEmptySiteGivesTheSameMembersWithNewNumbers)
{
    QString error;
    // Numbered from 5000 on; the generator's own categories give way to the ones set below.
    exec(a, "UPDATE SYSNumbers SET Number = 4999 WHERE TxTp = 'POSVPM'");
    MemberGeneration generation;
    generation.count = 40;
    GeneratedMembers generated;
    ASSERT_TRUE(generateMembers(a + "/orvella.db", generation, &generated, &error)) << error;
    // The generated categories are removed, so that the only categories are the ones inserted
    // below.
    exec(a, "DELETE FROM POSVIPMemCats");
    // Values that CSV, SQL and text handling each could spoil, in every kind of field.
    exec(a,
         "UPDATE POSVIPMembers SET Name = 'O''Neil, \"Jr\" 😀', BirthDate = '1985/03/07', "
         "Address1 = 'line one, \"two\"', Address2 = 'עברית مرحبا', "
         "Address3 = '  blanks  ', Address4 = '''; DROP TABLE SYSUser; --', PostCode = '8001', "
         "Telephone = '+27 21,5', EMail = 'ünï@exämple.com' WHERE VIPNo = 5002");
    // Values a spreadsheet would run as formulas, and one that looks guarded already.
    exec(a,
         "UPDATE POSVIPMembers SET Name = '=HYPERLINK(\"http://e.vil\",1)', "
         "Address1 = '-1+2', Address2 = '@SUM(A1)', Address3 = char(9) || 'tab', "
         "Address4 = '''=quoted', Telephone = '+27 21 555' WHERE VIPNo = 5003");
    // STAFF is inserted before GOLD for member 5000, yet the comparison below expects
    // "GOLD;STAFF", and ' PENS ' comes back trimmed as "PENS".
    exec(a,
         "INSERT INTO POSVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 5000, 'STAFF'), "
         "('01', 5000, 'GOLD'), ('01', 5002, ' PENS '), ('01', 5039, 'STUD')");

    // The export is limited to branch 002, and its summary on standard error must count all 40
    // members.
    const AdminRun exported =
        runAdmin(a, {"export-members", root.path("members.csv"), "--branch", "002"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_TRUE(exported.err.contains("Exported 40 members of POSVIPMembers")) << exported.err;

    // The import into the second site runs as user demo, and the summary names that user as DEMO.
    const AdminRun imported = runAdmin(
        b, {"import-members", root.path("members.csv"), "--user", "demo", "--branch", "002"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out,
              "Imported 40 of 40 rows into POSVIPMembers (company 01, branch 002, "
              "user DEMO); 0 refused, 0 already imported.\n");
    // No row may be refused; refusedLines takes the refusal lines out of standard error.
    EXPECT_EQ(refusedLines(imported.err), QStringList());

    // The second site's export, on standard output this time.
    const AdminRun again = runAdmin(b, {"export-members", "--branch", "002"});
    ASSERT_EQ(again.code, 0) << again.err;
    const QList<QStringList> before = csvRows(fileBytes(root.path("members.csv")));
    const QList<QStringList> after = csvRows(again.out.toUtf8());
    // Each side is the header plus one row per member.
    ASSERT_EQ(before.size(), 41);
    ASSERT_EQ(after.size(), 41);
    const QStringList header = before.first();
    ASSERT_EQ(after.first(), header);
    const qsizetype vipNo = header.indexOf("VIPNo");
    const qsizetype joined = header.indexOf("DateJoined");
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    // Row r held member 4999 + r in the first site and 1000 + r in the second, so row 1 is 5000 in
    // the file and 1001 after import; DateJoined becomes today's date, and every other column must
    // match exactly.
    for (qsizetype row = 1; row < before.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(before[row][vipNo], QString::number(4999 + row));
        EXPECT_EQ(after[row][vipNo], QString::number(1000 + row)) << "drawn from the counter";
        EXPECT_EQ(after[row][joined], today);
        for (qsizetype column = 0; column < header.size(); ++column) {
            if (column == vipNo || column == joined) continue;
            EXPECT_EQ(after[row][column], before[row][column]) << header[column];
        }
    }
    const qsizetype categories = header.indexOf("Categories");
    // after[1] is the former 5000 and after[3] the former 5002.
    EXPECT_EQ(after[1][categories], "GOLD;STAFF");
    EXPECT_EQ(after[3][categories], "PENS");
    // The comma and the doubled quotes of this address survive the trip through CSV quoting.
    EXPECT_EQ(after[3][header.indexOf("Address1")], "line one, \"two\"");
    // Guarded in the file, and stored as they were.
    const QStringList guarded{"'=HYPERLINK(\"http://e.vil\",1)",
                              "'-1+2",
                              "'@SUM(A1)",
                              "'\ttab",
                              "''=quoted",
                              "'+27 21 555"};
    // before[4] is member 5003, the one given the formula-like values.
    for (const char* column : {"Name", "Address1", "Address2", "Address3", "Address4", "Telephone"})
        EXPECT_TRUE(guarded.contains(before[4][header.indexOf(column)]))
            << column << ": " << before[4][header.indexOf(column)];
    // Imported as 1004, the member holds the values without their guards, as they stood in the
    // first site.
    EXPECT_EQ(scalar(b,
                     "SELECT Name || '|' || Address1 || '|' || Address2 || '|' || Address3 || '|' "
                     "|| Address4 || '|' || Telephone FROM POSVIPMembers WHERE VIPNo = 1004"),
              "=HYPERLINK(\"http://e.vil\",1)|-1+2|@SUM(A1)|\ttab|'=quoted|+27 21 555");
    // Every imported member records DEMO as its user, the lowest and the highest alike.
    EXPECT_EQ(
        scalar(b,
               "SELECT count(*) || '|' || min(DTOUser) || '|' || max(DTOUser) FROM POSVIPMembers"),
        "40|DEMO|DEMO");
    // SYSUser still holds its four rows, so the SQL-like text in 5002's address was stored as
    // data.
    EXPECT_EQ(scalar(b, "SELECT count(*) FROM SYSUser"), "4");
    // A branch-002 import writes no trigger rows for stores.
    EXPECT_EQ(scalar(b, "SELECT count(*) FROM SvrTrig"), "0") << "a store queues nothing";
}

// One data row of a member file and the refusal its import must report.
struct BadRow {
    QByteArray text;     // the row as it stands in the file (some span two lines)
    const char* reason;  // empty: the row is imported
};

// The rows under the header as a member file, and the refusals an import of it reports: each
// "line N: reason", N counting CR LF, LF and a lone CR as one line end each.
template <std::size_t N>
QByteArray memberFile(const QByteArray& header, const BadRow (&rows)[N], QStringList& expected)
{
    QByteArray csv = header + "\r\n";
    qsizetype line = 2;
    for (const BadRow& row : rows) {
        // Counts the line ends inside the row: each LF and each CR, minus each CR LF pair that was
        // counted twice; "a\r\nb\nc" gives 2 + 1 - 1 = 2.
        const qsizetype breaks =
            row.text.count('\n') + row.text.count('\r') - row.text.count("\r\n");
        // A row that spans lines is named by all of them.
        const QString where = breaks == 0
                                  ? QStringLiteral("line %1").arg(line)
                                  : QStringLiteral("lines %1\u2013%2").arg(line).arg(line + breaks);
        if (*row.reason) expected << where + QStringLiteral(": ") + QString::fromUtf8(row.reason);
        csv += row.text + "\r\n";
        // The next row starts after this row's own inner line ends and the CR LF that closes it.
        line += 1 + breaks;
    }
    return csv;
}

TEST_F(MemberCommandsTest, AHeadOfficeImportRegistersTheGoodRowsAndNamesEachBadOne)
{
    const BadRow rows[] = {
        {"Anele Dlamini,Ms.,F,8001015009087,0821000001,GOLD ; STAFF,", ""},
        {",Mr.,M,ID3,0821000003,,", "Please enter the name"},
        {"Other,Mr.,M,ID4,0821000001,,",
         "The Cellphone Number Entered is Already Listed for a Member:Member Name : Anele "
         "DlaminiMember No. : '1001'"},
        {"Bad \"quote,Mr.,M,ID5,0821000005,,", "a quote inside a field that is not quoted"},
        {"Cat,Mr.,M,ID6,0821000006,NOPE,", "Unknown category \"NOPE\""},
        {"\"Thandi \"\"TJ\"\" Zulu\",Miss,F,ID7,0821000007,,\"12 Long St, Cape Town\"", ""},
        {"Two Lines,Mr.,M,ID8,0821000008,,\"1 Main Rd\r\nTown\"", "Address1 holds a line break"},
        {"Short,Mr.,M", "3 fields where the header has 7"},
        {"Sir Knight,Sir,M,ID10,0821000010,,",
         "Title \"Sir\" is not one of Mr., Mrs, Ms., Miss, Dr., Prof."},
        {"Letters,Dr.,M,ID11,08ABC,,", "The Cell Number may only hold the digits 0 to 9"},
        {"Same Identity,Mr.,M,ID7,0821000012,,",
         "ID Number Entered is Already Listed as a Member:Member Name : Thandi \"TJ\" "
         "ZuluMember No. : '1002'"},
        {"A Name Longer Than Thirty Chars,Dr.,M,ID13,0821000013,,",
         "Name is longer than 30 characters"},
        // A quote that closes lines later, with text after it: the rows between are its own.
        {"\"Quoted\r\nMr.,Row A\r\nMr.,Row B\r\nMr.,Row C\r\nMr.,Row D\r\nMr.,Row E\"x,Mr.,M,ID15,"
         "0821000015,,",
         "text follows a closing quote"},
        {"0820000199,Mr.,M,ID16,0821000016,,", "The name must hold at least one letter"},
        {"\"Never closed,Mr.,M,ID14,0821000014,,", "a quoted field is not closed"},
    };
    // Columns in an order of the file's own, names in any case.
    QStringList expected;
    // The header's columns come in an order of the file's own and in mixed case, so columns must
    // be matched by name and without regard to case.
    writeFile(root.path("new.csv"),
              memberFile("name,TITLE,Gender,IDNo,cellno,Categories,Address1", rows, expected));

    // Without --branch the import goes to GSMVIPMembers at branch 001; the exit code is 1 because
    // at least one row is refused.
    const AdminRun run = runAdmin(a, {"import-members", root.path("new.csv"), "--user", "DEMO"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(refusedLines(run.err), expected) << run.err;
    EXPECT_EQ(run.out,
              "Imported 2 of 15 rows into GSMVIPMembers (company 01, branch 001, user "
              "DEMO); 13 refused, 0 already imported.\n");

    // Only rows 1 and 6 are accepted, as members 1001 and 1002 in file order, which are the
    // numbers the cell and identity duplicate refusals name; each gets its cell number as card
    // number, branch 001 and status A.
    EXPECT_EQ(scalar(a,
                     "SELECT group_concat(t, ' / ') FROM (SELECT VIPNo || '|' || Name || '|' || "
                     "VIPCardNo || '|' || SourceBranch || '|' || Status || '|' || Address1 AS t "
                     "FROM GSMVIPMembers ORDER BY VIPNo)"),
              "1001|Anele Dlamini|0821000001|001|A| / 1002|Thandi \"TJ\" Zulu|0821000007|001|A|12 "
              "Long St, Cape Town");
    // "GOLD ; STAFF" is split on the semicolon and each code trimmed.
    EXPECT_EQ(scalar(a, "SELECT group_concat(VIPNo || VIPCatCode, ' ') FROM GSMVIPMemCats"),
              "1001GOLD 1001STAFF");
    // Each head-office member gets one trigger row for each of the stores 002 and 003.
    EXPECT_EQ(scalar(a, "SELECT group_concat(Branch || ':' || Account, ' ') FROM SvrTrig"),
              "002:1001 003:1001 002:1002 003:1002");
}

TEST_F(MemberCommandsTest, ARowIsWrittenWholeOrNotAtAll)
{
    // The second member's trigger for store 003 fails: the member and its categories go too.
    exec(a,
         "CREATE TRIGGER refuse BEFORE INSERT ON SvrTrig WHEN NEW.Account = '1002' AND "
         "NEW.Branch = '003' BEGIN SELECT RAISE(ABORT, 'store 003 is closed for 1002'); END");
    writeFile(root.path("three.csv"),
              "Title,Name,Gender,IDNo,CellNo,Categories\r\n"
              "Mr.,One,M,ID1,0820000001,GOLD\r\n"
              "Mr.,Two,M,ID2,0820000002,GOLD\r\n"
              "Mr.,Three,M,ID3,0820000003,GOLD\r\n");
    const AdminRun run = runAdmin(a, {"import-members", root.path("three.csv"), "--user", "DEMO"});
    EXPECT_EQ(run.code, 1);
    const QStringList refused = refusedLines(run.err);
    ASSERT_EQ(refused.size(), 1) << run.err;
    // The refusal carries the database's own message after the system error code.
    EXPECT_TRUE(refused.first().startsWith("line 3: System Error 900001")) << refused.first();
    EXPECT_TRUE(refused.first().contains("store 003 is closed for 1002")) << refused.first();
    // Two's member row, its category and its trigger row for store 002 are all gone, while One and
    // Three stand with two trigger rows each.
    EXPECT_EQ(scalar(a, "SELECT group_concat(Name, ' ') FROM GSMVIPMembers"), "One Three");
    EXPECT_EQ(scalar(a, "SELECT group_concat(VIPNo, ' ') FROM GSMVIPMemCats"), "1001 1003");
    EXPECT_EQ(scalar(a, "SELECT group_concat(Account, ' ') FROM SvrTrig"), "1001 1001 1003 1003");
}

// Each member of an import comes with its categories, keys, history, consent row and, at head
// office, one trigger per active store; nothing of a member is found without the rest.
void expectEveryMemberWhole(const QString& db, int stores)
{
    // Counts the members whose number of rows in table x, matched on the given column and the
    // extra condition, differs from the expected count; for SvrTrig with two stores it counts the
    // members that have no exactly-two trigger rows.
    const QString per = QStringLiteral(
        "SELECT count(*) FROM GSMVIPMembers m WHERE (SELECT count(*) FROM %1 x WHERE x.%2 = "
        "m.VIPNo%3) <> %4");
    struct Part {
        const char* table;
        const char* column;
        const char* where;
        int each;
    };
    const Part parts[] = {
        {"GSMVIPMemCats", "VIPNo", "", 1},
        {"QRMMemberHistory", "VIPNo", " AND x.EntryKind = 'Registered'", 1},
        {"QRMMemberConsent", "VIPNo", "", 1},
        {"SvrTrig", "Account", "", stores},
    };
    // Each part must find no member at odds, and the table is named when one does.
    for (const Part& part : parts)
        EXPECT_EQ(TempSite::scalarSqlite(
                      db, per.arg(QLatin1String(part.table), QLatin1String(part.column),
                                  QLatin1String(part.where))
                              .arg(part.each)),
                  "0")
            << part.table;
    // Keys are checked only for being present, as their number per member varies.
    EXPECT_EQ(TempSite::scalarSqlite(db,
                                     "SELECT count(*) FROM GSMVIPMembers m WHERE NOT EXISTS "
                                     "(SELECT 1 FROM QRMMemberKeys k WHERE k.VIPNo = m.VIPNo)"),
              "0");
    // The other direction: no row of these tables may name a member number that GSMVIPMembers
    // lacks.
    for (const char* orphan :
         {"GSMVIPMemCats", "QRMMemberHistory", "QRMMemberConsent", "QRMMemberKeys"})
        EXPECT_EQ(TempSite::scalarSqlite(
                      db, QStringLiteral("SELECT count(*) FROM %1 x WHERE NOT EXISTS (SELECT 1 "
                                         "FROM GSMVIPMembers m WHERE m.VIPNo = x.VIPNo)")
                              .arg(QLatin1String(orphan))),
                  "0")
            << orphan;
}

TEST_F(MemberCommandsTest, ARunAgainCountsTheRowsOfAnEarlierRunApart)
{
    const QByteArray header = "Title,Name,Gender,IDNo,CellNo,Categories\r\n";
    const QByteArray first =
        "Mr.,One,M,ID1,0820000001,GOLD\r\n"
        "Mr.,One,M,ID1,0820000001,GOLD\r\n"  // the same row twice
        "Mr.,Two,M,ID2,0820000002,GOLD\r\n";
    writeFile(root.path("first.csv"), header + first);
    const AdminRun run = runAdmin(a, {"import-members", root.path("first.csv"), "--user", "DEMO"});
    EXPECT_EQ(run.code, 1);
    ASSERT_EQ(refusedLines(run.err).size(), 1) << run.err;
    EXPECT_TRUE(refusedLines(run.err).first().startsWith(
        "line 3: The Cellphone Number Entered is Already Listed"))
        << run.err;

    // The same rows again, a new one, and one that shares a member's cell but not its name.
    writeFile(root.path("again.csv"), header + first +
                                          "Mr.,Three,M,ID3,0820000003,GOLD\r\n"
                                          "Mr.,Other,M,ID9,0820000002,GOLD\r\n");
    const AdminRun again =
        runAdmin(a, {"import-members", root.path("again.csv"), "--user", "DEMO"});
    EXPECT_EQ(again.code, 1);
    const QStringList lines = refusedLines(again.err);
    ASSERT_EQ(lines.size(), 4) << again.err;
    // Both copies of the first row match member 1001, even though the second copy was refused on
    // the first run, and Two matches 1002.
    EXPECT_EQ(lines.mid(0, 3), QStringList({"line 2: already imported (member 1001)",
                                            "line 3: already imported (member 1001)",
                                            "line 4: already imported (member 1002)"}));
    EXPECT_TRUE(lines.at(3).startsWith("line 6: The Cellphone Number Entered is Already Listed"))
        << lines.at(3);
    EXPECT_EQ(again.out,
              "Imported 1 of 5 rows into GSMVIPMembers (company 01, branch 001, user DEMO); 1 "
              "refused, 3 already imported.\n");
    EXPECT_EQ(scalar(a, "SELECT group_concat(VIPNo || Name, ' ') FROM GSMVIPMembers"),
              "1001One 1002Two 1003Three");
}

// orvqrm-admin killed (SIGKILL) at a random moment of a long import, then run again on the same
// file: after the kill every member is whole or absent; the second run registers the rest and
// counts the members of the first apart.
TEST_F(MemberCommandsTest, AnImportKilledAtARandomMomentIsFinishedByRunningItAgain)
{
    // Enough rows that the import is still running when the kill lands.
    constexpr int rows = 6000;
    QByteArray csv = "Title,Name,Gender,IDNo,CellNo,Categories,MarketingSMS\r\n";
    // Row i has IDNo ID<i> and a cell of 08 followed by i zero-padded to eight digits; i = 42
    // gives 0800000042.
    for (int i = 0; i < rows; ++i)
        csv += QStringLiteral("Mr.,Person %1,M,ID%1,08%2,GOLD,Y\r\n")
                   .arg(i)
                   .arg(i, 8, 10, QLatin1Char('0'))
                   .toUtf8();
    writeFile(root.path("many.csv"), csv);
    const QString db = a + "/orvella.db";
    // The active stores give the number of trigger rows each member must have.
    const int stores = scalar(a, "SELECT count(*) FROM GSMVIPStores WHERE Status = 'A'").toInt();

    // The seed is put in the failure trace so that a failing moment can be chosen again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);
    QProcess admin;
    admin.setWorkingDirectory(a);
    admin.setReadChannel(QProcess::StandardError);
    admin.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM),
                {"import-members", root.path("many.csv"), "--user", "DEMO"});
    ASSERT_TRUE(admin.waitForStarted());
    // The kill lands after the first progress line, at a random moment of the next seconds.
    QByteArray progress;
    // Reads standard error in 100 ms steps until a progress line appears or the program has ended.
    while (!progress.contains("progress:") && admin.state() == QProcess::Running) {
        admin.waitForReadyRead(100);
        progress += admin.readAllStandardError();
    }
    // SIGKILL cannot be caught, so the program gets no chance to tidy up; what stands afterwards
    // is only what it had already committed.
    QThread::msleep(std::uniform_int_distribution<int>(300, 1500)(random));
    ::kill(static_cast<pid_t>(admin.processId()), SIGKILL);
    ASSERT_TRUE(admin.waitForFinished(10000));

    // Some but not all members must stand, each one whole, in a database that passes its integrity
    // check.
    const int kept = scalar(a, "SELECT count(*) FROM GSMVIPMembers").toInt();
    std::printf("%d of %d members stood after the kill\n", kept, rows);
    EXPECT_GT(kept, 0) << "no chunk was committed before the kill";
    EXPECT_LT(kept, rows) << "the import finished before the kill";
    expectEveryMemberWhole(db, stores);
    EXPECT_EQ(scalar(a, "PRAGMA integrity_check"), "ok");

    // The rerun must register exactly the missing rows and count each member that stood as already
    // imported, refusing none.
    const AdminRun again = runAdmin(a, {"import-members", root.path("many.csv"), "--user", "DEMO"});
    EXPECT_EQ(again.code, 0) << again.err.left(2000);
    EXPECT_EQ(again.out, QStringLiteral("Imported %1 of %2 rows into GSMVIPMembers (company 01, "
                                        "branch 001, user DEMO); 0 refused, %3 already imported.\n")
                             .arg(rows - kept)
                             .arg(rows)
                             .arg(kept));
    // 6000 distinct names in 6000 rows: no member was registered twice.
    EXPECT_EQ(scalar(a, "SELECT count(DISTINCT Name) || ' ' || count(*) FROM GSMVIPMembers"),
              QStringLiteral("%1 %1").arg(rows));
    expectEveryMemberWhole(db, stores);
}

TEST_F(MemberCommandsTest, AnImportSendsNoTextMessageEvenWhereTheSiteWelcomesMembers)
{
    // The gateway answers success to any request and records each one, so any message sent would
    // show in requestLines.
    LocalHttpServer gateway;
    gateway.answer(200, R"({"status":1})");
    // Sets the VIP parameter 12 to Y and points the SYS parameter 104 at the local gateway.
    TempSite::execSqlite(a + "/common.db",
                         "UPDATE vcSysParmControl SET DefaultValue = 'Y' WHERE ModCode = 'VIP' "
                         "AND ParmNo = '12'; UPDATE vcSysParmControl SET DefaultValue = '" +
                             gateway.address("/sms?") +
                             "' WHERE ModCode = 'SYS' AND ParmNo = '104'");
    writeFile(root.path("one.csv"),
              "Title,Name,Gender,IDNo,CellNo,Categories\r\nMr.,One,M,ID1,0820000001,GOLD\r\n");
    const AdminRun run = runAdmin(a, {"import-members", root.path("one.csv"), "--user", "DEMO"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(scalar(a, "SELECT group_concat(Name, ' ') FROM GSMVIPMembers"), "One");
    // No request reached the gateway during the import.
    EXPECT_TRUE(gateway.requestLines.isEmpty());
}

struct Refusal {
    const char* name;
    QStringList arguments;  // "FILE" stands for a valid member file
    int code;
    const char* says;
};

// Each case must fail with its exit code and message, and afterwards neither member table may hold
// a row.
TEST_F(MemberCommandsTest, ACommandThatCannotStartSaysWhyAndTouchesNothing)
{
    writeFile(root.path("ok.csv"), "Title,Name,Gender,IDNo,CellNo\r\nMr.,One,M,ID1,0820000001\r\n");
    writeFile(root.path("odd.csv"), "Title,Name,Gender,IDNo,CellNo,Shoe Size\r\n");
    writeFile(root.path("thin.csv"), "Title,Name,Gender\r\n");
    const Refusal refusals[] = {
        {"no user", {"import-members", "FILE"}, 2, "needs --user"},
        {"unknown user",
         {"import-members", "FILE", "--user", "NOBODY"},
         2,
         "The User Code is INVALID: NOBODY"},
        {"a right that needs a supervisor",
         {"import-members", "FILE", "--user", "CLERK"},
         2,
         "Access DENIED to this Module for CLERK"},
        {"a branch the site lacks",
         {"export-members", "--branch", "999"},
         2,
         "Branch Data NOT FOUND"},
        {"an unknown option", {"export-members", "--colour", "red"}, 2, "Unknown option 'colour'"},
        {"no such file",
         {"import-members", "missing.csv", "--user", "DEMO"},
         2,
         "Cannot read missing.csv"},
        {"an unknown column",
         {"import-members", "ODD", "--user", "DEMO"},
         2,
         "Unknown column in the header: \"Shoe Size\""},
        {"a column the window needs",
         {"import-members", "THIN", "--user", "DEMO"},
         2,
         "The header lacks the column IDNo"},
    };
    for (const Refusal& r : refusals) {
        QStringList arguments = r.arguments;
        // The anchored patterns replace only whole arguments, so a path that merely contains FILE
        // is left alone.
        arguments.replaceInStrings(QRegularExpression("^FILE$"), root.path("ok.csv"));
        arguments.replaceInStrings(QRegularExpression("^ODD$"), root.path("odd.csv"));
        arguments.replaceInStrings(QRegularExpression("^THIN$"), root.path("thin.csv"));
        const AdminRun run = runAdmin(a, arguments);
        EXPECT_EQ(run.code, r.code) << r.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(r.says))) << r.name << ": " << run.err;
    }
    // The counts are strings joined together, so "00" means both tables are empty.
    EXPECT_EQ(scalar(a, "SELECT count(*) FROM GSMVIPMembers") +
                  scalar(a, "SELECT count(*) FROM POSVIPMembers"),
              "00");

    // Outside a site nothing can start either.
    const AdminRun outside = runAdmin(root.path(), {"export-members"});
    EXPECT_EQ(outside.code, 2);
    EXPECT_TRUE(outside.err.contains("Cannot read orvQRM.ini")) << outside.err;
}

TEST_F(MemberCommandsTest, ARowWithTextTheWindowCouldNotHoldIsRefusedAndAGuardComesOff)
{
    // Rows that the window could not show are refused, while formula guards are taken off the
    // values that are stored.
    const BadRow rows[] = {
        {"Mr.,Full Date,M,ID1,0820000001,1990/01/05,", ""},
        {"Mr.,Short Date,M,ID2,0820000002,1990/1/5,",
         "BirthDate \"1990/1/5\" is not a date written yyyy/mm/dd"},
        {"Mr.,Dashes,M,ID3,0820000003,1990-01-05,",
         "BirthDate \"1990-01-05\" is not a date written yyyy/mm/dd"},
        {"Mr.,No Such Day,M,ID4,0820000004,1990/02/30,",
         "BirthDate \"1990/02/30\" is not a date written yyyy/mm/dd"},
        {"Mr.,Blank After,M,ID5,0820000005,\"1990/01/05 \",",
         "BirthDate \"1990/01/05 \" is not a date written yyyy/mm/dd"},
        {"Mr.,Too Early,M,ID12,0820000012,1899/12/31,",
         "BirthDate \"1899/12/31\" is before 1900/01/01, the earliest the window shows"},
        {"Mr.,Earliest,M,ID13,0820000013,1900/01/01,", ""},
        {"Mr.,\"MULTI\nLINE\",M,ID6,0820000006,,", "Name holds a line break"},
        {"Mr.,Lone CR,M,ID7,\"08200\r00007\",,", "CellNo holds a line break"},
        {QByteArrayLiteral("Mr.,Nul\0Name,M,ID8,0820000008,,"), "Name holds a NUL character"},
        {QByteArrayLiteral("Mr.,Nul Address,M,ID9,0820000009,,\"1 Main\0Rd\""),
         "Address1 holds a NUL character"},
        {"Mr.,'=A1+2,M,ID10,0820000010,,'-5 Main Rd", ""},
        {"Mr.,'Apostrophe,M,ID11,0820000011,,", ""},
    };
    // The lone CR inside the quoted cell counts as a line end, so that row is named by two lines.
    QStringList expected;
    writeFile(root.path("window.csv"),
              memberFile("Title,Name,Gender,IDNo,CellNo,BirthDate,Address1", rows, expected));

    const AdminRun run = runAdmin(a, {"import-members", root.path("window.csv"), "--user", "DEMO"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(refusedLines(run.err), expected) << run.err;
    // The guards are taken off '=A1+2 and '-5 Main Rd, while 'Apostrophe keeps its apostrophe,
    // since nothing after it could run as a formula.
    EXPECT_EQ(scalar(a,
                     "SELECT group_concat(t, ' / ') FROM (SELECT Name || '|' || BirthDate || '|' "
                     "|| Address1 AS t FROM GSMVIPMembers ORDER BY VIPNo)"),
              "Full Date|1990/01/05| / Earliest|1900/01/01| / =A1+2||-5 Main Rd / 'Apostrophe||");
}

TEST_F(MemberCommandsTest, AnImportReadsOnlyARegularFileAndSaysWhyAtOnce)
{
    // A FIFO, a device and a folder must each be refused by kind, and a link to a regular file is
    // followed.
    const QString fifo = root.path("members.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(root.path("folder.csv"));
    writeFile(root.path("real.csv"),
              "Title,Name,Gender,IDNo,CellNo\r\nMr.,One,M,ID1,0820000001\r\n");
    ASSERT_TRUE(QFile::link(root.path("real.csv"), root.path("link.csv")));
    struct Case {
        QString path;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {fifo, 2, "it is a FIFO; only a regular file can be imported"},
        {"/dev/zero", 2, "it is a device; only a regular file can be imported"},
        {root.path("folder.csv"), 2, "it is a folder; only a regular file can be imported"},
        {root.path("link.csv"), 0, "Imported 1 of 1 rows"},
    };
    for (const Case& c : cases) {
        // Run aside, so that a read that blocks or never ends fails the test instead of hanging
        // it: a writer then gives the FIFO its end, and a file of its own stops /dev/zero.
        AdminRun run;
        // The lambda captures run and c by reference, so the thread must end before either is read
        // or goes out of scope.
        const std::unique_ptr<QThread> running(QThread::create([&] {
            run = runAdmin(a, {"import-members", c.path, "--user", "DEMO"});
        }));
        running->start();
        if (!running->wait(QDeadlineTimer(20000))) {
            ADD_FAILURE() << c.path << ": the import did not return";
            // Opening the FIFO for writing and closing it gives a blocked reader its end of file;
            // the open fails without blocking when no reader has it open.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
            // Waits without a limit, so the thread has finished before run is read.
            running->wait();
        }
        EXPECT_EQ(run.code, c.code) << c.path;
        EXPECT_TRUE((run.err + run.out).contains(QString::fromUtf8(c.says)))
            << c.path << ": " << run.err;
    }
    // Only the member from the linked file was imported.
    EXPECT_EQ(scalar(a, "SELECT group_concat(Name) FROM GSMVIPMembers"), "One");
}

TEST_F(MemberCommandsTest, AnExportFileIsItsOwnersOnlyUnderAnOpenUmask)
{
    const OpenUmask openUmask;
    const QString file = root.path("members.csv");
    // Even with openUmask in place, the export comes out readable and writable by its owner only.
    const AdminRun first = runAdmin(a, {"export-members", file});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(permissionBits(file), 0600);

    // An earlier file open to everyone is replaced by one that is not.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const AdminRun again = runAdmin(a, {"export-members", file});
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(permissionBits(file), 0600);
    // The file holds a fresh export that begins with its header.
    EXPECT_TRUE(fileBytes(file).startsWith("VIPNo,Title,Name,"));
}

}  // namespace
