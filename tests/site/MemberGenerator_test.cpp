#include "site/MemberGenerator.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

TEST(MemberGenerator, FillsDistinctNumbersAndKeepsTheRowsAlreadyThere)
{
    TempSite site;
    copyTemplateSite(site.path());
    const QString main = site.path("orvella.db");
    TempSite::execSqlite(main,
                         "INSERT INTO GSMVIPMembers (CO, VIPNo, Name) VALUES ('01', 1, 'Kept')");
    MemberGeneration generation;
    generation.memberTable = "GSMVIPMembers";
    generation.count = 3000;
    generation.firstVipNo = 100;
    QString error;
    ASSERT_TRUE(generateMembers(main, generation, &error)) << error.toStdString();
    EXPECT_EQ(TempSite::scalarSqlite(
                  main,
                  "SELECT count(*) || ' ' || count(DISTINCT VIPNo) || ' ' || count(DISTINCT "
                  "VIPCardNo) || ' ' || count(DISTINCT CellNo) || ' ' || count(DISTINCT "
                  "IDNo) || ' ' || min(VIPNo) FROM GSMVIPMembers WHERE VIPNo >= 100"),
              "3000 3000 3000 3000 3000 100");
    EXPECT_EQ(TempSite::scalarSqlite(main, "SELECT Name FROM GSMVIPMembers WHERE VIPNo = 1"),
              "Kept");
    EXPECT_EQ(TempSite::scalarSqlite(main,
                                     "SELECT count(*) FROM GSMVIPMembers WHERE length(CellNo) "
                                     "= 10 AND length(IDNo) = 13 AND Status = 'A'"),
              "3000");

    generation.memberTable = "NoSuchTable";
    EXPECT_FALSE(generateMembers(main, generation, &error));
    EXPECT_TRUE(error.contains("NoSuchTable")) << error.toStdString();
}

}  // namespace
