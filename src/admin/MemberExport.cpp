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

namespace {

// A category code as the suite trims texts (trimBlanks), on UTF-8: every byte of a character
// beyond ASCII is above the blanks.
QByteArrayView trimmedCode(QByteArrayView code)
{
    while (!code.isEmpty() && uchar(code.front()) <= 0x20) code = code.sliced(1);
    while (!code.isEmpty() && uchar(code.back()) <= 0x20) code.chop(1);
    return code;
}

// The member being collected as CSV while its rows (one per category) go by: its fields before
// and after the categories, already written as CSV, and its category codes.
class PendingMember {
public:
    PendingMember(const TextRow& shape, const QStringList& before, const QStringList& after)
        : recId_(shape.column(QStringLiteral("RecID"))),
          category_(shape.column(QStringLiteral("CategoryCode"))),
          consentFrom_(after.size() - MemberCsv::consentColumns.size())
    {
        for (const QString& column : before) before_ << shape.column(column);
        for (const QString& column : after) after_ << shape.column(column);
    }

    bool holds(const TextRow& row) const { return started_ && row.values[recId_] == recIdText_; }

    void start(const TextRow& row)
    {
        started_ = true;
        recIdText_ = row.values[recId_].toByteArray();
        beforeCsv_.truncate(0);
        afterCsv_.truncate(0);
        categories_.truncate(0);
        appendFields(beforeCsv_, row, before_, -1);
        appendFields(afterCsv_, row, after_, consentFrom_);
    }

    void addCategory(const TextRow& row)
    {
        const QByteArrayView code = trimmedCode(row.values[category_]);
        if (code.isEmpty()) return;
        if (!categories_.isEmpty())
            categories_.append(char(MemberCsv::categorySeparator.unicode()));
        categories_.append(code);
    }

    // Appends the member's record; false when none has been started.
    bool appendTo(QByteArray& out) const
    {
        if (!started_) return false;
        out.append(beforeCsv_).append(',');
        appendGuarded(out, categories_);
        out.append(',').append(afterCsv_).append(csvRecordEnd);
        return true;
    }

private:
    static void appendGuarded(QByteArray& out, QByteArrayView value)
    {
        appendCsvField(out, value, MemberCsv::needsGuard(value) ? MemberCsv::cellGuard : "");
    }

    // From `consentFrom` on, the fields are marketing choices: a member without a consent row
    // has given none.
    static void appendFields(QByteArray& out, const TextRow& row, const QList<qsizetype>& columns,
                             qsizetype consentFrom)
    {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0) out.append(',');
            const QByteArrayView value = row.values[columns[i]];
            if (consentFrom >= 0 && i >= consentFrom)
                out.append(value == "Y" ? "Y" : "N");
            else
                appendGuarded(out, value);
        }
    }

    qsizetype recId_, category_, consentFrom_;
    QList<qsizetype> before_, after_;
    bool started_ = false;
    QByteArray recIdText_, beforeCsv_, afterCsv_, categories_;
};

}  // namespace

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
        buffer.truncate(0);
        return true;
    };
    // The member's own columns around its categories, in the order of the header.
    const QStringList before = memberColumns();
    const QStringList after = MemberCsv::recordColumns.mid(1) + MemberCsv::consentColumns;
    try {
        appendCsvRecord(buffer, MemberCsv::exportHeader());
        std::optional<PendingMember> member;
        database.readTextRows(memberExportStatement(family), [&](const TextRow& row) {
            if (!member) member.emplace(row, before, after);
            if (!member->holds(row)) {
                if (member->appendTo(buffer)) ++outcome.members;
                if (buffer.size() >= FlushSize && !flushed()) return false;
                member->start(row);
            }
            member->addCategory(row);
            return true;
        });
        if (outcome.writeFailed) return outcome;
        if (member && member->appendTo(buffer)) ++outcome.members;
        flushed();
    } catch (const DriverError& error) {
        outcome.error = error.message();
    }
    return outcome;
}
