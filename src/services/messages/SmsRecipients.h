#pragma once

#include <QString>

// The recipients of one message row of SysTxanSMS: each sends SMSJob.Message to every number
// its query finds (with a one-time PIN request first where the kind asks for one) and returns
// false only when its query fails.

// Sends SMSJob.Message to the users registered for the kind ("O" or "U").
bool syssms_GetUsers(const QString& xMsgType);
// Sends to the customer's contacts that want event messages.
bool sysc_SendSMS_By_TxTp();
// Sends to the customer's contacts that want one-time PINs.
bool sysc_SendOTP_By_TxTp();
// Send to the loyalty member found by card or cell number (SMSJob.Account).
bool syssms_Process_VIPMember_SMS();
bool syssms_Process_VIPMember_OTP();
