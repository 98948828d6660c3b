#include "admin/MemberCsvFormat.h"

#include "base/TextHelpers.h"

namespace MemberCsv {

namespace {

constexpr QChar guard = u'\'';

// Whether the value, past any apostrophes it begins with, begins with a character a spreadsheet
// takes for the start of a formula.
bool readAsFormula(const QString& value)
{
    qsizetype i = 0;
    while (i < value.size() && value.at(i) == guard) ++i;
    if (i == value.size()) return false;
    static const QString starts = QStringLiteral("=+-@\t\r");
    return starts.contains(value.at(i));
}

}  // namespace

QStringList exportHeader()
{
    return QStringList{recordColumns.first()} + entryColumns + QStringList{categoriesColumn} +
           recordColumns.mid(1) + consentColumns;
}

QString guardCell(const QString& value) { return readAsFormula(value) ? guard + value : value; }

QString unguardCell(const QString& cell)
{
    return cell.startsWith(guard) && readAsFormula(cell) ? cell.mid(1) : cell;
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
