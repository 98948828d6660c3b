#pragma once

#include <QString>

// The one text to send through the gateway, and why the last send failed.
struct SmsSendRecord {
    QString Sender;     // sender name, sent as "from"
    QString CellNo;     // recipient's number
    QString Text;       // the message
    QString ErrorText;  // set by sysc_SendText on failure
};

// The process-wide record.
SmsSendRecord& SMSSend();
