#pragma once

#include <QString>
#include <QStringList>

#include "members/MemberHistoryStatements.h"

class SqlDialect;

// The statements of this module's merge tables: the link of a merged member number to the
// member kept (QRMMemberMerges) and the values both had before the merge, kept for an undo
// (QRMMemberMergeKept). The member's table names its family; values enter only as quoted
// literals, numbers included.
namespace MemberMergeStatements {

inline constexpr const char* LinkTable = "QRMMemberMerges";
inline constexpr const char* KeptTable = "QRMMemberMergeKept";
// How many days after a merge its values are kept for an undo.
inline constexpr int KeepDays = 30;

// KeptValues of a link: the values before the merge are kept, were removed after KeepUntil,
// or were removed by an erasure request of either number.
inline constexpr const char* ValuesKept = "Y";
inline constexpr const char* ValuesExpired = "X";
inline constexpr const char* ValuesErased = "E";

// History kinds of both members (FieldName "VIPNo", OldValue the merged number, NewValue the
// kept one, Reason the reason given).
inline const QString Merged = QStringLiteral("Merged");
inline const QString Unmerged = QStringLiteral("Unmerged");

struct Link {
    int mergedVipNo = 0;
    int keptVipNo = 0;
    QString mergedCardNo, mergedCellNo;
    QString reason;
    QString keepUntil;  // "yyyy/mm/dd"
};

// The link row, written only while neither number is merged into another and the merged
// member keeps no merged member of its own (another workstation's merge of the same members in
// between writes nothing); follow it with the dialect's failUnlessRowChanged.
QString insertLink(const HistoryStamp& stamp, const Link& link);
QString insertKeptValues(const QString& memberTable, const Link& link, const QString& snapshot);

// The link that merged `vipNo` into another member (at most one row).
QString linkOfMerged(const QString& memberTable, int vipNo);
// The links of the members merged into `vipNo`, oldest first.
QString linksOfKept(const QString& memberTable, int vipNo);
// The links whose merged card or cell number is `number`, for the searches.
QString linksOfNumber(const QString& memberTable, const QString& column, const QString& number);
QString keptValues(const QString& memberTable, int mergedVipNo);
// Every link and every kept value a member takes part in, merged or kept, for its data.
QString linksOfEither(const QString& memberTable, int vipNo);
QString keptValuesOfEither(const QString& memberTable, int vipNo);

// How many history entries either member got after the merge's own entries (its two "Merged"
// entries are the last rows of its batch).
QString entriesSinceMerge(const QString& memberTable, int mergedVipNo, int keptVipNo);

// The undo: the link (follow it with failUnlessRowChanged, so that two undos of one merge
// cannot both run) and the kept values.
QString deleteLink(const QString& memberTable, int mergedVipNo, int keptVipNo);
QString deleteKeptValues(const QString& memberTable, int mergedVipNo);

// An erasure request of `vipNo`: the kept values of every merge it took part in go at once, and
// the links lose the merged card and cell numbers.
QStringList eraseForMember(const QString& memberTable, int vipNo);
// After their last day the kept values go, in both families; `today` is "yyyy/mm/dd".
QStringList expire(const QString& today);
// How many kept values are past their last day.
QString countExpired(const QString& today);

}  // namespace MemberMergeStatements
