/*
 * Tests generateMembers, which fills a site's member tables in bulk, and the generate-members
 * admin command that drives it. The local generate helper runs one generation over source branches
 * 002 and 003. The counter and indexes helpers read back the member counter and the member tables'
 * index definitions, so each test can compare them before and after a run. The tests cover
 * numbering past any higher existing member, realistic field contents, an all-or-nothing failure
 * and the command's argument handling. Each test makes its own MemberSite and
 * ScriptedUserInterface, so no state passes from one test to the next.
 */
#include "site/MemberGenerator.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include "admin/AdminCommands.h"
#include "base/SessionState.h"
#include "data/TgData.h"
#include "members/MemberRegistration.h"
#include "site/MemberFaker.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Two member families chosen by branch category; in these tests the "S" family fills POSVIPMembers
// and the "H" family fills GSMVIPMembers.
const MemberFamily store = MemberFamily::forBranchCategory("S");
const MemberFamily headOffice = MemberFamily::forBranchCategory("H");

// Runs one generation of `count` members of `family` into the database `file`. A failure is
// recorded through EXPECT_TRUE with the error text, but the result is still returned, so the
// caller's later checks run too.
GeneratedMembers generate(const QString& file, const MemberFamily& family, qint64 count)
{
    MemberGeneration generation;
    generation.family = family;
    generation.count = count;
    generation.sourceBranches = {"002", "003"};
    GeneratedMembers made;
    QString error;
    EXPECT_TRUE(generateMembers(file, generation, &made, &error)) << error.toStdString();
    return made;
}

// The POSVPM row of company 01, branch 001, which holds the last member number given out; a fresh
// MemberSite starts it at 1000.
QString counter(const MemberSite& site)
{
    return site.scalarMain(
        "SELECT Number FROM SYSNumbers WHERE CO = '01' AND Branch = '001' AND TxTp = 'POSVPM'");
}

// Lists every index on a table whose name contains VIPMem as name:sql pairs, sorted by name and
// joined with " | ". Rows with NULL sql (SQLite's automatic indexes) are left out, so only the
// explicit definitions are compared.
QString indexes(const MemberSite& site)
{
    return site.scalarMain(
        "SELECT group_concat(name || ':' || sql, ' | ') FROM (SELECT name, sql FROM sqlite_master "
        "WHERE type = 'index' AND tbl_name LIKE '%VIPMem%' AND sql IS NOT NULL ORDER BY name)");
}

// Drops the last character, computes the Luhn check digit over the rest and compares it with that
// dropped character.
bool luhnValid(const QString& digits)
{
    return luhnCheckDigit(digits.left(digits.size() - 1).toLatin1()) == digits.back();
}

TEST(MemberGenerator, BothFamiliesNumberOnFromTheCounterAndARegistrationFollowsAtOnce)
{
    ScriptedUserInterface ui;
    MemberSite site;
    // A member numbered past the counter by another program: the generated ones go past it too.
    site.addMember("POSVIPMembers", 1500, "Kept Member", "0719999999", "X1", "C1");
    // Taken before generation, because generation rebuilds the indexes; the comparison at the end
    // shows they come back unchanged.
    const QString before = indexes(site);
    ASSERT_EQ(counter(site), "1000");

    // Numbering starts past the kept member 1500, not past the counter's 1000. The 3000 store
    // members take 1501 to 4500, the 2000 head-office members take 4501 to 6500, and the counter
    // ends on 6500.
    const GeneratedMembers stores = generate(site.mainDb, store, 3000);
    const GeneratedMembers heads = generate(site.mainDb, headOffice, 2000);
    EXPECT_EQ(stores.firstVipNo, 1501);
    EXPECT_EQ(stores.lastVipNo, 4500);
    EXPECT_EQ(heads.firstVipNo, 4501);
    EXPECT_EQ(heads.lastVipNo, 6500);
    EXPECT_EQ(counter(site), "6500");
    EXPECT_EQ(indexes(site), before) << "the indexes are rebuilt as they were";

    // Member, card, cell and identity numbers differ across both families.
    const QString all =
        "(SELECT VIPNo, VIPCardNo, CellNo, IDNo FROM POSVIPMembers WHERE VIPNo > 1500 UNION ALL "
        "SELECT VIPNo, VIPCardNo, CellNo, IDNo FROM GSMVIPMembers)";
    // Five counts over the 5000 generated rows (3000 + 2000; the kept member is excluded by VIPNo
    // > 1500). They are all equal only if no member, card, cell or identity number repeats across
    // both tables.
    EXPECT_EQ(site.scalarMain("SELECT count(*) || ' ' || count(DISTINCT VIPNo) || ' ' || "
                              "count(DISTINCT VIPCardNo) || ' ' || count(DISTINCT CellNo) || ' ' "
                              "|| count(DISTINCT IDNo) FROM " +
                              all),
              "5000 5000 5000 5000 5000");
    EXPECT_EQ(site.scalarMain("SELECT Name FROM POSVIPMembers WHERE VIPNo = 1500"), "Kept Member");
    // Every category row names a listed category and a generated member; most members have one.
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMemCats WHERE VIPCatCode NOT IN "
                              "(SELECT VIPCatCode FROM GSMVIPCategory) OR VIPNo NOT BETWEEN 1501 "
                              "AND 4500"),
              "0");
    // The generator's reported categoryRows must match the table exactly, and must exceed 3000 * 8
    // / 10 = 2400.
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMemCats"),
              QString::number(stores.categoryRows));
    EXPECT_GT(stores.categoryRows, 3000 * 8 / 10);
    // Both configured source branches, 002 and 003, must appear among the generated store members.
    EXPECT_EQ(site.scalarMain("SELECT count(DISTINCT SourceBranch) FROM POSVIPMembers WHERE "
                              "VIPNo > 1500"),
              "2");

    // The next registration draws the number after the generated ones, on either family.
    site.atHeadOffice();
    MemberDetails entry;
    entry.title = "Mr.";
    entry.gender = "M";
    entry.name = "After Generation";
    entry.idNo = "3001015000081";
    entry.cellNo = "0700000001";
    // Registration draws from the same counter the generator left at 6500, so it must get 6501. On
    // failure, the first error the scripted UI collected is printed.
    MemberRegistration registration(1, 0, sessionContext());
    EXPECT_EQ(registration.save(entry, {"GEN"}).status, SaveStatus::Saved)
        << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(registration.vipNo(), 6501);
}

TEST(MemberGenerator, MembersLookReal)
{
    ScriptedUserInterface ui;
    MemberSite site;
    generate(site.mainDb, store, 2000);
    // Reads every generated store member straight from the main connection. Each row is checked
    // with ASSERT, so the first bad member stops the test and SCOPED_TRACE names it.
    QSqlQuery rows = site.modules().main().Orvella.openOwned(
        "SELECT Title, Name, Gender, BirthDate, IDNo, CellNo, VIPCardNo, EMail FROM "
        "POSVIPMembers");
    int members = 0, cardIsCell = 0, women = 0;
    while (rows.next()) {
        ++members;
        const QString title = rows.value(0).toString(), name = rows.value(1).toString();
        const QString gender = rows.value(2).toString(), birth = rows.value(3).toString();
        const QString id = rows.value(4).toString(), cell = rows.value(5).toString();
        const QString card = rows.value(6).toString(), mail = rows.value(7).toString();
        SCOPED_TRACE((name + " " + id + " " + cell + " " + card).toStdString());
        // The name must be a capitalised first word, then capitalised words that may hold spaces
        // or inner capitals.
        ASSERT_TRUE(QRegularExpression("^[A-Z][a-z]+ [A-Z][A-Za-z ]+$").match(name).hasMatch());
        ASSERT_LE(name.size(), 30) << "fits the entry field";
        // Identity: birth date, serial by gender, check digit.
        ASSERT_TRUE(QRegularExpression("^\\d{13}$").match(id).hasMatch());
        ASSERT_TRUE(luhnValid(id));
        const QDate born = QDate::fromString(birth, "yyyy/MM/dd");
        ASSERT_TRUE(born.isValid());
        // The first six identity digits are the birth date as yyMMdd; for example, a birth date of
        // 1980/03/05 gives 800305.
        ASSERT_EQ(id.left(6), born.toString("yyMMdd"));
        // The four digits after the date form a serial: below 5000 means F, 5000 and above means
        // M.
        ASSERT_EQ(gender, id.mid(6, 4).toInt() < 5000 ? "F" : "M");
        // Titles are checked one way only: Mr. requires M, and Mrs, Ms. and Miss require F. Any
        // other title is not checked.
        ASSERT_TRUE(title != "Mr." || gender == "M");
        ASSERT_TRUE((title != "Mrs" && title != "Ms." && title != "Miss") || gender == "F");
        ASSERT_TRUE(QRegularExpression("^0[678]\\d{8}$").match(cell).hasMatch());
        // A card equal to the cell number is counted. Any other card must be 13 digits starting
        // with 6009 and carry a valid Luhn check digit.
        if (card == cell)
            ++cardIsCell;
        else
            ASSERT_TRUE(QRegularExpression("^6009\\d{9}$").match(card).hasMatch() &&
                        luhnValid(card));
        // E-mail addresses are stored wholly in lower case.
        ASSERT_EQ(mail, mail.toLower());
        women += gender == "F";
    }
    EXPECT_EQ(members, 2000);
    // About a quarter keep the cell number as card; about half are women.
    EXPECT_GT(cardIsCell, 350);
    EXPECT_LT(cardIsCell, 650);
    EXPECT_GT(women, 850);
    EXPECT_LT(women, 1150);
}

TEST(MemberGenerator, AFailureLeavesTheSiteAsItWas)
{
    ScriptedUserInterface ui;
    MemberSite site;
    const QString before = indexes(site);
    // The trigger aborts the insert of member 1500. That number lies inside the 2000 numbers the
    // run takes after counter 1000, so the failure comes partway through the run.
    site.execMain(
        "CREATE TRIGGER refuse AFTER INSERT ON POSVIPMembers WHEN NEW.VIPNo = 1500 BEGIN "
        "SELECT RAISE(ABORT, 'refused by the test'); END");
    MemberGeneration generation;
    generation.count = 2000;
    GeneratedMembers made;
    QString error;
    // No rows, an unchanged counter and unchanged indexes show the whole run is undone. The
    // trigger's message must reach the error text.
    EXPECT_FALSE(generateMembers(site.mainDb, generation, &made, &error));
    EXPECT_TRUE(error.contains("refused by the test")) << error.toStdString();
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"), "0");
    EXPECT_EQ(counter(site), "1000");
    EXPECT_EQ(indexes(site), before);
}

// Runs an admin command on in-memory streams and returns its exit code. Output and error are
// joined into `out`, so a test can search either.
int admin(const QStringList& arguments, QString* out)
{
    QString o, e;
    QTextStream outStream(&o), errStream(&e);
    const int code = runAdminCommand(arguments, outStream, errStream);
    *out = o + e;
    return code;
}

TEST(MemberGenerator, AdminCommandFillsTheSiteInTheWorkingFolder)
{
    ScriptedUserInterface ui;
    MemberSite site;
    QString out;
    // With 1200 members per family, the store table takes 1001 to 2200 from counter 1000, and head
    // office follows at 2201 to 3400.
    EXPECT_EQ(admin({"generate-members", "1200"}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("POSVIPMembers: 1200 members, numbers 1001 to 2200"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("GSMVIPMembers: 1200 members, numbers 2201 to 3400"))
        << out.toStdString();
    EXPECT_EQ(counter(site), "3400");
    // Store members come from the active stores, head-office members from head office.
    EXPECT_EQ(site.scalarMain("SELECT group_concat(DISTINCT SourceBranch) FROM (SELECT "
                              "SourceBranch FROM POSVIPMembers ORDER BY 1)"),
              "002,003");
    EXPECT_EQ(site.scalarMain("SELECT group_concat(DISTINCT SourceBranch) FROM GSMVIPMembers"),
              "001");

    // A missing count, a non-numeric count and a zero count each exit with usage status 2.
    for (const QStringList& bad :
         {QStringList{"generate-members"}, QStringList{"generate-members", "many"},
          QStringList{"generate-members", "0"}})
        EXPECT_EQ(admin(bad, &out), 2) << bad.join(' ').toStdString();
    // From a folder without orvQRM.ini the command finds no site, exits with 2 and names the
    // missing file.
    QDir().mkpath(site.path("elsewhere"));
    QDir::setCurrent(site.path("elsewhere"));
    EXPECT_EQ(admin({"generate-members", "10"}, &out), 2);
    EXPECT_TRUE(out.contains("No orvQRM.ini")) << out.toStdString();
}

}  // namespace
