#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "admin/AdminRun.h"
#include "admin/FindDuplicatesCommand.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

class FindDuplicatesTest : public ::testing::Test {
protected:
    FindDuplicatesTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
    }
    ~FindDuplicatesTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    // A head-office member written by another program (the site's default branch is head
    // office); refresh-match-keys gives it its keys.
    void addMember(int vipNo, const QString& name, const QString& birthDate, const QString& idNo,
                   const QString& cellNo) const
    {
        TempSite::execSqlite(
            site + "/orvella.db",
            QString("INSERT INTO GSMVIPMembers (CO, VIPNo, SourceBranch, Name, BirthDate, IDNo, "
                    "CellNo, VIPCardNo) VALUES ('01', %1, '001', '%2', '%3', '%4', '%5', '')")
                .arg(vipNo)
                .arg(name, birthDate, idNo, cellNo));
    }

    TempSite root;
    QString site = root.path("site");
};

// The pairs the panel would show, strongest first, with the export's formula guard, in a file
// only its owner may read; members alike in nothing the panel weighs stay apart.
TEST_F(FindDuplicatesTest, ListsLikelyPairsStrongestFirstInAnOwnerOnlyFile)
{
    addMember(91001, "Zoe Botha", "1980/03/05", "8003055009087", "0821110001");
    addMember(91002, "Zoe Btoha", "1980/03/05", "8003055009099", "0821110002");
    addMember(91003, "Thandi Nkosi", "1975/11/02", "7511025009081", "0821110003");
    // One digit apart from Thandi's identity number, but nothing else alike.
    addMember(91004, "Sipho Dube", "1990/01/01", "7511025009082", "0821110004");
    addMember(91005, "=Zoe Botha", "1980/03/05", "", "0821110005");
    addMember(91006, "Mandla Khumalo", "1970/01/01", "7001015009080", "0821110001");
    // Typing "Zoe Botha" the panel shows her (a letter missing), though not the other way round.
    addMember(91007, "Zoe Bothma", "1980/03/05", "8003055009011", "0821110007");
    const AdminRun refresh = runAdmin(site, {"refresh-match-keys"});
    ASSERT_EQ(refresh.code, 0) << refresh.err.toStdString();

    const AdminRun run = runAdmin(site, {"find-duplicates", "pairs.csv"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QFile file(site + "/pairs.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "Score,VIPNoA,NameA,VIPNoB,NameB,Reasons\r\n"
              "60.0,91001,Zoe Botha,91006,Mandla Khumalo,same cell\r\n"
              "50.0,91001,Zoe Botha,91005,'=Zoe Botha,same name and birth date\r\n"
              "48.1,91001,Zoe Botha,91002,Zoe Btoha,similar name; same birth date\r\n"
              "48.1,91001,Zoe Botha,91007,Zoe Bothma,similar name; same birth date\r\n"
              "48.1,91002,Zoe Btoha,91005,'=Zoe Botha,similar name; same birth date\r\n"
              "48.1,91005,'=Zoe Botha,91007,Zoe Bothma,similar name; same birth date\r\n");
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(site + "/pairs.csv").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(run.err.contains("6 likely pairs among the members of GSMVIPMembers"))
        << run.err.toStdString();

    // Standard output without FILE; a second file is refused.
    const AdminRun toOut = runAdmin(site, {"find-duplicates"});
    EXPECT_EQ(toOut.code, 0);
    EXPECT_TRUE(toOut.out.startsWith("Score,VIPNoA")) << toOut.out.toStdString();
    EXPECT_EQ(runAdmin(site, {"find-duplicates", "a.csv", "b.csv"}).code, 2);
}

}  // namespace
