#include "admin/MemberCsvFormat.h"

#include <string>

#include "base/TextHelpers.h"

namespace MemberCsv {

namespace {

constexpr QChar guard = u'\'';

char16_t unitAt(QStringView value, qsizetype i) { return value.at(i).unicode(); }
char16_t unitAt(QByteArrayView value, qsizetype i) { return uchar(value.at(i)); }

// Whether the value, past any apostrophes it begins with, begins with a character a spreadsheet
// takes for the start of a formula. Every character involved is ASCII, so UTF-8 and UTF-16
// values are read alike.
template <typename Text>
bool readAsFormula(Text value)
{
    qsizetype i = 0;
    while (i < value.size() && unitAt(value, i) == u'\'') ++i;
    if (i == value.size()) return false;
    static constexpr char16_t starts[] = u"=+-@\t\r";
    return std::char_traits<char16_t>::find(starts, 6, unitAt(value, i)) != nullptr;
}

}  // namespace

QStringList exportHeader()
{
    return QStringList{recordColumns.first()} + entryColumns + QStringList{categoriesColumn} +
           recordColumns.mid(1) + consentColumns;
}

QString guardCell(const QString& value)
{
    return readAsFormula(QStringView(value)) ? guard + value : value;
}

bool needsGuard(QByteArrayView value) { return readAsFormula(value); }

QString unguardCell(const QString& cell)
{
    return cell.startsWith(guard) && readAsFormula(QStringView(cell)) ? cell.mid(1) : cell;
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
