#pragma once

#include <QString>

#include "services/messages/SmsJobRecord.h"

// The recipients of one message row of SysTxanSMS: each sends the job's Message to every number
// its query finds (with a one-time PIN request first where the kind asks for one) and returns
// false when its query fails or the gateway cannot be reached (the job says why).

// Sends the job's Message to the users registered for the kind ("O" or "U").
bool syssms_GetUsers(const QString& xMsgType, SmsJobRecord& job);
// Sends to the customer's contacts that want event messages.
bool sysc_SendSMS_By_TxTp(SmsJobRecord& job);
// Sends to the customer's contacts that want one-time PINs.
bool sysc_SendOTP_By_TxTp(SmsJobRecord& job);
// Send to the loyalty member found by card or cell number (the job's Account).
bool syssms_Process_VIPMember_SMS(SmsJobRecord& job);
bool syssms_Process_VIPMember_OTP(SmsJobRecord& job);
