/*
 * Loads the category list, reads one member by record id and checks an entry before a save, then
 * writes it: the member row, its categories, match keys, list name, history and, where the family
 * queues them, one trigger per active store, all in one SqlBatch run together. save runs
 * checkForSave, then saveChecked, then sends the text message; the window calls the two halves
 * itself and asks its question between them. Reads on the main connection either open the shared
 * query loadQuery and close it afterwards, or use an owned query for a single statement. Driver
 * errors are reported through reportTableError and leave the result empty, false or Failed.
 */
#include "members/MemberRegistration.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "members/ListNameStatements.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberMergeStatements.h"
#include "members/MemberStatements.h"
#include "services/lookups/SysLoadData.h"
#include "services/triggers/ServerTrigger.h"
#include "services/worktables/WorkTableGetters.h"

namespace {

// The one shared query name that Load_VIPCategory, ExtractData and numberIsFree open; each closes
// it after its try block, whether the read worked or threw.
const QString loadQuery = QStringLiteral("vLoadQuery1");

DbConnection& mainDatabase() { return dataModules().main().Orvella; }

// A VIP module parameter by number: 1 is put before captions and messages, 11 and 12 are "Y"
// switches (card required, text message sent), and 13 is the welcome text.
QString vipParam(int number) { return sforv_GetParamValue(QStringLiteral("VIP"), number); }

// Every report in this unit uses code "999999" and names the table, the driver's message and the
// routine.
void reportTableError(const QString& table, const DriverError& error, const QString& routine)
{
    sfg_ReportError(
        QStringLiteral("999999"),
        QStringLiteral("SQL Error on Table: ") + table + QStringLiteral(" :-\r") + error.message(),
        QString::fromLatin1(MemberRegistration::UnitName), routine);
}

// The column is looked up by name, so a statement's column order does not matter.
QString text(const QSqlQuery& query, const char* column)
{
    return query.value(QLatin1String(column)).toString();
}

// The values every written row carries; nullopt when the server date cannot be read. A read
// that failed has been reported, one that gave no usable date has not: either way the save
// stops here, so it says why.
std::optional<MemberStamp> stampNow(const SessionContext& s, const QString& routine)
{
    try {
        return MemberStamp{s.CO,       s.Branch, sfg_ServerDate(0), sfg_LocalTime(),
                           s.UserCode, s.PCName};
    } catch (const ConversionError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("The Server Date could NOT be read : ") + error.message(),
                        QString::fromLatin1(MemberRegistration::UnitName), routine);
        return std::nullopt;
    }
}

// Only QChar::isLetter counts, so "O'Neil" passes, while "0821234567", "--" and empty text fail.
bool holdsLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

}  // namespace

bool MemberCategory::matches(const QString& storedCode) const
{
    // Padding that trimBlanks removes on either side does not stop a match.
    return trimBlanks(code) == trimBlanks(storedCode);
}

MemberCheck MemberCheck::failed(const QString& message, std::optional<MemberPage> page,
                                MemberField focus)
{
    return MemberCheck{false, message, page, focus};
}

// The family is chosen once from the branch category, and every read and write of this object uses
// its tables.
MemberRegistration::MemberRegistration(int xFunction, int xRecID, const SessionContext& context)
    : function_(xFunction),
      recId_(xRecID),
      context_(context),
      family_(MemberFamily::forBranchCategory(context.BranchCategory))
{
}

QString MemberRegistration::caption() const
{
    return vipParam(1) + QStringLiteral(" : Member Registration");
}

QString MemberRegistration::statusTitle() const
{
    return vipParam(1) + QStringLiteral(" Member Registration ");
}

QString MemberRegistration::branchLabel() const
{
    return QStringLiteral("Listing Branch: [") + context_.Branch + QStringLiteral("]  -  ") +
           context_.BRName;
}

QList<MemberCategory> MemberRegistration::Load_VIPCategory()
{
    QList<MemberCategory> categories;
    DbConnection& main = mainDatabase();
    try {
        QSqlQuery& query = main.open(loadQuery, MemberStatements::categoryList());
        while (query.next())
            categories.append({text(query, "VIPCatCode"), text(query, "Description")});
    } catch (const DriverError& error) {
        // A read that fails part way drops what was read, so the caller gets the whole list or
        // none.
        categories.clear();
        reportTableError(QString::fromLatin1(MemberCategoryMasterTable), error,
                         QStringLiteral("Load_VIPCategory"));
    }
    main.closeQuery(loadQuery);
    return categories;
}

bool MemberRegistration::ExtractData()
{
    // Cleared first, so a failed or empty load leaves no earlier member behind; Validate_Member
    // then refuses an update.
    member_.reset();
    DbConnection& main = mainDatabase();
    StoredMember stored;
    try {
        QSqlQuery query = main.openOwned(MemberStatements::memberByRecId(family_.members, recId_));
        // No row for the record id returns false without a report.
        if (!query.next()) return false;
        stored.vipNo = query.value(QStringLiteral("VIPNo")).toInt();
        MemberDetails& d = stored.details;
        d.cardNo = text(query, "VIPCardNo");
        d.name = text(query, "Name");
        d.address1 = text(query, "Address1");
        d.address2 = text(query, "Address2");
        d.address3 = text(query, "Address3");
        d.address4 = text(query, "Address4");
        d.postCode = text(query, "PostCode");
        d.cellNo = text(query, "CellNo");
        d.telephone = text(query, "Telephone");
        d.email = text(query, "EMail");
        d.idNo = text(query, "IDNo");
        d.birthDate = text(query, "BirthDate");
        d.title = text(query, "Title");
        d.gender = text(query, "Gender");
    } catch (const DriverError& error) {
        reportTableError(family_.members, error, QStringLiteral("ExtractData"));
        return false;
    }
    // The points balance always comes from the store family's procedure.
    stored.points = stored.ownPoints = sld_GetVIPPoints(stored.vipNo, QString());
    try {
        QSqlQuery query =
            main.openOwned(MemberMergeStatements::linksOfKept(family_.members, stored.vipNo));
        while (DbConnection::nextRow(query))
            stored.mergedVipNos << query.value(QStringLiteral("MergedVIPNo")).toInt();
    } catch (const DriverError& error) {
        reportTableError(QLatin1String(MemberMergeStatements::LinkTable), error,
                         QStringLiteral("ExtractData"));
    }
    for (const int merged : stored.mergedVipNos)
        stored.points += sld_GetVIPPoints(merged, QString());
    try {
        QSqlQuery& query = main.open(
            loadQuery, MemberStatements::memberCategories(family_.memberCats, stored.vipNo));
        while (query.next()) stored.categoryCodes << text(query, "VIPCatCode");
    } catch (const DriverError& error) {
        stored.categoryCodes.clear();
        // With categoriesRead false an update save is refused, because it would delete the stored
        // categories and insert only the ticks of this incomplete list.
        stored.categoriesRead = false;
        reportTableError(family_.memberCats, error, QStringLiteral("Extract_MemCats"));
    }
    main.closeQuery(loadQuery);
    // readConsent's result becomes consentRead, which Validate_Member checks before any field.
    stored.consentRead = readConsent(stored);
    // member_ and vipNo_ are set only after every read has run; vipNo_ is the number that
    // Update_Member's categories and Write_Triggers use.
    member_ = stored;
    vipNo_ = stored.vipNo;
    return true;
}

std::optional<QString> MemberRegistration::cellNumberProblem(const QString& cellNo) const
{
    // Typing lets only digits in, but a paste or the on-screen keyboard could slip others in.
    // A loaded member's stored number is kept as it is when it was not touched.
    const bool unchanged = member_ && member_->details.cellNo == cellNo;
    if (unchanged || sfg_IsDigits(cellNo)) return std::nullopt;
    return QStringLiteral("The Cell Number may only hold the digits 0 to 9");
}

MemberCheck MemberRegistration::Validate_Member(MemberDetails& e)
{
    // The three update guards come before the field checks; then each check runs in order, and
    // only the first failure is returned, with the page and field to show.
    if (!registering() && !member_)
        return MemberCheck::failed(
            QStringLiteral("The member to update could not be loaded: nothing can be saved"),
            MemberPage::Name, MemberField::None);
    if (!registering() && !member_->categoriesRead)
        return MemberCheck::failed(
            QStringLiteral("The member's categories could not be read: nothing can be saved"),
            MemberPage::Categories, MemberField::None);
    if (!registering() && !member_->consentRead)
        return MemberCheck::failed(
            QStringLiteral(
                "The member's marketing consent could not be read: nothing can be saved"),
            MemberPage::Categories, MemberField::None);
    if (e.title.isEmpty())
        return MemberCheck::failed(QStringLiteral("Select the Members Title"), MemberPage::Name,
                                   MemberField::Title);
    if (trimBlanks(e.name).isEmpty())
        return MemberCheck::failed(QStringLiteral("Please enter the name"), MemberPage::Name,
                                   MemberField::Name);
    // Digits or signs alone are keys meant for another field (a cell number typed over the
    // selected name), never a person's name.
    if (!holdsLetter(e.name))
        return MemberCheck::failed(QStringLiteral("The name must hold at least one letter"),
                                   MemberPage::Name, MemberField::Name);
    if (trimBlanks(e.idNo).isEmpty())
        return MemberCheck::failed(QStringLiteral("Please enter ID Number"), MemberPage::Name,
                                   MemberField::IDNo);
    if (trimBlanks(e.cellNo).isEmpty())
        return MemberCheck::failed(QStringLiteral("Please enter the Members Cell Number"),
                                   MemberPage::Name, MemberField::CellNo);
    if (const auto problem = cellNumberProblem(e.cellNo))
        return MemberCheck::failed(*problem, MemberPage::Name, MemberField::CellNo);
    // When parameter 11 is not "Y", an empty card number takes the cell number, e.g. "0821110000";
    // the entry keeps it even if the gender check below fails.
    const bool cardRequired = vipParam(11) == QLatin1String("Y");
    if (!cardRequired && trimBlanks(e.cardNo).isEmpty()) e.cardNo = e.cellNo;
    if (cardRequired && trimBlanks(e.cardNo).isEmpty())
        return MemberCheck::failed(QStringLiteral("Enter the VIP Loyalty Card Number"),
                                   MemberPage::Name, MemberField::CardNo);
    if (e.gender.isEmpty())
        return MemberCheck::failed(QStringLiteral("Select the Members Gender"), MemberPage::Name,
                                   MemberField::Gender);
    // An update stops here: only a new member is checked against other members' cell, ID and card
    // numbers.
    if (!registering()) return MemberCheck{};

    QString message;
    // On a check that could not run, numberIsFree gives false with an empty message, so the failed
    // check carries no text and the report stands for it.
    if (!numberIsFree(MemberStatements::cellNumberHolder(family_.members, e.cellNo),
                      QStringLiteral("Validate_CellNumber"),
                      QStringLiteral("The Cellphone Number Entered is Already Listed for a "
                                     "Member:"),
                      message))
        return MemberCheck::failed(message, MemberPage::Name, MemberField::CellNo);
    if (!numberIsFree(MemberStatements::idNumberHolder(family_.members, e.idNo),
                      QStringLiteral("Validate_IDNumber"),
                      QStringLiteral("ID Number Entered is Already Listed as a Member:"), message))
        return MemberCheck::failed(message, MemberPage::Name, MemberField::IDNo);
    // This failure names no page, so the window stays on the page it shows.
    if (sld_CheckDuplicates(MemberStatements::cardNumberInUse(family_.members, e.cardNo),
                            QStringLiteral("VIPCardNo")))
        return MemberCheck::failed(QStringLiteral("Item with same VIP Number already exists"),
                                   std::nullopt, MemberField::None);
    return MemberCheck{};
}

bool MemberRegistration::numberIsFree(const QString& statement, const QString& routine,
                                      const QString& lead, QString& message)
{
    message.clear();
    DbConnection& main = mainDatabase();
    bool free = false;
    try {
        QSqlQuery& query = main.open(loadQuery, statement);
        // Free only when the statement returns no row; otherwise the first row names the member
        // who holds the number.
        free = !query.next();
        if (!free)
            message = lead + QStringLiteral("Member Name : ") + text(query, "Name") +
                      QStringLiteral("Member No. : ") + sqlQuote(text(query, "VIPNo"));
    } catch (const DriverError& error) {
        // A check that could not run proves nothing: the save is refused, as for the card.
        reportTableError(QStringLiteral("VIPMembers"), error, routine);
        // Stays not free after an error, with the message left empty for the caller.
        free = false;
    }
    main.closeQuery(loadQuery);
    return free;
}

bool MemberRegistration::Generate_VIPNo()
{
    const SessionContext& s = context_;
    // Each drawn number is checked against the members. Draws of 5001 (in use) and then 5002
    // (free) end with vipNo_ 5002; a "0" from the generator stops the draws at once.
    for (int draw = 0; draw < MaxNumberDraws; ++draw) {
        QString number;
        sg_GenerateDocNo(s.ServiceDefCO, s.ServiceDefBranch, QStringLiteral("POS"), number,
                         QStringLiteral("POSVPM"));
        if (number == QLatin1String("0")) break;
        if (!sld_CheckDuplicates(
                MemberStatements::memberNumberInUse(family_.members, number.toInt()),
                QStringLiteral("VIPNo"))) {
            vipNo_ = number.toInt();
            return true;
        }
    }
    // Reached after MaxNumberDraws taken numbers or a "0"; vipNo_ keeps its earlier value.
    sfg_ReportError(QStringLiteral("999999"), QStringLiteral("Error Generating VIP Number "),
                    QString::fromLatin1(UnitName), QStringLiteral("Generate_VIPNo"));
    return false;
}

std::optional<QStringList> MemberRegistration::Insert_Member(const MemberDetails& entry,
                                                             const QStringList& ticked)
{
    // One stamp serves the member row and every category row.
    const std::optional<MemberStamp> stamp = stampNow(context_, QStringLiteral("Insert_Member"));
    if (!stamp) return std::nullopt;
    QStringList statements{MemberStatements::insertMember(family_.members, vipNo_, entry, *stamp)};
    for (const QString& code : ticked)
        statements << MemberStatements::insertMemberCategory(family_.memberCats, vipNo_, code,
                                                             *stamp);
    // Keyed by vipNo_, which Generate_VIPNo has drawn before memberBatch builds this.
    statements << MatchKeyStatements::replaceKeys(family_.members, vipNo_, entry.name, entry.idNo,
                                                  entry.birthDate)
               << ListNameStatements::replaceOfMemberNumber(family_.members, vipNo_, entry.name);
    // A new member has no earlier snapshot, so the history shows the entry as it was registered.
    const std::optional<QStringList> history =
        historyStatements(std::nullopt, {entry, ticked}, QStringLiteral("Insert_Member"));
    if (!history) return std::nullopt;
    return statements + *history;
}

std::optional<QStringList> MemberRegistration::Update_Member(const MemberDetails& entry,
                                                             const QStringList& ticked)
{
    // Without a loaded member nothing is built and nothing is reported; Validate_Member has
    // already refused such an update.
    if (!member_) return std::nullopt;
    const std::optional<MemberStamp> stamp = stampNow(context_, QStringLiteral("Update_Member"));
    if (!stamp) return std::nullopt;
    // The same written values go to the row, the list name, the match keys and the history, so all
    // of them agree.
    const MemberDetails written = writtenDetails(entry);
    // The categories are replaced in the member's own batch: a failed update loses nothing.
    QStringList statements{
        MemberStatements::deleteMemberCategories(family_.memberCats, member_->vipNo),
        MemberStatements::updateMember(family_.members, recId_, written, *stamp),
        // A member row deleted by another program since it was loaded fails the whole batch.
        mainDatabase().dialect().failUnlessRowChanged()};
    for (const QString& code : ticked)
        statements << MemberStatements::insertMemberCategory(family_.memberCats, member_->vipNo,
                                                             code, *stamp);
    // The list name is keyed by the record id, while the match keys and categories use the member
    // number.
    statements << ListNameStatements::replaceOfRecId(family_.members, recId_, written.name);
    statements << MatchKeyStatements::replaceKeys(family_.members, member_->vipNo, written.name,
                                                  written.idNo, written.birthDate);
    const std::optional<QStringList> history =
        historyStatements(MemberSnapshot{member_->details, member_->categoryCodes},
                          {written, ticked}, QStringLiteral("Update_Member"));
    if (!history) return std::nullopt;
    return statements + *history;
}

std::optional<QStringList> MemberRegistration::Write_Triggers()
{
    StoreList stores;
    // With a kept list that holds stores, it is reused; with an empty kept list, the stores are
    // read once and stored in it; without one, they are read on every call.
    if (keptStores_ && *keptStores_) {
        stores = **keptStores_;
    } else {
        try {
            // Read to the end first: the batch runs on the same connection.
            QSqlQuery query = mainDatabase().openOwned(MemberStatements::activeStores());
            while (query.next()) stores.append({text(query, "CO"), text(query, "Branch")});
        } catch (const DriverError& error) {
            reportTableError(QString::fromLatin1(MemberStoresTable), error,
                             QStringLiteral("Write_Triggers"));
            return std::nullopt;
        }
        if (keptStores_) *keptStores_ = stores;
    }
    QStringList statements;
    ServerTrigger trigger;
    trigger.TxTp = QStringLiteral("VIPVMX");
    // Every trigger carries the same member number and transaction type; only the company and
    // branch change per store.
    trigger.Account = QString::number(vipNo_);
    for (const auto& [company, branch] : stores) {
        trigger.CO = company;
        trigger.Branch = branch;
        // A store whose trigger statement is not written is skipped without a report, and the rest
        // still go into the batch.
        if (const TriggerStatement statement = svt_WriteTrigger(trigger, context_);
            statement.written())
            statements << statement.sql;
    }
    return statements;
}

std::optional<SqlBatch> MemberRegistration::memberBatch(const MemberDetails& entry,
                                                        const QStringList& ticked)
{
    const std::optional<QStringList> member =
        registering() ? Insert_Member(entry, ticked) : Update_Member(entry, ticked);
    if (!member) return std::nullopt;
    SqlBatch batch;
    batch.append(*member);
    // Triggers are added only for a family that queues them; otherwise the batch holds the member
    // statements alone.
    if (family_.queuesStoreTriggers) {
        const std::optional<QStringList> triggers = Write_Triggers();
        if (!triggers) return std::nullopt;
        batch.append(*triggers);
    }
    return batch;
}

TextMessage MemberRegistration::memberText(const QString& xMode, const QString& cellNo) const
{
    // Mode "A" takes parameter 13 as the whole text; any other mode puts parameter 1 before the
    // fixed update sentence. The first field of the message comes from SYS parameter 99.
    const QString message =
        xMode == QLatin1String("A")
            ? vipParam(13)
            : vipParam(1) +
                  QStringLiteral("  Your Details have been successfully updated. Thank You");
    return TextMessage{sforv_GetParamValue(QStringLiteral("SYS"), 99), cellNo, message};
}

bool MemberRegistration::Send_MemberSMS(const TextMessage& message)
{
    const TextSendOutcome outcome = sysc_SendText(message);
    // Only the sender's error text is reported; the caller decides what a failed send means.
    if (!outcome.sent)
        sfg_ReportError(QStringLiteral("999999"), outcome.errorText, QString::fromLatin1(UnitName),
                        QStringLiteral("Send_MemberSMS"));
    return outcome.sent;
}

SaveResult MemberRegistration::checkForSave(MemberDetails& entry)
{
    SaveResult result;
    result.check = Validate_Member(entry);
    // Nothing is written here; only the entry's card number may have changed.
    result.status = result.check.passed ? SaveStatus::NeedsConfirmation : SaveStatus::NotValid;
    return result;
}

SaveResult MemberRegistration::saveChecked(const MemberDetails& entry, const QStringList& ticked)
{
    // The member's stamp, its history's and each store trigger's: one moment, one read.
    const ServerClockHold oneReading;
    SaveResult result;
    // A failed draw returns the default result, Failed, before any statement is built.
    if (registering() && !Generate_VIPNo()) return result;
    const std::optional<SqlBatch> batch = memberBatch(entry, ticked);
    // A batch that could not be built, or one that did not run, both end as Failed; the database
    // is left as it was, since the batch is written together or not at all.
    if (!batch || !dataModules().main().orv_ExecSQL(*batch)) return result;
    result.status = SaveStatus::Saved;
    // The text is prepared only after a successful write, and only when parameter 12 is "Y"; its
    // mode follows registering().
    if (vipParam(12) == QLatin1String("Y"))
        result.text =
            memberText(registering() ? QStringLiteral("A") : QStringLiteral("U"), entry.cellNo);
    return result;
}

SaveResult MemberRegistration::save(MemberDetails& entry, const QStringList& ticked)
{
    const SaveResult checked = checkForSave(entry);
    // A NotValid result returns unchanged, and nothing is asked or written.
    if (checked.status != SaveStatus::NeedsConfirmation) return checked;
    const SaveResult result = saveChecked(entry, ticked);
    // A failed send is reported by Send_MemberSMS, and the result stays Saved.
    if (result.text) Send_MemberSMS(*result.text);
    return result;
}
