#pragma once

#include <QString>
#include <QStringList>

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
// The filter of a prefix search for the trimmed text; "%" and "_" in it stay wildcards.
QString searchFilter(MemberSearch search, const QString& text);

}  // namespace MemberStatements
