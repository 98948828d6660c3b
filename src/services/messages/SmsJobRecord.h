#pragma once

#include <QString>

// One business event to announce by SMS: the transaction type chooses the message rows, the
// other fields fill their templates.
struct SmsJobRecord {
    QString TxTp;     // transaction type of the event
    QString TxTpKey;  // key of the event, kept with a one-time PIN request
    QString Mode;     // "O" = one-time-PIN run, anything else an ordinary run
    QString Account;  // customer account, loyalty card or cell number, or employee number
    QString AccName;
    QString TranDate;
    QString DocNo;
    QString RefNo;
    QString Details;
    QString User;
    // Where the event happened: the message rows and users are the company's and branch's, the
    // customer contacts those of the company's debtors' branch.
    QString CO, Branch, DEBBranch;
    QString PCName;  // the workstation, kept with a one-time PIN request
    double Amount = 0;
    double Balance = 0;
    int OTP = 0;        // supplied by the caller; never generated here
    QString Header;     // TxtHeader of the message row being processed
    QString Trailer;    // TxtTrailer of that row
    QString Message;    // the composed message of that row
    QString ErrorText;  // "No Transaction Type" when TxTp is blank, or why the gateway failed
    // The gateway could not be reached (no connection, or no answer in time): the run stopped
    // there rather than wait as long again for every further recipient.
    bool GatewayUnreachable = false;
};
