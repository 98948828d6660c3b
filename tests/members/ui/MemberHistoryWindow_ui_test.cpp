// The registration window's marketing choices and, in update mode, its History page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "members/ui/MemberHistoryPage.h"
#include "members/ui/RegistrationWindowFixture.h"
#include "members/ui/TfrmQRM100.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

class MemberHistoryWindowTest : public RegistrationWindowFixture {
protected:
    // Entries of member 900 written at the given times, as the registration writes them.
    void addEntries(int count) const
    {
        // The recursive CTE yields i from 1 to count; entry i changes Name from Name i-1 to Name
        // i, on day 1 + i % 28 at hour i % 24, so up to 27 entries the date and time rise with i.
        site.execMain(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                           "< %1) INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, "
                           "FieldName, OldValue, NewValue, UserCode, CO, Branch, MacID, "
                           "ChangeDate, ChangeTime, Program, Reason) SELECT 'POSVIPMembers', 900, "
                           "'Changed', 'Name', 'Name ' || (i - 1), 'Name ' || i, 'SUPER', '01', "
                           "'002', 'TILL-01', '2026/01/' || printf('%02d', 1 + i % 28), "
                           "printf('%02d:00:00', i % 24), 'QRM100', '' FROM n")
                .arg(count));
    }
};

TEST_F(MemberHistoryWindowTest, ARegistrationRecordsOnlyTheMarketingTheMemberTicked)
{
    // Opens the window for a new member, which, as the assertion message says, has three pages and
    // no History.
    open(1);
    auto* texts = child<QCheckBox>("chkMarketingSMS");
    auto* email = child<QCheckBox>("chkMarketingEMail");
    EXPECT_FALSE(texts->isChecked());
    EXPECT_FALSE(email->isChecked());
    // Checkboxes are at least 48 pixels high so a finger can hit them.
    EXPECT_GE(texts->height(), 48);
    EXPECT_EQ(child<QTabWidget>("pgMain")->count(), 3) << "a new member has no history";

    auto* titles = child<QComboBox>("cmbTitle");
    titles->setCurrentIndex(titles->findText("Ms."));
    // Emitted because setCurrentIndex alone does not send activated.
    emit titles->activated(titles->currentIndex());
    child<QLineEdit>("edName")->setText("Thandi");
    child<QLineEdit>("edIDNo")->setText("8503070123085");
    child<QLineEdit>("edCellNo")->setText("0821234567");
    // Only the e-mail choice is ticked; the SMS one stays as it opened.
    QTest::mouseClick(email, Qt::LeftButton);
    ui.answerPrompt(true);
    QTest::mouseClick(namedChild<QWidget>(&window, "btnSave"), Qt::LeftButton);
    // The flags and recorder are joined: N for texts, Y for e-mail, then the recording user.
    EXPECT_EQ(site.scalarMain("SELECT MarketingSMS || MarketingEMail || RecordedBy FROM "
                              "QRMMemberConsent"),
              "NYCLERK");
}

TEST_F(MemberHistoryWindowTest, UpdateShowsTheConsentAndTheHistoryNewestFirstInTouchSizedRows)
{
    // An existing member with recorded consent, texts yes and e-mail no, and five history entries
    // to list.
    const int recId = site.addMember("POSVIPMembers", 900, "Name 5", "0821110000", "ID900", "C900");
    site.execMain(
        "INSERT INTO QRMMemberConsent (MemberTable, VIPNo, MarketingSMS, MarketingEMail, "
        "RecordedDate, RecordedTime, RecordedBy) VALUES ('POSVIPMembers', 900, 'Y', "
        "'N', '2026/01/02', '09:30:00', 'SUPER')");
    addEntries(5);
    // Update mode for that record, which adds the fourth History page.
    open(2, recId);
    EXPECT_TRUE(child<QCheckBox>("chkMarketingSMS")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkMarketingEMail")->isChecked());
    EXPECT_EQ(child<QLabel>("lblConsent")->text(), "Consent recorded 2026/01/02 09:30:00 by SUPER");

    auto* pages = child<QTabWidget>("pgMain");
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(3), "History");
    pages->setCurrentIndex(3);
    auto* grid = child<QTableView>("grdHistory");
    ASSERT_EQ(grid->model()->rowCount(), 5);
    // Entry i was written on day 1 + i at i o'clock: newest first is 5, 4, 3, 2, 1.
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // Row 0 shows the newest entry, so the entry number counts down from 5.
        const int i = 5 - row;
        EXPECT_EQ(grid->model()->index(row, 0).data().toString(),
                  QStringLiteral("2026/01/%1 %2:00:00")
                      .arg(1 + i, 2, 10, QLatin1Char('0'))
                      .arg(i, 2, 10, QLatin1Char('0')));
        // The who column joins the user, the company and branch codes, the machine and the
        // program.
        EXPECT_EQ(grid->model()->index(row, 1).data().toString(),
                  "SUPER at 01/002 on TILL-01 (QRM100)");
        EXPECT_EQ(grid->model()->index(row, 2).data().toString(),
                  QStringLiteral("Members Name: \"Name %1\" \u2192 \"Name %2\"").arg(i - 1).arg(i));
        // Every history row stays at least 48 pixels high for touch.
        EXPECT_GE(grid->rowHeight(row), 48);
    }
}

TEST_F(MemberHistoryWindowTest, EveryEntryCanBeReadWholeAndAnonymisedValuesSaySo)
{
    // An anonymised member whose name entry has both values empty.
    const int recId = site.addMember("POSVIPMembers", 900, "Anonymised member", "0000000900",
                                     "ANON900", "ANON900");
    // The address line is long enough that its change, with both values quoted, cannot fit one 48
    // pixel row.
    const QString longLine = QString("Unit 14B, The Waterfront Residences, Beach Road");
    // Three entries on successive days: the emptied name, the long address change made by another
    // program, and the SMS choice going from N to Y.
    site.execMain(
        QStringLiteral("INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, FieldName, "
                       "OldValue, NewValue, UserCode, CO, Branch, MacID, ChangeDate, ChangeTime, "
                       "Program, Reason) VALUES "
                       "('POSVIPMembers', 900, 'Changed', 'Name', '', '', 'SUPERVISOR', '01', "
                       "'002', 'BACK-OFFICE-TILL-07', '2026/01/01', '09:00:00', 'QRM100', ''), "
                       "('POSVIPMembers', 900, 'Changed', 'Address1', '%1', '%1 North', "
                       "'SUPERVISOR', '01', '002', 'BACK-OFFICE-TILL-07', '2026/01/02', "
                       "'09:00:00', 'orvqrm-admin import-members', ''), "
                       "('POSVIPMembers', 900, 'Changed', 'MarketingSMS', 'N', 'Y', 'CLERK', "
                       "'01', '002', 'TILL-01', '2026/01/03', '09:00:00', 'QRM100', '')")
            .arg(longLine));
    open(2, recId);
    auto* pages = child<QTabWidget>("pgMain");
    pages->setCurrentIndex(3);
    auto* grid = child<MemberHistoryPage>("grdHistory");
    ASSERT_EQ(grid->model()->rowCount(), 3);
    const auto what = [grid](int row) { return grid->model()->index(row, 2).data().toString(); };
    // The newest entry comes first; the SMS field takes its label and N and Y read as No and Yes.
    EXPECT_EQ(what(0), "Marketing texts (SMS): No \u2192 Yes");
    EXPECT_EQ(what(1), "Address line 1: \"" + longLine + "\" \u2192 \"" + longLine + " North\"");
    // An entry whose old and new values are both empty is shown as removed by anonymisation
    // instead of as two empty quotes.
    EXPECT_EQ(what(2), "Members Name: (removed when the member was anonymised)");

    // Who and a short change fit their row in wrapped lines; the long change needs more.
    EXPECT_TRUE(grid->wordWrap());
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        EXPECT_LE(grid->wholeTextHeight(row), grid->rowHeight(row));
    }
    // The height the long change needs when wrapped, which must exceed its current row.
    const int needed = grid->wholeTextHeight(1);
    ASSERT_GT(needed, grid->rowHeight(1));
    // A tap on it shows it whole; a tap on another row puts it back.
    const auto tap = [grid](int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 2)).center());
    };
    tap(1);
    EXPECT_GE(grid->rowHeight(1), needed);
    tap(0);
    // Tapping another row shrinks the expanded row back to the 48 pixel minimum.
    EXPECT_EQ(grid->rowHeight(1), 48);
    EXPECT_GE(grid->rowHeight(0), 48);
}

}  // namespace
