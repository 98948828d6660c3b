/*
 * Captures, and can restore, the rows that merging two members changes. read fills the kept side
 * (member rows, categories, consent) and the merged side (the same, plus personal-field history
 * values and text jobs). toJson and fromJson carry both sides as compact JSON. restoreStatements
 * turns them back into SQL: each side rewrites member rows by RecID, replaces categories and
 * consent, puts back history values and text job fields, then rebuilds match keys and the list
 * name. The kept side's statements come before the merged side's.
 */
#include "members/MergeSnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "members/ListNameStatements.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberChanges.h"
#include "members/MemberStatements.h"
#include "members/MemberTextJobs.h"

namespace {

// Always written on restore with the restore stamp, even when a saved row lacks them.
const QStringList auditColumns{QStringLiteral("DTODate"), QStringLiteral("DTOTime"),
                               QStringLiteral("DTOUser"), QStringLiteral("DTOMacID")};

// A null field becomes an invalid QVariant, so literal later writes NULL for it and not an empty
// value. Keys are the field names as the driver reports them.
QVariantMap rowOf(const QSqlRecord& record)
{
    QVariantMap row;
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.isNull(i) ? QVariant() : record.value(i));
    return row;
}

QList<QVariantMap> rows(DbConnection& database, const QString& sql)
{
    QList<QVariantMap> list;
    QSqlQuery query = database.openOwned(sql);
    while (DbConnection::nextRow(query)) list << rowOf(query.record());
    return list;
}

// Non-null values are written as quoted text, numbers included.
QString literal(const QVariant& value)
{
    if (value.isNull()) return QStringLiteral("NULL");
    return sqlQuote(value.toString());
}

bool named(const QStringList& names, const QString& name)
{
    // Only the checked name is trimmed, and case is ignored: "recid " matches "RecID", but a
    // padded entry in the list would not match.
    return names.contains(name.trimmed(), Qt::CaseInsensitive);
}

QString insertRow(const QString& table, const QVariantMap& row)
{
    QStringList columns, values;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        // RecID is left out so the database assigns a new one. Columns follow the map's key order,
        // which keeps each column paired with its value. For example, {RecID 5, VIPCatCode G,
        // VIPNo 7} inserts VIPCatCode and VIPNo.
        if (it.key().compare(QLatin1String("RecID"), Qt::CaseInsensitive) == 0) continue;
        columns << sqlQuoteName(it.key());
        values << literal(it.value());
    }
    return sqlLines(
        {QStringLiteral("INSERT INTO ") + table + QStringLiteral(" ( ") +
             columns.join(QStringLiteral(", ")) + QStringLiteral(" )"),
         QStringLiteral(" VALUES ( ") + values.join(QStringLiteral(", ")) + QStringLiteral(" )")});
}

QString updateByRecId(const QString& table, const QVariantMap& row, const QStringList& columns)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << sqlQuoteName(column) + QStringLiteral(" = ") + literal(row.value(column));
    return sqlLines(
        {QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
             assignments.join(QStringLiteral(", ")),
         QStringLiteral(" WHERE [RecID] = ") + literal(row.value(QStringLiteral("RecID")))});
}

QJsonArray toArray(const QList<QVariantMap>& list)
{
    QJsonArray array;
    for (const QVariantMap& row : list) array.append(QJsonObject::fromVariantMap(row));
    return array;
}

QList<QVariantMap> fromArray(const QJsonValue& value)
{
    QList<QVariantMap> list;
    // A value that is not an array yields an empty list.
    for (const QJsonValue& row : value.toArray()) list << row.toObject().toVariantMap();
    return list;
}

QJsonObject toObject(const MergeSide& side)
{
    QJsonObject object{{QStringLiteral("vipNo"), side.vipNo},
                       {QStringLiteral("members"), toArray(side.members)},
                       {QStringLiteral("categories"), toArray(side.categories)},
                       {QStringLiteral("history"), toArray(side.history)},
                       {QStringLiteral("textJobs"), toArray(side.textJobs)}};
    // An absent consent is stored as JSON null, which sideOf's isObject test reads back as no
    // consent.
    object.insert(
        QStringLiteral("consent"),
        side.consent ? QJsonValue(QJsonObject::fromVariantMap(*side.consent)) : QJsonValue());
    return object;
}

MergeSide sideOf(const QJsonObject& object)
{
    MergeSide side;
    // A missing vipNo reads as 0.
    side.vipNo = object.value(QStringLiteral("vipNo")).toInt();
    side.members = fromArray(object.value(QStringLiteral("members")));
    side.categories = fromArray(object.value(QStringLiteral("categories")));
    side.history = fromArray(object.value(QStringLiteral("history")));
    side.textJobs = fromArray(object.value(QStringLiteral("textJobs")));
    const QJsonValue consent = object.value(QStringLiteral("consent"));
    if (consent.isObject()) side.consent = consent.toObject().toVariantMap();
    return side;
}

MergeSide readSide(DbConnection& database, const MemberFamily& family, int vipNo, bool merged)
{
    MergeSide side;
    side.vipNo = vipNo;
    // Ordered by RecID, so restoreSide's first member row is the oldest one.
    side.members = rows(database, QStringLiteral("SELECT * FROM ") + family.members +
                                      QStringLiteral(" WHERE [VIPNo] = ") + sqlQuote(vipNo) +
                                      QStringLiteral(" ORDER BY [RecID]"));
    side.categories = rows(database, MemberStatements::memberCategories(family.memberCats, vipNo));
    const QList<QVariantMap> consent =
        rows(database, QStringLiteral("SELECT * FROM ") +
                           QLatin1String(MemberHistoryStatements::ConsentTable) +
                           MemberHistoryStatements::whereMember(family.members, vipNo));
    // Only the first consent row is kept.
    if (!consent.isEmpty()) side.consent = consent.first();
    // The kept side stops here: its history and text jobs are not captured, and restoreSide writes
    // none back for it.
    if (!merged) return side;
    QStringList fields;
    for (const QString& field : MemberChanges::personalFields()) fields << sqlQuote(field);
    // Only RecID and the old and new values of personal fields are saved, which are exactly the
    // columns restoreSide puts back.
    side.history =
        rows(database, sqlLines({QStringLiteral("SELECT [RecID], [OldValue], [NewValue] FROM ") +
                                     QLatin1String(MemberHistoryStatements::HistoryTable),
                                 MemberHistoryStatements::whereMember(family.members, vipNo) +
                                     QStringLiteral(" AND [FieldName] IN ( ") +
                                     fields.join(QStringLiteral(", ")) + QStringLiteral(" )")}));
    QList<MemberTextJobs::Holder> holders;
    for (const QVariantMap& row : side.members)
        holders << MemberTextJobs::Holder{row.value(QStringLiteral("CellNo")).toString(),
                                          row.value(QStringLiteral("DateJoined")).toString()};
    // Uses the same condition as MemberTextJobs::eraseStatement, so the saved rows are the ones
    // erasing would blank. A side with no cell number saves none.
    if (const QString where = MemberTextJobs::condition(holders); !where.isEmpty())
        side.textJobs = rows(
            database, QStringLiteral("SELECT [RecID], [CellNo], [SMSMessage], [TxTpKey] FROM ") +
                          QLatin1String(MemberTextJobs::Table) + where);
    return side;
}

QStringList restoreSide(const SqlDialect& dialect, const MemberFamily& family,
                        const MergeSide& side, const HistoryStamp& stamp,
                        const QStringList& memberColumns)
{
    QStringList statements;
    for (const QVariantMap& row : side.members) {
        QVariantMap written = row;
        written.insert(QStringLiteral("DTODate"), stamp.date);
        written.insert(QStringLiteral("DTOTime"), stamp.time);
        written.insert(QStringLiteral("DTOUser"), stamp.user);
        written.insert(QStringLiteral("DTOMacID"), stamp.machine);
        QStringList columns;
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            if (named(memberColumns, it.key()) &&
                !named({QStringLiteral("RecID"), QStringLiteral("VIPNo")}, it.key()) &&
                (row.contains(it.key()) || named(auditColumns, it.key())))
                columns << it.key();
        // Matches on RecID and the side's member number together. Each update is followed by the
        // dialect's failUnlessRowChanged statement, so that check applies to this one update.
        statements << sqlLines({updateByRecId(family.members, written, columns),
                                QStringLiteral(" AND [VIPNo] = ") + sqlQuote(side.vipNo)})
                   << dialect.failUnlessRowChanged();
    }
    // Categories are deleted and re-inserted with new RecIDs. Consent is handled the same way, so
    // a side saved without consent ends up with none.
    statements << MemberStatements::deleteMemberCategories(family.memberCats, side.vipNo);
    for (const QVariantMap& row : side.categories) statements << insertRow(family.memberCats, row);
    statements << MemberHistoryStatements::deleteConsent(family.members, side.vipNo);
    if (side.consent)
        statements << insertRow(QLatin1String(MemberHistoryStatements::ConsentTable),
                                *side.consent);
    // History and text job rows are updated in place by RecID, and only their saved columns
    // change. A row deleted since the snapshot is not recreated.
    for (const QVariantMap& row : side.history)
        statements << updateByRecId(QLatin1String(MemberHistoryStatements::HistoryTable), row,
                                    {QStringLiteral("OldValue"), QStringLiteral("NewValue")});
    for (const QVariantMap& row : side.textJobs)
        statements << updateByRecId(
            QLatin1String(MemberTextJobs::Table), row,
            {QStringLiteral("CellNo"), QStringLiteral("SMSMessage"), QStringLiteral("TxTpKey")});
    if (!side.members.isEmpty()) {
        const QVariantMap& first = side.members.first();
        const auto text = [&first](const char* column) {
            return first.value(QLatin1String(column)).toString();
        };
        // Match keys and the list name are rebuilt from the first member row's name, ID number and
        // birth date. A side with no saved member rows gets neither.
        statements << MatchKeyStatements::replaceKeys(family.members, side.vipNo, text("Name"),
                                                      text("IDNo"), text("BirthDate"))
                   << ListNameStatements::replaceOfMemberNumber(family.members, side.vipNo,
                                                                text("Name"));
    }
    return statements;
}

}  // namespace

QString MergeSnapshot::toJson() const
{
    const QJsonObject object{{QStringLiteral("kept"), toObject(kept)},
                             {QStringLiteral("merged"), toObject(merged)}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<MergeSnapshot> MergeSnapshot::fromJson(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Malformed text or a root that is not an object gives nullopt, as does a missing or
    // non-object kept or merged side below.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("kept")).isObject() ||
        !object.value(QStringLiteral("merged")).isObject())
        return std::nullopt;
    return MergeSnapshot{sideOf(object.value(QStringLiteral("kept")).toObject()),
                         sideOf(object.value(QStringLiteral("merged")).toObject())};
}

MergeSnapshot MergeSnapshot::read(DbConnection& database, const MemberFamily& family, int keptVipNo,
                                  int mergedVipNo)
{
    // The kept member is read without history or text jobs; the merged member is read with them.
    return MergeSnapshot{readSide(database, family, keptVipNo, false),
                         readSide(database, family, mergedVipNo, true)};
}

QStringList MergeSnapshot::restoreStatements(const SqlDialect& dialect, const MemberFamily& family,
                                             const HistoryStamp& stamp,
                                             const QStringList& memberColumns) const
{
    return restoreSide(dialect, family, kept, stamp, memberColumns) +
           restoreSide(dialect, family, merged, stamp, memberColumns);
}
