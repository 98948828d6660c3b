/*
 * Drives the registration window through the fixture's site and scripted user interface, checking
 * what it shows, how typed keys are filtered, how Enter moves through its three pages, and what a
 * save writes to POSVIPMembers and POSVIPMemCats. Each test opens the window with a function
 * number (1 for a new member, 2 with a RecID for a stored one) and reaches its widgets by object
 * name. Any answer to a prompt is queued on ui before the click that will ask, because the prompt
 * is raised inside that click. The effect of a save is read back from the main database with
 * scalarMain.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "base/SessionState.h"
#include "ui/MessageStatusBar.h"
#include "ui/OnScreenKeyboard.h"
#include "members/ui/BirthDateEdit.h"
#include "members/ui/RegistrationWindowFixture.h"
#include "members/ui/TfrmQRM100.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Adds helpers that act on the window the way a user would, so the rules tied to user actions run.
class RegistrationWindowTest : public RegistrationWindowFixture {
protected:
    // Chooses a title the way the user does (a choice from the list).
    void chooseTitle(const QString& title) const
    {
        QComboBox* titles = child<QComboBox>("cmbTitle");
        // A title that is not in the list gives index -1, which clears the selection.
        const int index = titles->findText(title);
        titles->setCurrentIndex(index);
        // setCurrentIndex alone emits only currentIndexChanged; activated is Qt's signal for a
        // choice made by the user, and the title-to-gender rule hangs on it.
        emit titles->activated(index);
    }
    QString gender() const { return child<QComboBox>("cmbGender")->currentText(); }
    // Fills just the first-page fields a new member needs before a save asks its question; the
    // title goes through chooseTitle so the gender follows it.
    void fillNewMember() const
    {
        chooseTitle("Ms.");
        field("edName")->setText("Thandi");
        field("edIDNo")->setText("8503070123085");
        field("edCellNo")->setText("0821234567");
    }
    int page() const { return child<QTabWidget>("pgMain")->currentIndex(); }
};

TEST_F(RegistrationWindowTest, ShowsItsTitlesBranchAndCategoriesAndTogglesTheKeyboardHeight)
{
    open(1);
    EXPECT_EQ(window.windowTitle(), "Orvella Rewards : Member Registration");
    EXPECT_EQ(child<MessageStatusBar>("StatusBar1")->panelText(0), "QRM100");
    EXPECT_EQ(child<MessageStatusBar>("StatusBar1")->panelText(1),
              "Orvella Rewards Member Registration ");
    EXPECT_EQ(child<QLabel>("lblBranch")->text(), "Listing Branch: [002]  -  Orvella Mall Store");
    EXPECT_EQ(child<QListWidget>("cbCategory")->item(0)->text(), "GEN - General Member");
    // A new member shows 0 until a save gives it a number; the first saved member gets 1001.
    EXPECT_EQ(field("edVIPNo")->text(), "0");
    EXPECT_EQ(child<QComboBox>("cmbTitle")->currentIndex(), -1);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(window.focusWidget(), field("edName"));

    QWidget* keyboard = child<QWidget>("kbKeyboard");
    EXPECT_TRUE(keyboard->isHidden());
    // Without the keyboard the frame is 360 high and with it 600; the keyboard fills the 240
    // between.
    EXPECT_EQ(window.frameGeometry().height(), 360);
    child<QPushButton>("btnKeyboard")->click();
    EXPECT_FALSE(keyboard->isHidden());
    EXPECT_EQ(window.frameGeometry().height(), 600);
    child<QPushButton>("btnKeyboard")->click();
    EXPECT_EQ(window.frameGeometry().height(), 360);
}

TEST_F(RegistrationWindowTest, CellNumberTakesDigitsOnlyAndEnterMovesThroughThePages)
{
    open(1);
    QLineEdit* cell = field("edCellNo");
    // Only the digits survive: "08a2 b1-" leaves "0821".
    QTest::keyClicks(cell, "08a2 b1-");
    EXPECT_EQ(cell->text(), "0821");
    QTest::keyClick(cell, Qt::Key_Backspace);
    EXPECT_EQ(cell->text(), "082");
    // From "082" only seven of the eleven digits fit: "082" + "1234567" makes ten.
    QTest::keyClicks(cell, "12345678901");
    EXPECT_EQ(cell->text(), "0821234567") << "at most 10 digits are typed";

    // Enter in the name moves on to the title, the next field on the page.
    QTest::keyClick(field("edName"), Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), child<QComboBox>("cmbTitle"));
    // Enter in the cell number, the last field on the first page, turns to page 1 and puts the
    // focus in the first address line.
    QTest::keyClick(cell, Qt::Key_Return);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(window.focusWidget(), field("edAddress1"));

    QTest::keyClicks(field("edEMail"), "Thandi@Example.COM");
    EXPECT_EQ(field("edEMail")->text(), "thandi@example.com");
    // The keypad's Enter key does the same as Return: it turns to page 2 and focuses the category
    // list.
    QTest::keyClick(field("edEMail"), Qt::Key_Enter);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(window.focusWidget(), child<QListWidget>("cbCategory"));
    EXPECT_TRUE(window.isVisible()) << "Enter never saves or closes";
}

// The keys reach the focused field as typed keys: its digit filter, length limit, lower case
// and Enter's moves hold; the field keeps the focus.
TEST_F(RegistrationWindowTest, OnScreenKeyboardTypesThroughEachFieldsOwnRules)
{
    open(1);
    child<QPushButton>("btnKeyboard")->click();
    auto* keyboard = qobject_cast<OnScreenKeyboard*>(child<QWidget>("kbKeyboard"));
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_EQ(keyboard->height(), 600 - 360);
    // Presses keyboard buttons named "kbKey_" plus the key; an ASSERT inside the lambda returns
    // only from the lambda, so a missing button ends that press call while the test goes on.
    const auto press = [keyboard](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            auto* button = keyboard->findChild<QPushButton*>(QStringLiteral("kbKey_") + key);
            ASSERT_TRUE(button) << key;
            QTest::mouseClick(button, Qt::LeftButton);
        }
    };

    QLineEdit* cell = field("edCellNo");
    cell->setFocus();
    // 0, 8, 2 and 1 pass the digit filter, while A and Minus are dropped; Backspace then leaves
    // "082".
    press({"0", "8", "A", "Minus", "2", "1", "Backspace"});
    EXPECT_EQ(cell->text(), "082");
    press({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(cell->text(), "0821234567") << "at most 10 digits";
    // The keyboard's buttons must not take the focus, or the next key would miss the field.
    EXPECT_EQ(window.focusWidget(), cell);
    press({"Enter"});
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(window.focusWidget(), field("edAddress1"));

    field("edEMail")->setFocus();
    // Shift gives a capital T, but the e-mail field lower-cases it, giving "t@e".
    press({"Shift", "T", "At", "E"});
    EXPECT_EQ(field("edEMail")->text(), "t@e");
    press({"Shift", "Enter"});
    EXPECT_EQ(page(), 2);

    child<QTabWidget>("pgMain")->setCurrentIndex(0);
    field("edName")->setFocus();
    // Shift holds for one key only: T is capital, H is not, giving "Th o".
    press({"Shift", "T", "H", "Space", "O"});
    EXPECT_EQ(field("edName")->text(), "Th o");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RegistrationWindowTest, SaveWithoutTitleGoesBackToTheFirstPage)
{
    open(1);
    // Save is clicked from the last page with no title chosen.
    child<QTabWidget>("pgMain")->setCurrentIndex(2);
    child<QPushButton>("btnSave")->click();
    EXPECT_EQ(page(), 0);
    // The error goes to status panel 1, which is owner-drawn while a message shows; the focus
    // moves to the title, and no save question is asked.
    EXPECT_EQ(operationValues().StatusText[1], "Select the Members Title");
    EXPECT_EQ(operationValues().StatusKind[1], "Error");
    EXPECT_EQ(child<MessageStatusBar>("StatusBar1")->panelStyle(1), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(window.focusWidget(), child<QComboBox>("cmbTitle"));
    EXPECT_TRUE(ui.ofKind("prompt").isEmpty());
}

TEST_F(RegistrationWindowTest, TitleChoosesTheGenderThatGoesWithIt)
{
    open(1);
    // The gender is checked after every choice, so each step also covers changing from one title
    // to another.
    chooseTitle("Mrs");
    EXPECT_EQ(gender(), "F - Female");
    chooseTitle("Dr.");
    EXPECT_EQ(gender(), "F - Female");
    chooseTitle("Mr.");
    EXPECT_EQ(gender(), "M - Male");
    chooseTitle("Prof.");
    EXPECT_EQ(gender(), "M - Male");
}

TEST_F(RegistrationWindowTest, RegistersTheMemberWithTheCardFromTheCellAndCloses)
{
    open(1);
    fillNewMember();
    // Row 0 is the general category; ticking row 1 is what gets stored as GOLD.
    child<QListWidget>("cbCategory")->item(1)->setCheckState(Qt::Checked);
    ui.answerPrompt(true);
    child<QPushButton>("btnSave")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The card number is taken from the cell number when none was typed.
    EXPECT_EQ(field("edVIPCardNo")->text(), "0821234567");
    EXPECT_EQ(
        site.scalarMain("SELECT VIPNo || ' ' || VIPCardNo || ' ' || Gender FROM POSVIPMembers"),
        "1001 0821234567 F");
    EXPECT_EQ(site.scalarMain("SELECT VIPCatCode FROM POSVIPMemCats"), "GOLD");
}

TEST_F(RegistrationWindowTest, StoredValuesSurviveLoadAndSaveUnchanged)
{
    // A 'VIP' category sits beside 'VIP-A' and must stay unticked.
    site.execMain(
        "INSERT INTO GSMVIPCategory (VIPCatCode, Description) VALUES ('VIP-A', 'Top "
        "tier'), ('VIP', 'Plain')");
    // 99 N plus Z gives a 100-character name, loaded exactly as stored.
    const QString longName = QString("N").repeated(99) + "Z";
    const int recId = site.addMember("POSVIPMembers", 500, longName, "082 123 4567 x12",
                                     "ID-ABCDEFGHIJKLMNOPQRSTUVWXYZ", "C500");
    site.execMain("UPDATE POSVIPMembers SET BirthDate = '1985/3/7', EMail = 'Jane@Example.com'");
    // ' GOLD ' with spaces around it still ticks the GOLD row, and the save writes it back as
    // GOLD.
    site.execMain(
        "INSERT INTO POSVIPMemCats (CO, VIPNo, VIPCatCode) VALUES ('01', 500, 'VIP-A'), "
        "('01', 500, ' GOLD ')");
    open(2, recId);
    EXPECT_EQ(field("edName")->text(), longName);
    EXPECT_EQ(field("edIDNo")->text(), "ID-ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(field("edVIPNo")->text(), "500");
    EXPECT_EQ(child<QComboBox>("cmbTitle")->currentText(), "Ms.");
    EXPECT_EQ(gender(), "F - Female");
    QStringList ticked;
    QListWidget* categories = child<QListWidget>("cbCategory");
    for (int row = 0; row < categories->count(); ++row)
        if (categories->item(row)->checkState() == Qt::Checked)
            ticked << categories->item(row)->text();
    EXPECT_EQ(ticked, QStringList({"GOLD - Gold Card", "VIP-A - Top tier"}));

    QLineEdit* name = field("edName");
    // With the cursor at the end, a typed x is refused, so the name keeps its 100 characters.
    name->end(false);
    QTest::keyClicks(name, "x");
    EXPECT_EQ(name->text(), longName) << "typing cannot lengthen it";

    ui.answerPrompt(true);
    child<QPushButton>("btnSave")->click();
    // On failure, shows the first error the window reported.
    ASSERT_FALSE(window.isVisible()) << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(site.scalarMain("SELECT Name FROM POSVIPMembers"), longName);
    EXPECT_EQ(site.scalarMain("SELECT IDNo || '|' || CellNo || '|' || BirthDate || '|' || EMail "
                              "FROM POSVIPMembers"),
              "ID-ABCDEFGHIJKLMNOPQRSTUVWXYZ|082 123 4567 x12|1985/3/7|Jane@Example.com");
    EXPECT_EQ(site.scalarMain("SELECT group_concat(VIPCatCode, '|') FROM POSVIPMemCats"),
              "GOLD|VIP-A");
}

// The title rule is the user's choice only: a stored member whose title and gender disagree
// is shown and saved as stored.
TEST_F(RegistrationWindowTest, LoadingAMemberDoesNotRunTheTitleRule)
{
    // Each case stores a title with the gender it would not choose; shown is how the stored letter
    // appears in the gender list.
    const struct {
        const char* title;
        const char* gender;
        const char* shown;
    } cases[] = {{"Mr.", "F", "F - Female"}, {"Mrs", "M", "M - Male"}};
    int vipNo = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const int recId = site.addMember("POSVIPMembers", ++vipNo, "Sam", "0821234567", "ID", "C");
        site.execMain(QStringLiteral("UPDATE POSVIPMembers SET Title = '%1', Gender = '%2' WHERE "
                                     "RecID = %3")
                          .arg(QString::fromLatin1(c.title), QString::fromLatin1(c.gender))
                          .arg(recId));
        // A fresh window for each case, destroyed at the end of the iteration.
        TfrmQRM100 stored;
        stored.xFunction = 2;
        stored.xRecID = recId;
        stored.show();
        EXPECT_EQ(namedChild<QComboBox>(&stored, "cmbTitle")->currentText(), c.title);
        EXPECT_EQ(namedChild<QComboBox>(&stored, "cmbGender")->currentText(), c.shown);
        ui.answerPrompt(true);
        namedChild<QPushButton>(&stored, "btnSave")->click();
        ASSERT_FALSE(stored.isVisible()) << ui.errors().value(0).message.toStdString();
        EXPECT_EQ(site.scalarMain("SELECT Title || Gender FROM POSVIPMembers WHERE RecID = " +
                                  QString::number(recId)),
                  QString::fromLatin1(c.title) + c.gender);
    }
}

// The update window opens with its focus in the name: a cell number typed there, meant for
// another field, must not replace the name unseen.
TEST_F(RegistrationWindowTest, AnUpdateRefusesANameWithoutALetterAndAsksWithWhatItWillChange)
{
    const int recId =
        site.addMember("POSVIPMembers", 500, "John Smith", "0821110000", "ID500", "C500");
    open(2, recId);
    QLineEdit* name = field("edName");
    ASSERT_EQ(window.focusWidget(), name);
    // Selecting all makes the typed digits replace the whole name, as typing into the focused
    // field would.
    name->selectAll();
    QTest::keyClicks(name, "0820000199");
    ASSERT_EQ(name->text(), "0820000199");
    // The name has no letter, so the save stops before any question, shows the error and leaves
    // the focus in the name.
    child<QPushButton>("btnSave")->click();
    EXPECT_EQ(operationValues().StatusText[1], "The name must hold at least one letter");
    EXPECT_EQ(operationValues().StatusKind[1], "Error");
    EXPECT_EQ(window.focusWidget(), name);
    EXPECT_TRUE(ui.ofKind("prompt").isEmpty());

    name->setText("John Smythe");
    field("edCellNo")->setText("0827770000");
    field("edAddress1")->setText("3 Kloof Nek Road");
    QTest::mouseClick(child<QCheckBox>("chkMarketingSMS"), Qt::LeftButton);
    // A no answer saves nothing, and the window stays open.
    ui.answerPrompt(false);
    child<QPushButton>("btnSave")->click();
    ASSERT_EQ(ui.ofKind("prompt").size(), 1);
    EXPECT_EQ(ui.ofKind("prompt").first().title, "Member Information");
    // Each change is one line, old and new value joined by an arrow, with \r between lines.
    EXPECT_EQ(ui.ofKind("prompt").first().text,
              "\rSave Data ?\r\r"
              "Members Name: \"John Smith\" \u2192 \"John Smythe\"\r"
              "Address line 1: \"\" \u2192 \"3 Kloof Nek Road\"\r"
              "Cell Phone: \"0821110000\" \u2192 \"0827770000\"\r"
              "Marketing texts (SMS): No \u2192 Yes");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(site.scalarMain("SELECT Name || '|' || CellNo FROM POSVIPMembers"),
              "John Smith|0821110000");

    // Put back as it was: nothing would change, and the question says so.
    name->setText("John Smith");
    field("edCellNo")->setText("0821110000");
    field("edAddress1")->clear();
    // A second click unticks the SMS box, so every value is back as loaded.
    QTest::mouseClick(child<QCheckBox>("chkMarketingSMS"), Qt::LeftButton);
    ui.answerPrompt(false);
    child<QPushButton>("btnSave")->click();
    ASSERT_EQ(ui.ofKind("prompt").size(), 2);
    // A question is still asked, saying that nothing has changed.
    EXPECT_EQ(ui.ofKind("prompt").last().text, "\rSave Data ?\r\rNothing has changed.");
}

TEST_F(RegistrationWindowTest, SaveCannotRunTwiceAtOnce)
{
    open(1);
    fillNewMember();
    QPushButton* save = child<QPushButton>("btnSave");
    // Runs while the save question is open: it clicks Save again, by call and by mouse, which must
    // be ignored.
    ui.whileOpen = [save](const ScriptedUserInterface::Call&) {
        save->click();
        QTest::mouseClick(save, Qt::LeftButton);
    };
    ui.answerPrompt(true);
    // A second yes is queued so that a second save, if one ran, would go through and show up as a
    // second prompt or row.
    ui.answerPrompt(true);
    save->click();
    EXPECT_EQ(ui.ofKind("prompt").size(), 1);
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"), "1");
}

TEST_F(RegistrationWindowTest, EscapeAsksBeforeClosing)
{
    open(1);
    // No keeps the window open; yes closes it as Rejected, and nothing is saved.
    ui.answerPrompt(false);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(ui.ofKind("prompt").size(), 1);
    EXPECT_EQ(ui.ofKind("prompt").first().title, "Member Details");
    EXPECT_EQ(ui.ofKind("prompt").first().text, "\rClose Registration Screen ?");
    ui.answerPrompt(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"), "0");
}

}  // namespace
