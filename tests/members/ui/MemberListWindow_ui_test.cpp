/*
 * Exercises the member list window: its read-only columns, the search panel with its on-screen
 * keyboard, prefix searches and their undo, the guard against a search running twice, and
 * reopening a member for update. The fixture builds the window per test over the database in site,
 * and search opens the panel, sets the text and presses one of the search buttons, the order a
 * clerk follows. Errors and prompts land in ui, which the tests also script to act while a report
 * is open.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "ui/OnScreenKeyboard.h"
#include "members/MemberListModel.h"
#include "members/ui/TfrmQRM200.h"
#include "support/MemberSite.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// window is declared after site and ui, so it is built after them and destroyed before them.
class MemberListWindowTest : public ::testing::Test {
protected:
    template <typename T>
    T* child(const char* name) const
    {
        return namedChild<T>(&window, name);
    }
    QTableView* grid() const { return child<QTableView>("cxGrid1"); }
    // Reads the name column of every row in the model's current order.
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            shown << grid()->model()->index(row, MemberListModel::NameColumn).data().toString();
        return shown;
    }
    // Sets the text directly instead of typing it, so only the search itself is under test.
    void search(const char* button, const QString& text) const
    {
        child<QPushButton>("btnSearch")->click();
        child<QLineEdit>("edSearchText")->setText(text);
        child<QPushButton>(button)->click();
    }

    MemberSite site;
    ScriptedUserInterface ui;
    TfrmQRM200 window;
};

TEST_F(MemberListWindowTest, ShowsTheMembersInTheSpecifiedReadOnlyColumns)
{
    // Added in the reverse of the expected order, so the listed order does not come from
    // insertion.
    site.addMember("POSVIPMembers", 2, "Zed", "0831000000", "8001015000000", "99123");
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    window.show();
    EXPECT_EQ(window.windowTitle(), "Orvella Rewards : Browse Members");
    EXPECT_EQ(names(), QStringList({"Alice", "Zed"}));
    const int widths[] = {75, 355, 105, 120, 100};
    const char* headers[] = {"Title", "Members Name", "Cell Phone", "I.D. Number", "Card Number"};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(grid()->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(grid()->columnWidth(column), widths[column]);
    }
    // Editing, sorting and editable cells are all off: the grid is for reading and picking only.
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grid()->isSortingEnabled());
    EXPECT_FALSE(grid()->model()->flags(grid()->model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(child<QWidget>("btnRestoreGrid")->isHidden());
    EXPECT_TRUE(child<QWidget>("pnlSearch")->isHidden());
}

TEST_F(MemberListWindowTest, EmptySearchDoesNothing)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    window.show();
    // A search of blanks only changes nothing, but the panel stays open at its place with the
    // search button hidden.
    search("btnSearchName", "   ");
    QWidget* panel = child<QWidget>("pnlSearch");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->pos(), QPoint(5, 25));
    EXPECT_TRUE(child<QWidget>("btnSearch")->isHidden());
    EXPECT_TRUE(child<QWidget>("btnRestoreGrid")->isHidden());
    EXPECT_EQ(names(), QStringList({"Alice"}));
    // The button's name is used with its odd capital as it stands.
    child<QPushButton>("btnSearchCLose")->click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(child<QWidget>("btnSearch")->isHidden());
}

TEST_F(MemberListWindowTest, CardSearchIsAPrefixSearchAndRestoreGridUndoesIt)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    site.addMember("POSVIPMembers", 2, "Zed", "0831000000", "8001015000000", "99123");
    window.show();
    // The text is trimmed and matched at the start: 123 finds card 12345 but not 99123, which
    // holds it only at its end.
    search("btnSearchCardNo", " 123 ");
    EXPECT_EQ(names(), QStringList({"Alice"}));
    EXPECT_TRUE(child<QWidget>("pnlSearch")->isHidden());
    EXPECT_FALSE(child<QWidget>("btnSearch")->isHidden());
    EXPECT_FALSE(child<QWidget>("btnRestoreGrid")->isHidden());
    child<QPushButton>("btnRestoreGrid")->click();
    EXPECT_EQ(names(), QStringList({"Alice", "Zed"}));
    EXPECT_TRUE(child<QWidget>("btnRestoreGrid")->isHidden());
}

TEST_F(MemberListWindowTest, SearchPanelKeyboardTypesTheSearchText)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    site.addMember("POSVIPMembers", 2, "Zed", "0831000000", "8001015000000", "99123");
    window.show();
    child<QPushButton>("btnSearch")->click();
    // qobject_cast yields null if the widget is not the on-screen keyboard, and the ASSERT then
    // stops the test.
    auto* keyboard = qobject_cast<OnScreenKeyboard*>(child<QWidget>("kbSearch"));
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_TRUE(child<QWidget>("pnlSearch")->isAncestorOf(keyboard));
    for (const char* key : {"kbKey_Z", "kbKey_E"})
        QTest::mouseClick(keyboard->findChild<QPushButton*>(key), Qt::LeftButton);
    // The keys type lower-case letters into the search field.
    EXPECT_EQ(child<QLineEdit>("edSearchText")->text(), "ze");
    child<QPushButton>("btnSearchName")->click();
    EXPECT_EQ(names(), QStringList({"Zed"}));
}

// A second click, or a key on a search button, while a search still runs (here its error
// report is open) is ignored.
TEST_F(MemberListWindowTest, SearchButtonsCannotRunTwiceAtOnce)
{
    // With the table renamed every list query fails, so each search that runs shows exactly one
    // error report.
    site.execMain("ALTER TABLE POSVIPMembers RENAME TO POSVIPMembersGone");
    window.show();
    ASSERT_EQ(ui.errors().size(), 1) << "the first list fails the same way";
    child<QPushButton>("btnSearch")->click();
    child<QLineEdit>("edSearchText")->setText("08");
    QPushButton* cellSearch = child<QPushButton>("btnSearchCellNo");
    QPushButton* nameSearch = child<QPushButton>("btnSearchName");
    bool disabledMeanwhile = false;
    // Runs while the first search's error report is open, trying a click, a mouse click, a space
    // key and another search button.
    ui.whileOpen = [&](const ScriptedUserInterface::Call&) {
        disabledMeanwhile = !cellSearch->isEnabled();
        cellSearch->click();
        QTest::mouseClick(cellSearch, Qt::LeftButton);
        QTest::keyClick(cellSearch, Qt::Key_Space);
        nameSearch->click();
    };
    cellSearch->click();
    // Two reports in all: the one from showing the window and one from the single search that ran.
    EXPECT_EQ(ui.errors().size(), 2) << "one search ran";
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(cellSearch->isEnabled());
}

TEST_F(MemberListWindowTest, UpdateOpensTheMemberAndStandsOnItAfterwards)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    site.addMember("POSVIPMembers", 2, "Bob", "0841000000", "9001015000000", "555");
    const int zed = site.addMember("POSVIPMembers", 3, "Zed", "0831000000", "8001015000000", "991");
    window.show();
    search("btnSearchName", "ze");
    // The search leaves one row, so row 0 is the third member.
    grid()->setCurrentIndex(grid()->model()->index(0, 1));

    QPushButton* update = child<QPushButton>("btnUpdate");
    // The first function opens the registration window modally; the second runs while it is open
    // and gets that window.
    ModalDriver::run([update] { update->click(); },
                     [update, this](QWidget* registration) {
                         update->click();  // a second click while the first is open
                         QLineEdit* name = namedChild<QLineEdit>(registration, "edName");
                         EXPECT_EQ(name->text(), "Zed");
                         name->setText("Bongani");
                         ui.answerPrompt(true);
                         namedChild<QPushButton>(registration, "btnSave")->click();
                     });
    // After the update the filter is dropped and the list shows every member with the new name.
    EXPECT_EQ(names(), QStringList({"Alice", "Bob", "Bongani"})) << "the unfiltered list again";
    EXPECT_TRUE(child<QWidget>("btnRestoreGrid")->isHidden());
    const MemberListModel* model = static_cast<const MemberListModel*>(grid()->model());
    // The current row is found by record id, so it is the updated member even though its name
    // moved it in the list.
    EXPECT_EQ(model->recIdAt(grid()->currentIndex().row()), zed);
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    // Only one save prompt, so the second click opened no second window.
    EXPECT_EQ(ui.ofKind("prompt").size(), 1);
}

}  // namespace
