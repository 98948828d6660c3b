/*
 * Builds each catalogue table's column text with an identity key column first and, when audit is
 * Yes, four DTO columns last. table and tableRECID differ only in how the key is spelled.
 */
#include "dbmaint/CatalogueText.h"

#include "base/SqlLiteral.h"

namespace catalogue {
namespace {

TableDefinition build(const QString& name, const QString& key, const QStringList& columns,
                      Audit audit)
{
    QString text = sqlQuoteName(key) + QStringLiteral(" int IDENTITY(1, 1) NOT NULL, ") +
                   columns.join(QStringLiteral(", "));
    // These columns go after the caller's columns, so a caller whose own text already has DTO
    // columns must pass Audit::No.
    if (audit == Audit::Yes)
        text += QStringLiteral(
            ", [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), "
            "[DTOMacID] nvarchar(20)");
    return TableDefinition::fromText(name, text);
}

}  // namespace

TableDefinition table(const QString& name, const QStringList& columns, Audit audit)
{
    return build(name, QStringLiteral("RecID"), columns, audit);
}

TableDefinition tableRECID(const QString& name, const QStringList& columns, Audit audit)
{
    return build(name, QStringLiteral("RECID"), columns, audit);
}

}  // namespace catalogue
