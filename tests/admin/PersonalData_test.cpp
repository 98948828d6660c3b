// One member's history, data and anonymisation through orvqrm-admin, on embedded sites made by
// the site builder; members come in through import-members, which records their history.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <random>

#include "admin/AdminRun.h"
#include "admin/MemberDataDocument.h"
#include "admin/PersonalDataCommands.h"
#include "base/TextHelpers.h"
#include "catalogue/MemberFamily.h"
#include "data/DbError.h"
#include "data/TgData.h"
#include "members/MemberChanges.h"
#include "members/MemberEntryRules.h"
#include "support/MemberSite.h"
#include "support/OpenUmask.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/SqlServerStandIn.h"
#include "support/TempSite.h"

namespace {

// The header row of every CSV that importRows writes. Each row literal below must give twelve
// cells in this order, with MarketingSMS last. There is no MarketingEMail column, so the import
// takes every member's email consent as N.
const QByteArray header =
    "Title,Name,Gender,IDNo,CellNo,VIPCardNo,Address1,PostCode,EMail,"
    "BirthDate,Categories,MarketingSMS\r\n";

// The personal values of the test's people; none may survive their anonymisation.
const QStringList personalValues{"Anele Dlamini",     "8001015009087",  "0821000001",
                                 "CARD-0001",         "12 Long Street", "8001",
                                 "anele@example.com", "1980/01/01"};

// Each test gets its own TempSite root. It holds a fresh copy of the template site under "site"
// and the work folder under "work", where the test later reads the SQL error files that
// orvqrm-admin runs leave.
class PersonalDataTest : public ::testing::Test {
protected:
    PersonalDataTest()
    {
        // The work folder is named in the environment before any orvqrm-admin run starts and is
        // removed again in the destructor, so one test's folder is never seen by the next test's
        // runs.
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
    }
    ~PersonalDataTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    // Reads one value straight from the site's SQLite file, without orvqrm-admin, so the checks
    // see exactly what a run committed; values are compared as text.
    QString scalar(const QString& sql) const
    {
        return TempSite::scalarSqlite(site + "/orvella.db", sql);
    }
    // Writes straight to the site's database to plant rows, columns and triggers that no import
    // makes.
    void exec(const QString& sql) const { TempSite::execSqlite(site + "/orvella.db", sql); }

    // Imports the rows (after the header) at the branch as DEMO; members are numbered from 1001.
    AdminRun importRows(const QByteArray& rows, const QString& branch)
    {
        QFile file(root.path("in.csv"));
        // When the CSV cannot be written, an empty AdminRun is returned and orvqrm-admin is not
        // run at all.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        file.write(header + rows);
        file.close();
        // The rows are always imported by user demo, whom the history then shows as DEMO. In the
        // template site, branch 001 is head office (its members go to GSMVIPMembers) and 002 a
        // store (POSVIPMembers), as the refusal texts below state.
        return runAdmin(
            site, {"import-members", root.path("in.csv"), "--user", "demo", "--branch", branch});
    }
    void import(const QByteArray& rows, const QString& branch)
    {
        const AdminRun run = importRows(rows, branch);
        // A fatal assertion here ends only this helper, not the calling test, so callers go on
        // after a failed import unless they check for it themselves.
        ASSERT_EQ(run.code, 0) << run.err;
    }
    // Anele becomes member 1001 with every personal field, both categories and SMS consent Y.
    // Sipho becomes 1002 with only name, ID and cell; tests compare him before and after to prove
    // that only the chosen member changes.
    void importAnele(const QString& branch)
    {
        import(
            "Ms.,Anele Dlamini,F,8001015009087,0821000001,CARD-0001,12 Long Street,8001,"
            "anele@example.com,1980/01/01,GOLD;STAFF,Y\r\n"
            "Mr.,Sipho Nkosi,M,7502025009080,0821000002,,,,,,GOLD,\r\n",
            branch);
    }
    // A change of the member's name as the window records it.
    void addNameChange(const QString& table, int vipNo)
    {
        // The old name 'Anele Mokoena' lives only in this row, so its OldValue and NewValue must
        // both be blanked by an anonymisation. Its fixed date, time, user, machine and program let
        // the history line that prints it be compared in full.
        exec(QStringLiteral("INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, "
                            "FieldName, OldValue, NewValue, UserCode, CO, Branch, MacID, "
                            "ChangeDate, ChangeTime, Program, Reason) VALUES ('%1', %2, "
                            "'Changed', 'Name', 'Anele Mokoena', 'Anele Dlamini', 'SUPER', '01', "
                            "'002', 'TILL-01', '2026/01/02', '10:00:00', 'QRM100', '')")
                 .arg(table)
                 .arg(vipNo));
    }
    QString memberRow(const QString& table, int vipNo) const
    {
        // In SQLite, a NULL operand of || makes the whole value NULL. A text such as
        // "Ms.|F|Anonymised member|ANON1001|0000001001|ANON1001||||||||" therefore also proves
        // that the eight address, telephone, email and birth date columns hold empty strings, not
        // NULL.
        return scalar(QStringLiteral("SELECT Title || '|' || Gender || '|' || Name || '|' || IDNo "
                                     "|| '|' || CellNo || '|' || VIPCardNo || '|' || Address1 || "
                                     "'|' || Address2 || '|' || Address3 || '|' || Address4 || "
                                     "'|' || PostCode || '|' || Telephone || '|' || EMail || '|' "
                                     "|| BirthDate FROM %1 WHERE VIPNo = %2")
                          .arg(table)
                          .arg(vipNo));
    }
    QString everythingAbout(int vipNo) const
    {
        // Joins every place one member's values can live: both member tables, the history values
        // and reasons, the possible-match keys with their birth dates, and the member list's
        // folded names. group_concat gives NULL when there are no rows, which adds nothing to the
        // text.
        return memberRow("POSVIPMembers", vipNo) + memberRow("GSMVIPMembers", vipNo) +
               scalar(QStringLiteral("SELECT group_concat(coalesce(OldValue, '') || '|' || "
                                     "coalesce(NewValue, '') || '|' || coalesce(Reason, ''), '|') "
                                     "FROM QRMMemberHistory WHERE VIPNo = %1")
                          .arg(vipNo)) +
               scalar(
                   QStringLiteral("SELECT group_concat(KeyValue || '|' || coalesce(BirthDate, ''), "
                                  "'|') FROM QRMMemberKeys WHERE VIPNo = %1")
                       .arg(vipNo)) +
               scalar(QStringLiteral(
                          "SELECT group_concat(SortName, '|') FROM QRMMemberNames n WHERE "
                          "MemberRecID IN (SELECT RecID FROM POSVIPMembers WHERE VIPNo = %1 AND "
                          "n.MemberTable = 'POSVIPMembers' UNION ALL SELECT RecID FROM "
                          "GSMVIPMembers WHERE VIPNo = %1 AND n.MemberTable = 'GSMVIPMembers')")
                          .arg(vipNo));
    }

    TempSite root;
    // Declared after root, so root is already built when this initialiser calls root.path, and the
    // constructor body can use both.
    QString site = root.path("site");
};

TEST_F(PersonalDataTest, MemberHistoryPrintsTheImportAndLaterChangesNewestFirst)
{
    importAnele("002");
    addNameChange("POSVIPMembers", 1001);
    const AdminRun run = runAdmin(site, {"member-history", "1001", "--branch", "002"});
    ASSERT_EQ(run.code, 0) << run.err;
    // One line per history entry, newest first. The import's Registered entry, written today,
    // comes first; the planted name change comes second.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.out;
    // The import line's time and machine vary from run to run, so only its date, its user at
    // company/branch, and its program and entry kind are checked.
    EXPECT_TRUE(lines[0].startsWith(QDate::currentDate().toString("yyyy/MM/dd "))) << lines[0];
    EXPECT_TRUE(lines[0].contains("  DEMO at 01/002 on ")) << lines[0];
    EXPECT_TRUE(lines[0].endsWith(" (orvqrm-admin import-members)  Registered")) << lines[0];
    EXPECT_EQ(lines[1],
              "2026/01/02 10:00:00  SUPER at 01/002 on TILL-01 (QRM100)  Members Name: \"Anele "
              "Mokoena\" -> \"Anele Dlamini\"");
    // The other family holds no member 1001: refused, not an empty history. The refusal says
    // which family was searched and how to reach the other, also when no branch was named
    // (the demo site's default branch is head office).
    const struct {
        QStringList arguments;
        // The expected beginning of stderr. Because it is matched with startsWith, the member-data
        // case checks only the first part of a longer text.
        const char* says;
    } refusals[] = {
        {{"member-history", "1001", "--branch", "001"},
         "No member 1001 in GSMVIPMembers. The members of branch 001 were searched: head "
         "office's own. A store's members are in POSVIPMembers: add --branch with the store's "
         "branch code.\n"},
        {{"member-history", "1001"},
         "No member 1001 in GSMVIPMembers. No --branch was given, so the members of the company "
         "database's default branch 001 were searched: head office's own. A store's members are "
         "in POSVIPMembers: add --branch with the store's branch code.\n"},
        {{"member-data", "1001"}, "No member 1001 in GSMVIPMembers. No --branch was given"},
        {{"member-history", "4242", "--branch", "002"},
         "No member 4242 in POSVIPMembers. The members of branch 002 were searched: a store's. "
         "Head office's members are in GSMVIPMembers: add --branch with the head-office branch "
         "code.\n"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(' ').toStdString());
        const AdminRun office = runAdmin(site, refusal.arguments);
        // Exit code 2 marks a refused command line, as opposed to the 1 of an import whose rows
        // are refused. Nothing may reach stdout, so an empty history can never pass for a refusal.
        EXPECT_EQ(office.code, 2);
        EXPECT_EQ(office.out, "");
        EXPECT_TRUE(office.err.startsWith(QString::fromUtf8(refusal.says))) << office.err;
    }
}

TEST_F(PersonalDataTest, ImportReadsConsentAndTheExportCarriesIt)
{
    importAnele("002");
    // 1001 gave Y in the MarketingSMS cell; 1002's cell is empty, so it reads N. Neither row has a
    // MarketingEMail column, so both have N there, giving "1001YN 1002NN".
    EXPECT_EQ(scalar("SELECT group_concat(VIPNo || MarketingSMS || MarketingEMail, ' ') FROM "
                     "QRMMemberConsent ORDER BY VIPNo"),
              "1001YN 1002NN")
        << "an empty cell and a missing column are no consent";
    const AdminRun exported = runAdmin(site, {"export-members", "--branch", "002"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // The export uses CRLF line ends: the header, then one line per member, ending with Status (A
    // for both), then SMS and email consent.
    const QStringList lines = exported.out.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(",Status,MarketingSMS,MarketingEMail")) << lines[0];
    EXPECT_TRUE(lines[1].endsWith(",A,Y,N")) << lines[1];
    EXPECT_TRUE(lines[2].endsWith(",A,N,N")) << lines[2];

    const AdminRun refused = importRows("Mr.,Bad Consent,M,ID9,0821000009,,,,,,,yes\r\n", "002");
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refusedLines(refused.err), QStringList{"line 2: MarketingSMS \"yes\" is not Y or N"});
}

TEST_F(PersonalDataTest, MemberDataWritesEverythingAboutTheMemberPrivatelyOrNothing)
{
    importAnele("001");  // at head office: the members are queued for the stores
    // The member was imported at head office, so the planted change goes to the GSMVIPMembers
    // family, where member-data must find it.
    addNameChange("GSMVIPMembers", 1001);
    // Only the first text went to her cell number; the second went to Sipho's, so textJobs must
    // hold exactly one entry.
    exec(
        "INSERT INTO SysTxanOTP (CO, Branch, TxTp, OTP, CellNo, SMSMessage) VALUES "
        "('01', '001', 'VIPOTP', '1234', '0821000001', 'Your PIN is 1234'), "
        "('01', '001', 'VIPOTP', '9999', '0821000002', 'not hers')");
    // Importing at head office queued one SvrTrig row per active store for each member. With no
    // active store, the storeTriggers check below would prove nothing, hence the ASSERT_GT.
    const int stores = scalar("SELECT count(*) FROM GSMVIPStores WHERE Status = 'A'").toInt();
    ASSERT_GT(stores, 0);

    // The 0600 mode expected below (read and write for the owner only) has to come from
    // member-data itself, not from the umask that OpenUmask holds for the rest of this test.
    const OpenUmask loose;
    const QString file = root.path("anele.json");
    const AdminRun run = runAdmin(site, {"member-data", "1001", file, "--branch", "001"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(permissionBits(file), 0600);
    QFile json(file);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonObject data = QJsonDocument::fromJson(json.readAll(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString();
    EXPECT_EQ(data["memberTable"].toString(), "GSMVIPMembers");
    EXPECT_EQ(data["vipNo"].toInt(), 1001);
    ASSERT_EQ(data["members"].toArray().size(), 1);
    const QJsonObject member = data["members"].toArray()[0].toObject();
    EXPECT_EQ(member["Name"].toString(), "Anele Dlamini");
    EXPECT_EQ(member["EMail"].toString(), "anele@example.com");
    // Two categories from "GOLD;STAFF"; two history entries, the import's and the planted change;
    // one consent row.
    EXPECT_EQ(data["categories"].toArray().size(), 2);
    EXPECT_EQ(data["history"].toArray().size(), 2);
    ASSERT_EQ(data["consent"].toArray().size(), 1);
    EXPECT_EQ(data["consent"].toArray()[0].toObject()["MarketingSMS"].toString(), "Y");
    // The possible-match keys are made of her name and identity number: they are hers too.
    QStringList keys;
    // Each key becomes "table|number|value". The filter that follows then counts any key of
    // another member or table, because such a key would not match the regular expression.
    for (const QJsonValue& key : data["matchKeys"].toArray())
        keys << key.toObject()["MemberTable"].toString() + "|" +
                    QString::number(key.toObject()["VIPNo"].toInt()) + "|" +
                    key.toObject()["KeyValue"].toString();
    EXPECT_TRUE(keys.contains("GSMVIPMembers|1001|8001015009087")) << keys.join(", ").toStdString();
    EXPECT_EQ(keys.filter(QRegularExpression("^GSMVIPMembers\\|1001\\|")).size(), keys.size());
    // So is the member list's folded name.
    ASSERT_EQ(data["listNames"].toArray().size(), 1);
    EXPECT_EQ(data["listNames"].toArray()[0].toObject()["SortName"].toString(), "ANELE DLAMINI");
    // One queued row per active store, each with the account as text "1001", as SvrTrig stores it.
    EXPECT_EQ(data["storeTriggers"].toArray().size(), stores);
    for (const QJsonValue& trigger : data["storeTriggers"].toArray())
        EXPECT_EQ(trigger.toObject()["Account"].toString(), "1001");
    ASSERT_EQ(data["textJobs"].toArray().size(), 1);
    EXPECT_EQ(data["textJobs"].toArray()[0].toObject()["SMSMessage"].toString(),
              "Your PIN is 1234");

    // An unknown number, or a member of the other family, writes nothing.
    const QString none = root.path("none.json");
    // Both refused runs name the same file. The existence check after each shows that a refused
    // member-data never creates the file, not even an empty one.
    for (const QStringList& line : {QStringList{"member-data", "4242", none, "--branch", "001"},
                                    QStringList{"member-data", "1001", none, "--branch", "002"}}) {
        const AdminRun refused = runAdmin(site, line);
        EXPECT_EQ(refused.code, 2) << refused.err;
        EXPECT_TRUE(refused.err.startsWith("No member ")) << refused.err;
        EXPECT_FALSE(QFile::exists(none));
    }
}

TEST_F(PersonalDataTest, AnonymiseAtAStoreKeepsTheBusinessHistoryAndIdentifiesNobody)
{
    importAnele("002");
    addNameChange("POSVIPMembers", 1001);
    // Sipho's complete data, taken before the anonymisation, is compared afterwards to prove that
    // only member 1001 changed.
    const QString sipho = everythingAbout(1002);
    const AdminRun run = runAdmin(site, {"anonymise-member", "1001", "--user", "demo", "--reason",
                                         "Erasure request 17", "--branch", "002"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The neutral values come from the member number: ANON1001 for IDNo and VIPCardNo, and the
    // number padded with zeros to ten digits, 0000001001, for CellNo. Title and gender stay, and
    // every other personal column is empty.
    EXPECT_EQ(memberRow("POSVIPMembers", 1001),
              "Ms.|F|Anonymised member|ANON1001|0000001001|ANON1001||||||||");
    const QString left = everythingAbout(1001);
    // The possible-match keys hold the name in capitals without blanks.
    for (const QString& value :
         personalValues + QStringList{"Anele Mokoena", "ANELE", "DLAMINI", "MOKOENA"})
        EXPECT_FALSE(left.contains(value))
            << value.toStdString() << " is left in " << left.toStdString();
    EXPECT_EQ(everythingAbout(1002), sipho) << "another member changed";
    // The member's categories describe the membership, not the person, so both stay.
    EXPECT_EQ(scalar("SELECT group_concat(VIPCatCode, ';') FROM POSVIPMemCats WHERE VIPNo = 1001"),
              "GOLD;STAFF");
    // Which field changed, who, where and when stay; the values go.
    EXPECT_EQ(scalar("SELECT group_concat(EntryKind || '|' || FieldName || '|' || OldValue || '|' "
                     "|| NewValue || '|' || UserCode || '|' || ChangeDate || '|' || Reason, '; ') "
                     "FROM (SELECT * FROM QRMMemberHistory WHERE VIPNo = 1001 ORDER BY RecID)")
                  .section("; ", 0, 1),
              "Registered||||DEMO|" + QDate::currentDate().toString("yyyy/MM/dd") +
                  "|; Changed|Name|||SUPER|2026/01/02|");
    // The newest history entry records the anonymisation itself: user, the given reason, and the
    // program.
    EXPECT_EQ(scalar("SELECT EntryKind || '|' || UserCode || '|' || Reason || '|' || Program FROM "
                     "QRMMemberHistory WHERE VIPNo = 1001 ORDER BY RecID DESC LIMIT 1"),
              "Anonymised|DEMO|Erasure request 17|orvqrm-admin anonymise-member");
    // The import at a store queued nothing either, so any SvrTrig row here would have come from
    // the anonymisation.
    EXPECT_EQ(scalar("SELECT count(*) FROM SvrTrig"), "0") << "a store queues nothing";

    // The neutral values pass the window's rules.
    const QStringList neutral = memberRow("POSVIPMembers", 1001).split('|');
    // Fields 0, 2, 3 and 4 of memberRow are title, name, ID number and cell number. Each must pass
    // the member window's own rules, or the window could not save the anonymised member.
    EXPECT_TRUE(MemberEntry::titles.contains(neutral[0]));
    EXPECT_LE(neutral[2].size(), MemberEntry::nameLength);
    EXPECT_LE(neutral[3].size(), MemberEntry::idNoLength);
    EXPECT_TRUE(sfg_IsDigits(neutral[4]));
    EXPECT_LE(neutral[4].size(), MemberEntry::cellNoLength);

    // Two anonymised members never block each other, nor the person registering again.
    ASSERT_EQ(runAdmin(site, {"anonymise-member", "1002", "--user", "demo", "--reason", "asked",
                              "--branch", "002"})
                  .code,
              0);
    // Both anonymised members, with the different neutral IDs ANON1001 and ANON1002 and different
    // cells, are exported and imported into a fresh copy of the template site. The import must
    // accept both.
    const AdminRun exported =
        runAdmin(site, {"export-members", root.path("anon.csv"), "--branch", "002"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    const QString other = root.path("other");
    copyTemplateSite(other);
    const AdminRun again = runAdmin(
        other, {"import-members", root.path("anon.csv"), "--user", "demo", "--branch", "002"});
    EXPECT_EQ(again.code, 0) << again.err;
    // Anele's real details are imported again at the first site. The assertion inside import fails
    // if her ID, cell or card were still taken by the anonymised row.
    importAnele("002");
}

// Every text column of the member row goes, whichever program of the suite filled it (and one
// added after this program was written), except those that describe the membership; the history
// of each personal field is blanked, and the texts sent to her number since she joined lose the
// number and the message, while a text to the number from before she had it stays.
TEST_F(PersonalDataTest, AnonymiseEmptiesEveryTextColumnButTheKeptOnesAndHerTextJobs)
{
    importAnele("002");
    // This column is not known to the program, so the anonymisation has to find text columns in
    // the table itself. The int column Visits is not text and must keep its value.
    exec("ALTER TABLE POSVIPMembers ADD COLUMN Nickname nvarchar(30)");
    exec("ALTER TABLE POSVIPMembers ADD COLUMN Visits int");
    exec(
        "UPDATE POSVIPMembers SET Address2 = 'Gardens', Address3 = 'Cape Town', Address4 = "
        "'Western Cape', Telephone = '0214441234', Area = 'Atlantic Seaboard', Suburb = 'Sea "
        "Point', VendorCardNo = 'VEND-77', MemberPswd = 'secret', Nickname = 'Nel', Visits = 7, "
        "VIPCatCode = 'CAT', VIPPackCode = 'PACK', VIPGradeCode = 'GRADE', DEBAccount = 'D01' "
        "WHERE VIPNo = 1001");
    // One Changed entry per personal field, each holding an old and a new value. Afterwards all of
    // them must still be there, with both values blank.
    for (const QString& field : MemberChanges::personalFields())
        exec(QStringLiteral("INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, "
                            "FieldName, OldValue, NewValue, UserCode, ChangeDate) VALUES "
                            "('POSVIPMembers', 1001, 'Changed', '%1', 'old %1', 'new %1', "
                            "'SUPER', '2026/01/02')")
                 .arg(field));
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    // The first text is keyed by her card, sent to her cell today and is hers. The second went to
    // the same cell on 2020/01/01, before she joined today, and is not hers. The third went to
    // another number.
    exec(
        QStringLiteral("INSERT INTO SysTxanOTP (TxTp, TxTpKey, CellNo, ReqDate, SMSMessage) VALUES "
                       "('VIPOTP', 'CARD-0001', '0821000001', '%1', 'Welcome Anele'), "
                       "('VIPOTP', '0821000001', '0821000001', '2020/01/01', 'Welcome Thabo'), "
                       "('VIPOTP', 'OTHER', '0821000002', '%1', 'Welcome Sipho')")
            .arg(today));
    // Before: the data request lists her text, not the one sent before she had the number.
    const AdminRun data = runAdmin(site, {"member-data", "1001", "--branch", "002"});
    ASSERT_EQ(data.code, 0) << data.err;
    // Without a file argument, member-data prints the JSON on stdout.
    const QJsonArray jobs = QJsonDocument::fromJson(data.out.toUtf8())["textJobs"].toArray();
    ASSERT_EQ(jobs.size(), 1) << data.out;
    EXPECT_EQ(jobs[0].toObject()["SMSMessage"].toString(), "Welcome Anele");

    const auto row = [this] {
        QMap<QString, QString> values;
        const QString columns = scalar(
            "SELECT group_concat(name, ',') FROM "
            "pragma_table_info('POSVIPMembers')");
        for (const QString& column : columns.split(','))
            values[column] = scalar(QStringLiteral("SELECT coalesce(%1, 'NULL') FROM "
                                                   "POSVIPMembers WHERE VIPNo = 1001")
                                        .arg(column));
        return values;
    };
    const QMap<QString, QString> before = row();
    const AdminRun run = runAdmin(site, {"anonymise-member", "1001", "--user", "demo", "--reason",
                                         "Erasure request", "--branch", "002"});
    ASSERT_EQ(run.code, 0) << run.err;
    const QMap<QString, QString> after = row();
    const QMap<QString, QString> neutral{{"Name", "Anonymised member"},
                                         {"IDNo", "ANON1001"},
                                         {"VIPCardNo", "ANON1001"},
                                         {"CellNo", "0000001001"}};
    const QStringList kept{"RecID",        "CO",         "VIPNo",  "SourceBranch", "DateJoined",
                           "Status",       "Title",      "Gender", "VIPCatCode",   "VIPPackCode",
                           "VIPGradeCode", "DEBAccount", "Visits"};
    // These columns record who last wrote the row and when, and the anonymisation itself rewrites
    // them. Only DTOUser is checked, below.
    const QStringList audit{"DTODate", "DTOTime", "DTOUser", "DTOMacID"};
    // Each column present before the run falls into one class: kept unchanged, replaced by its
    // neutral value, audit (skipped), or emptied. The emptied ones include Nickname, Area, Suburb,
    // VendorCardNo and MemberPswd.
    for (auto column = before.cbegin(); column != before.cend(); ++column) {
        SCOPED_TRACE(column.key().toStdString());
        if (kept.contains(column.key())) {
            EXPECT_EQ(after[column.key()], column.value());
        } else if (neutral.contains(column.key())) {
            EXPECT_EQ(after[column.key()], neutral[column.key()]);
        } else if (!audit.contains(column.key())) {
            EXPECT_EQ(after[column.key()], "") << "was " << column.value().toStdString();
        }
    }
    EXPECT_EQ(after["Visits"], "7");
    EXPECT_EQ(after["DTOUser"], "DEMO");
    // The import writes no Changed entries, so the Changed rows are exactly the planted ones. None
    // may keep a value, but all must remain, counted against personalFields.
    EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberHistory WHERE VIPNo = 1001 AND EntryKind = "
                     "'Changed' AND (OldValue <> '' OR NewValue <> '')"),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberHistory WHERE VIPNo = 1001 AND EntryKind = "
                     "'Changed'"),
              QString::number(MemberChanges::personalFields().size()));
    // Her text is emptied in TxTpKey, CellNo and SMSMessage ("||"). The text from before she
    // joined and the text to another number stay as they were.
    EXPECT_EQ(scalar("SELECT group_concat(TxTpKey || '|' || CellNo || '|' || SMSMessage, '; ') "
                     "FROM (SELECT * FROM SysTxanOTP ORDER BY RecID)"),
              "||; 0821000001|0821000001|Welcome Thabo; OTHER|0821000002|Welcome Sipho");

    // Her old number, given to a new member, does not bring her texts, nor the older one.
    import("Mr.,Lwazi Khumalo,M,9001015009088,0821000001,,,,,,GOLD,\r\n", "002");
    // The newcomer gets the next number, 1003, and her old cell. He sees no text jobs: hers lost
    // the number, and the 2020 text predates his joining.
    const AdminRun newcomer = runAdmin(site, {"member-data", "1003", "--branch", "002"});
    ASSERT_EQ(newcomer.code, 0) << newcomer.err;
    EXPECT_TRUE(QJsonDocument::fromJson(newcomer.out.toUtf8())["textJobs"].toArray().isEmpty())
        << newcomer.out;
}

// A save that failed kept its batch, with her values, in the work folder's SQL error file: the
// anonymisation removes that batch and says so; an error file about somebody else stays.
TEST_F(PersonalDataTest, AnonymiseRemovesHerFailedBatchFromTheWorkFoldersErrorFiles)
{
    // The planted trigger aborts the insert into QRMMemberConsent, so the import's save fails and
    // its batch, holding her values, is written to the work folder's SQL error file.
    exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON QRMMemberConsent BEGIN SELECT RAISE(ABORT, "
        "'planted'); END");
    EXPECT_EQ(importRows("Ms.,Anele Dlamini,F,8001015009087,0821000001,CARD-0001,12 Long "
                         "Street,8001,anele@example.com,1980/01/01,GOLD,Y\r\n",
                         "002")
                  .code,
              1);
    // The trigger is dropped so that the import of her below succeeds.
    exec("DROP TRIGGER refuse");
    const QString sql = root.path("work/SQL") + "/";
    QFile failedSave(sql + "SQLError-Orvella.TXT");
    ASSERT_TRUE(failedSave.open(QIODevice::ReadOnly));
    // The test relies on the failed save having left her name in this file; otherwise its removal
    // would prove nothing.
    ASSERT_TRUE(failedSave.readAll().contains("'Anele Dlamini'"));
    failedSave.close();
    // An error file about Sipho only. The anonymisation of Anele must neither touch it nor report
    // it.
    QFile other(sql + "SQLError-Common.TXT");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("UPDATE POSVIPMembers SET [Name] = 'Sipho Nkosi' WHERE [VIPNo] = '1002' ;\r\n");
    other.close();
    importAnele("002");
    // Her number is read from the table rather than taken as 1001, because a failed import came
    // before this one.
    const QString number = scalar("SELECT VIPNo FROM POSVIPMembers WHERE Name = 'Anele Dlamini'");

    const AdminRun run = runAdmin(site, {"anonymise-member", number, "--user", "demo", "--reason",
                                         "Erasure request", "--branch", "002"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(
        run.out.contains("Removed the member's data from " + sql + "SQLError-Orvella.TXT.\n"))
        << run.out;
    EXPECT_FALSE(run.out.contains("SQLError-Common.TXT")) << run.out;
    ASSERT_TRUE(failedSave.open(QIODevice::ReadOnly));
    const QString left = QString::fromUtf8(failedSave.readAll());
    // Her batch is replaced by a comment line that names the member number and table, so the file
    // shows that something was removed without holding any of her values.
    EXPECT_TRUE(left.startsWith("-- Removed ")) << left;
    EXPECT_TRUE(left.contains(QStringLiteral("member %1 of POSVIPMembers").arg(number))) << left;
    for (const QString& value : personalValues + QStringList{"ANELE", "DLAMINI"})
        EXPECT_FALSE(left.contains(value)) << value.toStdString() << " is left in " << left;
    EXPECT_EQ(permissionBits(failedSave.fileName()), 0600);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_TRUE(other.readAll().contains("'Sipho Nkosi'"));

    // Nothing of hers left: said so; a second anonymisation changes no file.
    const AdminRun again = runAdmin(site, {"anonymise-member", number, "--user", "demo", "--reason",
                                           "again", "--branch", "002"});
    ASSERT_EQ(again.code, 0) << again.err;
    // The second run finds nothing of hers in any error file, says so, and still exits with 0.
    EXPECT_TRUE(again.out.contains("No SQL error file in " + sql + " held the member's data.\n"))
        << again.out;
}

TEST_F(PersonalDataTest, AnonymiseAtHeadOfficeQueuesTheChangeForEveryActiveStore)
{
    importAnele("001");
    const QString stores = scalar("SELECT count(*) FROM GSMVIPStores WHERE Status = 'A'");
    // Importing at head office queued one row per active store for member 1001.
    ASSERT_EQ(scalar("SELECT count(*) FROM SvrTrig WHERE Account = '1001'"), stores);
    const AdminRun run = runAdmin(site, {"anonymise-member", "1001", "--user", "demo", "--reason",
                                         "Erasure request", "--branch", "001"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(scalar("SELECT Name FROM GSMVIPMembers WHERE VIPNo = 1001"), "Anonymised member");
    // The anonymisation queues one more VIPVMX row per store, and the import's rows have the same
    // TxTp. With three active stores, for example, that makes six.
    EXPECT_EQ(scalar("SELECT count(*) FROM SvrTrig WHERE Account = '1001' AND TxTp = 'VIPVMX'"),
              QString::number(2 * stores.toInt()));
    // Sipho's queued rows stay at one per store: the anonymisation queues nothing for other
    // members.
    EXPECT_EQ(scalar("SELECT count(*) FROM SvrTrig WHERE Account = '1002'"), stores);
}

TEST_F(PersonalDataTest, AnonymiseIsRefusedForAnUnknownNumberOrAUserWithoutTheRight)
{
    importAnele("002");
    // Member 1001's data and the total history count. After every refused case both must be
    // unchanged, so a refusal adds no history entry either.
    const QString before = everythingAbout(1001) + scalar("SELECT count(*) FROM QRMMemberHistory");
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The unknown user has an empty expected message, which every stderr contains, so that case
    // checks only the exit code and the empty stdout.
    const Case cases[] = {
        {{"anonymise-member", "4242", "--user", "demo", "--reason", "x", "--branch", "002"},
         "No member 4242 in POSVIPMembers."},
        // Head office keeps its own members: 1001 is a store's.
        {{"anonymise-member", "1001", "--user", "demo", "--reason", "x", "--branch", "001"},
         "No member 1001 in GSMVIPMembers."},
        // The clerk enters the module only with a supervisor's override.
        {{"anonymise-member", "1001", "--user", "clerk", "--reason", "x", "--branch", "002"},
         "Access DENIED to this Module for CLERK"},
        {{"anonymise-member", "1001", "--user", "nobody", "--reason", "x", "--branch", "002"}, ""},
        {{"anonymise-member", "1001", "--user", "demo", "--branch", "002"},
         "anonymise-member needs --user and --reason."},
        {{"anonymise-member", "1001", "--user", "demo", "--reason", QString(201, 'r')},
         "The reason is longer than 200 characters."},
        {{"anonymise-member", "--user", "demo", "--reason", "x"},
         "anonymise-member needs a member number first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const AdminRun run = runAdmin(site, c.arguments);
        // Every refusal exits with 2 and writes nothing to stdout.
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(everythingAbout(1001) + scalar("SELECT count(*) FROM QRMMemberHistory"), before);
}

// The longest reason the history's column takes is accepted and kept to its last character.
TEST_F(PersonalDataTest, AReasonOfTwoHundredCharactersIsStoredWhole)
{
    importAnele("002");
    // 19 characters, 180 copies of é and "!" make 200 characters, but 381 bytes in UTF-8. Storing
    // it whole shows that the limit counts characters.
    const QString reason =
        QStringLiteral("Erasure request of ") + QString(180, QChar(0x00e9)) + "!";
    ASSERT_EQ(reason.size(), 200);
    const AdminRun run = runAdmin(site, {"anonymise-member", "1001", "--user", "demo", "--reason",
                                         reason, "--branch", "002"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Only one Anonymised entry exists, so the single value read is this run's reason.
    EXPECT_EQ(scalar("SELECT Reason FROM QRMMemberHistory WHERE EntryKind = 'Anonymised'"), reason);
}

// orvqrm-admin killed (SIGKILL) at random moments of an anonymisation, once per member: each
// member is left as it was, history included, or anonymised with all that goes with it. Both
// outcomes must occur, or the check proved nothing.
TEST_F(PersonalDataTest, AnonymiseKilledAtRandomMomentsLeavesTheMemberWholeOrUntouched)
{
    // Each member is anonymised by its own run that is killed. One member more is imported, for
    // the timed run.
    constexpr int members = 100;
    QByteArray rows;
    // Rows for i from 0 to 100 make members 1001 to 1101. For i = 7 the cell is "08" followed by
    // 00000007, and the address is "7 Main Road".
    for (int i = 0; i <= members; ++i)  // one more, for the run that is timed
        rows += QStringLiteral("Mr.,Person %1,M,ID%1,08%2,,%1 Main Road,,,,GOLD,Y\r\n")
                    .arg(i)
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .toUtf8();
    import(rows, "001");
    // One Changed Address1 entry per member, from "old road" to the current address. Both of its
    // values must stay in an untouched member and vanish in an anonymised one.
    exec(
        "INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, FieldName, OldValue, "
        "NewValue) SELECT 'GSMVIPMembers', VIPNo, 'Changed', 'Address1', 'old road', Address1 "
        "FROM GSMVIPMembers");
    const int stores = scalar("SELECT count(*) FROM GSMVIPStores WHERE Status = 'A'").toInt();

    // Runs the program whose path the ORVQRM_ADMIN_PROGRAM macro gives, from the site folder,
    // anonymising at head office. It returns whether the process started.
    const auto start = [&](QProcess& admin, int vipNo) {
        admin.setWorkingDirectory(site);
        admin.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM),
                    {"anonymise-member", QString::number(vipNo), "--user", "demo", "--reason",
                     "killed", "--branch", "001"});
        return admin.waitForStarted();
    };
    // A whole run, most of it the start and the session, timed on this machine as it is now:
    // the kills land from well before its writes to after its end, however busy the machine.
    QElapsedTimer clock;
    QProcess timed;
    // The clock starts before the process, so its start-up is part of the measured time.
    clock.start();
    // The timed run uses member 1101, which the loop below never touches.
    ASSERT_TRUE(start(timed, 1001 + members));
    ASSERT_TRUE(timed.waitForFinished(60000));
    ASSERT_EQ(timed.exitCode(), 0) << timed.readAllStandardError().toStdString();
    const auto runMicroseconds = int(clock.nsecsElapsed() / 1000);

    // The seed is shown with any failure, so the same kill moments can be drawn again with
    // std::mt19937.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message()
                 << "random seed " << seed << ", a run " << runMicroseconds << " us");
    std::mt19937 random(seed);
    // Kills land between 30% and 130% of the timed run. For a run of 200000 us, that is 60000 to
    // 260000 us after the start, so some kills come after the run would have ended.
    std::uniform_int_distribution<int> moment(runMicroseconds * 3 / 10, runMicroseconds * 13 / 10);
    int untouched = 0, anonymised = 0;
    for (int i = 0; i < members; ++i) {
        const int vipNo = 1001 + i;
        SCOPED_TRACE(vipNo);
        QProcess admin;
        ASSERT_TRUE(start(admin, vipNo));
        QThread::usleep(static_cast<unsigned long>(moment(random)));
        ::kill(static_cast<pid_t>(admin.processId()), SIGKILL);
        ASSERT_TRUE(admin.waitForFinished(10000));

        const QString row = QStringLiteral(" FROM GSMVIPMembers WHERE VIPNo = %1").arg(vipNo);
        const QString name = scalar("SELECT Name" + row);
        // group_concat skips NULL entries, and || with NULL gives NULL. An entry whose values were
        // NULL instead of empty would therefore drop out of the text and fail the comparison.
        const QString history =
            scalar(QStringLiteral("SELECT group_concat(EntryKind || ':' || OldValue || ':' || "
                                  "NewValue, ',') FROM (SELECT * FROM QRMMemberHistory WHERE "
                                  "VIPNo = %1 ORDER BY RecID)")
                       .arg(vipNo));
        const QString triggers =
            scalar(QStringLiteral("SELECT count(*) FROM SvrTrig WHERE Account = '%1'").arg(vipNo));
        // An unchanged name means no commit took place. Cell, ID and address must then be as
        // imported, the history must be as planted, and there must be one queued row per store.
        if (name == QStringLiteral("Person %1").arg(i)) {
            ++untouched;
            EXPECT_EQ(
                scalar("SELECT CellNo || IDNo || Address1" + row),
                QStringLiteral("08%1ID%2%2 Main Road").arg(i, 8, 10, QLatin1Char('0')).arg(i));
            EXPECT_EQ(history, QStringLiteral("Registered::,Changed:old road:%1 Main Road").arg(i));
            EXPECT_EQ(triggers.toInt(), stores);
        } else {
            ++anonymised;
            EXPECT_EQ(name, "Anonymised member");
            // Anonymised: for member 1005, the cell is 0000001005, the ID is ANON1005 and Address1
            // is empty. All three history entries keep no value, and the queued rows have doubled.
            EXPECT_EQ(scalar("SELECT CellNo || IDNo || Address1" + row),
                      QStringLiteral("00%1ANON%2").arg(vipNo, 8, 10, QLatin1Char('0')).arg(vipNo));
            EXPECT_EQ(history, "Registered::,Changed::,Anonymised::");
            EXPECT_EQ(triggers.toInt(), 2 * stores);
        }
    }
    // The split between the two outcomes goes to the test log even when every check passes.
    std::printf("%d untouched, %d anonymised\n", untouched, anonymised);
    EXPECT_GT(untouched, 0) << "no kill came before the commit";
    EXPECT_GT(anonymised, 0) << "no anonymisation finished";
    // The database file must also remain sound after a hundred killed writers.
    EXPECT_EQ(scalar("PRAGMA integrity_check"), "ok");
}

// The statements that read one member's data run on SQLite as they are; their SQL Server
// form goes to the test run's T-SQL check.
TEST(MemberDataStatements, EveryPartReadsOnBothEngines)
{
    MemberSite site;
    DbConnection& main = site.modules().main().Orvella;
    for (const char* category : {"S", "H"}) {
        // Each of the two branch categories gives its member family, and each family gets its own
        // set of statements.
        const MemberFamily family = MemberFamily::forBranchCategory(QString::fromLatin1(category));
        const QList<MemberDataPart> parts =
            memberDataParts(family, 1001, {{"0821000001", "2026/12/13"}, {"O'1", ""}});
        // Ten parts per family.
        EXPECT_EQ(parts.size(), 10);
        for (const MemberDataPart& part : parts) {
            SCOPED_TRACE(part.statement.toStdString());
            // A statement that SQLite cannot open throws here, and the trace above names it.
            EXPECT_NO_THROW(main.openOwned(traced(part.statement)));
        }
    }
}

}  // namespace
