/*
 * Sends the messages configured for a transaction type. syssms_SendByTxTp opens the message rows
 * on qrySMS1 through syssms_GetTxTp, reads them all and closes both named queries. Then, row by
 * row, it fills the header and trailer templates from the job and hands the job to the recipient
 * function chosen by the row's kind and the job's transaction type. Both query names live on the
 * shared main connection, so every exit closes them.
 */
#include "services/messages/SysSendSMS.h"

#include <QList>
#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "services/messages/SmsRecipients.h"
#include "services/messages/SmsStatements.h"

namespace {

const QString MessageQuery = QStringLiteral("qrySMS1");
const QString RecipientQuery = QStringLiteral("qrySMS2");

void closeQueries()
{
    // Closing both names on every exit leaves the shared connection with no result set pending,
    // whichever query the run reached.
    DbConnection& main = dataModules().main().Orvella;
    main.closeQuery(MessageQuery);
    main.closeQuery(RecipientQuery);
}

bool sendByKind(const QString& msgType, SmsJobRecord& job)
{
    // Kinds O and U go to registered users. Kind C goes to contacts, or to the loyalty member when
    // TxTp starts with "VIP". Any other kind takes the PIN path, and after isKnownKind that can
    // only be N. Example: TxTp "VIPREG" with kind C calls syssms_Process_VIPMember_SMS.
    const bool vipEvent = job.TxTp.left(3) == QLatin1String("VIP");
    if (msgType == QLatin1String("O") || msgType == QLatin1String("U"))
        return syssms_GetUsers(msgType, job);
    if (msgType == QLatin1String("C"))
        return vipEvent ? syssms_Process_VIPMember_SMS(job) : sysc_SendSMS_By_TxTp(job);
    return vipEvent ? syssms_Process_VIPMember_OTP(job) : sysc_SendOTP_By_TxTp(job);
}

struct MessageRow {
    QString msgType, header, trailer;
};

// The open message query, from its current (first) row to the end. Throws DriverError.
QList<MessageRow> readMessageRows()
{
    QSqlQuery& query = dataModules().main().Orvella.query(MessageQuery);
    QList<MessageRow> rows;
    // This is a do-while because syssms_GetTxTp has already moved the query onto its first row;
    // reading that row before advancing keeps it from being skipped.
    do {
        rows.append({query.value(QStringLiteral("MsgType")).toString(),
                     query.value(QStringLiteral("TxtHeader")).toString(),
                     query.value(QStringLiteral("TxtTrailer")).toString()});
    } while (DbConnection::nextRow(query));
    return rows;
}

void reportMessageRowsError(const DriverError& error)
{
    sfg_ReportError(QStringLiteral("999999"),
                    QStringLiteral("SQL Error on Table: SysTxanSMS :-\r") + error.message(),
                    QStringLiteral("SysSendSMS"), QStringLiteral("syssms_GetTxTp"));
}

bool isKnownKind(const QString& msgType)
{
    return msgType == QLatin1String("O") || msgType == QLatin1String("U") ||
           msgType == QLatin1String("C") || msgType == QLatin1String("N");
}

}  // namespace

SmsJobRecord syssms_ResetJob(const SessionContext& session)
{
    SmsJobRecord job;
    job.User = session.UserCode;
    job.CO = session.CO;
    job.Branch = session.Branch;
    job.DEBBranch = session.DEBBranch;
    job.PCName = session.PCName;
    return job;
}

bool syssms_GetTxTp(const SmsJobRecord& job)
{
    DbConnection& main = dataModules().main().Orvella;
    // A true result leaves the query open on its first row for readMessageRows. An empty result or
    // a driver error closes the query below, and a driver error is reported first.
    try {
        QSqlQuery& query = main.open(
            MessageQuery,
            SmsStatements::messageRows(main.dialect(), job.CO, job.Branch, job.TxTp, job.Mode));
        if (DbConnection::nextRow(query)) return true;
    } catch (const DriverError& error) {
        reportMessageRowsError(error);
    }
    main.closeQuery(MessageQuery);
    return false;
}

bool syssms_SendByTxTp(SmsJobRecord& job)
{
    // These are cleared first so that a reused job never carries the previous run's error or
    // gateway flag into this run's result.
    job.ErrorText.clear();
    job.GatewayUnreachable = false;
    if (job.TxTp.trimmed().isEmpty()) {
        job.ErrorText = QStringLiteral("No Transaction Type");
        return false;
    }
    if (!syssms_GetTxTp(job)) {
        closeQueries();
        return false;
    }
    // The rows are read to the end before anything is sent: the recipient queries and the PIN
    // requests then never run while a result set is still pending on the same connection.
    QList<MessageRow> messageRows;
    try {
        messageRows = readMessageRows();
    } catch (const DriverError& error) {
        reportMessageRowsError(error);
        closeQueries();
        return false;
    }
    closeQueries();
    try {
        for (const MessageRow& row : messageRows) {
            job.Header = row.header;
            job.Trailer = row.trailer;
            // Header and Trailer are set before the kind test, so a skipped row still leaves its
            // texts in the job.
            if (!isKnownKind(row.msgType)) continue;
            const QString header = syssms_FillTemplate(job.Header, job);
            // A blank trailer skips the fill. A header "Hi" with a blank trailer gives the Message
            // "Hi ", which is sent; two blank texts give " ", and that row is skipped.
            const QString trailer =
                job.Trailer.trimmed().isEmpty() ? QString() : syssms_FillTemplate(job.Trailer, job);
            job.Message = header.trimmed() + QLatin1Char(' ') + trailer.trimmed();
            if (job.Message.trimmed().isEmpty()) continue;
            // A false send ends the whole run at once, and the later rows stay unsent.
            if (!sendByKind(row.msgType, job)) {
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

namespace {

// Two decimals in fixed notation; past 8 digits before the point, scientific notation with
// 8 significant digits.
QString twoDecimals(double value)
{
    // For example, 123456789.0 reaches the limit and gives "1.2345679E+08", while 12.5 gives
    // "12.50".
    if (std::fabs(value) >= 100000000.0) return QString::number(value, 'E', 7).trimmed();
    return QString::number(value, 'f', 2).trimmed();
}

QString padded(const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); }

}  // namespace

QString syssms_FillTemplate(const QString& xTemplate, const SmsJobRecord& job)
{
    // The server date is read once per call. When it cannot be read, the read throws
    // ConversionError, which syssms_SendByTxTp catches.
    const QString currentDate = sfg_ServerDate(0);
    const QString currentDateTime = currentDate + QLatin1Char(' ') + sfg_LocalTime();

    // In this order: a value holding a later placeholder has that one filled too.
    const std::pair<const char*, QString> placeholders[] = {
        {"@Account#", job.Account},
        {"@AccName#", job.AccName},
        {"@Amount#", twoDecimals(job.Amount)},
        {"@TranDate#", job.TranDate},
        {"@CurrDate#", currentDate},
        {"@CurrDateTime#", currentDateTime},
        {"@User#", job.User},
        {"@RefNo#", job.RefNo.trimmed()},
        {"@DocNo#", job.DocNo.trimmed()},
        {"@Details#", job.Details.trimmed()},
        {"@Balance#", twoDecimals(job.Balance)},
        {"@OTP#", QString::number(job.OTP)},
    };
    QString text = xTemplate;
    for (const auto& [placeholder, value] : placeholders)
        text.replace(QLatin1String(placeholder), padded(value));

    text.replace(QLatin1Char('&'), QLatin1Char('n'));
    text.replace(QLatin1Char('H'), QLatin1Char('h'));
    return text;
}

bool syssms_WriteOTP(const QString& xCellNo, const SmsJobRecord& job)
{
    SmsStatements::OtpRequest request;
    request.company = job.CO;
    request.branch = job.Branch;
    request.txTp = job.TxTp;
    request.txTpKey = job.TxTpKey;
    request.otp = job.OTP;
    request.cellNo = xCellNo;
    try {
        // The date is read before anything is written, so a failed read leaves no row at all.
        request.reqDate = sfg_ServerDate(0);
    } catch (const ConversionError&) {
        // The failed date read has been reported; the request cannot be dated.
        return false;
    }
    request.reqTime = sfg_LocalTime();
    request.reqUser = job.User;
    request.reqMacId = job.PCName;
    request.message = job.Message;
    SqlBatch batch;
    batch.add(SmsStatements::insertOtpRequest(request));
    return dataModules().main().orv_ExecSQL(batch);
}
