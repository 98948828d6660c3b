#pragma once

#include <QString>

#include "services/messages/SmsJobRecord.h"

// Message layer: the messages configured in SysTxanSMS for a transaction type, composed from
// SMSJob and sent to users, customer contacts or the loyalty member, with a one-time PIN
// request recorded where the recipient kind asks for one. One run at a time: the records and
// the two SMS queries are shared.

// Empties SMSJob except Message; User becomes the session's user; numbers 0.
void syssms_ResetJob();
// Processes every message row of SMSJob.TxTp. False when TxTp is blank, no row exists or a
// recipient query failed; single sends that fail do not make it false, but a gateway that
// cannot be reached ends the run there, false, with the send's error in SMSJob.ErrorText.
bool syssms_SendByTxTp();
// Opens the message rows on the first SMS query (left open and on its first row when true).
bool syssms_GetTxTp();
// The template with its placeholders filled from SMSJob.
QString syssms_FillTemplate(const QString& xTemplate);
// Records a one-time PIN request for the number; the result is that of the write.
bool syssms_WriteOTP(const QString& xCellNo);
