/*
 * Tests the in-memory work tables: their creation with captions and one empty row, how append
 * fills that row before adding more, and how the parameter and access getters find values in them.
 */
#include "services/worktables/WorkTables.h"

#include <gtest/gtest.h>

#include "services/worktables/WorkTableGetters.h"

namespace {

TEST(WorkTables, CreatedTablesHaveTheirCaptionsAndOneEmptyRow)
{
    // Creating the tables leaves each one with its captions and one row of empty strings.
    sforv_CreateWorkTables();
    const WorkTables& tables = workTables();
    EXPECT_EQ(tables.ParamTable.captions(),
              QStringList({"ModCode", "ParamNo", "ParamName", "ParamValue"}));
    EXPECT_EQ(tables.AccessTable.captions(),
              QStringList({"ModCode", "AccessNo", "AccessValue", "Access Name"}));
    EXPECT_EQ(tables.TaxRateTable.captions(),
              QStringList({"VATCode", "Description", "VATRate", "FromDate", "ToDate"}));
    EXPECT_EQ(tables.RepAccessTable.captions(),
              QStringList({"AccessLevel", "Description", "Allowed"}));
    for (const WorkTable* table :
         {&tables.ParamTable, &tables.AccessTable, &tables.TaxRateTable, &tables.RepAccessTable}) {
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->row(0), QStringList(table->columnCount(), QString()));
    }
}

TEST(WorkTables, AppendFillsTheEmptyFirstRowThenAddsAtTheEnd)
{
    WorkTable table({"ModCode", "ParamNo", "ParamName", "ParamValue"});
    // After reset a table holds one empty row, which the first append fills instead of adding a
    // second row.
    table.reset();
    table.append({"CO", "29", "Name", "A"});
    table.append({"CO", "30", "Name", "B"});
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 1), "29");
    EXPECT_EQ(table.cell(1, 1), "30");
    table.reset();
    ASSERT_EQ(table.rowCount(), 1);
    // A row counts as empty while its key column is blank, so this row is filled in place again
    // and then replaced.
    table.append({" ", "1"});  // a blank key leaves the first row "empty"
    table.append({"VIP", "1"});
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cell(0, 0), "VIP");
}

TEST(WorkTables, ReportAccessRowsAreToldEmptyByTheirDescription)
{
    // The second argument makes column 1, the description, the column that tells whether a row is
    // empty.
    WorkTable table({"AccessLevel", "Description", "Allowed"}, 1);
    table.reset();
    table.append({"1", "", "N"});
    table.append({"2", "Sales", "N"});
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cell(0, 0), "2");
}

TEST(WorkTables, ParameterGetterUpperCasesTheScopeAndTakesTheLastMatch)
{
    sforv_CreateWorkTables();
    WorkTable& params = workTables().ParamTable;
    // Two rows match VIP/1, and the later one wins.
    params.append({"VIP", "1", "Name", "Default"});
    params.append({"VIP", "1", "Name", "Club"});
    params.append({"CO", "40", "", "company"});
    params.append({"BRANCH", "40", "", "branch"});
    // The scope argument is upper-cased but stored scopes are compared as they are, so this row
    // never matches.
    params.append({"vip", "2", "", "lower-case scope row"});
    EXPECT_EQ(sforv_GetParamValue("vip", 1), "Club");
    EXPECT_EQ(sforv_GetParamValue("CO", 40), "company");
    EXPECT_EQ(sforv_GetParamValue("BRANCH", 40), "branch");
    EXPECT_EQ(sforv_GetParamValue("VIP", 2), "");
    EXPECT_EQ(sforv_GetParamValue("VIP", 77), "");
}

TEST(WorkTables, AccessGetterComparesTheModuleExactly)
{
    sforv_CreateWorkTables();
    workTables().AccessTable.append({"VIP", "1", "Y", "Module entry"});
    EXPECT_EQ(sforv_GetAccessOption("VIP", 1), "Y");
    // The module is not upper-cased here, so lower-case vip finds nothing.
    EXPECT_EQ(sforv_GetAccessOption("vip", 1), "");
    EXPECT_EQ(sforv_GetAccessOption("VIP", 2), "");
}

}  // namespace
