#include "members/MemberRegistration.h"

#include <QSqlQuery>
#include <QVariant>

#include "base/ConversionError.h"
#include "base/Cursor.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberStatements.h"
#include "services/gateway/SysSendText.h"
#include "services/lookups/SysLoadData.h"
#include "services/triggers/ServerTrigger.h"
#include "services/worktables/WorkTableGetters.h"

namespace {

const QString loadQuery = QStringLiteral("vLoadQuery1");

DbConnection& mainDatabase() { return dataModules().main().Orvella; }

QString vipParam(int number) { return sforv_GetParamValue(QStringLiteral("VIP"), number); }

void reportTableError(const QString& table, const DriverError& error, const QString& routine)
{
    sfg_ReportError(
        QStringLiteral("999999"),
        QStringLiteral("SQL Error on Table: ") + table + QStringLiteral(" :-\r") + error.message(),
        QString::fromLatin1(MemberRegistration::UnitName), routine);
}

QString text(const QSqlQuery& query, const char* column)
{
    return query.value(QLatin1String(column)).toString();
}

// The values every written row carries; nullopt when the server date cannot be read. A read
// that failed has been reported, one that gave no usable date has not: either way the save
// stops here, so it says why.
std::optional<MemberStamp> stampNow(const QString& routine)
{
    const SessionState& s = session();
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

}  // namespace

bool MemberCategory::matches(const QString& storedCode) const
{
    return trimBlanks(code) == trimBlanks(storedCode);
}

MemberCheck MemberCheck::failed(const QString& message, std::optional<MemberPage> page,
                                MemberField focus)
{
    return MemberCheck{false, message, page, focus};
}

MemberRegistration::MemberRegistration(int xFunction, int xRecID)
    : function_(xFunction), recId_(xRecID), family_(MemberFamily::current())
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
    return QStringLiteral("Listing Branch: [") + session().Branch + QStringLiteral("]  -  ") +
           session().BRName;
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
        categories.clear();
        reportTableError(QString::fromLatin1(MemberCategoryMasterTable), error,
                         QStringLiteral("Load_VIPCategory"));
    }
    main.closeQuery(loadQuery);
    return categories;
}

bool MemberRegistration::ExtractData()
{
    member_.reset();
    DbConnection& main = mainDatabase();
    StoredMember stored;
    try {
        QSqlQuery query = main.openOwned(MemberStatements::memberByRecId(family_.members, recId_));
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
    stored.points = sld_GetVIPPoints(stored.vipNo, QString());
    try {
        QSqlQuery& query = main.open(
            loadQuery, MemberStatements::memberCategories(family_.memberCats, stored.vipNo));
        while (query.next()) stored.categoryCodes << text(query, "VIPCatCode");
    } catch (const DriverError& error) {
        stored.categoryCodes.clear();
        stored.categoriesRead = false;
        reportTableError(family_.memberCats, error, QStringLiteral("Extract_MemCats"));
    }
    main.closeQuery(loadQuery);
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
    if (!registering() && !member_)
        return MemberCheck::failed(
            QStringLiteral("The member to update could not be loaded: nothing can be saved"),
            MemberPage::Name, MemberField::None);
    if (!registering() && !member_->categoriesRead)
        return MemberCheck::failed(
            QStringLiteral("The member's categories could not be read: nothing can be saved"),
            MemberPage::Categories, MemberField::None);
    if (e.title.isEmpty())
        return MemberCheck::failed(QStringLiteral("Select the Members Title"), MemberPage::Name,
                                   MemberField::Title);
    if (trimBlanks(e.name).isEmpty())
        return MemberCheck::failed(QStringLiteral("Please enter the name"), MemberPage::Name,
                                   MemberField::Name);
    if (trimBlanks(e.idNo).isEmpty())
        return MemberCheck::failed(QStringLiteral("Please enter ID Number"), MemberPage::Name,
                                   MemberField::IDNo);
    if (trimBlanks(e.cellNo).isEmpty())
        return MemberCheck::failed(QStringLiteral("Please enter the Members Cell Number"),
                                   MemberPage::Name, MemberField::CellNo);
    if (const auto problem = cellNumberProblem(e.cellNo))
        return MemberCheck::failed(*problem, MemberPage::Name, MemberField::CellNo);
    const bool cardRequired = vipParam(11) == QLatin1String("Y");
    if (!cardRequired && trimBlanks(e.cardNo).isEmpty()) e.cardNo = e.cellNo;
    if (cardRequired && trimBlanks(e.cardNo).isEmpty())
        return MemberCheck::failed(QStringLiteral("Enter the VIP Loyalty Card Number"),
                                   MemberPage::Name, MemberField::CardNo);
    if (e.gender.isEmpty())
        return MemberCheck::failed(QStringLiteral("Select the Members Gender"), MemberPage::Name,
                                   MemberField::Gender);
    if (!registering()) return MemberCheck{};

    QString message;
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
        free = !query.next();
        if (!free)
            message = lead + QStringLiteral("Member Name : ") + text(query, "Name") +
                      QStringLiteral("Member No. : ") + sqlQuote(text(query, "VIPNo"));
    } catch (const DriverError& error) {
        // A check that could not run proves nothing: the save is refused, as for the card.
        reportTableError(QStringLiteral("VIPMembers"), error, routine);
        free = false;
    }
    main.closeQuery(loadQuery);
    return free;
}

bool MemberRegistration::Generate_VIPNo()
{
    const SessionState& s = session();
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
    sfg_ReportError(QStringLiteral("999999"), QStringLiteral("Error Generating VIP Number "),
                    QString::fromLatin1(UnitName), QStringLiteral("Generate_VIPNo"));
    return false;
}

bool MemberRegistration::Insert_Member(const MemberDetails& entry, const QStringList& ticked)
{
    const std::optional<MemberStamp> stamp = stampNow(QStringLiteral("Insert_Member"));
    if (!stamp) return false;
    sfg_SQLAdd(MemberStatements::insertMember(family_.members, vipNo_, entry, *stamp),
               QStringLiteral("NEW"));
    for (const QString& code : ticked)
        sfg_SQLAdd(MemberStatements::insertMemberCategory(family_.memberCats, vipNo_, code, *stamp),
                   QString());
    MatchKeyStatements::addToMemberBatch(family_.members, vipNo_, entry.name, entry.idNo,
                                         entry.birthDate);
    if (family_.queuesStoreTriggers && !Write_Triggers()) return false;
    if (!dataModules().main().orv_ExecSQL(1)) return false;
    if (vipParam(12) == QLatin1String("Y")) Send_MemberSMS(QStringLiteral("A"), entry.cellNo);
    return true;
}

bool MemberRegistration::Update_Member(const MemberDetails& entry, const QStringList& ticked)
{
    if (!member_) return false;
    const std::optional<MemberStamp> stamp = stampNow(QStringLiteral("Update_Member"));
    if (!stamp) return false;
    MemberDetails written = entry;
    if (!entry.birthDateChanged) written.birthDate = member_->details.birthDate;
    // The categories are replaced in the member's own batch: a failed update loses nothing.
    sfg_SQLAdd(MemberStatements::deleteMemberCategories(family_.memberCats, member_->vipNo),
               QStringLiteral("NEW"));
    sfg_SQLAdd(MemberStatements::updateMember(family_.members, recId_, written, *stamp), QString());
    // A member row deleted by another program since it was loaded fails the whole batch.
    sfg_SQLAdd(mainDatabase().dialect().failUnlessRowChanged(), QString());
    for (const QString& code : ticked)
        sfg_SQLAdd(MemberStatements::insertMemberCategory(family_.memberCats, member_->vipNo, code,
                                                          *stamp),
                   QString());
    MatchKeyStatements::addToMemberBatch(family_.members, member_->vipNo, written.name,
                                         written.idNo, written.birthDate);
    if (family_.queuesStoreTriggers && !Write_Triggers()) return false;
    if (!dataModules().main().orv_ExecSQL(1)) return false;
    if (vipParam(12) == QLatin1String("Y")) Send_MemberSMS(QStringLiteral("U"), entry.cellNo);
    return true;
}

bool MemberRegistration::Write_Triggers()
{
    QList<std::pair<QString, QString>> stores;
    try {
        // Read to the end first: the batch runs on the same connection.
        QSqlQuery query = mainDatabase().openOwned(MemberStatements::activeStores());
        while (query.next()) stores.append({text(query, "CO"), text(query, "Branch")});
    } catch (const DriverError& error) {
        reportTableError(QString::fromLatin1(MemberStoresTable), error,
                         QStringLiteral("Write_Triggers"));
        return false;
    }
    svt_ClearTrigger();
    ServerTrigger& trigger = serverTrigger();
    for (const auto& [company, branch] : stores) {
        trigger.CO = company;
        trigger.Branch = branch;
        trigger.TxTp = QStringLiteral("VIPVMX");
        trigger.Account = QString::number(vipNo_);
        if (svt_WriteTrigger()) sfg_SQLAdd(trigger.SQLText, QString());
    }
    return true;
}

void MemberRegistration::Send_MemberSMS(const QString& xMode, const QString& cellNo)
{
    const QString message =
        xMode == QLatin1String("A")
            ? vipParam(13)
            : vipParam(1) +
                  QStringLiteral("  Your Details have been successfully updated. Thank You");
    sysc_ResetSend();
    SMSSend().Sender = sforv_GetParamValue(QStringLiteral("SYS"), 99);
    SMSSend().CellNo = cellNo;
    SMSSend().Text = message;
    if (!sysc_SendText()) {
        sfg_ReportError(QStringLiteral("999999"), SMSSend().ErrorText,
                        QString::fromLatin1(UnitName), QStringLiteral("Send_MemberSMS"));
        sfg_Cursor(QStringLiteral("RESET"));
    }
}

SaveResult MemberRegistration::save(MemberDetails& entry, const QStringList& ticked)
{
    SaveResult result;
    result.check = Validate_Member(entry);
    if (!result.check.passed) {
        result.status = SaveStatus::NotValid;
        return result;
    }
    if (!sfg_Prompt(QStringLiteral("Member Information"), QStringLiteral("Save Data ?"))) {
        result.status = SaveStatus::Declined;
        return result;
    }
    sfg_Cursor(QStringLiteral("BUSY"));
    bool written = false;
    if (registering())
        written = Generate_VIPNo() && Insert_Member(entry, ticked);
    else
        written = Update_Member(entry, ticked);
    sfg_Cursor(QStringLiteral("RESET"));
    if (!written) {
        result.status = SaveStatus::Failed;
        return result;
    }
    sfg_ShowMessage(QStringLiteral("Member Information SAVED"), 0);
    result.status = SaveStatus::Saved;
    return result;
}
