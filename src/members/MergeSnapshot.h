#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "catalogue/MemberFamily.h"
#include "members/MemberHistoryStatements.h"

class DbConnection;
class SqlDialect;

// One member of a merge as it was before it, every row by column name (a NULL stays NULL):
// its member rows, category rows and consent row; for the merged member also the history
// values and text jobs its anonymisation blanks (each with its RecID).
struct MergeSide {
    int vipNo = 0;
    QList<QVariantMap> members;
    QList<QVariantMap> categories;
    std::optional<QVariantMap> consent;
    QList<QVariantMap> history;   // RecID, OldValue, NewValue
    QList<QVariantMap> textJobs;  // RecID, CellNo, SMSMessage, TxTpKey
};

// Both members before the merge, kept for its undo as one JSON document.
struct MergeSnapshot {
    MergeSide kept;
    MergeSide merged;

    QString toJson() const;
    // Nothing when the text is no such document.
    static std::optional<MergeSnapshot> fromJson(const QString& text);

    // Reads both members from `database` (throws DriverError).
    static MergeSnapshot read(DbConnection& database, const MemberFamily& family, int keptVipNo,
                              int mergedVipNo);

    // The statements that put both members back as they were: member rows (the audit columns
    // get `stamp`), categories, consent, the merged member's history values and text jobs, and
    // the possible-match keys and list names made of the restored values. Only columns the
    // member table still has (`memberColumns`) are written.
    QStringList restoreStatements(const SqlDialect& dialect, const MemberFamily& family,
                                  const HistoryStamp& stamp,
                                  const QStringList& memberColumns) const;
};
