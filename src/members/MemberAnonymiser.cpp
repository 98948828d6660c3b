/*
 * Anonymises one member number across all its rows. prepare reads the rows and loads the member as
 * the registration window does. It then builds one batch that neutralises the personal values,
 * blanks every other text column not kept, rewrites match keys and list names, and writes history.
 * The batch also erases text jobs, merge data and store triggers where they apply. prepare also
 * records the erased identifying values in erasedValues_. run prepares with erasure and executes
 * the batch on the main connection.
 */
#include "members/MemberAnonymiser.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "base/SqlBatch.h"
#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "members/HistoryStampNow.h"
#include "members/ListNameStatements.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberChanges.h"
#include "members/MemberMergeStatements.h"
#include "members/MemberRegistration.h"
#include "members/MemberTextJobs.h"

namespace {

// The routine name used in error reports and in the history stamp.
const QString routine = QStringLiteral("AnonymiseMember");

QString unit() { return QString::fromLatin1(MemberRegistration::UnitName); }

void reportTableError(const QString& table, const DriverError& error)
{
    sfg_ReportError(
        QStringLiteral("999999"),
        QStringLiteral("SQL Error on Table: ") + table + QStringLiteral(" :-\r") + error.message(),
        unit(), routine);
}

// Compared trimmed and case-insensitive, so " vipno" counts as the kept column VIPNo.
bool isKept(const QString& column)
{
    return MemberAnonymiser::keptColumns().contains(column.trimmed(), Qt::CaseInsensitive);
}

// Every row of the member number, each column by name; nullopt when the read failed (reported).
std::optional<QList<QSqlRecord>> memberRows(const QString& memberTable, int vipNo)
{
    // One number can own several rows. Ordering by RecID makes the first row the lowest RecID, and
    // that row names the text columns and the record loaded below.
    try {
        QSqlQuery query = dataModules().main().Orvella.openOwned(
            QStringLiteral("SELECT * FROM ") + memberTable + QStringLiteral(" WHERE [VIPNo] = ") +
            sqlQuote(vipNo) + QStringLiteral(" ORDER BY [RecID]"));
        QList<QSqlRecord> rows;
        while (DbConnection::nextRow(query)) rows << query.record();
        return rows;
    } catch (const DriverError& error) {
        // The failure is reported here, so callers only see nullopt.
        reportTableError(memberTable, error);
        return std::nullopt;
    }
}

// The member table's text columns, as the driver describes the columns of its rows (from the
// table's definition, on either engine).
QStringList textColumns(const QSqlRecord& row)
{
    QStringList columns;
    // Only string-typed columns are collected, so numeric and date columns are never blanked by
    // anonymiseStatement.
    for (int i = 0; i < row.count(); ++i)
        if (row.field(i).metaType().id() == QMetaType::QString) columns << row.fieldName(i);
    return columns;
}

// What identified the member: every erased value of its rows, and its possible-match keys.
QStringList identifyingValues(const QList<QSqlRecord>& rows, const QStringList& erasedColumns)
{
    QStringList values;
    // Skips blank values and repeats, and keeps the values untrimmed.
    const auto add = [&values](const QString& value) {
        if (!value.trimmed().isEmpty() && !values.contains(value)) values << value;
    };
    for (const QSqlRecord& row : rows) {
        for (const QString& column : erasedColumns) add(row.value(column).toString());
        // The keys are built just as the key table holds them (folded name keys, identity key), so
        // those forms are listed as well.
        const QList<MatchKeyRow> keys =
            MatchKeyStatements::rowsFor(row.value(QStringLiteral("Name")).toString(),
                                        row.value(QStringLiteral("IDNo")).toString(),
                                        row.value(QStringLiteral("BirthDate")).toString());
        for (const MatchKeyRow& key : keys) add(key.value);
    }
    return values;
}

}  // namespace

// Built once; these columns keep their values, and the DTO ones are then stamped afresh.
const QStringList& MemberAnonymiser::keptColumns()
{
    static const QStringList columns{QStringLiteral("RecID"),        QStringLiteral("VIPNo"),
                                     QStringLiteral("CO"),           QStringLiteral("SourceBranch"),
                                     QStringLiteral("DateJoined"),   QStringLiteral("Status"),
                                     QStringLiteral("Title"),        QStringLiteral("Gender"),
                                     QStringLiteral("VIPCatCode"),   QStringLiteral("VIPPackCode"),
                                     QStringLiteral("VIPGradeCode"), QStringLiteral("DEBAccount"),
                                     QStringLiteral("DTODate"),      QStringLiteral("DTOTime"),
                                     QStringLiteral("DTOUser"),      QStringLiteral("DTOMacID")};
    return columns;
}

MemberAnonymiser::MemberAnonymiser(const SessionContext& context)
    : context_(context), family_(MemberFamily::forBranchCategory(context.BranchCategory))
{
}

// Only title and gender carry over from the member; every other detail starts from MemberDetails'
// defaults.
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

// Starts from the neutral personal values. Each text column that is neither kept nor already
// assigned is then set to an empty string, with names compared case-insensitively. The DTO stamp
// columns come last.
QString MemberAnonymiser::anonymiseStatement(const QString& memberTable, int vipNo,
                                             const MemberDetails& n, const HistoryStamp& stamp,
                                             const QStringList& textColumns)
{
    QList<std::pair<QString, QString>> columns = MemberChanges::personalValues(n);
    const auto assigned = [&columns](const QString& name) {
        for (const auto& [column, value] : columns)
            if (column.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (const QString& column : textColumns)
        if (!isKept(column) && !assigned(column)) columns << std::pair{column, QString()};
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

// Always an erasure request. If the batch fails, erasedValues_ is cleared so nothing reports
// values of an erasure that did not happen.
MemberAnonymiser::Outcome MemberAnonymiser::run(int vipNo, const QString& reason)
{
    const Prepared prepared = prepare(vipNo, reason, true);
    if (prepared.outcome != Outcome::Done) return prepared.outcome;
    if (!dataModules().main().orv_ExecSQL(prepared.batch)) {
        erasedValues_.clear();
        return Outcome::Failed;
    }
    return Outcome::Done;
}

MemberAnonymiser::Prepared MemberAnonymiser::prepare(int vipNo, const QString& reason,
                                                     bool erasureRequest)
{
    // Cleared first, so every early return leaves it empty.
    erasedValues_.clear();
    const std::optional<QList<QSqlRecord>> rows = memberRows(family_.members, vipNo);
    if (!rows) return {};
    // No row for the number: nothing to anonymise.
    if (rows->isEmpty()) return {Outcome::UnknownMember, {}};
    const QStringList columns = textColumns(rows->first());
    // The member as the window loads it: its number for the store triggers, title and gender.
    MemberRegistration member(2, rows->first().value(QStringLiteral("RecID")).toInt(), context_);
    if (!member.ExtractData()) return {};
    const std::optional<HistoryStamp> stamp =
        historyStampNow(context_, family_.members, vipNo, program_, unit(), routine);
    if (!stamp) return {};

    namespace H = MemberHistoryStatements;
    const MemberDetails neutral = neutralDetails(vipNo, member.member()->details);
    DbConnection& main = dataModules().main().Orvella;
    SqlBatch batch;
    batch.add(anonymiseStatement(family_.members, vipNo, neutral, *stamp, columns));
    // The dialect's row-changed check follows the update directly, so it tests that update.
    batch.add(main.dialect().failUnlessRowChanged());
    batch.add(H::blankValues(family_.members, vipNo, MemberChanges::personalFields()));
    // The possible-match keys are made of the name, identity and birth date: they follow.
    batch.append(MatchKeyStatements::replaceKeys(family_.members, vipNo, neutral.name, neutral.idNo,
                                                 neutral.birthDate));
    batch.append(ListNameStatements::replaceOfMemberNumber(family_.members, vipNo, neutral.name));
    QList<MemberTextJobs::Holder> holders;
    QStringList numbers;
    // Each row's cell and join date identify its text jobs, and its cell and card numbers are
    // passed as well.
    for (const QSqlRecord& row : *rows) {
        holders << MemberTextJobs::Holder{row.value(QStringLiteral("CellNo")).toString(),
                                          row.value(QStringLiteral("DateJoined")).toString()};
        numbers << row.value(QStringLiteral("CellNo")).toString()
                << row.value(QStringLiteral("VIPCardNo")).toString();
    }
    if (const QString jobs = MemberTextJobs::eraseStatement(holders, numbers); !jobs.isEmpty())
        batch.add(jobs);
    batch.add(H::insertEntry(*stamp, {H::Anonymised, QString(), QString(), QString(), reason}));
    // Merge data is erased only for erasure requests; run always asks for it.
    if (erasureRequest) batch.append(MemberMergeStatements::eraseForMember(family_.members, vipNo));
    if (family_.queuesStoreTriggers) {
        const std::optional<QStringList> triggers = member.Write_Triggers();
        // A failure to build the triggers drops the whole batch.
        if (!triggers) return {};
        batch.append(*triggers);
    }
    QStringList erased;
    for (const QString& column : columns)
        if (!isKept(column)) erased << column;
    // Filled only once the batch is complete. The values are read from the rows as they were
    // before anonymising.
    erasedValues_ = identifyingValues(*rows, erased);
    return {Outcome::Done, batch};
}
