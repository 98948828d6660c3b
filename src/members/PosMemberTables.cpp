/*
 * Builds the definitions of the three store member tables from column text: members, categories
 * and the links between members and category codes, each ending in the same four audit columns.
 */
#include "members/PosMemberTables.h"

namespace {
// The date, time, user and machine columns shared by all three tables; each table's own column
// text ends in ", " so that this text can be appended to it.
const char* const auditColumns =
    "[DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] "
    "nvarchar(20)";
}

TableDefinition posVipMembersTable()
{
    // RecID counts up from 1 on its own; VIPNo is never NULL and defaults to 0 when a row leaves
    // it out.
    return TableDefinition::fromText(
        QStringLiteral("POSVIPMembers"),
        QStringLiteral(
            "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
            "[VIPNo] int DEFAULT 0 NOT NULL, [SourceBranch] nvarchar(10), "
            "[VIPCardNo] nvarchar(30), [Name] nvarchar(100), [Title] nvarchar(10), "
            "[Address1] nvarchar(50), [Address2] nvarchar(50), [Address3] nvarchar(50), "
            "[Address4] nvarchar(50), [PostCode] nvarchar(10), [CellNo] nvarchar(20), "
            "[Telephone] nvarchar(20), [EMail] nvarchar(100), [DateJoined] nvarchar(10), "
            "[BirthDate] nvarchar(10), [IDNo] nvarchar(30), [Gender] nvarchar(1), "
            "[Status] nvarchar(1), [VIPCatCode] nvarchar(10), [VIPPackCode] nvarchar(10), "
            "[VIPGradeCode] nvarchar(10), [DEBAccount] nvarchar(10), "
            "[VendorCardNo] nvarchar(30), [Area] nvarchar(50), [Suburb] nvarchar(100), "
            "[MemberPswd] nvarchar(10), ") +
            QLatin1String(auditColumns));
}

TableDefinition posVipCategoryTable()
{
    return TableDefinition::fromText(
        QStringLiteral("POSVIPCategory"),
        QStringLiteral("[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
                       "[VIPCatCode] nvarchar(10), [Description] nvarchar(50), ") +
            QLatin1String(auditColumns));
}

TableDefinition posVipMemCatsTable()
{
    // One row links a member (VIPNo) to a category code (VIPCatCode); as in the member table,
    // VIPNo defaults to 0 and may not be NULL.
    return TableDefinition::fromText(
        QStringLiteral("POSVIPMemCats"),
        QStringLiteral("[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
                       "[VIPNo] int DEFAULT 0 NOT NULL, [VIPCatCode] nvarchar(10), ") +
            QLatin1String(auditColumns));
}
