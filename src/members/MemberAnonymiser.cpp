#include "members/MemberAnonymiser.h"

#include <QSqlQuery>

#include "base/SqlBatch.h"
#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "members/HistoryStampNow.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberChanges.h"
#include "members/MemberRegistration.h"

namespace {

const QString routine = QStringLiteral("AnonymiseMember");

QString unit() { return QString::fromLatin1(MemberRegistration::UnitName); }

// The member's first row, 0 when there is none, -1 when the read failed (reported).
int firstRecId(const QString& memberTable, int vipNo)
{
    try {
        QSqlQuery query = dataModules().main().Orvella.openOwned(
            QStringLiteral("SELECT [RecID] FROM ") + memberTable +
            QStringLiteral(" WHERE [VIPNo] = ") + sqlQuote(vipNo) +
            QStringLiteral(" ORDER BY [RecID]"));
        return query.next() ? query.value(0).toInt() : 0;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: ") + memberTable +
                            QStringLiteral(" :-\r") + error.message(),
                        unit(), routine);
        return -1;
    }
}

}  // namespace

MemberAnonymiser::MemberAnonymiser(const SessionContext& context)
    : context_(context), family_(MemberFamily::forBranchCategory(context.BranchCategory))
{
}

MemberDetails MemberAnonymiser::neutralDetails(int vipNo, const MemberDetails& kept)
{
    MemberDetails d;
    d.title = kept.title;
    d.gender = kept.gender;
    d.name = QStringLiteral("Anonymised member");
    // Unique to the member and unlike any real number: a later registration never meets them.
    d.idNo = QStringLiteral("ANON") + QString::number(vipNo);
    d.cardNo = d.idNo;
    // The cell field takes ten digits at most. No cell number begins with "00" (that is the
    // international prefix), and the member number after it keeps anonymised members apart.
    d.cellNo = QStringLiteral("00%1").arg(vipNo % 100000000, 8, 10, QLatin1Char('0'));
    return d;
}

QString MemberAnonymiser::anonymiseStatement(const QString& memberTable, int vipNo,
                                             const MemberDetails& n, const HistoryStamp& stamp)
{
    QList<std::pair<QString, QString>> columns = MemberChanges::personalValues(n);
    columns << std::pair{QStringLiteral("DTODate"), stamp.date}
            << std::pair{QStringLiteral("DTOTime"), stamp.time}
            << std::pair{QStringLiteral("DTOUser"), stamp.user}
            << std::pair{QStringLiteral("DTOMacID"), stamp.machine};
    QStringList assignments;
    for (const auto& [column, value] : columns)
        assignments << sqlQuoteName(column) + QStringLiteral(" = ") + sqlQuote(value);
    return sqlLines({QStringLiteral("UPDATE ") + memberTable + QStringLiteral(" SET ") +
                         assignments.join(QStringLiteral(", ")),
                     QStringLiteral(" WHERE [VIPNo] = ") + sqlQuote(vipNo)});
}

MemberAnonymiser::Outcome MemberAnonymiser::run(int vipNo, const QString& reason)
{
    const int recId = firstRecId(family_.members, vipNo);
    if (recId == 0) return Outcome::UnknownMember;
    if (recId < 0) return Outcome::Failed;
    // The member as the window loads it: its number for the store triggers, title and gender.
    MemberRegistration member(2, recId, context_);
    if (!member.ExtractData()) return Outcome::Failed;
    const std::optional<HistoryStamp> stamp = historyStampNow(
        context_, family_.members, vipNo, QString::fromLatin1(Program), unit(), routine);
    if (!stamp) return Outcome::Failed;

    namespace H = MemberHistoryStatements;
    const MemberDetails neutral = neutralDetails(vipNo, member.member()->details);
    DbConnection& main = dataModules().main().Orvella;
    SqlBatch batch;
    batch.add(anonymiseStatement(family_.members, vipNo, neutral, *stamp));
    batch.add(main.dialect().failUnlessRowChanged());
    batch.add(H::blankValues(family_.members, vipNo, MemberChanges::personalFields()));
    // The possible-match keys are made of the name, identity and birth date: they follow.
    batch.append(MatchKeyStatements::replaceKeys(family_.members, vipNo, neutral.name, neutral.idNo,
                                                 neutral.birthDate));
    batch.add(H::insertEntry(*stamp, {H::Anonymised, QString(), QString(), QString(), reason}));
    if (family_.queuesStoreTriggers) {
        const std::optional<QStringList> triggers = member.Write_Triggers();
        if (!triggers) return Outcome::Failed;
        batch.append(*triggers);
    }
    return dataModules().main().orv_ExecSQL(batch) ? Outcome::Done : Outcome::Failed;
}
