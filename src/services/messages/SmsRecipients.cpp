#include "services/messages/SmsRecipients.h"

#include <QStringList>

#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/gateway/SysSendText.h"
#include "services/messages/SmsStatements.h"
#include "services/messages/SysSendSMS.h"

namespace {

const QString RecipientQuery = QStringLiteral("qrySMS2");

// What a recipient query does with each of its rows: the number to send to (empty: skip the
// row), whether a PIN request goes first, and whether to stop after the first row.
struct RecipientRule {
    QString numberColumn;
    bool skipBlankNumber = true;
    bool writePinRequest = false;
    bool firstRowOnly = false;
};

// False when the gateway could not be reached: the run stops there.
bool sendToOne(const QString& cellNo, bool writePinRequest, SmsJobRecord& job)
{
    // The request is recorded before the message leaves; a failed write is reported by the
    // batch and the message is still sent.
    if (writePinRequest) syssms_WriteOTP(cellNo, job);
    const TextSendOutcome outcome = sysc_SendText(TextMessage{QString(), cellNo, job.Message});
    // Single failures are not reported.
    if (outcome.sent || !outcome.gatewayUnreachable) return true;
    job.ErrorText = outcome.errorText;
    job.GatewayUnreachable = true;
    return false;
}

bool sendToRecipients(const QString& sql, const RecipientRule& rule, const QString& table,
                      const QString& routine, SmsJobRecord& job)
{
    DbConnection& main = dataModules().main().Orvella;
    QStringList numbers;
    try {
        QSqlQuery& query = main.open(RecipientQuery, sql);
        while (DbConnection::nextRow(query)) {
            const QString cellNo = query.value(rule.numberColumn).toString();
            if (!rule.skipBlankNumber || !cellNo.trimmed().isEmpty()) numbers.append(cellNo);
            if (rule.firstRowOnly) break;
        }
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: ") + table + QStringLiteral(" :-\r") +
                            error.message(),
                        QStringLiteral("SysSendSMS"), routine);
        main.closeQuery(RecipientQuery);
        return false;
    }
    // Read to the end first, so that the PIN request's write never meets a pending result set.
    main.closeQuery(RecipientQuery);
    for (const QString& cellNo : numbers)
        if (!sendToOne(cellNo, rule.writePinRequest, job)) return false;
    return true;
}

const SqlDialect& dialect() { return dataModules().main().Orvella.dialect(); }

bool pinRun(const SmsJobRecord& job) { return job.Mode == QLatin1String("O"); }

}  // namespace

bool syssms_GetUsers(const QString& xMsgType, SmsJobRecord& job)
{
    RecipientRule rule{QStringLiteral("CellNo"), true, pinRun(job), false};
    return sendToRecipients(SmsStatements::users(dialect(), job.CO, job.Branch, job.TxTp, xMsgType),
                            rule, QStringLiteral("SysUserSMS"), QStringLiteral("syssms_GetUsers"),
                            job);
}

bool sysc_SendSMS_By_TxTp(SmsJobRecord& job)
{
    RecipientRule rule{QStringLiteral("CellPhone"), true, false, false};
    return sendToRecipients(SmsStatements::contacts(dialect(), job.CO, job.DEBBranch, job.Account,
                                                    QStringLiteral("SMSTxans")),
                            rule, QStringLiteral("DEBContacts"),
                            QStringLiteral("sysc_SendSMS_By_TxTp"), job);
}

bool sysc_SendOTP_By_TxTp(SmsJobRecord& job)
{
    RecipientRule rule{QStringLiteral("CellPhone"), false, pinRun(job), false};
    return sendToRecipients(SmsStatements::contacts(dialect(), job.CO, job.DEBBranch, job.Account,
                                                    QStringLiteral("SMSOTP")),
                            rule, QStringLiteral("DEBContacts"),
                            QStringLiteral("sysc_SendOTP_By_TxTp"), job);
}

bool syssms_Process_VIPMember_SMS(SmsJobRecord& job)
{
    RecipientRule rule{QStringLiteral("CellNo"), false, true, true};
    return sendToRecipients(SmsStatements::vipMemberForSms(dialect(), job.Account), rule,
                            QString::fromLatin1(SmsMemberTable),
                            QStringLiteral("syssms_Process_VIPMember_SMS"), job);
}

bool syssms_Process_VIPMember_OTP(SmsJobRecord& job)
{
    RecipientRule rule{QStringLiteral("CellNo"), false, true, true};
    return sendToRecipients(SmsStatements::vipMemberForOtp(dialect(), job.Account), rule,
                            QString::fromLatin1(SmsMemberTable),
                            QStringLiteral("syssms_Process_VIPMember_OTP"), job);
}
