// Two members who are one person merged, and the merge undone, through orvqrm-admin on embedded
// sites made by the site builder; the members come in through import-members.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <random>

#include "admin/AdminRun.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

// The column line of every import file; import() writes it before the given rows, so each row
// constant holds data lines only, each ending in CRLF. Rows take member numbers in import order
// from 1001, and the numbers go on across branches of one site, so a later import at head office
// gets 1004.
const QByteArray header =
    "Title,Name,Gender,IDNo,CellNo,VIPCardNo,Address1,Address2,PostCode,Telephone,EMail,"
    "BirthDate,Categories,MarketingSMS,MarketingEMail\r\n";

// One person registered twice: 1001 and 1002.
const QByteArray anele =
    "Ms.,Anele Dlamini,F,8001015009087,0821000001,CARD-0001,12 Long Street,,8001,,"
    "anele@example.com,1980/01/01,GOLD;STAFF,Y,Y\r\n"
    "Ms.,Anele Dlamini-Mokoena,F,8001015009088,0827770000,CARD-0002,9 Short Road,Flat 2,7700,"
    "0215550000,,1980/01/01,PENS;GOLD,N,Y\r\n"
    "Mr.,Sipho Nkosi,M,7502025009080,0821000002,,,,,,,,GOLD,,\r\n";

// Each test works on sites it builds under its own temporary root. The members are loaded through
// import-members, orvqrm-admin is run against the site, and the site's SQLite file is then read
// directly to check what the commands left.
class MergeMembersTest : public ::testing::Test {
protected:
    // The work folder points into this test's root and is removed again in the destructor, so it
    // holds only while this test's sites exist.
    MergeMembersTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
    }
    ~MergeMembersTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    // Returns the query's result as text, so counts are compared as strings such as "2" and two
    // counts joined give "00".
    QString scalar(const QString& sql) const
    {
        return TempSite::scalarSqlite(site + "/orvella.db", sql);
    }
    void exec(const QString& sql) const { TempSite::execSqlite(site + "/orvella.db", sql); }

    // Writes the header and rows to one file, truncating what an earlier call left, and imports
    // them as user demo on the given branch. A failed ASSERT here returns only from this helper,
    // not from the calling test.
    void import(const QByteArray& rows, const QString& branch)
    {
        QFile file(root.path("in.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header + rows);
        file.close();
        const AdminRun run = runAdmin(
            site, {"import-members", root.path("in.csv"), "--user", "demo", "--branch", branch});
        ASSERT_EQ(run.code, 0) << run.err;
    }
    // Always appends --branch, 002 by default, the POSVIPMembers branch, so every refusal case
    // below runs there.
    AdminRun merge(const QStringList& more, const QString& branch = "002")
    {
        return runAdmin(site,
                        QStringList{"merge-members"} + more + QStringList{"--branch", branch});
    }

    // Every row of a table that `where` selects, each column quoted, in RecID order; the
    // audit columns left out when asked (a merge and its undo stamp them), and the row keys
    // (rows that are replaced whole, as an update replaces a member's categories).
    QString rows(const QString& table, const QString& where, bool withAudit = true,
                 bool withRecId = true) const
    {
        QStringList columns;
        for (const QString& column :
             scalar(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('%1')")
                        .arg(table))
                 .split(','))
            if ((withAudit || !column.startsWith("DTO")) && (withRecId || column != "RecID"))
                columns << "quote(" + column + ")";
        // Columns are joined with '|' and rows with ';'. For a table of RecID, Name and DTOUser
        // with withAudit false, the row expression is quote(RecID) || '|' || quote(Name).
        return scalar(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT %1 AS r FROM %2 "
                                     "WHERE %3 ORDER BY RecID)")
                          .arg(columns.join(" || '|' || "), table, where));
    }
    // All this module and the member tables hold about two members, but their history entries
    // after `lastEntry` and the audit columns.
    QString stateOf(const QString& family, int a, int b, int lastEntry) const
    {
        // Selects both numbers in every table that is keyed by VIPNo.
        const QString both = QStringLiteral("VIPNo IN (%1, %2)").arg(a).arg(b);
        // The module tables hold both families side by side, so their conditions are narrowed by
        // MemberTable first.
        const QString ofFamily = QStringLiteral("MemberTable = '%1' AND ").arg(family);
        // Any family other than GSMVIPMembers is given the POSVIPMembers categories table.
        const QString cats = family == "GSMVIPMembers" ? "GSMVIPMemCats" : "POSVIPMemCats";
        // History up to lastEntry is compared value by value, which catches an anonymisation that
        // blanks old entries and an undo that must restore them. Entries added after lastEntry are
        // left out. Keys have no RecID and are sorted by their own columns. Names are joined
        // through the member table's RecID, and every SysTxanOTP row is compared.
        return rows(family, both, false) + "\n" + rows(cats, both, false, false) + "\n" +
               rows("QRMMemberConsent", ofFamily + both, true, false) + "\n" +
               rows("QRMMemberHistory",
                    ofFamily + both + QStringLiteral(" AND RecID <= %1").arg(lastEntry)) +
               "\n" +
               scalar(QStringLiteral("SELECT group_concat(VIPNo || KeyKind || KeyValue || "
                                     "coalesce(BirthDate, ''), ';') FROM (SELECT * FROM "
                                     "QRMMemberKeys WHERE %1 ORDER BY VIPNo, KeyKind, KeyValue)")
                          .arg(ofFamily + both)) +
               "\n" +
               scalar(QStringLiteral("SELECT group_concat(SortName, ';') FROM (SELECT SortName "
                                     "FROM QRMMemberNames WHERE %1 MemberRecID IN (SELECT RecID "
                                     "FROM %2 WHERE %3) ORDER BY MemberRecID)")
                          .arg(ofFamily, family, both)) +
               "\n" + rows("SysTxanOTP", "1 = 1");
    }
    // The last history RecID before an action. stateOf compares only entries up to it.
    int lastHistoryEntry() const
    {
        return scalar("SELECT max(RecID) FROM QRMMemberHistory").toInt();
    }
    // One string per number across both families: EntryKind:FieldName:OldValue:NewValue:Reason, in
    // RecID order. If any of these columns is NULL, the entry becomes NULL under || and
    // group_concat leaves it out.
    QString historyOf(int vipNo) const
    {
        return scalar(QStringLiteral("SELECT group_concat(EntryKind || ':' || FieldName || ':' || "
                                     "OldValue || ':' || NewValue || ':' || Reason, ',') FROM "
                                     "(SELECT * FROM QRMMemberHistory WHERE VIPNo = %1 ORDER BY "
                                     "RecID)")
                          .arg(vipNo));
    }

    // Declared before site, so the root's path exists when site is initialised. Members are
    // initialised in declaration order.
    TempSite root;
    // Tests reassign this to build further sites under the same root.
    QString site = root.path("site");
};

// The three import rows become 1001, 1002 and 1003 on branch 002, which is the POSVIPMembers
// family. 1002 is merged into 1001.
TEST_F(MergeMembersTest, AMergeKeepsBothNumbersAndJoinsThemInOneGo)
{
    import(anele, "002");
    // A text job that carries the other member's cell number. The merge blanks its message and
    // keeps the original in the snapshot, both checked below.
    exec(
        "INSERT INTO SysTxanOTP (CO, Branch, TxTp, OTP, CellNo, SMSMessage) VALUES "
        "('01', '002', 'VIPOTP', '1234', '0827770000', 'Your PIN is 1234')");
    // --prefer-other CellNo takes the other member's cell even though the kept member has its own.
    // Every other field keeps the kept member's value unless that value is empty.
    const AdminRun run = merge({"1001", "1002", "--user", "super", "--reason", "registered twice",
                                "--prefer-other", "CellNo"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The report names the kept number first and lists each field it changed, with its old and new
    // value.
    EXPECT_TRUE(run.out.startsWith("Merged member 1002 into member 1001 in POSVIPMembers"))
        << run.out;
    // The fields above, traced: Address2 and Telephone were empty on 1001 and come from 1002.
    // CellNo is preferred and becomes 0827770000. Name, IDNo, card, Address1, PostCode and EMail
    // stay as 1001 had them.
    EXPECT_TRUE(run.out.contains("Cell Phone: \"0821000001\" -> \"0827770000\"")) << run.out;

    // The kept member: its own values, the other's where its own were empty or preferred; its
    // card stays; both members' categories; a choice withdrawn on either stays withdrawn.
    EXPECT_EQ(scalar("SELECT Name || '|' || IDNo || '|' || CellNo || '|' || VIPCardNo || '|' || "
                     "Address1 || '|' || Address2 || '|' || PostCode || '|' || Telephone || '|' || "
                     "EMail FROM POSVIPMembers WHERE VIPNo = 1001"),
              "Anele Dlamini|8001015009087|0827770000|CARD-0001|12 Long Street|Flat 2|8001|"
              "0215550000|anele@example.com");
    // The categories are the union of GOLD;STAFF and PENS;GOLD, without a second GOLD.
    EXPECT_EQ(scalar("SELECT group_concat(VIPCatCode, ',') FROM (SELECT VIPCatCode FROM "
                     "POSVIPMemCats WHERE VIPNo = 1001 ORDER BY VIPCatCode)"),
              "GOLD,PENS,STAFF");
    // SMS was Y on 1001 and N on 1002, so N wins. EMail was Y on both and stays Y, giving "NY".
    EXPECT_EQ(scalar("SELECT MarketingSMS || MarketingEMail FROM QRMMemberConsent WHERE VIPNo = "
                     "1001"),
              "NY");
    // The other member: anonymised with the reason, its number and categories kept.
    EXPECT_EQ(scalar("SELECT Name || '|' || CellNo || '|' || Status FROM POSVIPMembers WHERE "
                     "VIPNo = 1002"),
              "Anonymised member|0000001002|A");
    // The anonymised member keeps both of its own categories.
    EXPECT_EQ(scalar("SELECT count(*) FROM POSVIPMemCats WHERE VIPNo = 1002"), "2");
    EXPECT_EQ(scalar("SELECT SMSMessage FROM SysTxanOTP"), "");
    // The link, and what both were, kept for 30 days.
    const QString until = QDate::currentDate().addDays(30).toString("yyyy/MM/dd");
    // UserCode comes back upper-cased, Program names the admin command, and KeepUntil is today
    // plus 30 days in yyyy/MM/dd. KeptValues is Y while the snapshot exists; the later test sees
    // it turn to X or E.
    EXPECT_EQ(scalar("SELECT MemberTable || '|' || MergedVIPNo || '|' || KeptVIPNo || '|' || "
                     "MergedCardNo || '|' || MergedCellNo || '|' || UserCode || '|' || CO || '|' "
                     "|| Branch || '|' || Program || '|' || Reason || '|' || KeepUntil || '|' || "
                     "KeptValues FROM QRMMemberMerges"),
              "POSVIPMembers|1002|1001|CARD-0002|0827770000|SUPER|01|002|orvqrm-admin "
              "merge-members|registered twice|" +
                  until + "|Y");
    // The snapshot is found by the same keys and day as the link. It holds what both members were
    // before the merge, including the text job.
    const QJsonObject kept =
        QJsonDocument::fromJson(scalar("SELECT Snapshot FROM QRMMemberMergeKept WHERE "
                                       "MergedVIPNo = 1002 AND KeptVIPNo = 1001 AND KeepUntil = '" +
                                       until + "'")
                                    .toUtf8())
            .object();
    EXPECT_EQ(kept["merged"]["members"][0]["Name"].toString(), "Anele Dlamini-Mokoena");
    EXPECT_EQ(kept["merged"]["textJobs"][0]["SMSMessage"].toString(), "Your PIN is 1234");
    EXPECT_EQ(kept["kept"]["members"][0]["CellNo"].toString(), "0821000001");
    // Both histories: what changed on the kept member, the anonymisation, the merge.
    EXPECT_EQ(historyOf(1001),
              "Registered::::,Changed:Address2::Flat 2:,Changed:CellNo:0821000001:0827770000:,"
              "Changed:Telephone::0215550000:,Category added:VIPCatCode::PENS:,"
              "Changed:MarketingSMS:Y:N:,Merged:VIPNo:1002:1001:registered twice");
    // The other member gets no field changes, only the anonymisation, with the merge as its
    // reason, and the same Merged entry as the kept member.
    EXPECT_EQ(historyOf(1002),
              "Registered::::,Anonymised::::merged into 1001,Merged:VIPNo:1002:1001:registered "
              "twice");
    // The possible-match keys follow: the other's are made of the neutral values.
    EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberKeys WHERE VIPNo = 1002 AND KeyValue LIKE "
                     "'%MOKOENA%'"),
              "0");
    // member-history and member-data of either number show the merge and the other number.
    for (const char* number : {"1001", "1002"}) {
        // Labels failures in the loop with the number, since the member-history and member-data
        // checks are the same for both numbers.
        SCOPED_TRACE(number);
        const AdminRun history = runAdmin(site, {"member-history", number, "--branch", "002"});
        ASSERT_EQ(history.code, 0) << history.err;
        // The first line of member-history is the merge. It is checked by its end, since the line
        // starts with the day and time.
        EXPECT_TRUE(history.out.split('\n').first().endsWith(
            "(orvqrm-admin merge-members)  Merged: member 1002 into member 1001 (registered "
            "twice)"))
            << history.out;
        const AdminRun data = runAdmin(site, {"member-data", number, "--branch", "002"});
        ASSERT_EQ(data.code, 0) << data.err;
        // member-data prints JSON that lists the merge and the kept values whichever of the two
        // numbers is asked for.
        const QJsonObject document = QJsonDocument::fromJson(data.out.toUtf8()).object();
        EXPECT_EQ(document["merges"][0]["MergedVIPNo"].toInt(), 1002);
        EXPECT_EQ(document["merges"][0]["KeptVIPNo"].toInt(), 1001);
        EXPECT_EQ(document["mergeKeptValues"].toArray().size(), 1);
    }
}

// Branch 001 is head office, where the family is GSMVIPMembers, and changes are queued as SvrTrig
// rows per active store.
TEST_F(MergeMembersTest, AtHeadOfficeBothMembersAreQueuedForEveryActiveStore)
{
    import(anele, "001");
    // With no active store the doubling checked below would hold trivially at zero, hence the
    // guard.
    const int stores = scalar("SELECT count(*) FROM GSMVIPStores WHERE Status = 'A'").toInt();
    ASSERT_GT(stores, 0);
    // With two active stores, each number must end with 4 VIPVMX rows: 2 from the import and 2
    // from the merge.
    const AdminRun run =
        merge({"1001", "1002", "--user", "super", "--reason", "twice"}, QStringLiteral("001"));
    ASSERT_EQ(run.code, 0) << run.err;
    // The import queued each once; the merge queues the kept member's update and the other's
    // anonymisation once more.
    for (const char* number : {"1001", "1002"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM SvrTrig WHERE TxTp = 'VIPVMX' AND "
                                        "Account = '%1'")
                             .arg(number))
                      .toInt(),
                  2 * stores)
            << number;
    EXPECT_EQ(scalar("SELECT Name FROM GSMVIPMembers WHERE VIPNo = 1002"), "Anonymised member");
}

// Every refusal must exit 2, write only to stderr and leave the site exactly as it was.
TEST_F(MergeMembersTest, RefusalsExitTwoAndChangeNothing)
{
    import(anele, "002");
    import("Mr.,Head Office Person,M,ID-HO-1,0821000099,,,,,,,,GOLD,,\r\n", "001");  // 1004 at HO
    // 1003 is merged into 1001 first, so the cases below can meet a kept member, a merged member
    // and both roles.
    ASSERT_EQ(merge({"1001", "1003", "--user", "super", "--reason", "first"}).code, 0);
    // The state taken after that first merge, including both link tables and the count of all
    // history entries, so a refusal that wrote any history would show.
    const QString before = stateOf("POSVIPMembers", 1001, 1002, lastHistoryEntry()) +
                           rows("QRMMemberMerges", "1 = 1") + rows("QRMMemberMergeKept", "1 = 1") +
                           scalar("SELECT count(*) FROM QRMMemberHistory");
    // Cases in order: an unknown number; a member into itself; two families; 1001, which already
    // keeps 1003, given as the one to merge away; 1003 already merged; 1003 as the kept member;
    // demo, who is no supervisor; clerk, who has no access to the module; no reason; one number;
    // and a field the merge does not choose between.
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"4242", "1002", "--user", "super", "--reason", "x"}, "No member 4242 in POSVIPMembers."},
        {{"1002", "1002", "--user", "super", "--reason", "x"},
         "Member 1002 cannot be merged into itself."},
        {{"1002", "1004", "--user", "super", "--reason", "x"},
         "Member 1004 is in GSMVIPMembers, not in POSVIPMembers: members of two families cannot "
         "be merged."},
        {{"1002", "1001", "--user", "super", "--reason", "x"},
         "Member 1001 keeps the merged member(s) 1003"},
        {{"1002", "1003", "--user", "super", "--reason", "x"},
         "Member 1003 is already merged into member 1001."},
        {{"1003", "1002", "--user", "super", "--reason", "x"},
         "Member 1003 was itself merged into member 1001: merge into member 1001 instead."},
        {{"1001", "1002", "--user", "demo", "--reason", "x"},
         "DEMO may not merge members: The code entered is NOT a Supervisor."},
        {{"1001", "1002", "--user", "clerk", "--reason", "x"},
         "Access DENIED to this Module for CLERK"},
        {{"1001", "1002", "--user", "super"}, "merge-members needs --user and --reason."},
        {{"1001", "--user", "super", "--reason", "x"}, "merge-members needs two member numbers"},
        {{"1001", "1002", "--user", "super", "--reason", "x", "--prefer-other", "VIPCardNo"},
         "--prefer-other: \"VIPCardNo\" is not a field a merge chooses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const AdminRun run = merge(c.arguments);
        // Exit code 2 is what each refusal gives, as opposed to 0 on success.
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Compared as one string, so any change to members, categories, consent, keys, names, text
    // jobs, links or history counts fails.
    EXPECT_EQ(stateOf("POSVIPMembers", 1001, 1002, lastHistoryEntry()) +
                  rows("QRMMemberMerges", "1 = 1") + rows("QRMMemberMergeKept", "1 = 1") +
                  scalar("SELECT count(*) FROM QRMMemberHistory"),
              before);
}

// Runs once per family on a fresh site each time, so the merge of the first pass cannot affect the
// second.
TEST_F(MergeMembersTest, AnUndoPutsBothMembersBackExactlyAsTheyWere)
{
    for (const char* branch : {"002", "001"}) {
        SCOPED_TRACE(branch);
        const QString family = QString(branch) == "001" ? "GSMVIPMembers" : "POSVIPMembers";
        // Reassigns the fixture's site, which scalar, exec and import read, to this pass's folder.
        site = root.path(QStringLiteral("site-") + branch);
        copyTemplateSite(site);
        import(anele, branch);
        // The text job is keyed by the other member's card, which the merge blanks and the undo
        // must restore.
        exec(
            "INSERT INTO SysTxanOTP (CO, Branch, TxTp, OTP, CellNo, SMSMessage, TxTpKey) VALUES "
            "('01', '002', 'VIPOTP', '1234', '0827770000', 'Your PIN is 1234', 'CARD-0002')");
        // Personal values in the other member's history, which its anonymisation blanks.
        exec(QStringLiteral("INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, "
                            "FieldName, OldValue, NewValue, UserCode, CO, Branch, MacID, "
                            "ChangeDate, ChangeTime, Program, Reason) VALUES ('%1', 1002, "
                            "'Changed', 'Name', 'Anele Mokoena', 'Anele Dlamini-Mokoena', "
                            "'SUPER', '01', '002', 'TILL-01', '2026/01/02', '10:00:00', 'QRM100', "
                            "'')")
                 .arg(family));
        // Taken after the extra history row, so the undo must restore that row's blanked values
        // too.
        const int last = lastHistoryEntry();
        const QString before = stateOf(family, 1001, 1002, last);
        // Name,CellNo makes the kept member take two of the other's values, which the undo must
        // reverse.
        ASSERT_EQ(merge({"1001", "1002", "--user", "super", "--reason", "twice", "--prefer-other",
                         "Name,CellNo"},
                        branch)
                      .code,
                  0);
        // Guards against a merge that changed nothing, which would make the undo check prove
        // nothing.
        ASSERT_NE(stateOf(family, 1001, 1002, last), before);

        // The undo is given the kept number. The second undo below is given the merged number, and
        // both name the same link.
        const AdminRun undo =
            runAdmin(site, {"unmerge-members", "1001", "--user", "super", "--reason",
                            "not the same person", "--branch", branch});
        ASSERT_EQ(undo.code, 0) << undo.err;
        // 47 is the length of this sentence; the rest of the output is not compared.
        EXPECT_EQ(undo.out.left(47), "Undid the merge of member 1002 into member 1001");
        EXPECT_EQ(stateOf(family, 1001, 1002, last), before);
        // Both link tables are emptied by the undo.
        EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberMerges") +
                      scalar("SELECT count(*) FROM QRMMemberMergeKept"),
                  "00");
        // History is added to, not rewound: both numbers gain a Merged and then an Unmerged entry
        // after the entries stateOf compares.
        for (int number : {1001, 1002})
            EXPECT_TRUE(historyOf(number).endsWith(
                ",Merged:VIPNo:1002:1001:twice,Unmerged:VIPNo:1002:1001:not the same person"))
                << historyOf(number);
        // Done once: a second undo has nothing to undo.
        const AdminRun again = runAdmin(site, {"unmerge-members", "1002", "--user", "super",
                                               "--reason", "again", "--branch", branch});
        EXPECT_EQ(again.code, 2);
        EXPECT_TRUE(again.err.startsWith("Member 1002 of " + family +
                                         " is not merged with another member."))
            << again.err;
    }
}

// Three refusals: the kept values have expired, an erasure removed them, or a member changed after
// the merge.
TEST_F(MergeMembersTest, AnUndoSaysWhyItCannotAfterThirtyDaysAnErasureOrALaterChange)
{
    import(anele, "002");
    // Undoes by the merged number on branch 002.
    const auto undo = [this](const char* number) {
        return runAdmin(site, {"unmerge-members", number, "--user", "super", "--reason", "undo",
                               "--branch", "002"});
    };
    // Clearing both link tables lets the same pair be merged again on the same site. A failed
    // ASSERT returns only from this lambda.
    const auto mergeAnew = [this] {
        exec("DELETE FROM QRMMemberMerges; DELETE FROM QRMMemberMergeKept");
        ASSERT_EQ(merge({"1001", "1002", "--user", "super", "--reason", "twice"}).code, 0);
    };

    // Past its last day the kept values go at the next member command, and the undo says why.
    mergeAnew();
    // Moves both the link and the snapshot to a past last day.
    exec(
        "UPDATE QRMMemberMerges SET KeepUntil = '2020/01/30'; UPDATE QRMMemberMergeKept SET "
        "KeepUntil = '2020/01/30'");
    // Any member command removes expired kept values; member-history is used because it changes
    // nothing else.
    ASSERT_EQ(runAdmin(site, {"member-history", "1001", "--branch", "002"}).code, 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberMergeKept"), "0");
    // The link stays, with X marking values removed on expiry.
    EXPECT_EQ(scalar("SELECT KeptValues FROM QRMMemberMerges"), "X");
    AdminRun run = undo("1002");
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(
        run.err.contains("cannot be undone: the values kept for it were removed after "
                         "2020/01/30 (they are kept for 30 days)."))
        << run.err;

    // An erasure request of either number removes them at once, and the merged card and cell.
    for (const char* erased : {"1001", "1002"}) {
        SCOPED_TRACE(erased);
        mergeAnew();
        // anonymise-member succeeds as demo, the user that merge-members refuses.
        ASSERT_EQ(runAdmin(site, {"anonymise-member", erased, "--user", "demo", "--reason",
                                  "erasure request", "--branch", "002"})
                      .code,
                  0);
        EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberMergeKept"), "0");
        // The concatenation is "E" only if the card and cell are empty strings and not NULL, since
        // NULL would make the whole result NULL.
        EXPECT_EQ(scalar("SELECT MergedCardNo || MergedCellNo || KeptValues FROM QRMMemberMerges"),
                  "E");
        run = undo("1002");
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains("removed at an erasure request")) << run.err;
    }

    // A member changed after the merge: the undo would lose the change.
    site = root.path("site-changed");
    // A fresh site, since the erasures above have already anonymised both members.
    copyTemplateSite(site);
    import(anele, "002");
    mergeAnew();
    // A history entry on the kept member after the merge is what counts as a later change.
    exec(
        "INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, FieldName, OldValue, "
        "NewValue) VALUES ('POSVIPMembers', 1001, 'Changed', 'Address1', 'a', 'b')");
    run = undo("1002");
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains("a member was changed after it")) << run.err;
    // A refused undo leaves the snapshot in place.
    EXPECT_EQ(scalar("SELECT count(*) FROM QRMMemberMergeKept"), "1");
}

// orvqrm-admin killed (SIGKILL) at random moments of merges, one pair at a time: each pair is
// left untouched or merged with everything that goes with it. Both outcomes must occur. The
// moments are spread over the time a whole merge takes here, measured first (so that a loaded
// machine widens them).
TEST_F(MergeMembersTest, MergeKilledAtRandomMomentsLeavesEveryPairMergedWholeOrUntouched)
{
    // 80 people make 40 pairs. The last pair is used for timing, so 39 pairs are killed.
    constexpr int pairs = 40;
    QByteArray people;
    // Person i is imported as 1001+i with cell 08 followed by i in 8 digits. For i = 3 that gives
    // 0800000003 and categories GOLD;STAFF. Even people have GOLD only, so each kept member gains
    // STAFF when merged.
    for (int i = 0; i < 2 * pairs; ++i)
        people += QStringLiteral("Mr.,Person %1,M,ID%1,08%2,,%1 Main Road,,,,,,GOLD%3,Y,\r\n")
                      .arg(i)
                      .arg(i, 8, 10, QLatin1Char('0'))
                      .arg(i % 2 ? ";STAFF" : "")
                      .toUtf8();
    import(people, "001");
    const int stores = scalar("SELECT count(*) FROM GSMVIPStores WHERE Status = 'A'").toInt();
    // The program path is fixed at build time. Each run starts in the site folder with the same
    // arguments that merge() would pass on branch 001.
    const auto start = [this](QProcess& admin, int keep, int other) {
        admin.setWorkingDirectory(site);
        admin.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM),
                    {"merge-members", QString::number(keep), QString::number(other), "--user",
                     "super", "--reason", "killed", "--branch", "001"});
        return admin.waitForStarted();
    };
    // The last pair, merged whole, times a merge.
    QElapsedTimer timer;
    timer.start();
    QProcess timed;
    // Pair 40 is 1079 and 1080. Its full run, process start included, sets the span for the kills.
    ASSERT_TRUE(start(timed, 1001 + 2 * (pairs - 1), 1002 + 2 * (pairs - 1)));
    ASSERT_TRUE(timed.waitForFinished(60000));
    ASSERT_EQ(timed.exitCode(), 0) << timed.readAllStandardError().toStdString();
    // Microseconds, the unit that usleep takes below.
    const qint64 whole = timer.nsecsElapsed() / 1000;

    // The seed is printed on failure so a run can be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message()
                 << "random seed " << seed << ", a merge took " << whole << " us");
    std::mt19937 random(seed);
    // From a quarter of a merge to 10% past it. For example, a merge of 8000 us gives moments from
    // 2000 to 8800 us, so some kills should land before the commit and some after.
    std::uniform_int_distribution<qint64> moment(whole / 4, whole + whole / 10);
    int untouched = 0, merged = 0;
    for (int i = 0; i < pairs - 1; ++i) {
        const int keep = 1001 + 2 * i, other = keep + 1;
        SCOPED_TRACE(keep);
        QProcess admin;
        ASSERT_TRUE(start(admin, keep, other));
        QThread::usleep(static_cast<unsigned long>(moment(random)));
        ::kill(static_cast<pid_t>(admin.processId()), SIGKILL);
        // Waits for the killed process to be reaped before the database is read.
        ASSERT_TRUE(admin.waitForFinished(10000));

        const QString name =
            scalar(QStringLiteral("SELECT Name FROM GSMVIPMembers WHERE VIPNo = %1").arg(other));
        const QString links = scalar(QStringLiteral("SELECT count(*) FROM QRMMemberMerges WHERE "
                                                    "MergedVIPNo = %1 AND KeptVIPNo = %2")
                                         .arg(other)
                                         .arg(keep));
        const QString kept =
            scalar(QStringLiteral("SELECT count(*) FROM QRMMemberMergeKept WHERE MergedVIPNo = %1")
                       .arg(other));
        const QString cats = scalar(QStringLiteral("SELECT group_concat(VIPCatCode, ',') FROM "
                                                   "(SELECT VIPCatCode FROM GSMVIPMemCats WHERE "
                                                   "VIPNo = %1 ORDER BY VIPCatCode)")
                                        .arg(keep));
        const QString keptHistory = historyOf(keep), otherHistory = historyOf(other);
        const auto triggers = [this](int number) {
            return scalar(QStringLiteral("SELECT count(*) FROM SvrTrig WHERE Account = '%1'")
                              .arg(number))
                .toInt();
        };
        // The other member still carries its imported name, Person 2i+1, only if the merge never
        // committed.
        if (name == QStringLiteral("Person %1").arg(2 * i + 1)) {
            ++untouched;
            EXPECT_EQ(links + kept, "00");
            EXPECT_EQ(cats, "GOLD");
            EXPECT_EQ(keptHistory, "Registered::::");
            EXPECT_EQ(otherHistory, "Registered::::");
            // Only the import's one trigger per store for each member.
            EXPECT_EQ(triggers(keep), stores);
            EXPECT_EQ(triggers(other), stores);
        } else {
            ++merged;
            EXPECT_EQ(name, "Anonymised member");
            EXPECT_EQ(links + kept, "11");
            // A committed merge must carry everything: the union of categories, both histories,
            // both links and a second trigger per store for each member.
            EXPECT_EQ(cats, "GOLD,STAFF");
            EXPECT_EQ(keptHistory,
                      "Registered::::,Category added:VIPCatCode::STAFF:,Merged:VIPNo:" +
                          QString::number(other) + ":" + QString::number(keep) + ":killed");
            EXPECT_EQ(otherHistory, "Registered::::,Anonymised::::merged into " +
                                        QString::number(keep) +
                                        ",Merged:VIPNo:" + QString::number(other) + ":" +
                                        QString::number(keep) + ":killed");
            EXPECT_EQ(triggers(keep), 2 * stores);
            EXPECT_EQ(triggers(other), 2 * stores);
        }
    }
    // Printed so the split between the two outcomes shows in the log even when the test passes.
    std::printf("%d untouched, %d merged\n", untouched, merged);
    EXPECT_GT(untouched, 0) << "no kill came before the commit";
    EXPECT_GT(merged, 0) << "no merge finished";
    // The file must also be sound after all the kills, beyond what each pair shows.
    EXPECT_EQ(scalar("PRAGMA integrity_check"), "ok");
}

}  // namespace
