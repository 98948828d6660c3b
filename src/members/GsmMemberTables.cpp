/*
 * Builds, from text, the definitions of the head-office family's four member tables and their
 * indexes, for the sites and tests that create them. Every table starts with an identity RecID and
 * carries the same four DTO audit columns, spliced in from one shared fragment so that all four
 * tables declare them identically. The index list mirrors the store family's, so statements
 * written for either family find the same keys.
 */
#include "members/GsmMemberTables.h"

namespace {
// One column-list fragment with no comma at either end, so each table text supplies the separator
// before it and, in GSMVIPMembers, after it.
const char* const auditColumns =
    "[DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] "
    "nvarchar(20)";
}

// Each definition pairs a table name with its column list, parsed by TableDefinition::fromText. In
// GSMVIPMembers the audit columns sit before VendorCardNo rather than last, so that table's column
// order does not end with the audit block.
QList<TableDefinition> gsmMemberTables()
{
    const QString audit = QLatin1String(auditColumns);
    return {
        TableDefinition::fromText(
            QStringLiteral("GSMVIPMembers"),
            QStringLiteral(
                "[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
                "[VIPNo] int DEFAULT 0 NOT NULL, [SourceBranch] nvarchar(10), "
                "[VIPCardNo] nvarchar(30), [Name] nvarchar(100), [Title] nvarchar(10), "
                "[Address1] nvarchar(50), [Address2] nvarchar(50), [Address3] nvarchar(50), "
                "[Address4] nvarchar(50), [PostCode] nvarchar(10), [CellNo] nvarchar(20), "
                "[Telephone] nvarchar(20), [EMail] nvarchar(100), [DateJoined] nvarchar(10), "
                "[BirthDate] nvarchar(10), [IDNo] nvarchar(30), [Gender] nvarchar(1), "
                "[Status] nvarchar(1), [VIPCatCode] nvarchar(10), [VIPPackCode] nvarchar(10), "
                "[VIPGradeCode] nvarchar(10), [DEBAccount] nvarchar(10), ") +
                audit + QStringLiteral(", [VendorCardNo] nvarchar(30)")),
        TableDefinition::fromText(
            QStringLiteral("GSMVIPMemCats"),
            QStringLiteral("[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
                           "[VIPNo] int DEFAULT 0 NOT NULL, [VIPCatCode] nvarchar(10), ") +
                audit),
        TableDefinition::fromText(
            QStringLiteral("GSMVIPCategory"),
            QStringLiteral("[RecID] int IDENTITY(1, 1) NOT NULL, [VIPCatCode] nvarchar(10), "
                           "[Description] nvarchar(50), ") +
                audit),
        TableDefinition::fromText(
            QStringLiteral("GSMVIPStores"),
            QStringLiteral("[RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), "
                           "[Branch] nvarchar(10), [Status] nvarchar(1), ") +
                audit),
    };
}

// Each entry gives a table, an index name and the index's columns in key order. GSMVIPMembers_IDNo
// is the only one outside the _idxNN naming.
QList<IndexDefinition> gsmMemberIndexes()
{
    return {
        // The store family's member indexes, so that the windows' statements run the same way
        // on both families (the list orders by name; one search is a name prefix).
        {"GSMVIPMembers", "GSMVIPMembers_idx01", "[VIPNo], [CO], [SourceBranch]"},
        {"GSMVIPMembers", "GSMVIPMembers_idx02", "[VIPCardNo], [VIPNo], [CO]"},
        {"GSMVIPMembers", "GSMVIPMembers_idx03", "[CO], [SourceBranch], [VIPNo]"},
        {"GSMVIPMembers", "GSMVIPMembers_idx04", "[CellNo], [VIPNo]"},
        {"GSMVIPMembers", "GSMVIPMembers_idx05", "[Name], [CO], [SourceBranch]"},
        {"GSMVIPMembers", "GSMVIPMembers_IDNo", "[IDNo]"},
        {"GSMVIPMemCats", "GSMVIPMemCats_idx01", "[VIPNo], [VIPCatCode]"},
        {"GSMVIPStores", "GSMVIPStores_idx01", "[CO], [Branch]"},
    };
}
