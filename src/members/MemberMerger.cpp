/*
 * Merges one member of the session's family into another and undoes such a merge. load() checks
 * the two numbers and their existing links, then reads both registrations into kept_ and merged_,
 * and merge() needs both of them. merge() builds a single batch: the guarded link insert, the
 * snapshot of both members' values, the kept member's update, the merged member's anonymisation
 * and one history entry for each member. unmerge() finds the link from either number, checks that
 * the kept values are still there and that neither member changed after the merge, then restores
 * the snapshot in one batch. expireKeptValues() removes the values kept past their last day.
 */
#include "members/MemberMerger.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "members/ChangeDescription.h"
#include "members/HistoryStampNow.h"
#include "members/MemberAnonymiser.h"
#include "members/MemberChanges.h"
#include "members/MemberMergeStatements.h"
#include "members/MergeSnapshot.h"

namespace {

namespace M = MemberMergeStatements;

// The unit name given to every error report and history stamp from this code.
const QString unit = QStringLiteral("QRM100");

DbConnection& mainDatabase() { return dataModules().main().Orvella; }

// Reports a driver error under code "999999", with the table and the driver's message.
void reportTableError(const QString& table, const DriverError& error, const QString& routine)
{
    sfg_ReportError(
        QStringLiteral("999999"),
        QStringLiteral("SQL Error on Table: ") + table + QStringLiteral(" :-\r") + error.message(),
        unit, routine);
}

MemberMerger::Result refused(const QString& message)
{
    return {MemberMerger::Outcome::Refused, message};
}

MemberMerger::Result failed() { return {MemberMerger::Outcome::Failed, QString()}; }

struct LinkRow {
    int mergedVipNo = 0, keptVipNo = 0;
    QString mergeDate, keepUntil, keptValues;
};

// Reads the needed columns by name, so the statement must return them (the link statements select
// *). A DriverError reaches the caller.
QList<LinkRow> links(const QString& sql)
{
    QList<LinkRow> list;
    QSqlQuery query = mainDatabase().openOwned(sql);
    while (DbConnection::nextRow(query))
        list << LinkRow{query.value(QStringLiteral("MergedVIPNo")).toInt(),
                        query.value(QStringLiteral("KeptVIPNo")).toInt(),
                        query.value(QStringLiteral("MergeDate")).toString(),
                        query.value(QStringLiteral("KeepUntil")).toString(),
                        query.value(QStringLiteral("KeptValues")).toString()};
    return list;
}

// The member pointer chooses the number to list: rows merging 5 and 9, with &LinkRow::mergedVipNo,
// give "5, 9".
QString numbers(const QList<LinkRow>& rows, int LinkRow::*number)
{
    QStringList list;
    for (const LinkRow& row : rows) list << QString::number(row.*number);
    return list.join(QStringLiteral(", "));
}

}  // namespace

// The family, and with it the member table, follows from the session's branch category.
MemberMerger::MemberMerger(const SessionContext& context)
    : context_(context), family_(MemberFamily::forBranchCategory(context.BranchCategory))
{
}

MemberMerger::~MemberMerger() = default;

const StoredMember& MemberMerger::kept() const { return *kept_->member(); }
const StoredMember& MemberMerger::merged() const { return *merged_->member(); }

// The lowest RecID of the number. It returns nullopt both when the number is missing and when the
// read fails, and sets `failed` only in the second case, so callers test `failed` first. It never
// resets `failed`.
std::optional<int> MemberMerger::firstRecId(const QString& memberTable, int vipNo, bool& failed)
{
    try {
        QSqlQuery query =
            mainDatabase().openOwned(QStringLiteral("SELECT [RecID] FROM ") + memberTable +
                                     QStringLiteral(" WHERE [VIPNo] = ") + sqlQuote(vipNo) +
                                     QStringLiteral(" ORDER BY [RecID]"));
        if (DbConnection::nextRow(query)) return query.value(0).toInt();
    } catch (const DriverError& error) {
        reportTableError(memberTable, error, QStringLiteral("LoadMergeMembers"));
        failed = true;
    }
    return std::nullopt;
}

// Picks the other family by this family's queuesStoreTriggers: an empty category when it is set,
// "H" when it is not. A number found there gets the two-families refusal. After a failed read it
// returns a default Result rather than a refusal.
MemberMerger::Result MemberMerger::refuseNumber(int vipNo, bool& failed)
{
    const MemberFamily other = MemberFamily::forBranchCategory(
        family_.queuesStoreTriggers ? QString() : QStringLiteral("H"));
    if (firstRecId(other.members, vipNo, failed))
        return refused(QStringLiteral("Member %1 is in %2, not in %3: members of two families "
                                      "cannot be merged.")
                           .arg(vipNo)
                           .arg(other.members, family_.members));
    if (failed) return MemberMerger::Result{};
    return refused(QStringLiteral("No member %1 in %2.").arg(vipNo).arg(family_.members));
}

MemberMerger::Result MemberMerger::load(int keptVipNo, int mergedVipNo)
{
    // Cleared first, so a load that fails or is refused leaves nothing loaded, and merge() then
    // refuses.
    kept_.reset();
    merged_.reset();
    keptVipNo_ = keptVipNo;
    mergedVipNo_ = mergedVipNo;
    // The checks come in this order: same number, both numbers exist, neither is already merged,
    // the merged one keeps none. They are the conditions that insertLink checks again when the
    // batch runs.
    if (keptVipNo == mergedVipNo)
        return refused(QStringLiteral("Member %1 cannot be merged into itself.").arg(keptVipNo));
    bool readFailed = false;
    const std::optional<int> keptRecId = firstRecId(family_.members, keptVipNo, readFailed);
    if (readFailed) return failed();
    if (!keptRecId) return refuseNumber(keptVipNo, readFailed);
    const std::optional<int> mergedRecId = firstRecId(family_.members, mergedVipNo, readFailed);
    if (readFailed) return failed();
    if (!mergedRecId) return refuseNumber(mergedVipNo, readFailed);
    try {
        if (const QList<LinkRow> into = links(M::linkOfMerged(family_.members, keptVipNo));
            !into.isEmpty())
            return refused(QStringLiteral("Member %1 was itself merged into member %2: merge "
                                          "into member %2 instead.")
                               .arg(keptVipNo)
                               .arg(into.first().keptVipNo));
        if (const QList<LinkRow> into = links(M::linkOfMerged(family_.members, mergedVipNo));
            !into.isEmpty())
            return refused(QStringLiteral("Member %1 is already merged into member %2.")
                               .arg(mergedVipNo)
                               .arg(into.first().keptVipNo));
        if (const QList<LinkRow> kept = links(M::linksOfKept(family_.members, mergedVipNo));
            !kept.isEmpty())
            return refused(QStringLiteral("Member %1 keeps the merged member(s) %2: merge it "
                                          "the other way round (keep %1), or undo those "
                                          "merges first.")
                               .arg(mergedVipNo)
                               .arg(numbers(kept, &LinkRow::mergedVipNo)));
    } catch (const DriverError& error) {
        reportTableError(QLatin1String(M::LinkTable), error, QStringLiteral("LoadMergeMembers"));
        return failed();
    }
    // Each registration is read by the lowest RecID found above.
    auto kept = std::make_unique<MemberRegistration>(2, *keptRecId, context_);
    auto merged = std::make_unique<MemberRegistration>(2, *mergedRecId, context_);
    if (!kept->ExtractData() || !merged->ExtractData()) return failed();
    // Both members need their categories and consent, because the merge combines them.
    for (const MemberRegistration* member : {kept.get(), merged.get()}) {
        if (!member->member()->categoriesRead || !member->member()->consentRead)
            return refused(QStringLiteral("The categories or marketing consent of member %1 "
                                          "could not be read: nothing can be merged.")
                               .arg(member->member()->vipNo));
    }
    // Kept only after every check has passed.
    kept_ = std::move(kept);
    merged_ = std::move(merged);
    return {Outcome::Done, QString()};
}

// Starts from the kept member's details. For each updated field it takes the merged member's value
// when the kept value is blank after trimBlanks, or when the field is named in preferOther (any
// case). For example, a blank kept email takes the merged email, and "CellNo" in preferOther takes
// the merged cell number even when the kept one is set. birthDateChanged is always set.
MemberDetails MemberMerger::chosenDetails(const MemberDetails& kept, const MemberDetails& merged,
                                          const QStringList& preferOther)
{
    MemberDetails chosen = kept;
    MemberDetails other = merged;
    for (const QString& field : MemberChanges::updatedFields()) {
        QString* value = MemberChanges::fieldValue(chosen, field);
        const QString* theirs = MemberChanges::fieldValue(other, field);
        if (trimBlanks(*value).isEmpty() || preferOther.contains(field, Qt::CaseInsensitive))
            *value = *theirs;
    }
    chosen.consent = mergedConsent(kept.consent, merged.consent);
    chosen.birthDateChanged = true;
    return chosen;
}

// A kind of consent holds only when both members gave it: texts true for kept and false for merged
// gives false.
MarketingConsent MemberMerger::mergedConsent(const MarketingConsent& kept,
                                             const MarketingConsent& merged)
{
    return {kept.texts && merged.texts, kept.email && merged.email};
}

// Keeps the kept codes in their order and adds each merged code that is not already there after
// trimming. Kept {"A", "B "} and merged {"B", "C"} give {"A", "B ", "C"}.
QStringList MemberMerger::mergedCategories(const QStringList& kept, const QStringList& merged)
{
    QStringList codes = kept;
    for (const QString& code : merged) {
        const bool listed = std::any_of(codes.cbegin(), codes.cend(), [&code](const QString& c) {
            return trimBlanks(c) == trimBlanks(code);
        });
        if (!listed) codes << code;
    }
    return codes;
}

// Compares the raw values without trimming. The list is empty until both members are loaded.
QStringList MemberMerger::differingFields() const
{
    QStringList fields;
    if (!kept_ || !merged_) return fields;
    MemberDetails a = kept().details, b = merged().details;
    for (const QString& field : MemberChanges::updatedFields())
        if (*MemberChanges::fieldValue(a, field) != *MemberChanges::fieldValue(b, field))
            fields << field;
    return fields;
}

// The change lines compare the kept member's current values with the chosen details and the
// combined categories, the same pair that merge() writes.
QStringList MemberMerger::changesToConfirm(const MemberDetails& chosen,
                                           const QString& arrow) const
{
    QStringList lines;
    if (!kept_ || !merged_) return lines;
    lines << QStringLiteral(
                 "Member %1 is merged into member %2 and anonymised; its number, "
                 "points and transactions stay.")
                 .arg(merged().vipNo)
                 .arg(kept().vipNo);
    for (const HistoryChange& change : MemberChanges::changes(
             MemberSnapshot{kept().details, kept().categoryCodes},
             {chosen, mergedCategories(kept().categoryCodes, merged().categoryCodes)}))
        lines << ChangeDescription::describe(change, arrow);
    return lines;
}

MemberMerger::Result MemberMerger::merge(const MemberDetails& chosen, const QString& reason)
{
    if (!kept_ || !merged_) return refused(QStringLiteral("No members are loaded."));
    const int keptNo = kept().vipNo;
    const int mergedNo = merged().vipNo;
    const QString routine = QStringLiteral("MergeMembers");
    // One stamp serves both members; the merged member's copy differs only in vipNo, so both
    // entries carry the same date and time.
    const std::optional<HistoryStamp> keptStamp =
        historyStampNow(context_, family_.members, keptNo, program_, unit, routine);
    if (!keptStamp) return failed();
    HistoryStamp mergedStamp = *keptStamp;
    mergedStamp.vipNo = mergedNo;

    // KeepUntil is the stamp's date plus KeepDays: a merge stamped 2024/03/01 keeps its values
    // until 2024/03/31.
    M::Link link{mergedNo,
                 keptNo,
                 merged().details.cardNo,
                 merged().details.cellNo,
                 reason,
                 QDate::fromString(keptStamp->date, QStringLiteral("yyyy/MM/dd"))
                     .addDays(M::KeepDays)
                     .toString(QStringLiteral("yyyy/MM/dd"))};
    QString snapshot;
    try {
        // Read before any statement of the batch, so the snapshot holds the values as they were
        // before the merge.
        snapshot = MergeSnapshot::read(mainDatabase(), family_, keptNo, mergedNo).toJson();
    } catch (const DriverError& error) {
        reportTableError(family_.members, error, routine);
        return failed();
    }

    SqlBatch batch;
    // First the link: a merge of either member made meanwhile elsewhere fails the whole batch.
    batch.add(M::insertLink(*keptStamp, link));
    batch.add(mainDatabase().dialect().failUnlessRowChanged());
    batch.add(M::insertKeptValues(family_.members, link, snapshot));
    // The kept member, as an update of the window writes it (with its store triggers).
    kept_->setProgram(program_);
    // nullopt means the kept member's statements could not be built, and nothing is run.
    const std::optional<SqlBatch> keptBatch =
        kept_->memberBatch(chosen, mergedCategories(kept().categoryCodes, merged().categoryCodes));
    if (!keptBatch) return failed();
    batch.append(keptBatch->statements());
    // The other member, as anonymise-member writes it (with its store triggers); the values
    // it erases are those kept above, for the undo.
    MemberAnonymiser anonymiser(context_);
    anonymiser.setProgram(program_);
    const MemberAnonymiser::Prepared anonymised =
        anonymiser.prepare(mergedNo, QStringLiteral("merged into %1").arg(keptNo), false);
    // Anything other than Done stops the merge before the batch runs.
    if (anonymised.outcome != MemberAnonymiser::Outcome::Done) return failed();
    batch.append(anonymised.batch.statements());
    // Added last, so these two entries are the last rows of the batch for the two members;
    // entriesSinceMerge counts only the rows after them.
    const HistoryChange entry{M::Merged, QStringLiteral("VIPNo"), QString::number(mergedNo),
                              QString::number(keptNo), reason};
    batch.add(MemberHistoryStatements::insertEntry(*keptStamp, entry));
    batch.add(MemberHistoryStatements::insertEntry(mergedStamp, entry));
    if (!dataModules().main().orv_ExecSQL(batch)) return failed();
    return {Outcome::Done, QString()};
}

// `vipNo` may be either side: it is looked up first as the merged member and then as the kept one.
// A kept member with several merged members is refused, because the merged number names the merge.
MemberMerger::Result MemberMerger::unmerge(int vipNo, const QString& reason)
{
    const QString routine = QStringLiteral("UnmergeMembers");
    LinkRow link;
    try {
        QList<LinkRow> found = links(M::linkOfMerged(family_.members, vipNo));
        if (found.isEmpty()) found = links(M::linksOfKept(family_.members, vipNo));
        if (found.isEmpty()) {
            bool readFailed = false;
            // When no link exists, the number is checked for a clearer refusal: a failed read, a
            // missing member, or a member that is not merged.
            if (!firstRecId(family_.members, vipNo, readFailed))
                return readFailed ? failed() : refuseNumber(vipNo, readFailed);
            return refused(QStringLiteral("Member %1 of %2 is not merged with another member.")
                               .arg(vipNo)
                               .arg(family_.members));
        }
        if (found.size() > 1)
            return refused(QStringLiteral("Members %1 were merged into member %2: name the "
                                          "merged member whose merge is to be undone.")
                               .arg(numbers(found, &LinkRow::mergedVipNo))
                               .arg(vipNo));
        link = found.first();
    } catch (const DriverError& error) {
        reportTableError(QLatin1String(M::LinkTable), error, routine);
        return failed();
    }
    keptVipNo_ = link.keptVipNo;
    mergedVipNo_ = link.mergedVipNo;
    const QString merge = QStringLiteral("The merge of member %1 into member %2 on %3")
                              .arg(link.mergedVipNo)
                              .arg(link.keptVipNo)
                              .arg(link.mergeDate);
    // Only "E" is refused here. An expired link ("X") has no kept-values row, so it is refused
    // below together with any other missing row.
    if (link.keptValues == QLatin1String(M::ValuesErased))
        return refused(merge + QStringLiteral(" cannot be undone: the values kept for it were "
                                              "removed at an erasure request of one of the two "
                                              "members."));
    std::optional<MergeSnapshot> snapshot;
    DbConnection& main = mainDatabase();
    QStringList memberColumns;
    try {
        // The kept-values row of the merged number; without it the undo cannot restore anything.
        QSqlQuery kept = main.openOwned(M::keptValues(family_.members, link.mergedVipNo));
        if (DbConnection::nextRow(kept))
            snapshot = MergeSnapshot::fromJson(kept.value(QStringLiteral("Snapshot")).toString());
        else
            return refused(merge + QStringLiteral(" cannot be undone: the values kept for it "
                                                  "were removed after %1 (they are kept for %2 "
                                                  "days).")
                                       .arg(link.keepUntil)
                                       .arg(M::KeepDays));
        // Any later history entry of either member would be overwritten by the restore, so the
        // undo is refused.
        QSqlQuery since =
            main.openOwned(M::entriesSinceMerge(family_.members, link.mergedVipNo, link.keptVipNo));
        if (DbConnection::nextRow(since) && since.value(0).toInt() > 0)
            return refused(merge + QStringLiteral(" cannot be undone: a member was changed "
                                                  "after it, and the undo would lose that "
                                                  "change (see member-history)."));
        // Only the column names of the member table are taken from this query; restoreStatements
        // gets them.
        QSqlQuery row =
            main.openOwned(QStringLiteral("SELECT * FROM ") + family_.members +
                           QStringLiteral(" WHERE [VIPNo] = ") + sqlQuote(link.keptVipNo));
        const QSqlRecord record = row.record();
        for (int i = 0; i < record.count(); ++i) memberColumns << record.fieldName(i);
    } catch (const DriverError& error) {
        reportTableError(QLatin1String(M::KeptTable), error, routine);
        return failed();
    }
    // The snapshot must parse and hold member rows for both sides.
    if (!snapshot || snapshot->kept.members.isEmpty() || snapshot->merged.members.isEmpty()) {
        sfg_ReportError(QStringLiteral("999999"),
                        merge + QStringLiteral(": the values kept for it cannot be read."), unit,
                        routine);
        return failed();
    }
    const std::optional<HistoryStamp> keptStamp =
        historyStampNow(context_, family_.members, link.keptVipNo, program_, unit, routine);
    if (!keptStamp) return failed();
    HistoryStamp mergedStamp = *keptStamp;
    mergedStamp.vipNo = link.mergedVipNo;

    SqlBatch batch;
    // The link delete comes first and is guarded, so that of two undos of the same merge only one
    // changes a row.
    batch.add(M::deleteLink(family_.members, link.mergedVipNo, link.keptVipNo));
    batch.add(main.dialect().failUnlessRowChanged());
    batch.add(M::deleteKeptValues(family_.members, link.mergedVipNo));
    batch.append(snapshot->restoreStatements(main.dialect(), family_, *keptStamp, memberColumns));
    const HistoryChange entry{M::Unmerged, QStringLiteral("VIPNo"),
                              QString::number(link.mergedVipNo), QString::number(link.keptVipNo),
                              reason};
    batch.add(MemberHistoryStatements::insertEntry(*keptStamp, entry));
    batch.add(MemberHistoryStatements::insertEntry(mergedStamp, entry));
    // In a family that queues store triggers, each side's registration is read by the RecID of its
    // first snapshot row, and its trigger statements are appended to the batch.
    if (family_.queuesStoreTriggers) {
        for (const MergeSide* side : {&snapshot->kept, &snapshot->merged}) {
            MemberRegistration member(
                2, side->members.first().value(QStringLiteral("RecID")).toInt(), context_);
            if (!member.ExtractData()) return failed();
            const std::optional<QStringList> triggers = member.Write_Triggers();
            if (!triggers) return failed();
            batch.append(*triggers);
        }
    }
    if (!dataModules().main().orv_ExecSQL(batch)) return failed();
    return {Outcome::Done, QString()};
}

// Returns false when the server date cannot be had or the count fails. When nothing is past its
// last day it returns true without running expire().
bool MemberMerger::expireKeptValues()
{
    QString today;
    try {
        today = sfg_ServerDate(0);
    } catch (const std::exception&) {
        return false;
    }
    if (today.isEmpty()) return false;
    try {
        QSqlQuery query = mainDatabase().openOwned(M::countExpired(today));
        if (!DbConnection::nextRow(query) || query.value(0).toInt() == 0) return true;
    } catch (const DriverError& error) {
        reportTableError(QLatin1String(M::KeptTable), error, QStringLiteral("ExpireKeptValues"));
        return false;
    }
    return dataModules().main().orv_ExecSQL(SqlBatch(M::expire(today)));
}
