/*
 * Exercises MemberList and its MemberListModel over a MemberSite database. BuildGrid or search
 * fills the model with a first page of FetchRows rows, and each fetchMore reads the next page
 * until canFetchMore turns false. The unfiltered list stops at 2000 rows by name, while a search
 * has no limit. Pages must neither repeat nor skip rows when order values tie or are NULL, and an
 * idle list must not hold a read open. Errors reach the ScriptedUserInterface, whose errors() and
 * calls the tests check.
 */
#include "members/MemberList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

class MemberListTest : public ::testing::Test {
protected:
    // `count` members named A0000.. in scrambled order, each with its own numbers.
    void addMembers(const QString& table, int count) const
    {
        // The recursive CTE yields i from 0 to count - 1 (%2 is the count, used twice).
        // Multiplying by the prime 7919 modulo a count it does not divide gives each of A0000 up
        // to count - 1 exactly once, out of insertion order. For example, with 2100, i = 1 gives
        // 7919 % 2100 = 1619, so A1619. Cell, ID and card numbers carry i, so each is unique.
        site.execMain(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM "
                                     "n WHERE i < %2 - 1) INSERT INTO %1 (CO, VIPNo, Name, CellNo, "
                                     "IDNo, VIPCardNo) SELECT '01', i + 1, printf('A%04d', (i * "
                                     "7919) % %2), '08' || i, 'ID' || i, 'C' || i FROM n")
                          .arg(table)
                          .arg(count));
    }
    // Reads every remaining page.
    static void fetchAll(MemberListModel& model)
    {
        while (model.canFetchMore()) model.fetchMore();
    }
    static QString nameAt(const MemberListModel& model, int row)
    {
        return model.index(row, MemberListModel::NameColumn).data().toString();
    }

    MemberSite site;
    ScriptedUserInterface ui;
};

// 2100 members, but the unfiltered list holds only the first 2000 by name, A0000 to A1999. The
// search " a " has its spaces ignored, matches every name regardless of case, and lists all 2100.
TEST_F(MemberListTest, UnfilteredListIsTheFirst2000ByNameReadAsTheGridScrolls)
{
    addMembers("POSVIPMembers", 2100);
    MemberList list(sessionContext());
    ASSERT_TRUE(list.BuildGrid());
    EXPECT_FALSE(list.filtered());
    MemberListModel& model = list.model();
    EXPECT_EQ(model.rowCount(), MemberListModel::FetchRows) << "only the first rows are read";
    EXPECT_TRUE(model.canFetchMore());
    fetchAll(model);
    ASSERT_EQ(model.rowCount(), 2000);
    EXPECT_EQ(nameAt(model, 0), "A0000");
    EXPECT_EQ(nameAt(model, 1999), "A1999");

    // A search for a common initial has no row limit.
    ASSERT_EQ(list.search(MemberSearch::Name, " a "), MemberList::SearchOutcome::Shown);
    EXPECT_TRUE(list.filtered());
    EXPECT_EQ(model.rowCount(), MemberListModel::FetchRows);
    fetchAll(model);
    EXPECT_EQ(model.rowCount(), 2100);
    // Nothing was asked of or shown to the user.
    EXPECT_TRUE(ui.calls.isEmpty());
}

// Pages after the first go on from the last row shown by its order value and RecID; the first
// page, ordered by that value alone, may have shown any of the rows that tie with it. Names
// tie across the page boundaries (also in another letter case, which the embedded engine's
// ordering counts as equal) and some are NULL; the indexes put tied rows in the opposite order
// of their RecIDs.
TEST_F(MemberListTest, PagesGoOnAcrossTiesAndNullsWithoutRepeatingOrSkippingARow)
{
    // 450 rows with i from 0 to 449, and VIPNo from 1000 down to 551. Every ninth name is NULL,
    // and the other multiples of 3 are 'same'. Rows with i % 3 = 1 are 'SAME' and the rest are B
    // followed by i. For example, i = 9 is NULL, 3 is 'same', 4 is 'SAME' and 5 is B005. Cell
    // numbers take only seven values, so that order ties heavily too.
    site.execMain(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 449) INSERT "
        "INTO POSVIPMembers (CO, VIPNo, SourceBranch, Name, CellNo, IDNo, VIPCardNo) SELECT '01', "
        "1000 - i, 999 - i, CASE WHEN i % 9 = 0 THEN NULL WHEN i % 3 = 0 THEN 'same' WHEN i % 3 "
        "= 1 THEN 'SAME' ELSE printf('B%03d', i) END, '08' || (i % 7), 'ID' || i, 'C' || i FROM "
        "n");
    struct Case {
        std::optional<MemberSearch> search;
        const char* text;
        const char* expected;  // the same rows straight from the database
    };
    // "08" prefixes every cell number, so that search expects the whole table. SQLite's LIKE
    // ignores ASCII case, so 's%' picks up both 'same' and 'SAME'.
    const Case cases[] = {
        {std::nullopt, "", "SELECT RecID FROM POSVIPMembers"},
        {MemberSearch::CellNo, "08", "SELECT RecID FROM POSVIPMembers"},
        {MemberSearch::Name, "s", "SELECT RecID FROM POSVIPMembers WHERE Name LIKE 's%'"},
    };
    MemberList list(sessionContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(list.BuildGrid(c.search, c.text));
        MemberListModel& model = list.model();
        fetchAll(model);
        QList<int> shown;
        for (int row = 0; row < model.rowCount(); ++row) shown << model.recIdAt(row);
        QList<int> expected;
        for (const QString& recId :
             site.scalarMain("SELECT group_concat(RecID) FROM (" + QString(c.expected) + ")")
                 .split(','))
            expected << recId.toInt();
        // Sorted so the comparison checks only that every row appears once. Order is checked
        // separately below.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        // The order column never goes back.
        const int column = c.search == MemberSearch::CellNo ? MemberListModel::CellNoColumn
                                                            : MemberListModel::NameColumn;
        for (int row = 1; row < model.rowCount(); ++row)
            ASSERT_LE(model.index(row - 1, column).data().toString().toLower(),
                      model.index(row, column).data().toString().toLower())
                << "row " << row;
    }
    EXPECT_TRUE(ui.calls.isEmpty());
}

// An idle list keeps no statement open: a reader's snapshot would keep every later write in
// the write-ahead log, which then could never be emptied.
TEST_F(MemberListTest, AnIdleListHoldsNoSnapshotOfTheDatabase)
{
    // The lambda writes a new member, with VIPNo 9001, 9002 and so on, and then truncates the
    // write-ahead log. The checkpoint's first result column is 0 only when no reader blocked it.
    addMembers("POSVIPMembers", 450);
    MemberList list(sessionContext());
    int serial = 0;
    const auto walCanBeEmptied = [&] {
        site.addMember("POSVIPMembers", 9000 + ++serial, "Written meanwhile", "1", "1", "1");
        return site.scalarMain("PRAGMA wal_checkpoint(TRUNCATE)") == "0";
    };
    ASSERT_TRUE(list.BuildGrid());
    EXPECT_TRUE(walCanBeEmptied()) << "after the first page of the list";
    list.model().fetchMore();
    EXPECT_TRUE(walCanBeEmptied()) << "after a later page";
    ASSERT_EQ(list.search(MemberSearch::Name, "A"), MemberList::SearchOutcome::Shown);
    EXPECT_TRUE(walCanBeEmptied()) << "after the first page of a search";
    // A full first page was read but more rows remain, so the check above ran while the search
    // still had pages to fetch.
    EXPECT_EQ(list.model().rowCount(), MemberListModel::FetchRows);
}

TEST_F(MemberListTest, AReadErrorWhileTheGridFetchesIsReportedAndTheRowsReadStay)
{
    addMembers("POSVIPMembers", 450);
    MemberList list(sessionContext());
    ASSERT_EQ(list.search(MemberSearch::Name, "A"), MemberList::SearchOutcome::Shown);
    MemberListModel& model = list.model();
    model.fetchMore();
    // Two full pages are read before the failure.
    ASSERT_EQ(model.rowCount(), 2 * MemberListModel::FetchRows);
    // The renamed column makes the next page's statement fail. The rows already read stay,
    // fetching stops, and one error is reported.
    site.execMain("ALTER TABLE POSVIPMembers RENAME COLUMN Name TO Renamed");
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 2 * MemberListModel::FetchRows);
    EXPECT_EQ(nameAt(model, 0), "A0000");
    EXPECT_FALSE(model.canFetchMore());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_EQ(ui.errors().first().prgName, "QRM200");
    EXPECT_EQ(ui.errors().first().routine, "BuildGrid");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: POSVIPMembers :-\r"));
}

TEST_F(MemberListTest, EachSearchIsAPrefixSearchOnItsColumn)
{
    // The card numbers let a prefix match ("123-45") be told apart from a match in the middle
    // ("99123").
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "123-45");
    site.addMember("POSVIPMembers", 2, "Bob", "0831000000", "8001015000000", "99123");
    site.addMember("POSVIPMembers", 3, "[VIP] Ann", "0841000000", "9001015000000", "777");
    struct Case {
        MemberSearch search;
        const char* text;
        const char* names;
    };
    // A leading space is ignored, and name searches ignore case. Matching is by prefix only, so
    // "1000", which sits inside every cell number, finds nothing. "%o" still finds Bob. A quote
    // finds nothing and reports no error, and brackets match only themselves.
    const Case cases[] = {
        {MemberSearch::CellNo, "082", "Alice"},
        {MemberSearch::CellNo, "1000", ""},
        {MemberSearch::IDNo, " 800", "Bob"},
        {MemberSearch::CardNo, "123", "Alice"},
        {MemberSearch::Name, "bo", "Bob"},
        {MemberSearch::Name, "%o", "Bob"},
        {MemberSearch::CardNo, "O'Neil", ""},
        // "[" is a plain character on every engine.
        {MemberSearch::Name, "[v", "[VIP] Ann"},
        {MemberSearch::Name, "[a-z]", ""},
    };
    MemberList list(sessionContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(list.search(c.search, c.text), MemberList::SearchOutcome::Shown);
        QStringList names;
        for (int row = 0; row < list.model().rowCount(); ++row)
            names << list.model().index(row, MemberListModel::NameColumn).data().toString();
        EXPECT_EQ(names.join(' '), c.names);
    }
    EXPECT_TRUE(ui.errors().isEmpty());
}

// A search of spaces and a tab is Blank, and the unfiltered grid stays as it was.
TEST_F(MemberListTest, BlankSearchDoesNothing)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "123");
    MemberList list(sessionContext());
    list.BuildGrid();
    EXPECT_EQ(list.search(MemberSearch::Name, " \t "), MemberList::SearchOutcome::Blank);
    EXPECT_FALSE(list.filtered());
    EXPECT_EQ(list.model().rowCount(), 1);
}

// A1500 lies within the first 2000 by name and is found at row 1500. A2050 is beyond the limit, so
// it has no row.
TEST_F(MemberListTest, RowOfRecIdReadsOnUntilItFindsTheMember)
{
    addMembers("POSVIPMembers", 2100);
    const QString inList = site.scalarMain("SELECT RecID FROM POSVIPMembers WHERE Name = 'A1500'");
    const QString beyond = site.scalarMain("SELECT RecID FROM POSVIPMembers WHERE Name = 'A2050'");
    MemberList list(sessionContext());
    list.BuildGrid();
    EXPECT_EQ(list.model().rowOfRecId(inList.toInt()), 1500);
    EXPECT_EQ(list.model().recIdAt(1500), inList.toInt());
    EXPECT_EQ(list.model().rowOfRecId(beyond.toInt()), -1);
}

// At head office only GSMVIPMembers is listed, and the caption changes.
TEST_F(MemberListTest, HeadOfficeListsItsOwnFamily)
{
    site.addMember("POSVIPMembers", 1, "Store member", "1", "1", "1");
    site.addMember("GSMVIPMembers", 2, "Head member", "2", "2", "2");
    site.atHeadOffice();
    MemberList list(sessionContext());
    list.BuildGrid();
    ASSERT_EQ(list.model().rowCount(), 1);
    EXPECT_EQ(nameAt(list.model(), 0), "Head member");
    EXPECT_EQ(list.caption(), "Orvella Rewards : Browse Members");
}

// A failed rebuild returns false and leaves the model with no rows.
TEST_F(MemberListTest, FailedQueryIsReportedAndLeavesTheGridEmpty)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "123");
    MemberList list(sessionContext());
    list.BuildGrid();
    site.execMain("DROP TABLE POSVIPMembers");
    EXPECT_FALSE(list.BuildGrid());
    EXPECT_EQ(list.model().rowCount(), 0);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_EQ(ui.errors().first().prgName, "QRM200");
    EXPECT_EQ(ui.errors().first().routine, "BuildGrid");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: POSVIPMembers :-\r"));
}

}  // namespace
