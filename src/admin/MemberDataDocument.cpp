/*
 * Gathers everything stored about one member number into one indented JSON document.
 * memberDataParts builds one SELECT per part, adding the text-jobs part only when the holders
 * yield a condition. memberDataDocument first runs the members part alone to learn whether the
 * member exists and to collect each row's cell number and join date as text-job holders. It then
 * builds the parts again with those holders and runs each one. Every part becomes an array of row
 * objects keyed by column name.
 */
#include "admin/MemberDataDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

#include "base/SqlLiteral.h"
#include "catalogue/MemberFamily.h"
#include "data/DbConnection.h"
#include "members/ListNameStatements.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberHistoryStatements.h"
#include "members/MemberMergeStatements.h"

namespace {

// Every row of the member number in a table, ordered by RecID so two runs list the rows alike.
QString ofMember(const QString& table, int vipNo)
{
    return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE [VIPNo] = ") +
           sqlQuote(vipNo) + QStringLiteral(" ORDER BY [RecID]");
}

// Reads the whole result into memory. An SQL NULL becomes JSON null; every other value goes
// through QJsonValue::fromVariant.
QJsonArray rows(DbConnection& database, const QString& statement)
{
    QSqlQuery query = database.openOwned(statement);
    QJsonArray list;
    while (DbConnection::nextRow(query)) {
        const QSqlRecord record = query.record();
        QJsonObject row;
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = record.value(i);
            row.insert(record.fieldName(i),
                       value.isNull() ? QJsonValue() : QJsonValue::fromVariant(value));
        }
        list.append(row);
    }
    return list;
}

}  // namespace

QList<MemberDataPart> memberDataParts(const MemberFamily& family, int vipNo,
                                      const QList<MemberTextJobs::Holder>& holders)
{
    namespace H = MemberHistoryStatements;
    // Shared tail of the history, consent and match-key parts, which select through whereMember on
    // the member table and number.
    const QString ofThisMember =
        H::whereMember(family.members, vipNo) + QStringLiteral(" ORDER BY [RecID]");
    // memberDataDocument takes the first entry as the members statement, so "members" must stay
    // first. The list names are keyed by the member row's RecID, not its number, hence the
    // subquery over the member table.
    QList<MemberDataPart> parts{
        {QStringLiteral("members"), ofMember(family.members, vipNo)},
        {QStringLiteral("categories"), ofMember(family.memberCats, vipNo)},
        {QStringLiteral("history"),
         QStringLiteral("SELECT * FROM ") + QLatin1String(H::HistoryTable) + ofThisMember},
        {QStringLiteral("consent"),
         QStringLiteral("SELECT * FROM ") + QLatin1String(H::ConsentTable) + ofThisMember},
        {QStringLiteral("matchKeys"), QStringLiteral("SELECT * FROM ") +
                                          QLatin1String(MatchKeyStatements::Table) + ofThisMember},
        {QStringLiteral("listNames"),
         QStringLiteral("SELECT * FROM ") + QLatin1String(ListNameStatements::Table) +
             QStringLiteral(" WHERE MemberTable = ") + sqlQuote(family.members) +
             QStringLiteral(" AND MemberRecID IN ( SELECT RecID FROM ") + family.members +
             QStringLiteral(" WHERE VIPNo = ") + sqlQuote(vipNo) +
             QStringLiteral(" ) ORDER BY [RecID]")},
        {QStringLiteral("storeTriggers"),
         QStringLiteral("SELECT * FROM SVRTrig WHERE [TxTp] = 'VIPVMX' AND [Account] = ") +
             sqlQuote(vipNo) + QStringLiteral(" ORDER BY [RecID]")},
        // The merges the member took part in, either side, and the values kept for undoing them.
        {QStringLiteral("merges"), MemberMergeStatements::linksOfEither(family.members, vipNo)},
        {QStringLiteral("mergeKeptValues"),
         MemberMergeStatements::keptValuesOfEither(family.members, vipNo)},
    };
    // With no holders, as in the first call, or an empty condition, there is no textJobs part.
    if (const QString jobs = MemberTextJobs::condition(holders); !jobs.isEmpty())
        parts.append({QStringLiteral("textJobs"), QStringLiteral("SELECT * FROM ") +
                                                      QLatin1String(MemberTextJobs::Table) + jobs +
                                                      QStringLiteral(" ORDER BY [RecID]")});
    return parts;
}

MemberDataOutcome memberDataDocument(DbConnection& database, const MemberFamily& family, int vipNo)
{
    MemberDataOutcome outcome;
    // First pass, without holders: only the members statement is needed, to tell whether the
    // member exists.
    const QJsonArray members = rows(database, memberDataParts(family, vipNo, {}).first().statement);
    // An unknown number returns found false and an empty json.
    if (members.isEmpty()) return outcome;
    outcome.found = true;
    QList<MemberTextJobs::Holder> holders;
    for (const QJsonValue& member : members) {
        const QJsonObject row = member.toObject();
        // One holder per member row, so rows sharing the number each add their cell number and
        // join date. toString gives an empty string for a value that is not a string, such as
        // null.
        holders << MemberTextJobs::Holder{row.value(QStringLiteral("CellNo")).toString(),
                                          row.value(QStringLiteral("DateJoined")).toString()};
    }

    QJsonObject document{{QStringLiteral("memberTable"), family.members},
                         {QStringLiteral("vipNo"), vipNo}};
    // The members rows from the first pass are reused rather than read again.
    for (const MemberDataPart& part : memberDataParts(family, vipNo, holders))
        document.insert(part.name, part.name == QLatin1String("members")
                                       ? members
                                       : rows(database, part.statement));
    // The document always has a textJobs key: an empty list when no condition could be built.
    if (!document.contains(QStringLiteral("textJobs")))
        document.insert(QStringLiteral("textJobs"), QJsonArray());
    // QJsonObject keeps its keys sorted, so the parts appear by name rather than in the order of
    // memberDataParts.
    outcome.json = QJsonDocument(document).toJson(QJsonDocument::Indented);
    return outcome;
}
