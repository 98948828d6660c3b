#pragma once

#include <QString>

#include "services/messages/SmsJobRecord.h"

struct SessionContext;

// Message layer: the messages configured in SysTxanSMS for a transaction type, composed from
// the job a caller fills and sent to users, customer contacts or the loyalty member, with a
// one-time PIN request recorded where the recipient kind asks for one. One run at a time: the
// two SMS queries are shared.

// A new job of the session's user at the session's company and branch; every other field
// empty, numbers 0.
SmsJobRecord syssms_ResetJob(const SessionContext& session);
// Processes every message row of job.TxTp, composing each row's Header, Trailer and Message
// into the job. False when TxTp is blank, no row exists or a recipient query failed; single
// sends that fail do not make it false, but a gateway that cannot be reached ends the run there,
// false, with the send's error in job.ErrorText and job.GatewayUnreachable set.
bool syssms_SendByTxTp(SmsJobRecord& job);
// Opens the message rows on the first SMS query (left open and on its first row when true).
bool syssms_GetTxTp(const SmsJobRecord& job);
// The template with its placeholders filled from the job.
QString syssms_FillTemplate(const QString& xTemplate, const SmsJobRecord& job);
// Records a one-time PIN request of the job for the number; the result is that of the write.
bool syssms_WriteOTP(const QString& xCellNo, const SmsJobRecord& job);
