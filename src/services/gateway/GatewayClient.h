#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// What one gateway request came to.
struct GatewayReply {
    bool ok = false;
    bool unreachable = false;  // no answer at all: no connection, or none in time
    QString error;             // why it failed (no connection, HTTP failure, no answer in time)
    QByteArray body;           // the answer when ok
};

// The HTTP side of the gateway: a POST with an empty body that blocks its caller (user input
// is held back meanwhile) until the answer arrives or the time-out ends it.
namespace GatewayClient {

GatewayReply post(const QUrl& address);

// How long a request may take; a silent gateway must not freeze the program.
int timeoutMs();
void setTimeoutMs(int milliseconds);

}  // namespace GatewayClient
