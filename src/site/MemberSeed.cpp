/*
 * Builds the seed script for a new embedded site as one SQL text. It adds the member-category
 * master rows, the store rows for the layout's default company, and the POSVPM counter at the
 * default company and branch starting at 1000. When the bundled picture resource can be read, it
 * adds an image row holding the PNG as a hex blob literal. Every value goes through sqlQuote via
 * quotedRow.
 */
#include "site/MemberSeed.h"

#include <QFile>

#include "base/SqlLiteral.h"
#include "site/SiteBuilder.h"

namespace {

// The demo company's stores: 002 and 003 receive head-office members; 004 is a closed store,
// which receives none.
const char* const stores[][2] = {{"002", "A"}, {"003", "A"}, {"004", "C"}};

const char* const categories[][2] = {
    {"GEN", "General Member"}, {"GOLD", "Gold Card"}, {"PENS", "Pensioner"},
    {"STAFF", "Staff Member"}, {"STUD", "Student"},
};

// Quotes each value with sqlQuote and wraps the list in parentheses, ready for a VALUES clause.
QString quotedRow(const QStringList& values)
{
    QStringList quoted;
    for (const QString& value : values) quoted << sqlQuote(value);
    return QStringLiteral("(") + quoted.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Returns an empty string when the resource cannot be opened; the image row is then left out of
// the script.
QString picturePng()
{
    QFile file(QStringLiteral(":/site/site-picture.png"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QString();
}

}  // namespace

QString memberSeedSql(const SiteLayout& layout)
{
    const QString company = layout.defaultCompany;
    QString sql;
    for (const auto& [code, description] : categories)
        sql += QStringLiteral("INSERT INTO GSMVIPCategory (VIPCatCode, Description) VALUES ") +
               quotedRow({code, description}) + QStringLiteral(";\n");
    for (const auto& [branch, status] : stores)
        sql += QStringLiteral("INSERT INTO GSMVIPStores (CO, Branch, Status) VALUES ") +
               quotedRow({company, branch, status}) + QStringLiteral(";\n");
    // Member numbers are drawn from the counter of the services row's company and branch.
    sql += QStringLiteral("INSERT INTO SYSNumbers (CO, Branch, ModCode, TxTp, Number) VALUES ") +
           quotedRow({company, layout.defaultBranch, "POS", "POSVPM", "1000"}) +
           QStringLiteral(";\n");
    const QString picture = picturePng();
    if (!picture.isEmpty())
        sql += QStringLiteral(
                   "INSERT INTO SYSRepImages (CO, ImageCode, ImageName, ImageData) "
                   "VALUES ") +
               quotedRow({company, "QRMIMGMAIN", "Main window picture"}).chopped(1) +
               QStringLiteral(", X'") + picture + QStringLiteral("');\n");
    return sql;
}
