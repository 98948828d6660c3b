/*
 * Builds the SQL text of the registration window and the member list: lookups, inserts, updates
 * and the list's paging. Every value goes in through sqlQuote, numbers included, while table names
 * are placed as given. The number-holder and in-use lookups return rows whose presence answers the
 * question. memberList, with a filter from searchFilter, makes the list's first page.
 * memberListPage then continues from a MemberListPosition in the order listOrderColumn picks, with
 * RecID breaking ties.
 */
#include "members/MemberStatements.h"

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/AuditStamp.h"
#include "data/SqlDialect.h"

namespace MemberStatements {

namespace {

// Shared by memberList and memberListPage, so the first page and every later page return the same
// columns in the same order.
const QString listColumns = QStringLiteral("RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo ");

// Quotes each value and joins them with commas in the given order, so the caller's order must
// match its column list.
QString quotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& value : values) quoted << sqlQuote(value);
    return quoted.join(QLatin1Char(','));
}

}  // namespace

QString categoryList()
{
    return sqlLines(
        {QStringLiteral("SELECT * FROM GSMVIPCategory"), QStringLiteral(" ORDER BY Description ")});
}

QString memberByRecId(const QString& memberTable, int recId)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + memberTable,
                     QStringLiteral(" WHERE RecID = ") + sqlQuote(recId)});
}

QString memberCategories(const QString& memberCatsTable, int vipNo)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + memberCatsTable,
                     QStringLiteral(" WHERE VIPNo = ") + sqlQuote(vipNo)});
}

// Returns the number and name of any member already holding the cell number, so the caller can say
// who has it.
QString cellNumberHolder(const QString& memberTable, const QString& cellNo)
{
    return QStringLiteral("SELECT VIPNo, Name  FROM ") + memberTable +
           QStringLiteral(" WHERE CellNo = ") + sqlQuote(cellNo);
}

QString idNumberHolder(const QString& memberTable, const QString& idNo)
{
    return QStringLiteral("SELECT VIPNo, Name  FROM ") + memberTable +
           QStringLiteral(" WHERE IDNo = ") + sqlQuote(idNo);
}

// Any returned row means the card number is taken; the RecID lets a caller tell whether that row
// is the member being edited.
QString cardNumberInUse(const QString& memberTable, const QString& cardNo)
{
    return QStringLiteral("SELECT RecID FROM ") + memberTable +
           QStringLiteral(" WHERE VIPCardNo = ") + sqlQuote(cardNo);
}

QString memberNumberInUse(const QString& memberTable, int vipNo)
{
    return QStringLiteral("SELECT RecID FROM ") + memberTable + QStringLiteral(" WHERE VIPNo = ") +
           sqlQuote(vipNo);
}

QString insertMember(const QString& memberTable, int vipNo, const MemberDetails& m,
                     const MemberStamp& stamp)
{
    // The four code columns and the vendor card are written empty; Status "A" is active.
    const QStringList values{stamp.company,
                             QString::number(vipNo),
                             stamp.branch,
                             m.cardNo,
                             m.name,
                             m.title,
                             m.address1,
                             m.address2,
                             m.address3,
                             m.address4,
                             m.postCode,
                             m.cellNo,
                             m.telephone,
                             m.email,
                             stamp.date,
                             m.birthDate,
                             m.idNo,
                             m.gender,
                             QStringLiteral("A"),
                             QString(),
                             QString(),
                             QString(),
                             QString(),
                             stamp.date,
                             stamp.time,
                             stamp.user,
                             stamp.machine,
                             QString()};
    // The 28 columns pair with the 28 values by position, so a column added here needs its value
    // at the same place in the list. DateJoined and DTODate both take stamp.date, and VIPNo goes
    // in as a quoted number.
    return QStringLiteral("INSERT INTO ") + memberTable + QStringLiteral(" ( ") +
           QStringLiteral(
               "[CO], [VIPNo], [SourceBranch], [VIPCardNo], [Name], [Title], "
               "[Address1], [Address2],  ") +
           QStringLiteral(
               "[Address3], [Address4], [PostCode], [CellNo], [Telephone], [EMail], "
               "[DateJoined],  ") +
           QStringLiteral(
               "[BirthDate], [IDNo], [Gender], [Status], [VIPCatCode], [VIPPackCode], "
               "[VIPGradeCode],  ") +
           QStringLiteral(
               "[DEBAccount], [DTODate], [DTOTime], [DTOUser], [DTOMacID], "
               "[VendorCardNo]   ") +
           QStringLiteral(" ) VALUES ( ") + quotedList(values) + QStringLiteral(")");
}

QString insertMemberCategory(const QString& memberCatsTable, int vipNo, const QString& code,
                             const MemberStamp& stamp)
{
    // Writes one category code per statement, so a member with three codes takes three inserts.
    // dtoValuesText supplies the audit values in the column order DTODate, DTOTime, DTOUser,
    // DTOMacID.
    return QStringLiteral("INSERT INTO ") + memberCatsTable + QStringLiteral(" ( ") +
           QStringLiteral(
               "[CO], [VIPNo], [VIPCatCode], [DTODate], [DTOTime], [DTOUser], "
               "[DTOMacID]   ") +
           QStringLiteral(" ) VALUES ( ") + sqlQuote(stamp.company) + QLatin1Char(',') +
           sqlQuote(vipNo) + QLatin1Char(',') + sqlQuote(code) + QLatin1Char(',') +
           dtoValuesText(stamp.date, stamp.time, stamp.user, stamp.machine);
}

QString deleteMemberCategories(const QString& memberCatsTable, int vipNo)
{
    // Removes every category row of the member number. Followed by one insertMemberCategory per
    // code, this replaces the whole set, as the merge restore does.
    return QStringLiteral("DELETE FROM ") + memberCatsTable + QStringLiteral("  WHERE VIPNo = ") +
           sqlQuote(vipNo);
}

QString updateMember(const QString& memberTable, int recId, const MemberDetails& m,
                     const MemberStamp& stamp)
{
    // Only these thirteen entry columns change. Card number, member number, status, the code
    // columns and DateJoined keep their stored values.
    const std::pair<const char*, const QString&> columns[] = {
        {"[Name] = ", m.name},           {"[Title] = ", m.title},
        {"[Address1] = ", m.address1},   {"[Address2] = ", m.address2},
        {"[Address3] = ", m.address3},   {"[Address4] = ", m.address4},
        {"[PostCode] = ", m.postCode},   {"[CellNo] = ", m.cellNo},
        {"[Telephone] = ", m.telephone}, {"[EMail] = ", m.email},
        {"[BirthDate] = ", m.birthDate}, {"[IDNo] = ", m.idNo},
        {"[Gender] = ", m.gender},
    };
    QString sql = QStringLiteral("UPDATE ") + memberTable + QStringLiteral(" SET ");
    for (const auto& [column, value] : columns)
        sql += QLatin1String(column) + sqlQuote(value) + QLatin1Char(',');
    return sql + dtoSetText(stamp.date, stamp.time, stamp.user, stamp.machine) +
           QStringLiteral(" WHERE [RecID] = ") + sqlQuote(recId);
}

QString activeStores()
{
    return sqlLines({QStringLiteral("SELECT * FROM GSMVIPStores "),
                     QStringLiteral(" WHERE Status = ") + sqlQuote(QStringLiteral("A")),
                     QStringLiteral(" ORDER BY CO, Branch ")});
}

QString memberList(const SqlDialect& dialect, const QString& memberTable, const QString& filter)
{
    // A filter counts only when it has something besides blanks. It carries its own WHERE and
    // ORDER BY (see searchFilter), and all matching rows are returned.
    if (!filter.trimmed().isEmpty())
        return QStringLiteral("SELECT ") + listColumns + QStringLiteral(" FROM ") + memberTable +
               QLatin1Char(' ') + filter;
    // Without a filter, the first 2000 members by name. The dialect gives both a top clause and a
    // row limit for the same count, and each engine uses the form it supports.
    return dialect.selectTop(2000) + listColumns + QStringLiteral(" FROM ") + memberTable +
           QStringLiteral("  ORDER BY [Name] ") + dialect.limitRows(2000);
}

QString listOrderColumn(const std::optional<MemberSearch>& search)
{
    // The unfiltered list and the name search both order by [Name]. A value outside the enum falls
    // through to [Name] as well.
    if (!search) return QStringLiteral("[Name]");
    switch (*search) {
        case MemberSearch::CellNo:
            return QStringLiteral("CellNo");
        case MemberSearch::IDNo:
            return QStringLiteral("IDNo");
        case MemberSearch::CardNo:
            return QStringLiteral("VIPCardNo");
        case MemberSearch::Name:
            break;
    }
    return QStringLiteral("[Name]");
}

QString searchFilter(const SqlDialect& dialect, MemberSearch search, const QString& text)
{
    // The text is trimmed, made literal for LIKE by the dialect, then given a trailing "%", so the
    // search is a prefix match. For example, " 082 " on CellNo finds cell numbers starting with
    // 082, ordered by CellNo.
    const QString pattern = sqlQuote(dialect.likeText(trimBlanks(text)) + QLatin1Char('%'));
    switch (search) {
        case MemberSearch::CellNo:
            return QStringLiteral("WHERE CellNo LIKE ") + pattern +
                   QStringLiteral(" ORDER BY CellNo ");
        case MemberSearch::IDNo:
            return QStringLiteral("WHERE IDNo LIKE ") + pattern + QStringLiteral(" ORDER BY IDNo ");
        case MemberSearch::CardNo:
            return QStringLiteral("WHERE VIPCardNo LIKE ") + pattern +
                   QStringLiteral(" ORDER BY VIPCardNo ");
        case MemberSearch::Name:
            return QStringLiteral("WHERE [Name] LIKE ") + pattern +
                   QStringLiteral(" ORDER BY [Name]");
    }
    // Reached only for a value outside the enum; then there is no filter.
    return QString();
}

QString memberListPage(const SqlDialect& dialect, const QString& memberTable,
                       const MemberListPosition& position, int rows)
{
    // The paging conditions below are joined with AND; the same column orders the page, with RecID
    // as the tie-break.
    const QString column = listOrderColumn(position.search);
    QStringList conditions;
    // The search's LIKE is put on an expression, which no index serves: the embedded engine
    // would otherwise read the index from the start of the prefix's range on every page,
    // not from the last row shown.
    if (position.search)
        conditions << QStringLiteral("COALESCE(") + column + QStringLiteral(", '') LIKE ") +
                          sqlQuote(dialect.likeText(trimBlanks(position.text)) + QLatin1Char('%'));
    // NULL sorts first on both engines and equals nothing: after a NULL key come the other
    // NULL keys (by RecID), then every key.
    const QString recIdAfter = QStringLiteral("RecID > ") + sqlQuote(position.lastRecId);
    // Example: the last row shown had a NULL cell number and RecID 40. The next page takes the
    // NULL rows with RecID above 40, then every row with a cell number.
    if (position.lastKey.isNull()) {
        conditions << QStringLiteral("(") + column + QStringLiteral(" IS NOT NULL OR ") +
                          recIdAfter + QStringLiteral(")");
    } else {
        const QString key = sqlQuote(position.lastKey.toString());
        // Example: lastKey 'Smith' with lastRecId 17 admits 'Smith' at RecID 25 and any 'Taylor',
        // but not 'Smith' at RecID 12. NULL keys fail both comparisons, and they sort before any
        // key, so they are already behind. The >= restates what the OR implies as a plain range on
        // the column.
        conditions << column + QStringLiteral(" >= ") + key
                   << QStringLiteral("(") + column + QStringLiteral(" > ") + key +
                          QStringLiteral(" OR ") + recIdAfter + QStringLiteral(")");
    }
    // The first page is ordered by the column alone, so its ties come in no known RecID order, and
    // lastRecId is 0 then. Example: the first page ended with 'Smith' at RecIDs 30 and 12; "RecID
    // > 0" lets every 'Smith' through, and NOT IN drops those two.
    if (!position.firstPageRecIds.isEmpty()) {
        QStringList shown;
        for (const int recId : position.firstPageRecIds) shown << sqlQuote(recId);
        conditions << QStringLiteral("RecID NOT IN (") + shown.join(QLatin1Char(',')) +
                          QStringLiteral(")");
    }
    // As in memberList, the count goes to both the top clause and the row limit, and the dialect
    // makes one of them empty or effective.
    return dialect.selectTop(rows) + listColumns + QStringLiteral(" FROM ") + memberTable +
           QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY ") + column + QStringLiteral(", RecID") +
           dialect.limitRows(rows);
}

}  // namespace MemberStatements
