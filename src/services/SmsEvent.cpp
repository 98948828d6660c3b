/*
 * Sends the text messages set up for the transaction type in the shared SMSJob record.
 * syssms_SendByTxTp checks TxTp, opens the message rows through syssms_GetTxTp, reads them all
 * into memory and closes the queries. For each row of a known kind it then fills the header and
 * trailer templates into job.Message and dispatches by MsgType. "O" and "U" go to syssms_GetUsers,
 * "C" to the customer sender and "N" to the OTP sender, with VIP transaction types taking the
 * member variants. The first failed send stops the run. syssms_ResetJob empties the record but
 * keeps Message and sets User to the current user.
 */
#include <QList>
#include <stdexcept>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/SmsStatements.h"
#include "services/SysSendSMS.h"

namespace {

const QString MessageQuery = QStringLiteral("qrySMS1");
const QString RecipientQuery = QStringLiteral("qrySMS2");

void closeQueries()
{
    DbConnection& main = dataModules().main().Orvella;
    main.closeQuery(MessageQuery);
    main.closeQuery(RecipientQuery);
}

bool sendByKind(const QString& msgType)
{
    // A transaction type counts as VIP when its first three characters are "VIP", e.g. "VIP01".
    const bool vipEvent = SMSJob().TxTp.left(3) == QLatin1String("VIP");
    if (msgType == QLatin1String("O") || msgType == QLatin1String("U"))
        return syssms_GetUsers(msgType);
    if (msgType == QLatin1String("C"))
        return vipEvent ? syssms_Process_VIPMember_SMS() : sysc_SendSMS_By_TxTp();
    // From syssms_SendByTxTp only "N" reaches this line, because isKnownKind has already dropped
    // every other kind.
    return vipEvent ? syssms_Process_VIPMember_OTP() : sysc_SendOTP_By_TxTp();
}

struct MessageRow {
    QString msgType, header, trailer;
};

// The open message query, from its current (first) row to the end.
QList<MessageRow> readMessageRows()
{
    // The query must already sit on a valid row: do-while reads that row before advancing, so the
    // first row is not lost.
    QSqlQuery& query = dataModules().main().Orvella.query(MessageQuery);
    QList<MessageRow> rows;
    do {
        rows.append({query.value(QStringLiteral("MsgType")).toString(),
                     query.value(QStringLiteral("TxtHeader")).toString(),
                     query.value(QStringLiteral("TxtTrailer")).toString()});
    } while (query.next());
    return rows;
}

bool isKnownKind(const QString& msgType)
{
    return msgType == QLatin1String("O") || msgType == QLatin1String("U") ||
           msgType == QLatin1String("C") || msgType == QLatin1String("N");
}

}  // namespace

void syssms_ResetJob()
{
    SmsJobRecord& job = SMSJob();
    const QString message = job.Message;
    job = SmsJobRecord();
    job.Message = message;
    job.User = session().UserCode;
}

bool syssms_GetTxTp()
{
    const SessionState& s = session();
    const SmsJobRecord& job = SMSJob();
    DbConnection& main = dataModules().main().Orvella;
    try {
        QSqlQuery& query = main.open(
            MessageQuery,
            SmsStatements::messageRows(main.dialect(), s.CO, s.Branch, job.TxTp, job.Mode));
        // True leaves the query open on its first row, which readMessageRows then reads; every
        // other outcome closes it.
        if (query.next()) return true;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: SysTxanSMS :-\r") + error.message(),
                        QStringLiteral("SysSendSMS"), QStringLiteral("syssms_GetTxTp"));
    }
    main.closeQuery(MessageQuery);
    return false;
}

bool syssms_SendByTxTp()
{
    SmsJobRecord& job = SMSJob();
    job.ErrorText.clear();
    if (job.TxTp.trimmed().isEmpty()) {
        job.ErrorText = QStringLiteral("No Transaction Type");
        return false;
    }
    if (!syssms_GetTxTp()) {
        closeQueries();
        return false;
    }
    // The rows are read to the end before anything is sent: the recipient queries and the PIN
    // requests then never run while a result set is still pending on the same connection.
    const QList<MessageRow> messageRows = readMessageRows();
    closeQueries();
    try {
        for (const MessageRow& row : messageRows) {
            // Header and Trailer are written to the job even for rows of unknown kind that are
            // then skipped.
            job.Header = row.header;
            job.Trailer = row.trailer;
            if (!isKnownKind(row.msgType)) continue;
            const QString header = syssms_FillTemplate(job.Header);
            const QString trailer =
                job.Trailer.trimmed().isEmpty() ? QString() : syssms_FillTemplate(job.Trailer);
            job.Message = header.trimmed() + QLatin1Char(' ') + trailer.trimmed();
            // If both parts are blank, Message is a single space, and the row is skipped without
            // sending.
            if (job.Message.trimmed().isEmpty()) continue;
            // The first failed send abandons the remaining rows.
            if (!sendByKind(row.msgType)) {
                closeQueries();
                return false;
            }
        }
    } catch (const ConversionError&) {
        // The server date could not be read (already reported): no template can be filled.
        closeQueries();
        return false;
    }
    closeQueries();
    return true;
}
