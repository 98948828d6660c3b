// The merge page, opened from the update window of the member to keep after a supervisor's
// override: both members side by side, a tap on the value to keep, one question, one merge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/SessionState.h"
#include "members/ui/MemberMergePage.h"
#include "members/ui/RegistrationWindowFixture.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

namespace {

// The kept member 1001 has 100 points; 1002 has 30 points, a different name and cell, and an
// Address2 the kept member lacks.
class MemberMergeWindowTest : public RegistrationWindowFixture {
protected:
    MemberMergeWindowTest()
    {
        keptRecId = site.addMember("POSVIPMembers", 1001, "Anele Dlamini", "0821000001",
                                   "8001015009087", "CARD-0001");
        site.addMember("POSVIPMembers", 1002, "Anele Mokoena", "0827770000", "8001015009088",
                       "CARD-0002");
        site.execMain("UPDATE POSVIPMembers SET Address2 = 'Flat 2' WHERE VIPNo = 1002");
        site.execMain("INSERT INTO POSVIPTxan (VIPNo, Points) VALUES (1001, 100), (1002, 30)");
    }
    int keptRecId = 0;
};

TEST_F(MemberMergeWindowTest, WithoutASupervisorsOverrideNoPageOpens)
{
    open(2, keptRecId);
    auto* merge = child<QPushButton>("btnMerge");
    ASSERT_TRUE(merge->isVisible());
    EXPECT_GE(merge->height(), 48);
    int asked = 0;
    // The override request must name the VIP module and the merger's access number, and refusing
    // it must stop the page from opening.
    ui.singleOverrideHandler = [&asked](const QString& module, int accessNo) {
        EXPECT_EQ(module, "VIP");
        EXPECT_EQ(accessNo, MemberMerger::AccessNo);
        ++asked;
        return false;
    };
    QTest::mouseClick(merge, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    // No modal window opened and no merge was recorded.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM QRMMemberMerges"), "0");
}

TEST_F(MemberMergeWindowTest, ATapPicksTheValueAndSaveAsksOnceThenMerges)
{
    open(2, keptRecId);
    EXPECT_EQ(field("edPointsBalance")->text(), "100");
    ui.singleOverrideHandler = [](const QString&, int) { return true; };
    ModalDriver::run(
        [this] { QTest::mouseClick(child<QPushButton>("btnMerge"), Qt::LeftButton); },
        [this](QWidget* page) {
            // The page opened inside the modal run is the merge page.
            EXPECT_EQ(page->objectName(), "frmQRM110");
            namedChild<QLineEdit>(page, "edOtherVIPNo")->setText("1002");
            QTest::mouseClick(namedChild<QPushButton>(page, "btnShow"), Qt::LeftButton);
            // Only the fields whose values differ, each a 48 px row of two values.
            auto* keptName = namedChild<QPushButton>(page, "btnKeptName");
            auto* otherName = namedChild<QPushButton>(page, "btnOtherName");
            auto* otherCell = namedChild<QPushButton>(page, "btnOtherCellNo");
            auto* otherFlat = namedChild<QPushButton>(page, "btnOtherAddress2");
            // Titles are equal, so no row or button exists for them.
            EXPECT_EQ(page->findChild<QPushButton*>("btnKeptTitle"), nullptr);
            EXPECT_GE(keptName->height(), 48);
            EXPECT_EQ(otherName->text(), "Anele Mokoena");
            EXPECT_TRUE(keptName->isChecked()) << "the kept member's by default";
            // An empty value on the kept member defaults to the other member's value.
            EXPECT_TRUE(otherFlat->isChecked()) << "the kept member's was empty";
            // A tap picks the other member's cell number instead.
            QTest::mouseClick(otherCell, Qt::LeftButton);
            EXPECT_TRUE(otherCell->isChecked());
            namedChild<QLineEdit>(page, "edReason")->setText("registered twice");
            ui.answerPrompt(true);
            QTest::mouseClick(namedChild<QPushButton>(page, "btnSave"), Qt::LeftButton);
        });
    // Saving asks exactly one question, listing the merge and each value that changes.
    const QList<ScriptedUserInterface::Call> prompts = ui.ofKind("prompt");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().text.contains("Member 1002 is merged into member 1001"))
        << prompts.first().text;
    EXPECT_TRUE(prompts.first().text.contains("Cell Phone: \"0821000001\" → \"0827770000\""))
        << prompts.first().text;
    // The result keeps the kept member's name, takes the other's cell and, by default, its flat
    // line.
    EXPECT_EQ(site.scalarMain("SELECT Name || '|' || CellNo || '|' || Address2 FROM POSVIPMembers "
                              "WHERE VIPNo = 1001"),
              "Anele Dlamini|0827770000|Flat 2");
    // The merged-away member remains but is anonymised.
    EXPECT_EQ(site.scalarMain("SELECT Name FROM POSVIPMembers WHERE VIPNo = 1002"),
              "Anonymised member");
    EXPECT_EQ(site.scalarMain("SELECT Program || '|' || Reason FROM QRMMemberMerges"),
              "QRM100|registered twice");
    // The window shows the kept member as the merge left it: the points of both numbers.
    EXPECT_EQ(field("edPointsBalance")->text(), "130 (with 1002)");
    EXPECT_EQ(field("edCellNo")->text(), "0827770000");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(MemberMergeWindowTest, AMemberThatCannotBeMergedIsRefusedInTheStatusBar)
{
    site.addMember("GSMVIPMembers", 2001, "Head Office", "0821111111", "X1", "X1");
    // Built directly for member 1001, without going through the update window or an override.
    MemberMergePage page(1001, sessionContext());
    page.show();
    // Each typed number is refused with its own status text: the kept member itself, a missing
    // member, a member of another table, and nothing typed.
    const struct {
        const char* typed;
        const char* says;
    } cases[] = {
        {"1001", "Member 1001 cannot be merged into itself."},
        {"4242", "No member 4242 in POSVIPMembers."},
        {"2001", "members of two families cannot be merged"},
        {"", "Enter the number of the member to merge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        namedChild<QLineEdit>(&page, "edOtherVIPNo")->setText(c.typed);
        // Showing fails, the reason appears in status slot 1, and saving stays disabled.
        EXPECT_FALSE(page.btnShowClick());
        EXPECT_TRUE(operationValues().StatusText[1].contains(c.says))
            << operationValues().StatusText[1];
        EXPECT_FALSE(namedChild<QPushButton>(&page, "btnSave")->isEnabled());
    }
}

}  // namespace
