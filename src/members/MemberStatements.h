#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "members/MemberDetails.h"

class SqlDialect;

// The four prefix searches of the member list.
enum class MemberSearch { CellNo, IDNo, CardNo, Name };

// The values a member row is written with besides the entry fields.
struct MemberStamp {
    QString company;  // CO
    QString branch;   // SourceBranch
    QString date;     // server date, "yyyy/mm/dd": DateJoined and DTODate
    QString time;     // workstation time, "hh:nn:ss"
    QString user;
    QString machine;
};

// Where the list goes on after the rows shown so far. The first page is the list's own
// statement, ordered by its column alone; the pages after it follow that column and then
// RecID, from the last row shown.
struct MemberListPosition {
    std::optional<MemberSearch> search;  // none: the unfiltered list
    QString text;                        // the search text
    QVariant lastKey;                    // the order column of the last row shown (may be NULL)
    int lastRecId = 0;                   // its RecID; 0 right after the first page
    // The rows of the first page: those of them that tie with lastKey are shown already.
    QList<int> firstPageRecIds;
};

// Every statement of the registration window and the member list. Values enter only as quoted
// literals, numbers included; tables are the family's fixed names.
namespace MemberStatements {

QString categoryList();
QString memberByRecId(const QString& memberTable, int recId);
QString memberCategories(const QString& memberCatsTable, int vipNo);
QString cellNumberHolder(const QString& memberTable, const QString& cellNo);
QString idNumberHolder(const QString& memberTable, const QString& idNo);
QString cardNumberInUse(const QString& memberTable, const QString& cardNo);
QString memberNumberInUse(const QString& memberTable, int vipNo);

QString insertMember(const QString& memberTable, int vipNo, const MemberDetails& member,
                     const MemberStamp& stamp);
QString insertMemberCategory(const QString& memberCatsTable, int vipNo, const QString& code,
                             const MemberStamp& stamp);
QString deleteMemberCategories(const QString& memberCatsTable, int vipNo);
QString updateMember(const QString& memberTable, int recId, const MemberDetails& member,
                     const MemberStamp& stamp);
QString activeStores();

// The list: the first 2000 members by name without a filter, every matching row with one.
QString memberList(const SqlDialect& dialect, const QString& memberTable, const QString& filter);
// The filter of a prefix search for the trimmed text; "%" and "_" in it stay wildcards, any
// other character matches itself on every engine.
QString searchFilter(const SqlDialect& dialect, MemberSearch search, const QString& text);

// The order column of the list or search.
QString listOrderColumn(const std::optional<MemberSearch>& search);
// The next `rows` rows after the position.
QString memberListPage(const SqlDialect& dialect, const QString& memberTable,
                       const MemberListPosition& position, int rows);

}  // namespace MemberStatements
