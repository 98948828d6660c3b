/*
 * Sends one text through the HTTP SMS gateway. It checks the cell number, picks the sender, builds
 * the request from system parameters, posts it and reads the JSON answer. Only a status of "1"
 * counts as sent. Any other answer yields an error text in which the request address and the
 * password are masked. The JSON reader first turns every non-ASCII character into "?".
 */
#include "services/gateway/SysSendText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariant>

#include "base/UserInterface.h"
#include "services/gateway/GatewayAddress.h"
#include "services/gateway/GatewayClient.h"
#include "services/worktables/WorkTableGetters.h"

TextSendOutcome sysc_SendText(const TextMessage& message)
{
    TextSendOutcome outcome;
    // Refused before any parameter is read, so the outcome's sender stays empty.
    if (!sysc_IsCellNumber(message.CellNo)) {
        outcome.errorText = QStringLiteral("CANNOT SEND SMS\rInvalid Cellphone Number Format");
        return outcome;
    }
    const QString defaultSender = sforv_GetParamValue(QStringLiteral("SYS"), 99);
    outcome.sender = message.Sender;
    // A blank sender such as "  " takes the configured name; when that is blank too, the given
    // sender goes out unchanged.
    if (outcome.sender.trimmed().isEmpty() && !defaultSender.trimmed().isEmpty())
        outcome.sender = defaultSender;

    ui().processEvents();
    const QString password = sforv_GetParamValue(QStringLiteral("SYS"), 106);
    const QUrl address = gatewayAddress(sforv_GetParamValue(QStringLiteral("SYS"), 104),
                                        sforv_GetParamValue(QStringLiteral("SYS"), 105), password,
                                        message.CellNo, message.Text, outcome.sender);
    const GatewayReply reply = GatewayClient::post(address);
    if (!reply.ok) {
        outcome.gatewayUnreachable = reply.unreachable;
        // A network error can quote the whole address, password included.
        outcome.errorText =
            QStringLiteral("Error Sending Text Message\r") + withoutAddress(reply.error, address);
        return outcome;
    }

    ui().processEvents();
    const QString answer = QString::fromUtf8(reply.body);
    const QString status = sysc_JSONValue(answer, QStringLiteral("status"));
    // Anything else is a failure, including an empty status when the body is not a JSON object or
    // has no status member.
    if (status == QLatin1String("1")) {
        outcome.sent = true;
        return outcome;
    }
    // A gateway that echoes the request must not bring the password into the text either.
    const QString gatewayMessage =
        withoutEchoedPassword(sysc_JSONValue(answer, QStringLiteral("message")), address, password);
    const QString details =
        withoutEchoedPassword(sysc_JSONValue(answer, QStringLiteral("details")), address, password);
    outcome.errorText = QStringLiteral("SMS Not Sent\r\rResponse Status = ") + status +
                        QStringLiteral("\rMessage = ") + gatewayMessage +
                        QStringLiteral("\rDetail = ") + details;
    return outcome;
}

bool sysc_IsCellNumber(const QString& xCellNo)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\(?([0-9]{3})\\)?[-.\u25CF]?([0-9]{3})[-.\u25CF]?([0-9]{4})$"));
    const QRegularExpressionMatch match = pattern.match(xCellNo);
    // "$" also matches before a final line break; the whole text has to be the number.
    return match.hasMatch() && match.capturedLength(0) == xCellNo.size();
}

namespace {

QByteArray toAscii(const QString& text)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    for (const QChar c : text)
        ascii.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
    return ascii;
}

}  // namespace

QString sysc_JSONValue(const QString& xJSON, const QString& xName)
{
    const QJsonDocument document = QJsonDocument::fromJson(toAscii(xJSON));
    if (!document.isObject()) return QString();
    const QJsonValue value = document.object().value(xName);
    switch (value.type()) {
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double:
            // A number goes through QVariant, so a numeric status of 1 reads as "1" and matches
            // like the string.
            return value.toVariant().toString();
        default:
            // Null, arrays, objects and a missing member all give empty.
            return QString();
    }
}
