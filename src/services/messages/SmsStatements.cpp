/*
 * Builds the SQL text of the message layer as plain strings, with each caller value wrapped by
 * sqlQuote and each table read through the dialect's no-lock hint. The SELECT builders feed the
 * named queries of the send flow, and insertOtpRequest turns one OtpRequest into a single INSERT.
 * Nothing here runs a statement, so callers choose when it runs and on which connection.
 */
#include "services/messages/SmsStatements.h"

#include <QStringList>

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "catalogue/MemberFamily.h"
#include "data/SqlDialect.h"

namespace SmsStatements {

QString messageRows(const SqlDialect& dialect, const QString& company, const QString& branch,
                    const QString& txTp, const QString& mode)
{
    // A mode of " O " trims to "O" and selects kinds O and N. Any other mode, blank included,
    // selects every kind but O, so rows of kind N are read in both runs.
    const QString kinds =
        mode.trimmed() == QLatin1String("O")
            ? QStringLiteral(" AND [MsgType] IN (") + sqlQuote(QStringLiteral("O")) +
                  QLatin1Char(',') + sqlQuote(QStringLiteral("N")) + QLatin1Char(')')
            : QStringLiteral(" AND [MsgType] <> ") + sqlQuote(QStringLiteral("O"));
    return sqlLines(
        {QStringLiteral("SELECT * FROM SysTxanSMS") + dialect.noLock() + QStringLiteral(" "),
         QStringLiteral(" WHERE [CO] = ") + sqlQuote(company),
         QStringLiteral(" AND [Branch] = ") + sqlQuote(branch),
         QStringLiteral(" AND [TxTp] = ") + sqlQuote(txTp), kinds});
}

QString users(const SqlDialect& dialect, const QString& company, const QString& branch,
              const QString& txTp, const QString& msgType)
{
    // Each registered user is joined to SysUser for the cell number. Users whose cell number
    // equals the empty literal are dropped, so every row returned has a number to send to.
    return QStringLiteral("SELECT T0.*, T1.CellNo ") + QStringLiteral(" FROM SysUserSMS T0") +
           dialect.noLock() + QStringLiteral(" ") + QStringLiteral(" INNER JOIN SysUser T1") +
           dialect.noLock() + QStringLiteral(" ") +
           QStringLiteral(" ON T0.UserCode = T1.UserCode ") + QStringLiteral(" WHERE T0.CO = ") +
           sqlQuote(company) + QStringLiteral(" AND T0.Branch = ") + sqlQuote(branch) +
           QStringLiteral(" AND T0.TxTp = ") + sqlQuote(txTp) +
           QStringLiteral(" AND T0.MsgType = ") + sqlQuote(msgType) +
           QStringLiteral(" AND T1.CellNo <> ") + sqlQuote(QString());
}

QString contacts(const SqlDialect& dialect, const QString& company, const QString& debBranch,
                 const QString& account, const QString& flagColumn)
{
    // flagColumn is inserted as it stands, without quotes, so it has to be a column name. The
    // contacts whose flag is "Y" come back ordered by PrtySeq.
    return QStringLiteral("SELECT Account, Title, Name, Surname, CellPhone, Status ") +
           QStringLiteral(" FROM DEBContacts") + dialect.noLock() + QStringLiteral(" ") +
           QStringLiteral(" WHERE CO = ") + sqlQuote(company) + QStringLiteral(" AND Branch = ") +
           sqlQuote(debBranch) + QStringLiteral(" AND Account = ") + sqlQuote(account) +
           QStringLiteral(" AND ") + flagColumn + QStringLiteral(" = ") +
           sqlQuote(QStringLiteral("Y")) + QStringLiteral(" ORDER BY PrtySeq ");
}

QString vipMemberForSms(const SqlDialect& dialect, const QString& account)
{
    // The account is compared with both the card number and the cell number, so one value can
    // match several members, and all of them are returned.
    return QStringLiteral("SELECT Name, CellNo ") + QStringLiteral(" FROM ") +
           QLatin1String(SmsMemberTable) + dialect.noLock() + QStringLiteral(" ") +
           QStringLiteral(" WHERE VIPCardNo = ") + sqlQuote(account) +
           QStringLiteral(" OR CellNo = ") + sqlQuote(account);
}

QString vipMemberForOtp(const SqlDialect& dialect, const QString& account)
{
    // This is the same match as vipMemberForSms, with bracketed column names, laid out line by
    // line through sqlLines.
    return sqlLines({QStringLiteral("SELECT [Name], [CellNo] FROM ") +
                         QLatin1String(SmsMemberTable) + dialect.noLock(),
                     QStringLiteral(" WHERE [VIPCardNo] = ") + sqlQuote(account),
                     QStringLiteral(" OR [CellNo] = ") + sqlQuote(account)});
}

QString insertOtpRequest(const OtpRequest& r)
{
    // The fifteen values follow the column order of the INSERT below one for one: status "0", then
    // the request fields, then empty UpdDate, UpdTime and DocNo before the message.
    const QStringList values{sqlQuote(r.company),
                             sqlQuote(r.branch),
                             sqlQuote(r.txTp),
                             sqlQuote(r.txTpKey),
                             sqlQuote(QStringLiteral("0")),
                             sqlQuote(r.otp),
                             sqlQuote(r.cellNo),
                             sqlQuote(r.reqDate),
                             sqlQuote(r.reqTime),
                             sqlQuote(r.reqUser),
                             sqlQuote(r.reqMacId),
                             sqlQuote(QString()),
                             sqlQuote(QString()),
                             sqlQuote(QString()),
                             sqlQuote(r.message)};
    return QStringLiteral("INSERT INTO SysTxanOTP ( ") +
           QStringLiteral(
               "[CO], [Branch], [TxTp], [TxTpKey], [Status], [OTP], [CellNo], "
               "[ReqDate], [ReqTime],  ") +
           QStringLiteral("[ReqUser], [ReqMacID], [UpdDate], [UpdTime], [DocNo], [SMSMessage]   ") +
           QStringLiteral(" ) VALUES ( ") + values.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace SmsStatements
