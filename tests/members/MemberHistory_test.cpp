// The member's history and marketing consent, written by the registration's own batch.
#include <gtest/gtest.h>

#include <QDate>

#include "base/SessionState.h"
#include "members/MemberAnonymiser.h"
#include "members/MemberChanges.h"
#include "members/MemberRegistration.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/SampleMember.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Each helper goes through the shared MemberSite database. MemberRegistration is built with 1 and
// RecID 0 to register a member, and with 2 and a member's RecID to update one.
class MemberHistoryTest : public ::testing::Test {
protected:
    // The member's history rows, oldest first: kind|field|old|new.
    QString history(const QString& table, int vipNo) const
    {
        // Each row becomes kind|field|old|new, and rows are joined with "; ". The ORDER BY RecID
        // inside the subquery is what makes group_concat list entries oldest first. A registration
        // row has empty, not NULL, field and values, so it reads "Registered|||". A member with no
        // rows comes back as "", as the head office test expects for the other family.
        return site.scalarMain(
            QStringLiteral("SELECT group_concat(EntryKind || '|' || FieldName || '|' || OldValue "
                           "|| '|' || NewValue, '; ') FROM (SELECT * FROM QRMMemberHistory WHERE "
                           "MemberTable = '%1' AND VIPNo = %2 ORDER BY RecID)")
                .arg(table)
                .arg(vipNo));
    }
    QString consent(const QString& table, int vipNo) const
    {
        // The two marketing flags sit side by side, SMS first. The update test shows that ticking
        // only e-mail turns "NN" into "NY", and the head office test shows that ticking only texts
        // gives "YN". RecordedBy and Branch follow.
        return site.scalarMain(
            QStringLiteral("SELECT group_concat(MarketingSMS || MarketingEMail || '|' || "
                           "RecordedBy || '|' || Branch, '; ') FROM QRMMemberConsent WHERE "
                           "MemberTable = '%1' AND VIPNo = %2")
                .arg(table)
                .arg(vipNo));
    }
    // EXPECT rather than ASSERT, so a failed save still returns logic.vipNo() and the test carries
    // on. `ticked` holds the category codes the window would have ticked.
    int registered(MemberDetails e, const QStringList& ticked = {})
    {
        MemberRegistration logic(1, 0, sessionContext());
        EXPECT_EQ(logic.save(e, ticked).status, SaveStatus::Saved);
        return logic.vipNo();
    }
    // The member's RecID is found by VIPNo in `table` and the stored member is loaded in update
    // mode. `change` is then applied to a copy of its details, and the copy is saved with `ticked`
    // as the full new set of categories.
    SaveStatus updated(int vipNo, const std::function<void(MemberDetails&)>& change,
                       const QStringList& ticked, const QString& table = "POSVIPMembers")
    {
        const int recId =
            site.scalarMain(
                    QStringLiteral("SELECT RecID FROM %1 WHERE VIPNo = %2").arg(table).arg(vipNo))
                .toInt();
        MemberRegistration logic(2, recId, sessionContext());
        EXPECT_TRUE(logic.ExtractData());
        MemberDetails e = logic.member()->details;
        // Cleared so that the save treats the loaded birth date as untouched. The no-change save
        // in the update test relies on this to write no entry.
        e.birthDateChanged = false;
        change(e);
        return logic.save(e, ticked).status;
    }

    // `ui` records what the logic reports, which the tests read back through errors() and calls.
    MemberSite site;
    ScriptedUserInterface ui;
};

// Registration writes a single row stamped with the session's user, company, branch and PC name,
// today's date as yyyy/MM/dd, and the program. No field or values are stored.
TEST_F(MemberHistoryTest, RegistrationIsOneEntryWithWhoWhereWhenAndProgram)
{
    const int vipNo = registered(sampleMember(), {"GOLD"});
    EXPECT_EQ(history("POSVIPMembers", vipNo), "Registered|||");
    EXPECT_EQ(site.scalarMain(
                  QStringLiteral("SELECT UserCode || '|' || CO || '|' || Branch || '|' || MacID || "
                                 "'|' || ChangeDate || '|' || Program FROM QRMMemberHistory "
                                 "WHERE VIPNo = %1")
                      .arg(vipNo)),
              "CLERK|01|002|" + sessionContext().PCName + "|" +
                  QDate::currentDate().toString("yyyy/MM/dd") + "|QRM100");
    // Only the form of ChangeTime can be checked, because the second it was written is not known.
    // The table holds just this one row, so no WHERE is needed.
    EXPECT_TRUE(
        QTime::fromString(site.scalarMain("SELECT ChangeTime FROM QRMMemberHistory"), "HH:mm:ss")
            .isValid());
    // Neither marketing choice is given unless ticked; the row says who recorded it.
    EXPECT_EQ(consent("POSVIPMembers", vipNo), "NN|CLERK|002");
}

TEST_F(MemberHistoryTest, UpdateRecordsEachChangedFieldCategoryAndConsentAndNothingElse)
{
    // Registered with GOLD and STAFF and then saved with GOLD and PENS. PENS is added, STAFF is
    // removed, and GOLD, ticked both times, writes nothing.
    const int vipNo = registered(sampleMember(), {"GOLD", "STAFF"});
    ASSERT_EQ(updated(vipNo,
                      [](MemberDetails& e) {
                          e.name = "Thandi Mokoena";
                          e.address1 = "";
                          e.consent.email = true;
                      },
                      {"GOLD", "PENS"}),
              SaveStatus::Saved);
    // The field changes come first, then the category added, then the one removed, and the consent
    // change last. An emptied field is stored with an empty new value.
    EXPECT_EQ(history("POSVIPMembers", vipNo),
              "Registered|||; Changed|Name|Thandi O'Neil|Thandi Mokoena; "
              "Changed|Address1|12 Long Street|; Category added|VIPCatCode||PENS; "
              "Category removed|VIPCatCode|STAFF|; Changed|MarketingEMail|N|Y");
    // If a second consent row had been added, group_concat would show two entries joined by "; ".
    EXPECT_EQ(consent("POSVIPMembers", vipNo), "NY|CLERK|002") << "the row is replaced, not added";

    // A save that changes nothing writes no entry (the stored birth date left alone included).
    const QString before = history("POSVIPMembers", vipNo);
    // The same categories ticked in another order are no change, so no category entry is written
    // either.
    ASSERT_EQ(updated(vipNo, [](MemberDetails&) {}, {"PENS", "GOLD"}), SaveStatus::Saved);
    EXPECT_EQ(history("POSVIPMembers", vipNo), before);
}

// HistoryEntry::what() turns a stored change into the window's text. Known columns get their
// label, text values are quoted, marketing flags read as Yes/No, and a change with both values
// empty reads as removed by anonymisation.
TEST_F(MemberHistoryTest, EachEntryReadsInTheWindowsWords)
{
    namespace H = MemberHistoryStatements;
    // The fifth value of a HistoryChange carries the reason, which only the Anonymised case fills
    // in.
    const struct {
        HistoryChange change;
        const char* reads;
    } cases[] = {
        {{H::Changed, "CellNo", "0821110000", "0827770000", ""},
         "Cell Phone: \"0821110000\" -> \"0827770000\""},
        {{H::Changed, "Name", "0820000199", "John Smith", ""},
         "Members Name: \"0820000199\" -> \"John Smith\""},
        {{H::Changed, "Address1", "", "3 Kloof Nek Road", ""},
         "Address line 1: \"\" -> \"3 Kloof Nek Road\""},
        {{H::Changed, "IDNo", "ID1", "ID2", ""}, "I.D. / Reg No.: \"ID1\" -> \"ID2\""},
        {{H::Changed, "BirthDate", "", "1980/01/01", ""}, "Date of Birth: \"\" -> \"1980/01/01\""},
        {{H::Changed, "MarketingSMS", "N", "Y", ""}, "Marketing texts (SMS): No -> Yes"},
        {{H::Changed, "MarketingEMail", "Y", "N", ""}, "Marketing e-mail: Yes -> No"},
        // Only anonymisation leaves a change with two empty values.
        {{H::Changed, "EMail", "", "", ""}, "E-Mail: (removed when the member was anonymised)"},
        {{H::CategoryAdded, "VIPCatCode", "", "GOLD", ""}, "Category added: GOLD"},
        {{H::CategoryRemoved, "VIPCatCode", "STAFF", "", ""}, "Category removed: STAFF"},
        {{H::Anonymised, "", "", "", "Erasure request"}, "Anonymised: Erasure request"},
        {{H::Registered, "", "", "", ""}, "Registered"},
        // A column another program wrote, which the window does not show, keeps its name.
        {{H::Changed, "Suburb", "Gardens", "Tamboerskloof", ""},
         "Suburb: \"Gardens\" -> \"Tamboerskloof\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reads);
        HistoryEntry entry;
        entry.change = c.change;
        // fromUtf8 because the expected texts are plain char literals.
        EXPECT_EQ(entry.what(), QString::fromUtf8(c.reads));
    }
}

// Name and Title both change before anonymisation. Afterwards the Name entry's values read as
// removed, while Title's are still shown.
TEST_F(MemberHistoryTest, AnAnonymisedMembersEarlierChangesSayTheirValuesWereRemoved)
{
    const int vipNo = registered(sampleMember(), {"GOLD"});
    ASSERT_EQ(updated(vipNo,
                      [](MemberDetails& e) {
                          e.name = "Thandi Mokoena";
                          e.title = "Mrs";
                      },
                      {"GOLD"}),
              SaveStatus::Saved);
    ASSERT_EQ(MemberAnonymiser(sessionContext()).run(vipNo, "Erasure request"),
              MemberAnonymiser::Outcome::Done);
    // Only one member exists, so the RecID query needs no WHERE.
    MemberRegistration logic(2, site.scalarMain("SELECT RecID FROM POSVIPMembers").toInt(),
                             sessionContext());
    ASSERT_TRUE(logic.ExtractData());
    QStringList read;
    // history() is read as the window would list it, newest first.
    for (const HistoryEntry& entry : logic.history()) read << entry.what();
    // Newest first; the title is no personal data and keeps its values.
    EXPECT_EQ(read, QStringList({"Anonymised: Erasure request", "Title: \"Ms.\" -> \"Mrs\"",
                                 "Members Name: (removed when the member was anonymised)",
                                 "Registered"}));
}

// At head office the member and its history rows belong to GSMVIPMembers, and the consent row
// carries branch 001 rather than the store's 002.
TEST_F(MemberHistoryTest, HeadOfficeEntriesNameTheirFamily)
{
    site.atHeadOffice();
    const int vipNo = registered(sampleMember());
    ASSERT_EQ(updated(
                  vipNo, [](MemberDetails& e) { e.consent.texts = true; }, {}, "GSMVIPMembers"),
              SaveStatus::Saved);
    EXPECT_EQ(history("GSMVIPMembers", vipNo), "Registered|||; Changed|MarketingSMS|N|Y");
    EXPECT_EQ(history("POSVIPMembers", vipNo), "");
    EXPECT_EQ(consent("GSMVIPMembers", vipNo), "YN|CLERK|001");
}

// The history is part of the member's transaction: when it cannot be written, neither is the
// member, and an update's history cannot be left without the update.
TEST_F(MemberHistoryTest, AHistoryRowThatCannotBeWrittenTakesTheSaveBackWithIt)
{
    // Registered before the trigger exists, so there is a member to update later in the test.
    const int vipNo = registered(sampleMember(), {"GOLD"});
    // The trigger aborts every insert into QRMMemberHistory, so the history write fails inside
    // each save that follows.
    site.execMain(
        "CREATE TRIGGER refuse BEFORE INSERT ON QRMMemberHistory BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    // This member differs from the registered one in ID and cell number. The count by that cell
    // number then shows whether a member row stayed behind after the failed save.
    MemberDetails other = sampleMember();
    other.idNo = "9001015009087";
    other.cellNo = "0831234567";
    MemberRegistration logic(1, 0, sessionContext());
    EXPECT_EQ(logic.save(other, {"GOLD"}).status, SaveStatus::Failed);
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers WHERE CellNo = '0831234567'"),
              "0");

    // The update ticks no categories, which would remove GOLD. A category count that is still 1
    // shows that the category change was taken back too.
    EXPECT_EQ(updated(vipNo, [](MemberDetails& e) { e.name = "Changed"; }, {}), SaveStatus::Failed);
    EXPECT_EQ(site.scalarMain(
                  QStringLiteral("SELECT Name FROM POSVIPMembers WHERE VIPNo = %1").arg(vipNo)),
              "Thandi O'Neil");
    EXPECT_EQ(site.scalarMain(
                  QStringLiteral("SELECT count(*) FROM POSVIPMemCats WHERE VIPNo = %1").arg(vipNo)),
              "1");
}

// The consent row says who recorded the choices, when and where: an update that changes no
// choice leaves it exactly as it was.
TEST_F(MemberHistoryTest, AnUpdateChangingNoMarketingChoiceLeavesTheConsentRowUntouched)
{
    // Texts yes, e-mail no, so the row reads "YN".
    MemberDetails member = sampleMember();
    member.consent = {true, false};
    const int vipNo = registered(member, {"GOLD"});
    // Each recording field is overwritten with a value no save would write. Any rewrite of the row
    // during the update would then show in the comparison.
    site.execMain(QStringLiteral("UPDATE QRMMemberConsent SET RecordedDate = '2026/01/02', "
                                 "RecordedTime = '09:00:00', RecordedBy = 'SUPER', CO = '01', "
                                 "Branch = '009', MacID = 'TILL-09' WHERE VIPNo = %1")
                      .arg(vipNo));
    // RecID is included, so deleting and re-inserting the same values would also be caught.
    const QString row =
        QStringLiteral(
            "SELECT group_concat(RecID || '|' || MarketingSMS || MarketingEMail || '|' || "
            "RecordedDate || '|' || RecordedTime || '|' || RecordedBy || '|' || CO || '|' || "
            "Branch "
            "|| '|' || MacID, '; ') FROM QRMMemberConsent WHERE VIPNo = %1")
            .arg(vipNo);
    const QString before = site.scalarMain(row);
    // contains rather than equality, because the row's RecID comes first in the string.
    ASSERT_TRUE(before.contains("|YN|2026/01/02|09:00:00|SUPER|01|009|TILL-09")) << before;
    ASSERT_EQ(updated(vipNo, [](MemberDetails& e) { e.name = "Thandi Mokoena"; }, {"GOLD"}),
              SaveStatus::Saved);
    EXPECT_EQ(site.scalarMain(row), before);
}

// addMember writes no consent row. Loading that member yields the default MarketingConsent and an
// empty consentRecorded.
TEST_F(MemberHistoryTest, ConsentShownForUpdateSaysWhenAndByWhomAndAMissingRowIsNoConsent)
{
    const int recId =
        site.addMember("POSVIPMembers", 700, "Older Member", "0821110000", "ID700", "C700");
    MemberRegistration before(2, recId, sessionContext());
    ASSERT_TRUE(before.ExtractData());
    EXPECT_EQ(before.member()->details.consent, MarketingConsent{});
    EXPECT_EQ(before.member()->consentRecorded, "");

    // VIPNo 700 in the default POSVIPMembers table. Both flags are ticked and no categories are
    // given.
    ASSERT_EQ(updated(700,
                      [](MemberDetails& e) {
                          e.consent = {true, true};
                      },
                      {}),
              SaveStatus::Saved);
    MemberRegistration after(2, recId, sessionContext());
    ASSERT_TRUE(after.ExtractData());
    EXPECT_EQ(after.member()->details.consent, (MarketingConsent{true, true}));
    // After the save, consentRecorded begins with today's date and a space and ends with " by
    // CLERK".
    EXPECT_TRUE(after.member()->consentRecorded.endsWith(" by CLERK"))
        << after.member()->consentRecorded.toStdString();
    EXPECT_TRUE(after.member()->consentRecorded.startsWith(
        QDate::currentDate().toString("yyyy/MM/dd") + " "));
}

// An update must not overwrite a consent it could not read with the window's unticked boxes.
TEST_F(MemberHistoryTest, AnUpdateWhoseConsentCouldNotBeReadIsRefused)
{
    // Renaming the table makes the consent read during ExtractData fail.
    const int vipNo = registered(sampleMember());
    site.execMain("ALTER TABLE QRMMemberConsent RENAME TO Unreadable");
    // The save is NotValid, one error names ExtractData and the consent table, and the stored name
    // is unchanged.
    EXPECT_EQ(updated(vipNo, [](MemberDetails& e) { e.name = "Changed"; }, {}),
              SaveStatus::NotValid);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().routine, "ExtractData");
    EXPECT_TRUE(ui.errors().first().message.contains("SQL Error on Table: QRMMemberConsent :-"));
    EXPECT_EQ(site.scalarMain(
                  QStringLiteral("SELECT Name FROM POSVIPMembers WHERE VIPNo = %1").arg(vipNo)),
              "Thandi O'Neil");
}

}  // namespace
