#include "members/PossibleMatches.h"

#include <gtest/gtest.h>

#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/TgData.h"
#include "members/MatchKeyCatchUp.h"
#include "members/MemberRegistration.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

class PossibleMatchesTest : public ::testing::Test {
protected:
    // Registers a member through the registration's own save.
    int registerMember(const QString& name, const QString& birthDate, const QString& cellNo,
                       const QString& idNo, const QString& cardNo = QString())
    {
        MemberDetails e;
        e.title = "Ms.";
        e.gender = "F";
        e.name = name;
        e.birthDate = birthDate;
        e.cellNo = cellNo;
        e.idNo = idNo;
        e.cardNo = cardNo;
        MemberRegistration registration(1, 0, sessionContext());
        ui.answerPrompt(true);
        const SaveResult saved = registration.save(e, {});
        EXPECT_EQ(saved.status, SaveStatus::Saved)
            << name.toStdString() << ": " << saved.check.message.toStdString();
        return registration.vipNo();
    }
    QList<MatchCandidate> find(const MatchQuery& query) const
    {
        return PossibleMatches::find(dataModules().main().Orvella, MemberFamily::current().members,
                                     query);
    }
    // The member numbers found, with their reasons.
    QStringList found(const MatchQuery& query) const
    {
        QStringList out;
        for (const MatchCandidate& c : find(query))
            out << QString::number(c.vipNo) + ": " + c.reasonText();
        return out;
    }
    static MatchQuery byName(const QString& name, const QString& birthDate = QString())
    {
        return MatchQuery{name, birthDate, {}, {}, {}};
    }

    MemberSite site;
    ScriptedUserInterface ui;
};

TEST_F(PossibleMatchesTest, NearDuplicatesOfANameAreFoundAndNearMissesAreNotInBothFamilies)
{
    for (const bool headOffice : {false, true}) {
        SCOPED_TRACE(headOffice ? "head office" : "store");
        if (headOffice) site.atHeadOffice();
        const QString zoe = QString::number(registerMember(
            QString::fromUtf8("ZOË BOTHA"), "1980/01/01", headOffice ? "0821110002" : "0821110001",
            headOffice ? "8001010001082" : "8001010001081"));
        const QString sean = QString::number(
            registerMember("Sean O'Neill", "", headOffice ? "0821110004" : "0821110003",
                           headOffice ? "7001010001084" : "7001010001083"));
        const QString anna = QString::number(registerMember(
            "Anna van der Merwe", "1975/05/05", headOffice ? "0821110006" : "0821110005",
            headOffice ? "7505050001086" : "7505050001085"));

        const struct {
            const char* name;
            const char* birthDate;
            QString expected;  // empty: nobody
        } cases[] = {
            // case and accents, no birth date typed
            {"zoe botha", "", zoe + ": same name"},
            {"Zoë Botha", "1980/01/01", zoe + ": same name and birth date"},
            // word order, extra and inner blanks
            {"Botha Zoe", "1980/01/01", zoe + ": same name and birth date"},
            {"  BOTHA   zoe ", "", zoe + ": same name"},
            // apostrophes; a member without a birth date stays in when one is typed
            {"ONEILL SEAN", "1970/01/01", sean + ": same name"},
            {"Sean O\u2019Neill", "", sean + ": same name"},
            // joined words and hyphens
            {"Anna Vandermerwe", "1975/05/05", anna + ": same name and birth date"},
            {"Van-der-Merwe Anna", "", anna + ": same name"},
            // near misses: same name, another birth date; another name, same birth date
            {"Zoe Botha", "1980/01/02", ""},
            {"Zoe Bothma", "1980/01/01", ""},
            {"Thandi Nkosi", "1980/01/01", ""},
            {"Anna van der Merwe", "1975/05/06", ""},
            {"Zo", "", ""},
        };
        for (const auto& c : cases) {
            const QStringList expected =
                c.expected.isEmpty() ? QStringList() : QStringList{c.expected};
            EXPECT_EQ(found(byName(QString::fromUtf8(c.name), c.birthDate)), expected)
                << c.name << " " << c.birthDate;
        }
    }
}

TEST_F(PossibleMatchesTest, ExactNumbersAreFoundInTheBranchsFamilyOnceSpecific)
{
    for (const bool headOffice : {false, true}) {
        SCOPED_TRACE(headOffice ? "head office" : "store");
        if (headOffice) site.atHeadOffice();
        const QString cell = headOffice ? "0831234568" : "0831234567";
        const QString id = headOffice ? "8203030123082" : "8203030123081";
        const QString card = headOffice ? "CARD-777002" : "CARD-777001";
        const QString vipNo = QString::number(registerMember("Lindiwe Dube", "", cell, id, card));
        const struct {
            MatchQuery query;
            QStringList expected;
        } cases[] = {
            {{{}, {}, cell, {}, {}}, {vipNo + ": same cell"}},
            {{{}, {}, {}, id.left(6) + " " + id.mid(6, 4) + "-" + id.mid(10), {}},
             {vipNo + ": same identity number"}},
            {{{}, {}, {}, {}, card}, {vipNo + ": same card number"}},
            {{"Dube Lindiwe", {}, cell, id, card},
             {vipNo + ": same cell, same identity number, same card number, same name"}},
            // too short to tell anything, and a prefix is no match
            {{{}, {}, "08312", "82030", {}}, {}},
            {{{}, {}, cell.left(9), id.left(12), card.left(10)}, {}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(found(c.query), c.expected) << c.query.cellNo << "|" << c.query.idNo;
        // The other family's members are not this branch's.
        headOffice ? site.atStore() : site.atHeadOffice();
        EXPECT_EQ(found({{}, {}, cell, id, card}), QStringList());
        headOffice ? site.atHeadOffice() : site.atStore();
    }
}

TEST_F(PossibleMatchesTest, ShowsAtMostFiveWithTheLastFourOfTheIdentityNumber)
{
    for (int n = 0; n < 7; ++n)
        registerMember("Sipho Zulu", "", QString("07200000%1").arg(n, 2, 10, QChar('0')),
                       QString("90010100000%1").arg(n, 2, 10, QChar('0')));
    const QList<MatchCandidate> candidates = find(byName("zulu sipho"));
    ASSERT_EQ(candidates.size(), PossibleMatches::maxCandidates);
    EXPECT_EQ(candidates.first().idLastFour, "0000");
    EXPECT_EQ(candidates.first().cellNo, "0720000000");
    EXPECT_EQ(candidates.first().sourceBranch, "002");
    EXPECT_FALSE(candidates.first().dateJoined.isEmpty());
}

// Seven members share the cell number typed, their strongest reason; the two written last also
// share the name: they have more reasons, so they come first and are among the five kept.
TEST_F(PossibleMatchesTest, AmongMoreThanFiveEquallyStrongThoseWithMoreReasonsAreKeptFirst)
{
    for (int n = 0; n < 7; ++n)
        site.addMember("POSVIPMembers", 90001 + n,
                       n < 5 ? QString("Other Person %1").arg(n) : QString("Thabo Mbeki"),
                       "0720000000", QString("900101000%1").arg(n, 4, 10, QChar('0')), "");
    MatchKeyCatchUp(dataModules().main().Orvella, "POSVIPMembers").run();
    EXPECT_EQ(found({"Thabo Mbeki", {}, "0720000000", {}, {}}),
              QStringList({"90006: same cell, same name", "90007: same cell, same name",
                           "90001: same cell", "90002: same cell", "90003: same cell"}));
}

// A birth date another program stored in a form the window's date picker cannot show
// (1985/3/7): an update that leaves the date alone keeps it in the member row and in the keys,
// rather than the picker's reading of it.
TEST_F(PossibleMatchesTest, AnUpdateLeavingTheBirthDateAloneKeepsTheKeysStoredDate)
{
    const int recId =
        site.addMember("POSVIPMembers", 90001, "Zoe Botha", "0821110001", "8001010001081", "");
    site.execMain("UPDATE POSVIPMembers SET BirthDate = '1985/3/7' WHERE VIPNo = 90001");
    MatchKeyCatchUp(dataModules().main().Orvella, "POSVIPMembers").run();
    MemberRegistration update(2, recId, sessionContext());
    ASSERT_TRUE(update.ExtractData());
    MemberDetails e = update.member()->details;
    e.birthDate = "1985/03/07";  // what the picker shows and would give back
    e.birthDateChanged = false;
    e.name = "Zoe Botha-Smit";
    ui.answerPrompt(true);
    ASSERT_EQ(update.save(e, {}).status, SaveStatus::Saved);
    EXPECT_EQ(site.scalarMain("SELECT BirthDate FROM POSVIPMembers WHERE VIPNo = 90001"),
              "1985/3/7");
    EXPECT_EQ(site.scalarMain("SELECT group_concat(DISTINCT BirthDate) FROM QRMMemberKeys WHERE "
                              "VIPNo = 90001"),
              "1985/3/7");
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM QRMMemberKeys WHERE VIPNo = 90001 AND "
                              "KeyValue = 'BOTHASMIT ZOE'"),
              "1")
        << "the keys were rewritten";
}

// Typing errors: each found through its own key (the birth date, the identity number's halves)
// and weighed in C++, strongest first; the near misses stay out.
TEST_F(PossibleMatchesTest, TypingErrorsAreFoundStrongestFirstInBothFamilies)
{
    for (const bool headOffice : {false, true}) {
        SCOPED_TRACE(headOffice ? "head office" : "store");
        if (headOffice) site.atHeadOffice();
        const QString suffix = headOffice ? "2" : "1";
        const QString zoe = QString::number(registerMember(
            "Zoe Botha", "1980/03/05", "082111000" + suffix, "800305500908" + suffix));
        const QString zoeBothe = QString::number(registerMember(
            "Zoe Bothe", "1980/03/05", "082111001" + suffix, "800305501908" + suffix));
        const QString typoId = "810305500908" + suffix;     // a digit wrong in the first half
        const QString typoIdEnd = "800305500988" + suffix;  // ... in the second half
        const struct {
            MatchQuery query;
            QStringList expected;
        } cases[] = {
            {byName("Zoe Btoha", "1980/03/05"),
             {zoe + ": similar name, same birth date",
              zoeBothe + ": similar name, same birth date"}},
            {byName("Zoe Botha", "1980/03/05"),
             {zoe + ": same name and birth date", zoeBothe + ": similar name, same birth date"}},
            // the first name missing; "Bothe" sounds as "Botha" does
            {byName("Botha", "1980/03/05"),
             {zoe + ": similar name, same birth date",
              zoeBothe + ": similar name, same birth date"}},
            {byName("Zoe Botha", "1980/05/03"),
             {zoe + ": same name, birth date with day and month swapped",
              zoeBothe + ": similar name, birth date with day and month swapped"}},
            {{"Zoe Botha", {}, {}, typoId, {}},
             {zoe + ": identity number one digit apart, same name"}},
            {{"Zoe Botha", {}, {}, typoIdEnd, {}},
             {zoe + ": identity number one digit apart, same name"}},
            {{"Zoe Botha", "1980/03/06", {}, typoIdEnd, {}},
             {zoe + ": identity number one digit apart, same name, birth date one digit apart"}},
            // near misses
            {byName("Zoe Bothma", "1980/03/05"), {}},
            {byName("Zoe Botha", "1980/03/06"), {}},
            {byName("Thandi Nkosi", "1980/03/05"), {}},
            {{"Thandi Nkosi", "1971/01/01", {}, typoId, {}}, {}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(found(c.query), c.expected)
                << c.query.name << " " << c.query.birthDate << " " << c.query.idNo;
    }
}

// The keys travel in the member's own batch: an update that renames a member or changes its
// identity number moves its keys with it.
TEST_F(PossibleMatchesTest, AnUpdateMovesTheKeysWithTheMember)
{
    const int vipNo = registerMember("Zoe Botha", "1980/01/01", "0821110001", "8001010001081");
    const int recId =
        site.scalarMain(QString("SELECT RecID FROM POSVIPMembers WHERE VIPNo = %1").arg(vipNo))
            .toInt();
    MemberRegistration update(2, recId, sessionContext());
    ASSERT_TRUE(update.ExtractData());
    MemberDetails e = update.member()->details;
    e.name = "Zoe Smith";
    e.idNo = "8001010009999";
    ui.answerPrompt(true);
    ASSERT_EQ(update.save(e, {}).status, SaveStatus::Saved);
    EXPECT_EQ(found(byName("Zoe Botha")), QStringList());
    EXPECT_EQ(found({{}, {}, {}, "8001010001081", {}}), QStringList());
    EXPECT_EQ(found(byName("Smith Zoe", "1980/01/01")),
              QStringList{QString::number(vipNo) + ": same name and birth date"});
    EXPECT_EQ(found({{}, {}, {}, "8001010009999", {}}),
              QStringList{QString::number(vipNo) + ": same identity number"});
}

// Members written by other programs: imported without keys, renamed, deleted. The catch-up finds
// each, and a second run finds nothing left to do.
TEST_F(PossibleMatchesTest, CatchUpFindsMissingAndStaleKeysAndIsSafeToRunTwice)
{
    const int kept = registerMember("Zoe Botha", "1980/01/01", "0821110001", "8001010001081");
    const int renamed = registerMember("Pieter Venter", "", "0821110002", "6001010001082");
    const int removed = registerMember("Mandla Khumalo", "", "0821110003", "6501010001083");
    site.addMember("POSVIPMembers", 90001, "Naledi Mokoena", "0821110004", "9001010001084", "");
    site.addMember("POSVIPMembers", 90002, "Naledi Mokoena", "0821110005", "9001010001085", "");
    site.execMain(QString("UPDATE POSVIPMembers SET Name = 'Pieter Venter-Smit' WHERE VIPNo = %1")
                      .arg(renamed));
    site.execMain(QString("DELETE FROM POSVIPMembers WHERE VIPNo = %1").arg(removed));
    EXPECT_EQ(found(byName("Naledi Mokoena")), QStringList()) << "no keys yet";

    DbConnection& main = dataModules().main().Orvella;
    const MatchKeyCatchUpCounts first = MatchKeyCatchUp(main, "POSVIPMembers").run();
    EXPECT_EQ(first.members, 4);
    EXPECT_EQ(first.missing, 2);
    EXPECT_EQ(first.stale, 1);
    EXPECT_EQ(first.orphansRemoved, 4)
        << "Mandla Khumalo's two name keys, identity key and reversed identity key";
    EXPECT_EQ(found(byName("mokoena naledi")),
              QStringList({"90001: same name", "90002: same name"}));
    EXPECT_EQ(found(byName("Venter Smit Pieter")),
              QStringList{QString::number(renamed) + ": same name"});
    EXPECT_EQ(found(byName("Pieter Venter")), QStringList());
    EXPECT_EQ(found(byName("Zoe Botha", "1980/01/01")),
              QStringList{QString::number(kept) + ": same name and birth date"});

    const MatchKeyCatchUpCounts second = MatchKeyCatchUp(main, "POSVIPMembers").run();
    EXPECT_EQ(second.members, 4);
    EXPECT_EQ(second.missing + second.stale + second.orphansRemoved, 0);
}

// A batch boundary inside a run of members sharing a number loses none of them.
TEST_F(PossibleMatchesTest, CatchUpTakesMembersSharingANumberTogetherAcrossBatches)
{
    const int perBatch = MatchKeyCatchUp::membersPerBatch;
    QStringList rows;
    for (int n = 1; n < perBatch; ++n)
        rows << QString("('01', %1, '002', 'Member %2', 'F')").arg(n).arg(n);
    rows << QString("('01', %1, '002', 'Twin One', 'F')").arg(perBatch)
         << QString("('01', %1, '002', 'Twin Two', 'F')").arg(perBatch);
    site.execMain("INSERT INTO POSVIPMembers (CO, VIPNo, SourceBranch, Name, Gender) VALUES " +
                  rows.join(','));
    const MatchKeyCatchUpCounts counts =
        MatchKeyCatchUp(dataModules().main().Orvella, "POSVIPMembers").run();
    EXPECT_EQ(counts.members, perBatch + 1);
    // Keys belong to a member number: members sharing one share their keys, and each is then
    // weighed by its own name.
    const QString twins = QString::number(perBatch) + ": same name";
    EXPECT_EQ(found(byName("Two Twin")), QStringList({twins}));
    EXPECT_EQ(found(byName("One Twin")), QStringList({twins}));
    EXPECT_EQ(site.scalarMain(
                  QString("SELECT count(*) FROM QRMMemberKeys WHERE VIPNo = %1").arg(perBatch)),
              "4");
}

}  // namespace
