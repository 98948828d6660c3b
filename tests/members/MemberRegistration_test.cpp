/*
 * Exercises MemberRegistration end to end against a MemberSite database and a
 * ScriptedUserInterface that answers prompts and records every message and error. A registration
 * built with 1 and record 0 adds a new member, and one built with 2 and a record id updates that
 * member after ExtractData has loaded it. Tests first check Validate_Member alone, then full saves
 * through askAndSave. Those saves cover where rows land at a store and at head office, how a batch
 * stays whole, and how failures are reported under their routine. The session context is fixed
 * when the registration is built, and each save that reaches its question needs ui.answerPrompt
 * set beforehand.
 */
#include "members/MemberRegistration.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <functional>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/SqlDialect.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "members/MatchKeyStatements.h"
#include "members/ui/MemberSaveDialogue.h"
#include "support/LocalHttpServer.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/SampleMember.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestContext.h"

namespace {

// A save from the registration window: its question, cursor and confirmation around the logic.
SaveResult askAndSave(MemberRegistration& logic, MemberDetails& e, const QStringList& ticked)
{
    // Runs the save as the registration window does: the question first, then the logic's
    // validation and write.
    return saveAskingFirst(logic, e, ticked);
}
// Lets a test build the registration inline as a temporary; it lives until the end of the full
// expression, so the whole save completes on it.
SaveResult askAndSave(MemberRegistration&& logic, MemberDetails& e, const QStringList& ticked)
{
    // Inside this body the named rvalue reference is an lvalue, so the same call serves both
    // overloads.
    return saveAskingFirst(logic, e, ticked);
}

// Gives the date in the same yyyy/MM/dd text the save stamps into DateJoined and DTODate, so the
// two can be compared as strings.
QString today() { return QDate::currentDate().toString("yyyy/MM/dd"); }

// Takes the value of the first query item with this key from a request line the gateway received;
// an absent key gives an empty QString.
QString sentValue(const QByteArray& requestLine, const QString& key)
{
    for (const auto& [k, v] : LocalHttpServer::queryItems(requestLine))
        if (k == key) return v;
    return QString();
}

// gtest builds a new fixture object for each test, so the site and the recorded UI calls are fresh
// per test.
class MemberRegistrationTest : public ::testing::Test {
protected:
    // Reads the first column of the first row of a query on the main database as text; every
    // assertion on written rows goes through it.
    QString row(const QString& sql) const { return site.scalarMain(sql); }
    // Joins one member's category codes with '|' in RecID order, which is insertion order; the
    // tests expect an empty string when the member has none.
    QString categoriesOf(const QString& table, int vipNo) const
    {
        return row(QStringLiteral("SELECT group_concat(VIPCatCode, '|') FROM (SELECT VIPCatCode "
                                  "FROM %1 WHERE VIPNo = %2 ORDER BY RecID)")
                       .arg(table)
                       .arg(vipNo));
    }
    // Counts only messages whose text matches exactly, leading carriage return included, so other
    // messages do not count as saves.
    int savedMessages() const
    {
        int count = 0;
        for (const auto& call : ui.ofKind("message"))
            if (call.text == "\rMember Information SAVED") ++count;
        return count;
    }

    // Holds the databases and parameters the registration reads and writes.
    MemberSite site;
    // Records each prompt, message and error, and supplies the answer queued by answerPrompt.
    ScriptedUserInterface ui;
};

// Each case breaks one or two fields of a valid sample member. The cases with two broken fields
// show which check wins, so title comes before name and name before identity.
TEST_F(MemberRegistrationTest, EachCheckGivesItsMessagePageAndFieldInOrder)
{
    struct Case {
        const char* what;
        std::function<void(MemberDetails&)> change;
        const char* message;
        MemberField focus;
    };
    // The expected focus tells the window which field to select; every case here expects the Name
    // page.
    const Case cases[] = {
        {"no title", [](MemberDetails& e) { e.title = ""; }, "Select the Members Title",
         MemberField::Title},
        {"title before name",
         [](MemberDetails& e) {
             e.title = "";
             e.name = "";
         },
         "Select the Members Title", MemberField::Title},
        {"blank name", [](MemberDetails& e) { e.name = "  \t"; }, "Please enter the name",
         MemberField::Name},
        {"name before identity",
         [](MemberDetails& e) {
             e.name = "";
             e.idNo = "";
         },
         "Please enter the name", MemberField::Name},
        {"digits for a name", [](MemberDetails& e) { e.name = "0820000199"; },
         "The name must hold at least one letter", MemberField::Name},
        {"signs for a name", [](MemberDetails& e) { e.name = "- . ' 2"; },
         "The name must hold at least one letter", MemberField::Name},
        {"a letterless name before identity",
         [](MemberDetails& e) {
             e.name = "12";
             e.idNo = "";
         },
         "The name must hold at least one letter", MemberField::Name},
        {"blank identity", [](MemberDetails& e) { e.idNo = " "; }, "Please enter ID Number",
         MemberField::IDNo},
        {"blank cell", [](MemberDetails& e) { e.cellNo = ""; },
         "Please enter the Members Cell Number", MemberField::CellNo},
        {"pasted letter in the cell", [](MemberDetails& e) { e.cellNo = "08212x4567"; },
         "The Cell Number may only hold the digits 0 to 9", MemberField::CellNo},
        {"no gender", [](MemberDetails& e) { e.gender = ""; }, "Select the Members Gender",
         MemberField::Gender},
    };
    // One registration serves all cases, since Validate_Member is only read here and nothing is
    // saved.
    MemberRegistration logic(1, 0, sessionContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a fresh valid sample so an earlier case's change cannot leak into
        // the next.
        MemberDetails e = sampleMember();
        c.change(e);
        const MemberCheck check = logic.Validate_Member(e);
        EXPECT_FALSE(check.passed);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.page, MemberPage::Name);
        EXPECT_EQ(check.focus, c.focus);
    }
    // A letter of any alphabet makes a name, beside digits and signs too.
    for (const char* name : {"Thandi O'Neil", "Zo\u00eb", "\u00c9lodie", "\u674e\u5c0f\u9f8d",
                             "\u039d\u03c4\u03af\u03bd\u03bf\u03c2", "Jan 2nd", "X"}) {
        SCOPED_TRACE(name);
        MemberDetails e = sampleMember();
        // The literals are UTF-8 bytes, so they are decoded as UTF-8 before being set as the name.
        e.name = QString::fromUtf8(name);
        EXPECT_TRUE(logic.Validate_Member(e).passed);
    }
    // Validation reports only through the returned check: no prompt, message or error reached the
    // UI.
    EXPECT_TRUE(ui.calls.isEmpty());
}

// A card number of only spaces counts as blank and is replaced by the cell number, 0821234567, in
// the details passed in.
TEST_F(MemberRegistrationTest, CardNumberIsTheCellNumberUnlessParameter11AsksForOne)
{
    MemberRegistration logic(1, 0, sessionContext());
    MemberDetails e = sampleMember();
    e.cardNo = "  ";
    EXPECT_TRUE(logic.Validate_Member(e).passed);
    EXPECT_EQ(e.cardNo, "0821234567");

    // With VIP parameter 11 set to "Y" a blank card number is refused instead of defaulted.
    MemberSite::setParam("VIP", 11, "Y");
    e = sampleMember();
    const MemberCheck check = logic.Validate_Member(e);
    EXPECT_EQ(check.message, "Enter the VIP Loyalty Card Number");
    EXPECT_EQ(check.focus, MemberField::CardNo);
    // The refusal leaves the card number empty rather than copying the cell number.
    EXPECT_EQ(e.cardNo, "");
}

TEST_F(MemberRegistrationTest, DuplicateChecksNameTheHolderCellFirstThenIdentityThenCard)
{
    // This stored member shares the sample's cell, identity and card, so each check can be set off
    // in turn by changing the fields that come before it.
    site.addMember("POSVIPMembers", 77, "Jane Doe", "0821234567", "8503070123085", "CARD-77");
    MemberRegistration logic(1, 0, sessionContext());

    MemberDetails e = sampleMember();
    MemberCheck check = logic.Validate_Member(e);
    // The holder's name and number are appended with no separator between the parts.
    EXPECT_EQ(check.message,
              "The Cellphone Number Entered is Already Listed for a Member:Member Name : Jane Doe"
              "Member No. : '77'");
    EXPECT_EQ(check.focus, MemberField::CellNo);

    e = sampleMember();
    e.cellNo = "0839999999";
    check = logic.Validate_Member(e);
    EXPECT_EQ(check.message,
              "ID Number Entered is Already Listed as a Member:Member Name : Jane DoeMember No. : "
              "'77'");
    EXPECT_EQ(check.focus, MemberField::IDNo);

    // With cell and identity changed, only the card number still matches.
    e = sampleMember();
    e.cellNo = "0839999999";
    e.idNo = "9001010000000";
    e.cardNo = "CARD-77";
    check = logic.Validate_Member(e);
    // A card duplicate has no page and no field to focus, unlike the cell and identity duplicates.
    EXPECT_EQ(check.message, "Item with same VIP Number already exists");
    EXPECT_EQ(check.page, std::nullopt);
    EXPECT_EQ(check.focus, MemberField::None);
    // Duplicates come back in the check and are not shown as errors.
    EXPECT_TRUE(ui.errors().isEmpty());

    // The head office checks its own family only.
    site.atHeadOffice();
    // At head office the same sample passes, because the only matching member is in the store
    // table POSVIPMembers.
    e = sampleMember();
    EXPECT_TRUE(MemberRegistration(1, 0, sessionContext()).Validate_Member(e).passed);
}

TEST_F(MemberRegistrationTest, UpdateRunsNoDuplicateCheck)
{
    site.addMember("POSVIPMembers", 77, "Jane Doe", "0821234567", "8503070123085", "CARD-77");
    const int recId = site.addMember("POSVIPMembers", 78, "Sam", "0830000000", "1", "C78");
    // Mode 2 loads record 78; the sample still repeats Jane Doe's cell and identity, yet the check
    // passes.
    MemberRegistration logic(2, recId, sessionContext());
    ASSERT_TRUE(logic.ExtractData());
    MemberDetails e = sampleMember();
    EXPECT_TRUE(logic.Validate_Member(e).passed);
}

TEST_F(MemberRegistrationTest, RegisteringAtAStoreWritesTheMemberAndItsCategoriesWhole)
{
    // The description holds " - " itself, so the entry text below must keep the whole description
    // after the code.
    site.execMain(
        "INSERT INTO GSMVIPCategory (VIPCatCode, Description) VALUES "
        "('VIP-A', 'Top - tier'), ('SNR CIT', 'Senior citizen')");
    MemberRegistration logic(1, 0, sessionContext());
    const QList<MemberCategory> categories = logic.Load_VIPCategory();
    ASSERT_FALSE(categories.isEmpty());
    const auto top =
        std::find_if(categories.begin(), categories.end(),
                     [](const MemberCategory& c) { return c.description == "Top - tier"; });
    ASSERT_NE(top, categories.end());
    EXPECT_EQ(top->code, "VIP-A");
    // Entry text joins code and description with " - ".
    EXPECT_EQ(top->entryText(), "VIP-A - Top - tier");

    // Queues the "yes" for the one Save Data question this save asks.
    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    // Ticked codes are saved in the order given, so the category check below expects GOLD, VIP-A,
    // SNR CIT.
    const SaveResult result = askAndSave(logic, e, {"GOLD", "VIP-A", "SNR CIT"});
    ASSERT_EQ(result.status, SaveStatus::Saved) << ui.errors().value(0).message.toStdString();
    // The POSVPM counter starts at 1000, as the declined-save test shows, so the first number
    // drawn is 1001.
    EXPECT_EQ(logic.vipNo(), 1001);

    // SQLite's || gives NULL if any part is NULL, so a result at all proves every column is
    // non-NULL. The empty stretch between "A|" and "|CLERK" shows the five joined columns
    // VIPCatCode to VendorCardNo as empty strings. The empty field after Cape Town is Address4.
    EXPECT_EQ(row("SELECT CO || '|' || VIPNo || '|' || SourceBranch || '|' || VIPCardNo || '|' || "
                  "Name || '|' || Title || '|' || Address1 || '|' || Address2 || '|' || Address3 "
                  "|| '|' || Address4 || '|' || PostCode || '|' || CellNo || '|' || Telephone || "
                  "'|' || EMail || '|' || BirthDate || '|' || IDNo || '|' || Gender || '|' || "
                  "Status || '|' || VIPCatCode || VIPPackCode || VIPGradeCode || DEBAccount || "
                  "VendorCardNo || '|' || DTOUser || '|' || DTOMacID FROM POSVIPMembers"),
              "01|1001|002|0821234567|Thandi O'Neil|Ms.|12 Long Street|Gardens|Cape Town||8001|"
              "0821234567|0214441234|thandi@example.com|1985/03/07|8503070123085|F|A||CLERK|"
              "TESTPC");
    EXPECT_EQ(row("SELECT DateJoined || DTODate FROM POSVIPMembers"), today() + today());
    // Area and Suburb, in contrast, are left NULL.
    EXPECT_EQ(row("SELECT count(*) FROM POSVIPMembers WHERE Area IS NULL AND Suburb IS NULL"), "1");
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 1001), "GOLD|VIP-A|SNR CIT");
    // A store saves only into the POS tables and queues no trigger.
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers"), "0");
    EXPECT_EQ(row("SELECT count(*) FROM SvrTrig"), "0");

    // Exactly one question was asked, with this title and text.
    ASSERT_EQ(ui.ofKind("prompt").size(), 1);
    EXPECT_EQ(ui.ofKind("prompt").first().title, "Member Information");
    EXPECT_EQ(ui.ofKind("prompt").first().text, "\rSave Data ?");
    EXPECT_EQ(savedMessages(), 1);
    // Parameter 12 is not "Y": no text message was tried (there is no gateway to reach).
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(MemberRegistrationTest, ASaveWithoutAServerDateSaysWhyAndWritesNothing)
{
    // The Common database answers the server date; without it the audit stamp has no date.
    site.modules().common().OrvellaCommon.close();
    QFile::remove(site.path("common.db"));
    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    // The failure comes from Insert_Member, after the "yes" answer, and the error text begins with
    // the fixed prefix checked below.
    EXPECT_EQ(askAndSave(MemberRegistration(1, 0, sessionContext()), e, {"GOLD"}).status,
              SaveStatus::Failed);
    ASSERT_FALSE(ui.errors().isEmpty());
    EXPECT_TRUE(ui.errors().last().message.startsWith("\rThe Server Date could NOT be read : "))
        << ui.errors().last().message.toStdString();
    EXPECT_EQ(ui.errors().last().routine, "Insert_Member");
    EXPECT_EQ(savedMessages(), 0);
    // The two counts are joined as text, so "00" means both tables are empty.
    EXPECT_EQ(row("SELECT count(*) FROM POSVIPMembers") + row("SELECT count(*) FROM POSVIPMemCats"),
              "00");
}

TEST_F(MemberRegistrationTest, DeclinedSaveWritesNothing)
{
    // Answering "no" ends the save after validation has already run.
    ui.answerPrompt(false);
    MemberDetails e = sampleMember();
    EXPECT_EQ(askAndSave(MemberRegistration(1, 0, sessionContext()), e, {"GOLD"}).status,
              SaveStatus::Declined);
    EXPECT_EQ(e.cardNo, "0821234567") << "the defaulted card number stays";
    EXPECT_EQ(row("SELECT count(*) FROM POSVIPMembers") + row("SELECT count(*) FROM POSVIPMemCats"),
              "00");
    // The counter is untouched, so no member number is drawn until the save is confirmed.
    EXPECT_EQ(row("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSVPM'"), "1000");
}

TEST_F(MemberRegistrationTest, HeadOfficeQueuesOneTriggerPerActiveStore)
{
    // At head office the member goes to the GSMVIP tables and a trigger is queued for the stores.
    site.atHeadOffice();
    // An active store with an empty branch gets no trigger.
    site.execMain("INSERT INTO GSMVIPStores (CO, Branch, Status) VALUES ('01', '', 'A')");
    MemberRegistration logic(1, 0, sessionContext());
    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    ASSERT_EQ(askAndSave(logic, e, {"GOLD"}).status, SaveStatus::Saved);
    // VIPNo 1001 joined with SourceBranch 001 reads "1001001".
    EXPECT_EQ(row("SELECT VIPNo || SourceBranch FROM GSMVIPMembers"), "1001001");
    EXPECT_EQ(categoriesOf("GSMVIPMemCats", 1001), "GOLD");
    EXPECT_EQ(row("SELECT count(*) FROM POSVIPMembers"), "0");
    // One trigger per active store with a branch: stores 002 and 003, each with TxTp VIPVMX, the
    // member number as Account, and Status 0.
    EXPECT_EQ(row("SELECT group_concat(t, ' ') FROM (SELECT CO || '|' || Branch || '|' || TxTp || "
                  "'|' || Account || '|' || Status AS t FROM SvrTrig ORDER BY RecID)"),
              "01|002|VIPVMX|1001|0 01|003|VIPVMX|1001|0");
    EXPECT_TRUE(ui.errors().isEmpty()) << "a store without a branch gets no trigger and no message";

    // With no active store the member is written and nothing is queued.
    site.execMain("UPDATE GSMVIPStores SET Status = 'C'");
    // A second member needs a different cell and identity, set below, to get past the duplicate
    // checks against the first.
    ui.answerPrompt(true);
    e = sampleMember();
    e.cellNo = "0830000001";
    e.idNo = "2";
    ASSERT_EQ(askAndSave(MemberRegistration(1, 0, sessionContext()), e, {}).status,
              SaveStatus::Saved);
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers"), "2");
    // The count stays at the first save's two triggers.
    EXPECT_EQ(row("SELECT count(*) FROM SvrTrig"), "2");
}

TEST_F(MemberRegistrationTest, StatementsAppendedToTheMemberBatchAreWrittenWithItOrNotAtAll)
{
    site.atHeadOffice();
    MemberRegistration logic(1, 0, sessionContext());
    MemberDetails e = sampleMember();
    ASSERT_TRUE(logic.Validate_Member(e).passed);
    // The number is drawn first because the batch and the match keys below both use vipNo().
    ASSERT_TRUE(logic.Generate_VIPNo());
    std::optional<SqlBatch> batch = logic.memberBatch(e, {"GOLD"});
    ASSERT_TRUE(batch.has_value());
    // Builds the same key statements the batch holds, so the expected count follows from their
    // number.
    const QStringList keys = MatchKeyStatements::replaceKeys("GSMVIPMembers", logic.vipNo(), e.name,
                                                             e.idNo, e.birthDate);
    EXPECT_EQ(batch->statements().size(), 8 + keys.size())
        << "member, category, its possible-match keys, its list name (delete, insert), history "
           "entry, consent, a trigger for each store";
    // Joins the three table counts as text, e.g. "112" for one member, one category and two
    // triggers.
    const QString written =
        "SELECT (SELECT count(*) FROM GSMVIPMembers) || (SELECT count(*) FROM "
        "GSMVIPMemCats) || (SELECT count(*) FROM SvrTrig)";

    // A copy of the batch, so adding the failing statement leaves the original batch as it was.
    SqlBatch refused = *batch;
    refused.append({"INSERT INTO NoSuchTable VALUES (1)"});
    EXPECT_FALSE(site.modules().main().orv_ExecSQL(refused));
    // The bad statement at the end took back every earlier statement of the copy.
    EXPECT_EQ(row(written), "000");

    // A table created just for this test, so the appended statement can succeed.
    site.execMain("CREATE TABLE MemberNotes (VIPNo INTEGER)");
    batch->append({"INSERT INTO MemberNotes VALUES (1001)"});
    EXPECT_TRUE(site.modules().main().orv_ExecSQL(*batch));
    // Member, category, both store triggers and the appended note were all written together.
    EXPECT_EQ(row(written), "112");
    EXPECT_EQ(row("SELECT VIPNo FROM MemberNotes"), "1001");
}

TEST_F(MemberRegistrationTest, ARegistrationKeepsTheContextItWasOpenedIn)
{
    // The registration takes its context at construction, here a clerk at head office.
    MemberRegistration logic(1, 0, TestContext::clerkAtHeadOffice());
    // The session moves on; the registration already open does not.
    SessionContext elsewhere = TestContext::clerkAtStore();
    elsewhere.UserCode = "SUPER";
    // Replaces the session-wide context after the registration was built.
    establishSessionContext(elsewhere);
    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    ASSERT_EQ(askAndSave(logic, e, {}).status, SaveStatus::Saved);
    // CO 01, SourceBranch 001 and user CLERK show the head-office context from construction, not
    // the SUPER user at a store.
    EXPECT_EQ(row("SELECT CO || SourceBranch || DTOUser FROM GSMVIPMembers"), "01001CLERK");
    // The triggers carry the same clerk as CreateUser.
    EXPECT_EQ(row("SELECT group_concat(Branch || ':' || CreateUser, ' ') FROM SvrTrig"),
              "002:CLERK 003:CLERK");
    EXPECT_EQ(row("SELECT count(*) FROM POSVIPMembers"), "0");
}

TEST_F(MemberRegistrationTest, OnlyExactlyHIsHeadOffice)
{
    // Gives each save its own cell and identity so none is refused as a duplicate of an earlier
    // one.
    int serial = 0;
    // Lower case, a leading or trailing space, and an empty category are all taken as a store.
    for (const char* category : {"h", " H", "H ", ""}) {
        SCOPED_TRACE(category);
        SessionContext context = TestContext::clerkAtStore();
        context.BranchCategory = QString::fromLatin1(category);
        ui.answerPrompt(true);
        MemberDetails e = sampleMember();
        // Serial 1 gives cell 0830000001 and identity "1".
        e.cellNo = QStringLiteral("083000000") + QString::number(++serial);
        e.idNo = QString::number(serial);
        ASSERT_EQ(askAndSave(MemberRegistration(1, 0, context), e, {}).status, SaveStatus::Saved);
        EXPECT_EQ(row("SELECT count(*) FROM POSVIPMembers"), QString::number(serial));
    }
    // None of these saves reached the head-office table or queued a trigger.
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers") + row("SELECT count(*) FROM SvrTrig"),
              "00");
}

TEST_F(MemberRegistrationTest, UpdateRewritesTheEntryColumnsAndReplacesTheCategories)
{
    // The stored row is set up with values the update must keep, such as DateJoined and the short
    // birth date text.
    const int recId =
        site.addMember("POSVIPMembers", 500, "Old Name", "0821110000", "ID500", "C500");
    site.execMain(
        "UPDATE POSVIPMembers SET DateJoined = '2020/01/01', BirthDate = '1985/3/7', "
        "Address1 = 'Old street' WHERE RecID = " +
        QString::number(recId));
    // Member 500 has categories under two companies and member 501 has one; only member 500's
    // should change.
    site.execMain(
        "INSERT INTO POSVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 500, 'GOLD'), "
        "('02', 500, 'STAFF'), ('01', 501, 'GOLD')");

    // Mode 2 with the record id; ExtractData must succeed before member() is read.
    MemberRegistration logic(2, recId, sessionContext());
    ASSERT_TRUE(logic.ExtractData());
    const StoredMember& stored = *logic.member();
    EXPECT_EQ(stored.vipNo, 500);
    EXPECT_EQ(stored.details.name, "Old Name");
    // The birth date is kept as stored text, without being reformatted.
    EXPECT_EQ(stored.details.birthDate, "1985/3/7");
    // Categories under both companies are loaded for the member.
    EXPECT_EQ(stored.categoryCodes, QStringList({"GOLD", "STAFF"}));

    MemberDetails e = stored.details;
    e.name = "New Name";
    e.address1 = "New street";
    e.birthDate = "";  // the picker cannot show the stored text; the user did not touch it
    // With the birth date blank and not marked as changed, the save keeps the stored birth date.
    e.birthDateChanged = false;
    ui.answerPrompt(true);
    ASSERT_EQ(askAndSave(logic, e, {"PENS"}).status, SaveStatus::Saved);
    // The name and address change; the number, card, join date, status and birth date stay as they
    // were.
    EXPECT_EQ(row("SELECT Name || '|' || Address1 || '|' || BirthDate || '|' || VIPNo || '|' || "
                  "VIPCardNo || '|' || DateJoined || '|' || Status || '|' || DTOUser FROM "
                  "POSVIPMembers WHERE RecID = " +
                  QString::number(recId)),
              "New Name|New street|1985/3/7|500|C500|2020/01/01|A|CLERK");
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 500), "PENS");
    // The other member's categories are untouched.
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 501), "GOLD");
    EXPECT_EQ(row("SELECT count(*) FROM SvrTrig"), "0");

    // Marking the birth date changed makes the save write the new value.
    e.birthDate = "1990/01/02";
    e.birthDateChanged = true;
    ui.answerPrompt(true);
    ASSERT_EQ(askAndSave(logic, e, {}).status, SaveStatus::Saved);
    EXPECT_EQ(row("SELECT BirthDate FROM POSVIPMembers WHERE RecID = " + QString::number(recId)),
              "1990/01/02");
    // Saving with no ticked codes removes all of the member's categories.
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 500), "");
    EXPECT_EQ(savedMessages(), 2);
}

TEST_F(MemberRegistrationTest, HeadOfficeUpdateQueuesTheStoresToo)
{
    // An update at head office queues triggers just as a registration does.
    site.atHeadOffice();
    const int recId = site.addMember("GSMVIPMembers", 42, "Head", "0821110000", "ID42", "C42");
    MemberRegistration logic(2, recId, sessionContext());
    ASSERT_TRUE(logic.ExtractData());
    ui.answerPrompt(true);
    MemberDetails e = logic.member()->details;
    ASSERT_EQ(askAndSave(logic, e, {}).status, SaveStatus::Saved);
    // Each trigger names the existing member number, 42, as its Account.
    EXPECT_EQ(row("SELECT group_concat(Branch || ':' || Account, ' ') FROM SvrTrig"),
              "002:42 003:42");
}

TEST_F(MemberRegistrationTest, FailedMemberBatchShowsItsErrorQueuesAndSendsNothing)
{
    // A local server stands in as the text-message gateway and records each request line it
    // receives.
    LocalHttpServer gateway;
    gateway.answer(200, R"({"status":1})");
    // SYS parameter 104 gives the gateway address and VIP parameter 12 set to "Y" turns the member
    // text message on.
    MemberSite::setParam("SYS", 104, gateway.address("/sms?"));
    MemberSite::setParam("VIP", 12, "Y");
    site.atHeadOffice();
    // Without the category table the category insert fails inside the member batch.
    site.execMain("DROP TABLE GSMVIPMemCats");

    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    EXPECT_EQ(askAndSave(MemberRegistration(1, 0, sessionContext()), e, {"GOLD"}).status,
              SaveStatus::Failed);
    // Exactly one error, with number 900001, is shown.
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "900001");
    EXPECT_EQ(savedMessages(), 0);
    // The member row went back with the failed category insert.
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers"), "0") << "member and categories: one batch";
    EXPECT_EQ(row("SELECT count(*) FROM SvrTrig"), "0");
    // No text message is sent for a save that failed.
    EXPECT_TRUE(gateway.requestLines.isEmpty());
}

TEST_F(MemberRegistrationTest, FailedUpdateLosesNothing)
{
    // A store member with one category, which the failed update must leave in place.
    const int recId =
        site.addMember("POSVIPMembers", 500, "Old Name", "0821110000", "ID500", "C500");
    site.execMain("INSERT INTO POSVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 500, 'GOLD')");
    // A SQLite trigger aborts any update of the member row, so the update batch fails.
    site.execMain(
        "CREATE TRIGGER refuse BEFORE UPDATE ON POSVIPMembers BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    MemberRegistration logic(2, recId, sessionContext());
    ASSERT_TRUE(logic.ExtractData());
    MemberDetails e = logic.member()->details;
    e.name = "New Name";
    ui.answerPrompt(true);
    EXPECT_EQ(askAndSave(logic, e, {"PENS"}).status, SaveStatus::Failed);
    // The old category survives, so the category replacement ran in the same batch as the member
    // update.
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 500), "GOLD");
    EXPECT_EQ(row("SELECT Name FROM POSVIPMembers"), "Old Name");
    EXPECT_EQ(savedMessages(), 0);
}

TEST_F(MemberRegistrationTest, MemberNumberSkipsNumbersInUseAndGivesUpAfterBoundedDraws)
{
    // Numbers 1001 and 1002 are taken, so the draws must step past both.
    site.addMember("POSVIPMembers", 1001, "A", "1", "1", "1");
    site.addMember("POSVIPMembers", 1002, "B", "2", "2", "2");
    MemberRegistration logic(1, 0, sessionContext());
    ASSERT_TRUE(logic.Generate_VIPNo());
    // The first free number after the counter's 1000 is 1003.
    EXPECT_EQ(logic.vipNo(), 1003);
    EXPECT_TRUE(ui.errors().isEmpty());

    // A check that keeps failing no longer draws numbers for ever.
    site.execMain("DROP TABLE POSVIPMembers");
    // With the member table gone the in-use check fails on every draw, and the draw stops instead
    // of looping.
    EXPECT_FALSE(logic.Generate_VIPNo());
    ASSERT_FALSE(ui.errors().isEmpty());
    EXPECT_EQ(ui.errors().last().message, "\rError Generating VIP Number ");
    EXPECT_EQ(ui.errors().last().routine, "Generate_VIPNo");
    // Each of the MaxNumberDraws draws moved the counter on by one from 1003.
    EXPECT_EQ(row("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSVPM'"),
              QString::number(1003 + MemberRegistration::MaxNumberDraws));
}

TEST_F(MemberRegistrationTest, FailedCellOrIdentityCheckBlocksTheSave)
{
    struct Case {
        const char* column;
        const char* routine;
        MemberField focus;
    };
    // One registration serves both cases; each renamed column is renamed back before the next
    // case.
    MemberRegistration logic(1, 0, sessionContext());
    for (const Case c : {Case{"CellNo", "Validate_CellNumber", MemberField::CellNo},
                         Case{"IDNo", "Validate_IDNumber", MemberField::IDNo}}) {
        SCOPED_TRACE(c.column);
        // Clearing the recorded calls keeps each case's error count to its own.
        ui.calls.clear();
        // Renaming the column makes that duplicate query fail with an SQL error.
        site.execMain(
            QStringLiteral("ALTER TABLE POSVIPMembers RENAME COLUMN %1 TO Renamed").arg(c.column));
        MemberDetails e = sampleMember();
        const MemberCheck check = logic.Validate_Member(e);
        EXPECT_FALSE(check.passed);
        // The check carries no message because the error was already shown.
        EXPECT_EQ(check.message, "") << "the report has told";
        EXPECT_EQ(check.focus, c.focus);
        ASSERT_EQ(ui.errors().size(), 1);
        EXPECT_EQ(ui.errors().first().routine, c.routine);
        // The error names program QRM100 and the table as VIPMembers, without the POS prefix.
        EXPECT_EQ(ui.errors().first().prgName, "QRM100");
        EXPECT_TRUE(
            ui.errors().first().message.startsWith("\rSQL Error on Table: VIPMembers :-\r"));
        // Puts the column back so the next case breaks only its own check.
        site.execMain(
            QStringLiteral("ALTER TABLE POSVIPMembers RENAME COLUMN Renamed TO %1").arg(c.column));
    }
}

TEST_F(MemberRegistrationTest, UpdateWithoutALoadedMemberRefusesToSave)
{
    // A category row for member number 0, which a failed load must not touch.
    site.execMain("INSERT INTO POSVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 0, 'GOLD')");
    // Record 0 and a record id that does not exist both fail to load.
    for (const int recId : {0, 4242}) {
        MemberRegistration logic(2, recId, sessionContext());
        EXPECT_FALSE(logic.ExtractData());
        MemberDetails e = sampleMember();
        const SaveResult result = askAndSave(logic, e, {"PENS"});
        // The save refuses before any question is asked.
        EXPECT_EQ(result.status, SaveStatus::NotValid);
        EXPECT_EQ(result.check.message,
                  "The member to update could not be loaded: nothing can be saved");
    }
    EXPECT_TRUE(ui.ofKind("prompt").isEmpty());
    // The category row for number 0 is still there, so nothing was replaced for the unloaded
    // member.
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 0), "GOLD");
}

TEST_F(MemberRegistrationTest, UpdateWhoseCategoriesCouldNotBeReadRefusesToSave)
{
    const int recId = site.addMember("POSVIPMembers", 500, "Sam", "0821110000", "ID500", "C500");
    site.execMain("INSERT INTO POSVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 500, 'GOLD')");
    // The categories cannot be read while the member is loaded, and can again by the save.
    site.execMain("ALTER TABLE POSVIPMemCats RENAME TO Away");
    MemberRegistration logic(2, recId, sessionContext());
    ASSERT_TRUE(logic.ExtractData()) << "the member itself was read";
    site.execMain("ALTER TABLE Away RENAME TO POSVIPMemCats");
    // The failed read is reported once, under Extract_MemCats.
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().routine, "Extract_MemCats");

    MemberDetails e = logic.member()->details;
    e.name = "Changed";
    const SaveResult result = askAndSave(logic, e, {});
    // Although the table is back by now, the save is still refused because the load could not read
    // the categories.
    EXPECT_EQ(result.status, SaveStatus::NotValid);
    EXPECT_EQ(result.check.message,
              "The member's categories could not be read: nothing can be saved");
    // The refusal points at the Categories page.
    EXPECT_EQ(result.check.page, MemberPage::Categories);
    EXPECT_TRUE(ui.ofKind("prompt").isEmpty());
    EXPECT_EQ(categoriesOf("POSVIPMemCats", 500), "GOLD");
    EXPECT_EQ(row("SELECT Name FROM POSVIPMembers"), "Sam");
}

// A member row deleted by another program after the window loaded it: the update batch finds
// no row and fails whole, with nothing written, queued or sent.
TEST_F(MemberRegistrationTest, UpdateOfAMemberDeletedMeanwhileFailsWholeAndSaysSo)
{
    // The gateway is set up and text messages are on, so the test can show that none is sent.
    LocalHttpServer gateway;
    gateway.answer(200, R"({"status":1})");
    MemberSite::setParam("SYS", 104, gateway.address("/sms?"));
    MemberSite::setParam("VIP", 12, "Y");
    site.atHeadOffice();
    const int recId = site.addMember("GSMVIPMembers", 42, "Head", "0821110000", "ID42", "C42");
    site.execMain("INSERT INTO GSMVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 42, 'GOLD')");
    MemberRegistration logic(2, recId, sessionContext());
    ASSERT_TRUE(logic.ExtractData());
    // Deletes the loaded row behind the registration's back, before the save.
    site.execMain("DELETE FROM GSMVIPMembers WHERE RecID = " + QString::number(recId));

    MemberDetails e = logic.member()->details;
    e.name = "Changed";
    ui.answerPrompt(true);
    EXPECT_EQ(askAndSave(logic, e, {"PENS"}).status, SaveStatus::Failed);
    ASSERT_EQ(ui.errors().size(), 1);
    // The error carries the no-row-changed text.
    EXPECT_TRUE(ui.errors().first().message.contains(QString::fromLatin1(NoRowChangedMessage)))
        << ui.errors().first().message.toStdString();
    // The category replacement was undone with the failed member update.
    EXPECT_EQ(categoriesOf("GSMVIPMemCats", 42), "GOLD");
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers") + row("SELECT count(*) FROM SvrTrig"),
              "00");
    EXPECT_TRUE(gateway.requestLines.isEmpty());
    EXPECT_EQ(savedMessages(), 0);
}

TEST_F(MemberRegistrationTest, MemberTextMessageFollowsParameter12AndAFailureDoesNotUndoTheSave)
{
    // The gateway answers with status 1 first; a later answer below makes it report a failure.
    LocalHttpServer gateway;
    gateway.answer(200, R"({"status":1})");
    MemberSite::setParam("SYS", 104, gateway.address("/sms?"));
    MemberSite::setParam("VIP", 12, "Y");

    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    MemberRegistration registration(1, 0, sessionContext());
    ASSERT_EQ(askAndSave(registration, e, {}).status, SaveStatus::Saved);
    ASSERT_EQ(gateway.requestLines.size(), 1);
    // The message goes to the member's cell number, with the welcome text and the sender ORVELLA.
    EXPECT_EQ(sentValue(gateway.requestLines.first(), "to"), "0821234567");
    EXPECT_EQ(sentValue(gateway.requestLines.first(), "text"), "Welcome to Orvella Rewards");
    EXPECT_EQ(sentValue(gateway.requestLines.first(), "from"), "ORVELLA");

    // Loads the member just registered for an update.
    MemberRegistration update(2, site.scalarMain("SELECT RecID FROM POSVIPMembers").toInt(),
                              sessionContext());
    ASSERT_TRUE(update.ExtractData());
    // A status of 0 with a message makes the next send fail.
    gateway.answer(200, R"({"status":0,"message":"No credit"})");
    ui.answerPrompt(true);
    e = update.member()->details;
    // The update is still saved although its text message fails.
    EXPECT_EQ(askAndSave(update, e, {}).status, SaveStatus::Saved);
    ASSERT_EQ(gateway.requestLines.size(), 2);
    EXPECT_EQ(sentValue(gateway.requestLines.last(), "text"),
              "Orvella Rewards  Your Details have been successfully updated. Thank You");
    ASSERT_EQ(ui.errors().size(), 1);
    // The send failure is shown as error 999999 under Send_MemberSMS, with the gateway's message
    // in the text.
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_EQ(ui.errors().first().routine, "Send_MemberSMS");
    EXPECT_TRUE(ui.errors().first().message.contains("No credit"));
    // Both saves showed the saved message.
    EXPECT_EQ(savedMessages(), 2);
}

TEST_F(MemberRegistrationTest, ReadFailuresAreReportedUnderTheirRoutine)
{
    site.atHeadOffice();
    // Both reads now fail with an SQL error.
    site.execMain("DROP TABLE GSMVIPStores; DROP TABLE GSMVIPCategory");
    MemberRegistration logic(1, 0, sessionContext());
    // A failed category read gives an empty list and reports the error.
    EXPECT_TRUE(logic.Load_VIPCategory().isEmpty());
    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    // Without the stores a head-office member could never reach them: it is not saved.
    EXPECT_EQ(askAndSave(logic, e, {"GOLD"}).status, SaveStatus::Failed);
    // The category error comes first, and then the store read made during the save.
    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors()[0].routine, "Load_VIPCategory");
    EXPECT_TRUE(ui.errors()[0].message.startsWith("\rSQL Error on Table: GSMVIPCategory :-\r"));
    EXPECT_EQ(ui.errors()[1].routine, "Write_Triggers");
    EXPECT_TRUE(ui.errors()[1].message.startsWith("\rSQL Error on Table: GSMVIPStores :-\r"));
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers") + row("SELECT count(*) FROM GSMVIPMemCats"),
              "00");
    EXPECT_EQ(savedMessages(), 0);
}

TEST_F(MemberRegistrationTest, AFailingTriggerTakesTheHeadOfficeMemberBackWithIt)
{
    site.atHeadOffice();
    // Without the trigger table the head-office insert cannot queue its triggers, and the whole
    // save fails.
    site.execMain("DROP TABLE SvrTrig");
    ui.answerPrompt(true);
    MemberDetails e = sampleMember();
    EXPECT_EQ(askAndSave(MemberRegistration(1, 0, sessionContext()), e, {"GOLD"}).status,
              SaveStatus::Failed);
    // Member and categories were taken back with the failed triggers.
    EXPECT_EQ(row("SELECT count(*) FROM GSMVIPMembers") + row("SELECT count(*) FROM GSMVIPMemCats"),
              "00");
    EXPECT_EQ(savedMessages(), 0);

    // An update is kept whole the same way: the old row and categories stay.
    const int recId = site.addMember("GSMVIPMembers", 42, "Head", "0821110000", "ID42", "C42");
    // A head-office member with one category, for the update that must also fail whole.
    site.execMain("INSERT INTO GSMVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 42, 'GOLD')");
    MemberRegistration update(2, recId, sessionContext());
    ASSERT_TRUE(update.ExtractData());
    MemberDetails changed = update.member()->details;
    changed.name = "Changed";
    ui.answerPrompt(true);
    EXPECT_EQ(askAndSave(update, changed, {}).status, SaveStatus::Failed);
    // The old name and category remain after the failed update.
    EXPECT_EQ(row("SELECT Name FROM GSMVIPMembers WHERE VIPNo = 42"), "Head");
    EXPECT_EQ(categoriesOf("GSMVIPMemCats", 42), "GOLD");
}

}  // namespace
