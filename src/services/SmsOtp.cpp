/*
 * Records one OTP request for a cell number. The request takes company, branch, user and PC name
 * from the session, and transaction type, key, OTP and message from the shared SMS job. It is
 * dated with the server date and local time. The insert is handed to sfg_SQLAdd as "NEW", and the
 * result of orv_ExecSQL(1) is returned. If the server date cannot be read, nothing is added and
 * the answer is false.
 */
#include <stdexcept>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/DataModules.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "services/SmsStatements.h"
#include "services/SysSendSMS.h"

bool syssms_WriteOTP(const QString& xCellNo)
{
    const SessionState& s = session();
    const SmsJobRecord& job = SMSJob();
    SmsStatements::OtpRequest request;
    request.company = s.CO;
    request.branch = s.Branch;
    request.txTp = job.TxTp;
    request.txTpKey = job.TxTpKey;
    request.otp = job.OTP;
    request.cellNo = xCellNo;
    try {
        request.reqDate = sfg_ServerDate(0);
    } catch (const ConversionError&) {
        // The failed date read has been reported; the request cannot be dated.
        return false;
    }
    request.reqTime = sfg_LocalTime();
    request.reqUser = s.UserCode;
    request.reqMacId = s.PCName;
    request.message = job.Message;
    // Building the statement touches nothing in the database; the result depends on orv_ExecSQL.
    sfg_SQLAdd(SmsStatements::insertOtpRequest(request), QStringLiteral("NEW"));
    return dataModules().main().orv_ExecSQL(1);
}
