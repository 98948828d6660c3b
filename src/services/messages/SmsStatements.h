#pragma once

#include <QString>

class SqlDialect;

// The statements of the message layer, built for one engine; every value a quoted literal.
namespace SmsStatements {

// The message rows of a transaction type; a PIN run ("O" after trimming) reads kinds "O" and
// "N" only, an ordinary run every kind but "O".
QString messageRows(const SqlDialect& dialect, const QString& company, const QString& branch,
                    const QString& txTp, const QString& mode);
QString users(const SqlDialect& dialect, const QString& company, const QString& branch,
              const QString& txTp, const QString& msgType);
// `flagColumn` is "SMSTxans" (event messages) or "SMSOTP" (one-time PINs).
QString contacts(const SqlDialect& dialect, const QString& company, const QString& debBranch,
                 const QString& account, const QString& flagColumn);
QString vipMemberForSms(const SqlDialect& dialect, const QString& account);
QString vipMemberForOtp(const SqlDialect& dialect, const QString& account);

struct OtpRequest {
    QString company, branch, txTp, txTpKey;
    int otp = 0;
    QString cellNo, reqDate, reqTime, reqUser, reqMacId, message;
};
QString insertOtpRequest(const OtpRequest& request);

}  // namespace SmsStatements
