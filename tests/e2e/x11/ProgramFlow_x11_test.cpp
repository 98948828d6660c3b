// The whole program as a person meets it, on a real X server (Xvfb through xvfb-run): a site
// made by the administrator's command, the program's own start (log-in, main window, member
// windows and dialogs, all real), driven through its windows; the database is read after each
// step. With ORVQRM_SCREENSHOTS set, pictures of the windows are written there, in a folder per
// case ("Store", "HeadOffice").
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "UiScript.h"
#include "base/SessionState.h"
#include "shell/ui/ProgramRun.h"
#include "shell/ui/TfrmMAIN000.h"
#include "support/QtPrinters.h"
#include "support/TempSite.h"

namespace {

// The member a person registers through the window, and the one imported beside it (so that
// each search has a member to leave out).
const QString MemberName = QStringLiteral("THANDI NKOSI");
// Searched later by its first six digits, "850307", and typed again with one digit changed
// ("...085" becomes "...035") to bring up the near-match offer.
const QString MemberIdNo = QStringLiteral("8503070123085");
// Also expected as the saved VIPCardNo. The cell search "08212" and the card search "082123" are
// both prefixes of it, while the imported member's cell, 0731112222, matches neither.
const QString MemberCell = QStringLiteral("0821234567");
// Typed as a clerk types it: digits only.
const QString MemberBirthDigits = QStringLiteral("19850307");
// The text the birth date field shows once the clerk has moved on, and the value stored in
// BirthDate: the digits "19850307" become "1985/03/07".
const QString MemberBirthDate = QStringLiteral("1985/03/07");
// The name in the CSV that importOtherMember writes. Each search expects this member left out, so
// a single-row result shows that the filter worked.
const QString OtherName = QStringLiteral("PETER SMITH");

// What runFlow expects of one kind of branch: which member and category tables the saves land in,
// which branch code the session and SourceBranch show, and whether saves queue triggers.
struct Family {
    const char* name;
    QString branch;  // the member's SourceBranch
    QString members, categories;
    bool triggers;  // one trigger per active store on each save
};

// Store saves go to the POS tables under branch 003, and runFlow expects SvrTrig to stay empty.
const Family StoreFamily{"store", "003", "POSVIPMembers", "POSVIPMemCats", false};
// Head-office saves go to the GSM tables under branch 001. runFlow expects activeStores() triggers
// after the registration and twice that after the update.
const Family HeadOfficeFamily{"head office", "001", "GSMVIPMembers", "GSMVIPMemCats", true};

// The step predicates use this to tell which dialog the program has in front. A null result is
// read as the main window being in charge.
QWidget* modal() { return QApplication::activeModalWidget(); }

// Returns the first top-level widget of type TfrmMAIN000, or nullptr before the program has made
// it.
TfrmMAIN000* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMAIN000*>(window)) return main;
    return nullptr;
}

// A null window gives null, so a predicate can pass modal() straight in. findChild searches the
// whole subtree by object name.
template <typename T>
T* child(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// True when the modal window in front is an object named `objectName`, shown on screen.
bool inFront(const char* objectName)
{
    // Requires all four conditions: the right object name, visible, a native window, and that
    // window exposed by the X server. Only then will clicks and key presses reach it.
    QWidget* window = modal();
    return window && window->objectName() == QLatin1String(objectName) && window->isVisible() &&
           window->windowHandle() && window->windowHandle()->isExposed();
}

// Hands the click to UiScript::later instead of making it now, so the step's lambda returns before
// any dialog the button opens starts its own loop. On a missing button, ASSERT_TRUE ends this
// function early and records the failure.
void click(QWidget* window, const char* button)
{
    QPushButton* target = child<QPushButton>(window, button);
    ASSERT_TRUE(target) << "no button " << button;
    // If the button is destroyed before the deferred click runs, for example because its window
    // closed, the pointer turns null and the click is skipped.
    QPointer<QPushButton> guarded(target);
    UiScript::later([guarded] {
        if (guarded) QTest::mouseClick(guarded, Qt::LeftButton);
    });
}

// Replaces a field's text the way a person does: select all, type.
void typeInto(QWidget* window, const char* field, const QString& text)
{
    // The lookup is by object name within the given window, and the ASSERT returns early on a
    // missing field.
    auto* edit = child<QLineEdit>(window, field);
    ASSERT_TRUE(edit) << "no field " << field;
    // Focus moves between fields (and the field left reads what was typed) only in the active
    // window; on a busy machine the window manager may not have made it active yet.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the window never became active";
    }
    // Focus first: selectAll and the key events act on the field, and the field that lost focus
    // reacts to having been left, as with the birth date.
    edit->setFocus();
    edit->selectAll();
    // Delete removes the selection, so the new text replaces the old instead of being appended to
    // it.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The rows a grid shows, each as its cells' texts joined by "|".
QStringList gridRows(QWidget* window)
{
    // Reads the model behind the grid rather than the painted cells. No grid or no model gives an
    // empty list.
    QStringList rows;
    auto* grid = child<QTableView>(window, "cxGrid1");
    if (!grid || !grid->model()) return rows;
    const QAbstractItemModel& model = *grid->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString().trimmed();
        rows << cells.join('|');
    }
    return rows;
}

// Gives the index of the first row with a cell equal to `name`, else -1. Whole cells are compared:
// a row "A|THANDI NKOSI" matches "THANDI NKOSI" but not "THANDI".
int rowShowing(const QStringList& rows, const QString& name)
{
    for (int row = 0; row < rows.size(); ++row)
        if (rows[row].split('|').contains(name)) return row;
    return -1;
}

// Each case gets a new site in a temporary folder. runFlow queues the steps that drive the
// program, and the helpers below read the site's database between steps.
class ProgramFlowTest : public ::testing::Test {
protected:
    // Builds the site with the administrator's init-site command, then records the path of the
    // database that the checks read.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sitePath = dir.filePath("site");
        ASSERT_EQ(admin({"init-site", sitePath}, dir.path()), 0);
        tillDb = sitePath + "/orvella.db";
        // Each case puts its pictures in a folder of its own, named after the case.
        const QString folder = qEnvironmentVariable("ORVQRM_SCREENSHOTS");
        if (!folder.isEmpty()) {
            const QString name = QString::fromLatin1(
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
            // Keeps the part of the case name after its last "At":
            // "RegisterListSearchAndUpdateAtStore" gives the folder "Store", and "...AtHeadOffice"
            // gives "HeadOffice".
            shots = folder + "/" + name.mid(name.lastIndexOf("At") + 2);
            QDir().mkpath(shots);
        }
    }

    // The administrator's command, as a person runs it.
    int admin(const QStringList& arguments, const QString& workingDir)
    {
        // Returns -1 if the command has not finished within 60 seconds. Otherwise stdout and
        // stderr are kept in adminOutput for failure messages.
        QProcess process;
        process.setWorkingDirectory(workingDir);
        process.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM), arguments);
        if (!process.waitForFinished(60000)) return -1;
        adminOutput = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitCode();
    }

    // Writes a one-member CSV and imports it as user DEMO into `branch`, running from the site
    // folder. Each case therefore starts with one member, which is why runFlow later expects two.
    void importOtherMember(const QString& branch)
    {
        const QString file = dir.filePath("other.csv");
        QFile csv(file);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write(
            "Title,Name,Gender,IDNo,CellNo,Address1,Categories\r\n"
            "Mr.,PETER SMITH,M,7001015009087,0731112222,1 Church Street,STUD\r\n");
        csv.close();
        ASSERT_EQ(admin({"import-members", file, "--user", "DEMO", "--branch", branch}, sitePath),
                  0)
            << adminOutput.toStdString();
    }

    // Runs one query on the site's database and returns the first value as text.
    QString scalar(const QString& sql) const { return TempSite::scalarSqlite(tillDb, sql); }
    // toInt gives 0 for text that is not a number.
    int count(const QString& sql) const { return scalar(sql).toInt(); }
    // Reads one column of the registered member, picked by its exact name.
    QString memberColumn(const Family& family, const QString& column) const
    {
        return scalar("SELECT " + column + " FROM " + family.members + " WHERE Name = '" +
                      MemberName + "'");
    }
    QString memberCategories(const Family& family) const
    {
        // The inner query sorts the codes before they are joined, and the checks expect exactly
        // "GEN,GOLD".
        return scalar("SELECT group_concat(VIPCatCode, ',') FROM (SELECT c.VIPCatCode FROM " +
                      family.categories + " c JOIN " + family.members +
                      " m ON m.VIPNo = c.VIPNo WHERE m.Name = '" + MemberName +
                      "' ORDER BY c.VIPCatCode)");
    }
    // Counts the stores with Status 'A': the number of triggers one head-office save is expected
    // to add.
    int activeStores() const
    {
        return count("SELECT COUNT(*) FROM GSMVIPStores WHERE Status = 'A'");
    }
    // Counts all rows of SvrTrig. The head-office case empties the table first, so runFlow's
    // counts start from zero.
    int triggers() const { return count("SELECT COUNT(*) FROM SvrTrig"); }

    // A picture of a window as the X server shows it.
    void snap(QWidget* window, const QString& name) const
    {
        // Does nothing unless ORVQRM_SCREENSHOTS gave a folder.
        if (shots.isEmpty() || !window) return;
        QTest::qWait(200);  // lets the window finish painting
        // Flushes the pending X requests, so the grab sees the latest painting.
        QApplication::sync();
        // Grabs by native window id, taking the pixels as the X server has them rather than
        // rendering the widget again.
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        // A palette image keeps the pictures small enough to live in the repository.
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
            .save(shots + "/" + name + ".png", "PNG");
    }

    // Answers the save question with yes and closes the "saved" message.
    void confirmSave(const QString& what)
    {
        // Queues two steps, in order: the yes/no question (frmCMN004), then the saved message
        // (frmCMN003).
        script.step(
            what + ": the save question", [] { return inFront("frmCMN004"); },
            [] { click(modal(), "btnYes"); });
        script.step(
            what + ": the saved message", [] { return inFront("frmCMN003"); },
            [] { click(modal(), "btnClose"); });
    }

    // One search from the search panel: the grid then shows the registered member only.
    void search(const char* button, const QString& prefix)
    {
        // The button's object name serves as the step's label and picks the one search (cell
        // number) that is photographed.
        const QString name = QString::fromLatin1(button);
        script.step(
            name, [] { return inFront("frmQRM200"); },
            [this, button, prefix, name] {
                QWidget* list = modal();
                // Clicked directly rather than through click(), because the panel must be shown
                // before the typing in this same step.
                QTest::mouseClick(child<QPushButton>(list, "btnSearch"), Qt::LeftButton);
                EXPECT_TRUE(child<QWidget>(list, "pnlSearch")->isVisible());
                typeInto(list, "edSearchText", prefix);
                if (name == "btnSearchCellNo") snap(list, "member-search");
                // A synchronous click, so the grid is already filtered when it is read on the next
                // line.
                QTest::mouseClick(child<QPushButton>(list, button), Qt::LeftButton);
                const QStringList rows = gridRows(list);
                EXPECT_EQ(rows.size(), 1) << button << " " << prefix.toStdString() << ": "
                                          << rows.join(" / ").toStdString();
                EXPECT_EQ(rowShowing(rows, MemberName), 0) << button;
                // After a search the panel hides and the restore button appears. The later step
                // uses that button to bring back both rows.
                EXPECT_FALSE(child<QWidget>(list, "pnlSearch")->isVisible());
                EXPECT_TRUE(child<QWidget>(list, "btnRestoreGrid")->isVisible());
            });
    }

    // Queues every step, then starts the script and runs the real program. Each step acts once its
    // predicate holds while the program's event loop runs. When runProgram returns, the script
    // must have finished, the exit code must be 0, and the member count must still be 2.
    void runFlow(const Family& family)
    {
        // Photographs whatever window is in front before recording the failure.
        script.onTimeout = [this](const QString& step) {
            snap(modal() ? modal() : mainWindow(), "timeout");
            ADD_FAILURE() << "timed out at: " << step.toStdString();
        };

        script.step(
            "the log-in", [] { return inFront("frmQRM999"); },
            [this] {
                QWidget* logIn = modal();
                snap(logIn, "log-in");
                typeInto(logIn, "edUserCode", "DEMO");
                typeInto(logIn, "edUserPswd", "DEMO1");
                click(logIn, "btnOK");
            });
        script.step(
            "the main window", [] { return mainWindow() && mainWindow()->started() && !modal(); },
            [this, &family] {
                TfrmMAIN000* main = mainWindow();
                EXPECT_EQ(sessionContext().UserCode, "DEMO");
                auto* branches = child<QComboBox>(main, "cmbBranch");
                // At head office the branch box is empty and 001 stays current. At a store two
                // branches are listed, 002 is current at first, and Down moves the choice to 003.
                if (family.triggers) {
                    // No store is listed: the log-in's head office stays current.
                    EXPECT_EQ(branches->count(), 0);
                    EXPECT_EQ(sessionContext().Branch, "001");
                } else {
                    EXPECT_EQ(branches->count(), 2);
                    EXPECT_EQ(sessionContext().Branch, "002") << "the first listed branch";
                    snap(main, "main-window");
                    // The person picks the next branch from the list.
                    branches->setFocus();
                    QTest::keyClick(branches, Qt::Key_Down);
                    EXPECT_EQ(branches->currentText(), "003 - ST003");
                }
                // Both paths end with the session on the family's branch, 001 or 003.
                EXPECT_EQ(sessionContext().Branch, family.branch);
                click(main, "btnRegister");
            });

        script.step(
            "the registration window", [] { return inFront("frmQRM100"); },
            [this] {
                QWidget* window = modal();
                auto* titles = child<QComboBox>(window, "cmbTitle");
                titles->setFocus();
                const int title = titles->findText("Ms.");
                titles->setCurrentIndex(title);
                // setCurrentIndex does not emit activated, which Qt sends only for a user's pick,
                // so it is emitted by hand to run what a person's choice would run.
                emit titles->activated(title);
                typeInto(window, "edName", MemberName);
                typeInto(window, "edBirthDateText", MemberBirthDigits);
                typeInto(window, "edIDNo", MemberIdNo);
                // Checked after the ID number has been typed, because the birth date is only
                // reformatted once focus has left its field.
                EXPECT_EQ(child<QLineEdit>(window, "edBirthDateText")->text(), MemberBirthDate)
                    << "read as the date once the clerk moved on";
                typeInto(window, "edCellNo", MemberCell);
                snap(window, "registration-name");
                // Enter on the cell number goes on to the address page.
                QTest::keyClick(child<QLineEdit>(window, "edCellNo"), Qt::Key_Return);
                EXPECT_EQ(child<QTabWidget>(window, "pgMain")->currentIndex(), 1);
                typeInto(window, "edAddress1", "12 Long Street");
                typeInto(window, "edAddress2", "Gardens");
                typeInto(window, "edEMail", "thandi@example.com");
                snap(window, "registration-address");
                // The on-screen keyboard, its accented letters shown.
                click(window, "btnKeyboard");
            });
        script.step(
            "the keyboard's accented letters",
            [] {
                // Waits until the on-screen keyboard has appeared inside the registration window.
                return inFront("frmQRM100") && child<QWidget>(modal(), "kbKeyboard")->isVisible();
            },
            [this] {
                QWidget* window = modal();
                auto* accents = child<QPushButton>(window, "kbKey_Accents");
                // Accents are switched on for the picture and off again, then the keyboard is
                // hidden before moving on.
                QTest::mouseClick(accents, Qt::LeftButton);
                snap(window, "registration-keyboard");
                QTest::mouseClick(accents, Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(window, "btnKeyboard"), Qt::LeftButton);
                // Return on the e-mail field is expected to move to page 2, the categories.
                QTest::keyClick(child<QLineEdit>(window, "edEMail"), Qt::Key_Return);
                EXPECT_EQ(child<QTabWidget>(window, "pgMain")->currentIndex(), 2);
                auto* categories = child<QListWidget>(window, "cbCategory");
                for (int row = 0; row < categories->count(); ++row) {
                    const QString text = categories->item(row)->text();
                    // The trailing space makes the match apply to the code at the start of the
                    // item's text.
                    if (text.startsWith("GEN ") || text.startsWith("GOLD "))
                        categories->item(row)->setCheckState(Qt::Checked);
                }
                snap(window, "registration-categories");
                click(window, "btnSave");
            });
        confirmSave("registration");
        script.step(
            "back in the main window after registering", [] { return !modal(); },
            [this, &family] {
                // Two members: the imported one and the one just registered.
                EXPECT_EQ(count("SELECT COUNT(*) FROM " + family.members), 2);
                EXPECT_EQ(memberColumn(family, "SourceBranch"), family.branch);
                EXPECT_EQ(memberColumn(family, "CellNo"), MemberCell);
                EXPECT_EQ(memberColumn(family, "VIPCardNo"), MemberCell) << "card from the cell";
                EXPECT_EQ(memberColumn(family, "IDNo"), MemberIdNo);
                EXPECT_EQ(memberColumn(family, "BirthDate"), MemberBirthDate);
                EXPECT_EQ(memberColumn(family, "Gender"), "F");
                EXPECT_EQ(memberColumn(family, "Address1"), "12 Long Street");
                EXPECT_EQ(memberCategories(family), "GEN,GOLD");
                // A store save adds no trigger, while a head-office save adds one per active
                // store.
                EXPECT_EQ(triggers(), family.triggers ? activeStores() : 0);
                click(mainWindow(), "btnViewMembers");
            });

        script.step(
            "the member list",
            [this] { return inFront("frmQRM200") && gridRows(modal()).size() == 2; },
            [this] {
                const QStringList rows = gridRows(modal());
                EXPECT_GE(rowShowing(rows, MemberName), 0);
                EXPECT_GE(rowShowing(rows, OtherName), 0);
                snap(modal(), "member-list");
            });
        // Each prefix matches only the registered member's cell, ID, card or name. rowShowing must
        // find that member at row 0.
        search("btnSearchCellNo", "08212");
        search("btnSearchIDNo", "850307");
        search("btnSearchCardNo", "082123");
        search("btnSearchName", "THAN");
        script.step(
            "a name search with accents and small letters", [] { return inFront("frmQRM200"); },
            [this] {
                QWidget* list = modal();
                QTest::mouseClick(child<QPushButton>(list, "btnSearch"), Qt::LeftButton);
                typeInto(list, "edSearchText", "th");
                // A key that is not on the test's ASCII key map, typed as its text.
                auto* text = child<QLineEdit>(list, "edSearchText");
                // keyClicks maps characters through an ASCII key map, so "ä" is sent as a key
                // event carrying its text.
                QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString::fromUtf8("ä"),
                                    Qt::NoModifier);
                QTest::keyClicks(text, "ndi nk");
                // The step expects the name search to find THANDI NKOSI from lower-case text
                // containing an accented letter.
                EXPECT_EQ(text->text(), QString::fromUtf8("thändi nk"));
                snap(list, "member-search-accented");
                QTest::mouseClick(child<QPushButton>(list, "btnSearchName"), Qt::LeftButton);
                const QStringList rows = gridRows(list);
                EXPECT_EQ(rows.size(), 1) << rows.join(" / ").toStdString();
                EXPECT_EQ(rowShowing(rows, MemberName), 0);
                snap(list, "member-search-accented-found");
            });
        script.step(
            "a search that finds nobody", [] { return inFront("frmQRM200"); },
            [this] {
                QWidget* list = modal();
                QTest::mouseClick(child<QPushButton>(list, "btnSearch"), Qt::LeftButton);
                typeInto(list, "edSearchText", "ZZZ");
                QTest::mouseClick(child<QPushButton>(list, "btnSearchName"), Qt::LeftButton);
                EXPECT_TRUE(gridRows(list).isEmpty());
                // An empty grid alone is not enough: the status text must also say that nobody was
                // found.
                EXPECT_EQ(operationValues().StatusText[1], "No member found");
                snap(list, "member-not-found");
            });
        script.step(
            "restore the grid and open the member", [] { return inFront("frmQRM200"); },
            [] {
                QWidget* list = modal();
                // Restoring brings back the full list of both members. The member's row is then
                // made current for the update.
                QTest::mouseClick(child<QPushButton>(list, "btnRestoreGrid"), Qt::LeftButton);
                const QStringList rows = gridRows(list);
                EXPECT_EQ(rows.size(), 2);
                auto* grid = child<QTableView>(list, "cxGrid1");
                grid->setCurrentIndex(grid->model()->index(rowShowing(rows, MemberName), 0));
                click(list, "btnUpdate");
            });
        script.step(
            "the member for update",
            [] {
                auto* name = child<QLineEdit>(modal(), "edName");
                // Waits for the name to be filled in, which shows that the chosen member has been
                // loaded into the window.
                return inFront("frmQRM100") && name && name->text() == MemberName;
            },
            [] {
                QWidget* window = modal();
                EXPECT_EQ(child<QLineEdit>(window, "edCellNo")->text(), MemberCell);
                // Goes straight to the address page by index, without pressing Return.
                child<QTabWidget>(window, "pgMain")->setCurrentIndex(1);
                typeInto(window, "edAddress1", "14 Long Street");
                click(window, "btnSave");
            });
        confirmSave("update");
        script.step(
            "the list after the update",
            [] { return inFront("frmQRM200") && !modal()->findChild<QWidget*>("frmQRM100"); },
            [this, &family] {
                QWidget* list = modal();
                auto* grid = child<QTableView>(list, "cxGrid1");
                const QStringList rows = gridRows(list);
                EXPECT_EQ(grid->currentIndex().row(), rowShowing(rows, MemberName))
                    << "the list stands on the updated member";
                EXPECT_EQ(memberColumn(family, "Address1"), "14 Long Street");
                EXPECT_EQ(memberColumn(family, "CellNo"), MemberCell);
                EXPECT_EQ(memberCategories(family), "GEN,GOLD") << "the categories stay";
                EXPECT_EQ(count("SELECT COUNT(*) FROM " + family.members), 2);
                // Two saves by now, registration and update, so twice the active-store count at
                // head office.
                EXPECT_EQ(triggers(), family.triggers ? 2 * activeStores() : 0);
                click(list, "btnCancel");
            });
        // A second registration of the same person, the words of the name the other way round
        // and the same birth date: the window offers the member below its buttons, and nothing
        // is saved.
        script.step(
            "a new registration", [] { return !modal() && mainWindow(); },
            [] { click(mainWindow(), "btnRegister"); });
        // Takes a new registration with the reversed name, the same birth date and a different
        // cell. The predicate of the next step waits for the offer.
        script.step(
            "the name typed again", [] { return inFront("frmQRM100"); },
            [] {
                QWidget* window = modal();
                auto* titles = child<QComboBox>(window, "cmbTitle");
                const int title = titles->findText("Ms.");
                titles->setCurrentIndex(title);
                emit titles->activated(title);
                typeInto(window, "edName", "Nkosi Thandi");
                typeInto(window, "edBirthDateText", MemberBirthDigits);
                typeInto(window, "edCellNo", "0837654321");
            });
        script.step(
            "the member offered as a possible match",
            [] {
                auto* panel =
                    inFront("frmQRM100") ? child<QWidget>(modal(), "pnlMatches") : nullptr;
                auto* rows = panel ? child<QListWidget>(panel, "lstMatches") : nullptr;
                // Found by the name first, then by the name and the birth date.
                return panel && panel->isVisible() && rows->count() > 0 &&
                       rows->item(0)->text().contains("same name and birth date");
            },
            [this] {
                QWidget* window = modal();
                auto* matches = child<QListWidget>(window, "lstMatches");
                EXPECT_EQ(matches->count(), 1);
                EXPECT_TRUE(matches->item(0)->text().contains(MemberName))
                    << matches->item(0)->text().toStdString();
                snap(window, "registration-possible-match");
                // Typed again with slips: one letter of the name, one digit of the number.
                child<QLineEdit>(window, "edName")->clear();
                typeInto(window, "edName", "Nkosi Thamdi");
                // One digit differs from MemberIdNo, and "Thamdi" is one letter off "Thandi".
                typeInto(window, "edIDNo", "8503070123035");
            });
        script.step(
            "the member offered through the typing errors",
            [] {
                auto* list = inFront("frmQRM100") ? child<QListWidget>(modal(), "lstMatches")
                                                  : nullptr;
                // Waits until the offer's reason has changed to the ID number one digit apart.
                return list && list->count() > 0 &&
                       list->item(0)->text().contains("identity number one digit apart");
            },
            [this] {
                QWidget* window = modal();
                auto* matches = child<QListWidget>(window, "lstMatches");
                EXPECT_EQ(matches->count(), 1);
                EXPECT_TRUE(matches->item(0)->text().contains(
                    "identity number one digit apart, similar name"))
                    << matches->item(0)->text().toStdString();
                snap(window, "registration-possible-match-typing-errors");
                // Cancelling brings up a close question, answered yes, so nothing is saved. The
                // final count of 2 confirms it.
                click(window, "btnCancel");
            });
        script.step(
            "the question to close the registration", [] { return inFront("frmCMN004"); },
            [] { click(modal(), "btnYes"); });
        script.step(
            "close the program", [] { return !modal() && mainWindow(); },
            [] { click(mainWindow(), "btnClose"); });
        script.step(
            "the close question", [] { return inFront("frmCMN004"); },
            [] { click(modal(), "btnYes"); });

        // The program starts with the site folder as its working directory.
        QDir::setCurrent(sitePath);
        script.start();
        // Returns only when the program ends. All queued steps run inside it.
        const int code = runProgram({});
        EXPECT_TRUE(script.finished()) << script.failure().toStdString() << " (stopped at "
                                       << script.stepReached().toStdString() << ")";
        EXPECT_EQ(code, 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + family.members), 2);
    }

    QTemporaryDir dir;
    QString sitePath, tillDb, shots;
    QByteArray adminOutput;
    UiScript script;
};

TEST_F(ProgramFlowTest, RegisterListSearchAndUpdateAtStore)
{
    // Puts the other member in the store tables and checks that it landed there before the flow.
    importOtherMember("003");
    EXPECT_EQ(count("SELECT COUNT(*) FROM POSVIPMembers"), 1);
    runFlow(StoreFamily);
    // The store flow must not touch the head-office tables.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GSMVIPMembers"), 0);
}

TEST_F(ProgramFlowTest, RegisterListSearchAndUpdateAtHeadOffice)
{
    // With no store listed, the log-in's head office stays the current branch.
    TempSite::execSqlite(tillDb, "UPDATE SYSBranch SET Loyalty = 'N' WHERE BranchCategory <> 'H'");
    // The import into head office fills the GSM tables and queues one trigger per active store.
    importOtherMember("001");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GSMVIPMembers"), 1);
    const int queuedByImport = triggers();
    EXPECT_EQ(queuedByImport, activeStores());
    // Clears the import's triggers, so runFlow's trigger counts refer only to its own saves.
    TempSite::execSqlite(tillDb, "DELETE FROM SvrTrig");
    runFlow(HeadOfficeFamily);
    // The head-office flow must not touch the store tables.
    EXPECT_EQ(count("SELECT COUNT(*) FROM POSVIPMembers"), 0);
}

}  // namespace
