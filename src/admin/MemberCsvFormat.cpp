#include "admin/MemberCsvFormat.h"

#include "base/TextHelpers.h"

namespace MemberCsv {

QStringList exportHeader()
{
    return QStringList{recordColumns.first()} + entryColumns + QStringList{categoriesColumn} +
           recordColumns.mid(1);
}

QStringList splitCategories(const QString& cell)
{
    QStringList codes;
    for (const QString& part : cell.split(categorySeparator)) {
        const QString code = trimBlanks(part);
        if (!code.isEmpty()) codes << code;
    }
    return codes;
}

}  // namespace MemberCsv
