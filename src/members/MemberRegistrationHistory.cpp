// The registration's history and consent rows, added to the member's own batch.
#include <QSqlQuery>

#include "data/DataModules.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "members/ChangeDescription.h"
#include "members/HistoryStampNow.h"
#include "members/MemberHistoryReader.h"
#include "members/MemberRegistration.h"

// Stamps the change with historyStampNow for this member number, program, unit and calling
// routine, then lets MemberChanges::statements turn the differences between before and after into
// statements. When no stamp can be made the result is nullopt, not an empty list, so a caller can
// tell "nothing could be written" apart from "nothing changed".
std::optional<QStringList> MemberRegistration::historyStatements(
    const std::optional<MemberSnapshot>& before, const MemberSnapshot& after,
    const QString& routine) const
{
    const std::optional<HistoryStamp> stamp = historyStampNow(
        context_, family_.members, vipNo_, program_, QString::fromLatin1(UnitName), routine);
    if (!stamp) return std::nullopt;
    return MemberChanges::statements(*stamp, before, after);
}

// The entry as it will be written. For a loaded member whose birth date was not marked changed,
// the stored birth date replaces the entry's, so an untouched birth date goes back exactly as
// stored.
MemberDetails MemberRegistration::writtenDetails(const MemberDetails& entry) const
{
    MemberDetails written = entry;
    if (member_ && !entry.birthDateChanged) written.birthDate = member_->details.birthDate;
    return written;
}

QStringList MemberRegistration::changesToConfirm(const MemberDetails& entry,
                                                 const QStringList& ticked) const
{
    QStringList lines;
    // A new registration or an unloaded member has nothing to confirm. Otherwise the stored
    // details and category codes are compared with what would be written (writtenDetails plus the
    // ticked codes), giving one described line per change.
    if (registering() || !member_) return lines;
    const MemberSnapshot before{member_->details, member_->categoryCodes};
    for (const HistoryChange& change :
         MemberChanges::changes(before, {writtenDetails(entry), ticked}))
        lines << ChangeDescription::describe(change, ChangeDescription::windowArrow);
    return lines;
}

bool MemberRegistration::readConsent(StoredMember& stored)
{
    DbConnection& main = dataModules().main().Orvella;
    try {
        QSqlQuery query =
            main.openOwned(MemberHistoryStatements::memberConsent(family_.members, stored.vipNo));
        // No consent row leaves stored as it was and still returns true. A flag is set only for
        // the exact value "Y", and consentRecorded reads as date, time, "by", then the recording
        // user.
        if (query.next()) {
            stored.details.consent.texts =
                query.value(QStringLiteral("MarketingSMS")).toString() == QLatin1String("Y");
            stored.details.consent.email =
                query.value(QStringLiteral("MarketingEMail")).toString() == QLatin1String("Y");
            stored.consentRecorded =
                query.value(QStringLiteral("RecordedDate")).toString() + QLatin1Char(' ') +
                query.value(QStringLiteral("RecordedTime")).toString() + QStringLiteral(" by ") +
                query.value(QStringLiteral("RecordedBy")).toString();
        }
        return true;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: ") +
                            QLatin1String(MemberHistoryStatements::ConsentTable) +
                            QStringLiteral(" :-\r") + error.message(),
                        QString::fromLatin1(UnitName), QStringLiteral("ExtractData"));
        return false;
    }
}

QList<HistoryEntry> MemberRegistration::history()
{
    // Without a loaded member there is no history. A driver error is reported and also yields an
    // empty list, so callers see it as no history.
    if (!member_) return {};
    try {
        return readMemberHistory(dataModules().main().Orvella, family_.members, member_->vipNo);
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: ") +
                            QLatin1String(MemberHistoryStatements::HistoryTable) +
                            QStringLiteral(" :-\r") + error.message(),
                        QString::fromLatin1(UnitName), QStringLiteral("ExtractHistory"));
        return {};
    }
}
