#pragma once

#include <QString>

// The one text to send through the gateway, and why the last send failed.
struct SmsSendRecord {
    QString Sender;     // sender name, sent as "from"
    QString CellNo;     // recipient's number
    QString Text;       // the message
    QString ErrorText;  // set by sysc_SendText on failure
    // The last send got no answer from the gateway (no connection, or none in time): a run of
    // sends stops there rather than wait as long again for every further recipient.
    bool GatewayUnreachable = false;
};

// The process-wide record.
SmsSendRecord& SMSSend();
