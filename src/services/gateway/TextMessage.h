#pragma once

#include <QString>

// One text for one cell number, as a value the sender builds and hands to the gateway.
struct TextMessage {
    QString Sender;  // sender name, sent as "from"; blank takes the configured name
    QString CellNo;  // recipient's number
    QString Text;
};

// What came of one send.
struct TextSendOutcome {
    bool sent = false;
    QString errorText;  // why it was not sent
    // No answer from the gateway (no connection, or none in time): a run of sends stops there
    // rather than wait as long again for every further recipient.
    bool gatewayUnreachable = false;
    QString sender;  // the sender name the text went out with; empty when the number was refused
};

// Sends the text through the HTTP SMS gateway. Blocks the caller until the gateway answers or
// the request times out.
TextSendOutcome sysc_SendText(const TextMessage& message);
