// The member list orders and searches the members by their folded names: case and accents
// count for nothing, alike on every engine.
#include "members/ListNames.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/DataModules.h"
#include "data/TgData.h"
#include "members/ListNameCatchUp.h"
#include "members/MemberAnonymiser.h"
#include "members/MemberList.h"
#include "members/MemberRegistration.h"
#include "members/ui/MemberSaveDialogue.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/SampleMember.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Each folded name must equal its expected text and also fit the portable pattern; an apostrophe
// joins its neighbours ("O'Neil" to "ONEIL"), other signs become one blank, and a name of signs
// only folds to the empty text, which the pattern's optional group allows.
TEST(ListNames, NamesFoldToCapitalsWithoutAccentsOrSigns)
{
    const struct {
        const char* name;
        const char* sortName;
    } cases[] = {
        {"ZOË BOTHA", "ZOE BOTHA"},
        {"zoë  botha ", "ZOE BOTHA"},
        {"Élodie du Plessis", "ELODIE DU PLESSIS"},
        {"O'Neil-Botha, Mary", "ONEIL BOTHA MARY"},
        {"Ørsted Æsa Straße", "ORSTED AESA STRASSE"},
        {"Łukasz Dvořák", "LUKASZ DVORAK"},
        {"[VIP] Ann 2", "VIP ANN 2"},
        {"---", ""},
    };
    // Capitals, digits and single blanks: every engine orders such texts alike.
    const QRegularExpression portable("^([A-Z0-9]+( [A-Z0-9]+)*)?$");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folded = ListNames::sortName(QString::fromUtf8(c.name));
        EXPECT_EQ(folded, c.sortName);
        EXPECT_TRUE(portable.match(folded).hasMatch());
    }
}

// Typed % and _ both become %, a trailing % is added, and other signs fold away: "van_d%m" gives
// "VAN%D%M%". Text with no letter or digit left, such as "'" or "%", gives no pattern, and
// value_or turns that into the empty text.
TEST(ListNames, ASearchTextFoldsAroundItsWildcards)
{
    const struct {
        const char* typed;
        const char* pattern;  // empty: none, the names are searched as stored
    } cases[] = {
        {"zoë", "ZOE%"},         {" ZOË b", "ZOE B%"}, {"o'ne", "ONE%"}, {"%plessis", "%PLESSIS%"},
        {"van_d%m", "VAN%D%M%"},
        {"o_neil", "O%NEIL%"}, {"[v", "V%"},         {"'", ""},        {"%", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ListNames::searchPattern(QString::fromUtf8(c.typed)).value_or(QString()),
                  c.pattern);
    }
}

class ListNamesListTest : public ::testing::Test {
protected:
    // Fetches until nothing is left, so the names cover every member and not only the first rows
    // the model loads.
    QStringList shown(MemberList& list) const
    {
        MemberListModel& model = list.model();
        while (model.canFetchMore()) model.fetchMore();
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, MemberListModel::NameColumn).data().toString();
        return names;
    }
    // A fresh list per search keeps one case's loading and folding from carrying into the next.
    QStringList searched(const char* text)
    {
        MemberList list(sessionContext());
        EXPECT_EQ(list.search(MemberSearch::Name, QString::fromUtf8(text)),
                  MemberList::SearchOutcome::Shown);
        return shown(list);
    }
    // Registered through the window's logic.
    void registerMember(const char* name, const char* cellNo, const char* idNo)
    {
        MemberRegistration logic(1, 0, sessionContext());
        MemberDetails e = sampleMember();
        e.name = QString::fromUtf8(name);
        e.cellNo = cellNo;
        e.idNo = idNo;
        // Agrees in advance to the question saveAskingFirst asks, so the save runs to the end; the
        // first error message explains a failed save.
        ui.answerPrompt(true);
        ASSERT_EQ(saveAskingFirst(logic, e, {}).status, SaveStatus::Saved)
            << ui.errors().value(0).message.toStdString();
    }
    QString nameRowOf(int recId) const
    {
        // group_concat joins all of the member's name rows with '|': a duplicate row shows as two
        // texts and a missing one as the empty text.
        return site.scalarMain(
            "SELECT group_concat(SortName, '|') FROM QRMMemberNames WHERE MemberTable = "
            "'POSVIPMembers' AND MemberRecID = " +
            QString::number(recId));
    }
    // Writes the member straight into the table, as another program would, with no name row; the
    // other texts derive from vipNo, so 501 gives "07501", "ID501" and "C501".
    int addMember(const char* name, int vipNo) const
    {
        const QString n = QString::number(vipNo);
        return site.addMember("POSVIPMembers", vipNo, QString::fromUtf8(name), "07" + n, "ID" + n,
                              "C" + n);
    }
    // The tests expect this mark to equal the RecID of the newest member folded, and never to go
    // down.
    QString mark() const
    {
        return site.scalarMain(
            "SELECT CheckedThrough FROM QRMMemberNameMarks WHERE MemberTable = 'POSVIPMembers'");
    }

    MemberSite site;
    ScriptedUserInterface ui;
};

TEST_F(ListNamesListTest, TheListAndTheNameSearchIgnoreCaseAndAccents)
{
    registerMember("ZOË BOTHA", "0821000001", "8001015000001");
    registerMember("ÉLODIE DU PLESSIS", "0821000002", "8001015000002");
    // Saved by another program, without a name row: the list folds them as it loads.
    int vipNo = 500;
    for (const char* name : {"Zoe Adams", "zoey Smith", "Eve Brown", "Frank Zulu", "O'Neil Mary",
                             "Zuma Jacob", "Émile Zola", "elodie Abrahams"})
        addMember(name, ++vipNo);

    MemberList list(sessionContext());
    ASSERT_TRUE(list.BuildGrid());
    // Ordered by folded name, so "elodie Abrahams" (ELODIE ABRAHAMS) comes before "ÉLODIE DU
    // PLESSIS", and "Émile Zola" before "Eve Brown", whatever the stored case and accents.
    EXPECT_EQ(shown(list), QString::fromUtf8("elodie Abrahams|ÉLODIE DU PLESSIS|Émile Zola|Eve "
                                             "Brown|Frank Zulu|O'Neil Mary|Zoe Adams|ZOË "
                                             "BOTHA|zoey Smith|Zuma Jacob")
                               .split('|'));
    // "É" folds to "E%", so it finds every name starting with E, accented or not; "o_n" becomes
    // "O%N%", which the apostrophe in O'Neil does not block.
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {
        {"zoe", "Zoe Adams|ZOË BOTHA|zoey Smith"},
        {"zoë", "Zoe Adams|ZOË BOTHA|zoey Smith"},
        {"ZOË", "Zoe Adams|ZOË BOTHA|zoey Smith"},
        {"zoe b", "ZOË BOTHA"},
        {"elodie", "elodie Abrahams|ÉLODIE DU PLESSIS"},
        {"É", "elodie Abrahams|ÉLODIE DU PLESSIS|Émile Zola|Eve Brown"},
        {"o'n", "O'Neil Mary"},
        {"%plessis", "ÉLODIE DU PLESSIS"},
        {"o_n", "O'Neil Mary"},
        {"zz", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(searched(c.typed).join('|'), QString::fromUtf8(c.found));
    }
    EXPECT_TRUE(ui.errors().isEmpty());
}

// Members other programs save get their name rows as the list loads, a few hundred at a time;
// until every one has its row the list orders and searches the names as stored, so that no
// member is ever left out.
TEST_F(ListNamesListTest, MembersSavedElsewhereAreFoldedAsTheListLoadsAndNeverLeftOut)
{
    // The first search folds this one member, writes her row and moves the mark to her RecID.
    const int first = addMember("Anna First", 1);
    ASSERT_EQ(searched("anna"), QStringList{"Anna First"});
    EXPECT_EQ(nameRowOf(first), "ANNA FIRST");
    EXPECT_EQ(mark(), QString::number(first));

    // Ten more fillers than one load folds leave members without a row after the next search.
    for (int i = 0; i < ListNameCatchUp::foldedWhileListing + 10; ++i) addMember("Filler", 100 + i);
    const int zoe = addMember("ZOË LAST", 9000);
    // More than one load folds: this one searches the names as stored, which finds her as she
    // is written (the embedded engine ignores case for A to Z only).
    EXPECT_EQ(searched("ZOË"), QStringList{"ZOË LAST"});
    EXPECT_EQ(nameRowOf(zoe), "");
    // The next load folds the rest.
    EXPECT_EQ(searched("zoe"), QStringList{"ZOË LAST"});
    EXPECT_EQ(nameRowOf(zoe), "ZOE LAST");
    EXPECT_EQ(mark(), QString::number(zoe));
    // After the second search the rows and members are equal in number: no member is left without
    // a row and none has two.
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM QRMMemberNames"),
              site.scalarMain("SELECT count(*) FROM POSVIPMembers"));
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(ListNamesListTest, UpdateAndAnonymisationRewriteTheNameRowInTheMembersBatch)
{
    registerMember("Zoë Botha", "0821000001", "8001015000001");
    // The member number the registration gave her; the anonymiser below is called with the same
    // 1001.
    const int recId = site.scalarMain("SELECT RecID FROM POSVIPMembers WHERE VIPNo = 1001").toInt();
    EXPECT_EQ(nameRowOf(recId), "ZOE BOTHA");

    MemberRegistration update(2, recId, sessionContext());
    ASSERT_TRUE(update.ExtractData());
    MemberDetails e = update.member()->details;
    e.name = QString::fromUtf8("Zoë Nkosi-Botha");
    ui.answerPrompt(true);
    ASSERT_EQ(saveAskingFirst(update, e, {}).status, SaveStatus::Saved);
    // The hyphen folds to a blank, and the row is rewritten by the same save, not by a later load.
    EXPECT_EQ(nameRowOf(recId), "ZOE NKOSI BOTHA");

    ASSERT_EQ(MemberAnonymiser(sessionContext()).run(1001, "Erasure request"),
              MemberAnonymiser::Outcome::Done);
    EXPECT_EQ(nameRowOf(recId), "ANONYMISED MEMBER");
    // Her row now reads ANONYMISED MEMBER, so a search for "zo" no longer finds her.
    EXPECT_TRUE(searched("zo").isEmpty());
    EXPECT_TRUE(ui.errors().isEmpty());
}

// refresh-match-keys' catch-up: rows without a name row, renamed elsewhere or gone.
TEST_F(ListNamesListTest, TheCatchUpWritesMissingAndOutdatedRowsAndRemovesOrphans)
{
    registerMember("Zoë Botha", "0821000001", "8001015000001");
    const int renamed =
        site.scalarMain("SELECT RecID FROM POSVIPMembers WHERE VIPNo = 1001").toInt();
    const int unnamed = addMember("Élodie", 2);
    const int gone = addMember("Gone", 3);
    // Brings every row up to date first, so the three changes below are the only gaps the catch-up
    // must find.
    ASSERT_TRUE(ListNameCatchUp(dataModules().main().Orvella, "POSVIPMembers").readyForList());
    site.execMain("DELETE FROM POSVIPMembers WHERE RecID = " + QString::number(gone));
    site.execMain("DELETE FROM QRMMemberNames WHERE MemberRecID = " + QString::number(unnamed));
    site.execMain("UPDATE POSVIPMembers SET Name = 'Zoë Nkosi' WHERE RecID = " +
                  QString::number(renamed));
    // A renamed member keeps its old name row until the catch-up: the gap the list leaves.
    EXPECT_EQ(searched("zoe n"), QStringList{});

    ListNameCatchUp catchUp(dataModules().main().Orvella, "POSVIPMembers");
    // members counts the two left in the table; missing is the deleted row of the unnamed member,
    // stale is the renamed one, and the orphan is the deleted member's leftover row.
    const ListNameCounts counts = catchUp.run();
    EXPECT_EQ(counts.members, 2);
    EXPECT_EQ(counts.missing, 1);
    EXPECT_EQ(counts.stale, 1);
    EXPECT_EQ(counts.orphansRemoved, 1);
    EXPECT_EQ(nameRowOf(renamed), "ZOE NKOSI");
    EXPECT_EQ(nameRowOf(unnamed), "ELODIE");
    EXPECT_EQ(nameRowOf(gone), "");
    EXPECT_EQ(mark(), QString::number(gone)) << "the mark never goes down";
    EXPECT_EQ(searched("zoe n"), QString::fromUtf8("Zoë Nkosi").split('|'));

    // A second run over rows already fixed finds nothing to write or remove.
    const ListNameCounts again = catchUp.run();
    EXPECT_EQ(again.missing + again.stale + again.orphansRemoved, 0);
    EXPECT_TRUE(ui.errors().isEmpty());
}

}  // namespace
