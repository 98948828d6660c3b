/*
 * Sends one POST with an empty body and waits for it in a local event loop, cut short by a
 * single-shot timer. The timer's limit is shared process-wide. The reply ends in one of three
 * cases: timed out, failed, or ok with its body.
 */
#include "services/gateway/GatewayClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace {
int configuredTimeout = 30000;
}

namespace GatewayClient {

int timeoutMs() { return configuredTimeout; }

void setTimeoutMs(int milliseconds) { configuredTimeout = milliseconds; }

GatewayReply post(const QUrl& address)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // Declared after the manager, so it is destroyed and freed before the manager.
    const std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(configuredTimeout);
    // A reply that has already finished has sent its signal, and the loop would then wait for the
    // timer.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    GatewayReply result;
    if (timedOut) {
        result.unreachable = true;
        // Rounds up: 2500 ms reads as 3 seconds.
        result.error = QStringLiteral("The SMS gateway did not answer within %1 seconds.")
                           .arg((configuredTimeout + 999) / 1000);
    } else if (reply->error() != QNetworkReply::NoError) {
        // No HTTP status means no answer at all; a reply with an HTTP error status is not counted
        // as unreachable.
        result.unreachable = !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        result.error = reply->errorString();
    } else {
        result.ok = true;
        result.body = reply->readAll();
    }
    return result;
}

}  // namespace GatewayClient
