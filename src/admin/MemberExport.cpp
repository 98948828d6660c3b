#include "admin/MemberExport.h"

#include <QIODevice>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>

#include "admin/CsvWriter.h"
#include "admin/MemberCsvFormat.h"
#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "catalogue/MemberFamily.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "members/MemberHistoryStatements.h"

namespace {

constexpr qsizetype FlushSize = 1 << 16;

// The member columns in the order of the file's header, before the categories.
QStringList memberColumns()
{
    return QStringList{MemberCsv::recordColumns.first()} + MemberCsv::entryColumns;
}

}  // namespace

QString memberExportStatement(const MemberFamily& family)
{
    QStringList columns;
    for (const QString& column : memberColumns() + MemberCsv::recordColumns.mid(1))
        columns << QStringLiteral("M.[") + column + QLatin1Char(']');
    // Categories belong to a member number, as the registration window reads them; members
    // sharing a number (written by other programs) each get them. No lock-free read: an export
    // must not carry work that is rolled back later.
    for (const QString& column : MemberCsv::consentColumns)
        columns << QStringLiteral("K.[") + column + QLatin1Char(']');
    return sqlLines({QStringLiteral("SELECT M.[RecID], ") + columns.join(QStringLiteral(", ")) +
                         QStringLiteral(", C.[VIPCatCode] AS [CategoryCode]"),
                     QStringLiteral(" FROM ") + family.members + QStringLiteral(" M"),
                     QStringLiteral(" LEFT JOIN ") + family.memberCats +
                         QStringLiteral(" C ON C.[VIPNo] = M.[VIPNo]"),
                     QStringLiteral(" LEFT JOIN ") +
                         QLatin1String(MemberHistoryStatements::ConsentTable) +
                         QStringLiteral(" K ON K.[MemberTable] = ") + sqlQuote(family.members) +
                         QStringLiteral(" AND K.[VIPNo] = M.[VIPNo]"),
                     QStringLiteral(" ORDER BY M.[VIPNo], M.[RecID], C.[VIPCatCode]")});
}

ExportOutcome exportMembers(DbConnection& database, const MemberFamily& family, QIODevice& out)
{
    ExportOutcome outcome;
    QByteArray buffer;
    const auto flushed = [&]() {
        if (!buffer.isEmpty() && out.write(buffer) != buffer.size()) {
            outcome.error = QStringLiteral("Cannot write: ") + out.errorString();
            outcome.writeFailed = true;
            return false;
        }
        buffer.clear();
        return true;
    };
    // The member's own columns around its categories, in the order of the header.
    const QStringList before = memberColumns();
    const QStringList after = MemberCsv::recordColumns.mid(1) + MemberCsv::consentColumns;
    try {
        appendCsvRecord(buffer, MemberCsv::exportHeader());
        QSqlQuery query = database.openOwned(memberExportStatement(family));
        const QSqlRecord shape = query.record();
        const int recIdColumn = shape.indexOf(QStringLiteral("RecID"));
        const int categoryColumn = shape.indexOf(QStringLiteral("CategoryCode"));
        QList<int> beforeColumns, afterColumns;
        for (const QString& column : before) beforeColumns << shape.indexOf(column);
        for (const QString& column : after) afterColumns << shape.indexOf(column);

        QStringList row;  // the member being collected, without its categories
        QStringList categories;
        QVariant currentRecId;
        const QList<int> rowColumns = beforeColumns + afterColumns;
        const auto writeMember = [&]() {
            if (row.isEmpty()) return true;
            // The row becomes the record in place: it is read afresh for the next member.
            row.insert(before.size(), categories.join(MemberCsv::categorySeparator));
            for (QString& field : row) field = MemberCsv::guardCell(field);
            appendCsvRecord(buffer, row);
            ++outcome.members;
            return buffer.size() < FlushSize || flushed();
        };
        while (DbConnection::nextRow(query)) {
            const QVariant recId = query.value(recIdColumn);
            if (row.isEmpty() || recId != currentRecId) {
                if (!writeMember()) return outcome;
                currentRecId = recId;
                row.clear();
                categories.clear();
                for (const int column : rowColumns) row << query.value(column).toString();
                // A member without a consent row has given none.
                for (qsizetype i = row.size() - MemberCsv::consentColumns.size(); i < row.size();
                     ++i)
                    if (row[i] != QLatin1String("Y")) row[i] = QStringLiteral("N");
            }
            const QString code = trimBlanks(query.value(categoryColumn).toString());
            if (!code.isEmpty()) categories << code;
        }
        if (writeMember()) flushed();
    } catch (const DriverError& error) {
        outcome.error = error.message();
    }
    return outcome;
}
