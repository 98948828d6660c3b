/*
 * Sends the shared SMSSend record through an HTTP gateway. It checks the cell number format, uses
 * SYS parameter 99 as sender when the record's sender is blank, and builds the gateway address
 * from parameters 104 and 105 plus the password in 106. It then posts and reads status, message
 * and details from the JSON answer. Only a status of "1" counts as sent. Every failure leaves a
 * reason in ErrorText and returns false. sysc_ResetSend empties the whole record.
 */
#include "base/UserInterface.h"
#include "services/GatewayAddress.h"
#include "services/GatewayClient.h"
#include "services/SysSendText.h"
#include "services/WorkTableGetters.h"

void sysc_ResetSend() { SMSSend() = SmsSendRecord(); }

bool sysc_SendText()
{
    SmsSendRecord& send = SMSSend();
    if (!sysc_IsCellNumber(send.CellNo)) {
        send.ErrorText = QStringLiteral("CANNOT SEND SMS\rInvalid Cellphone Number Format");
        return false;
    }
    const QString defaultSender = sforv_GetParamValue(QStringLiteral("SYS"), 99);
    // A non-blank sender on the record wins; a blank default leaves the record's sender as it was.
    if (send.Sender.trimmed().isEmpty() && !defaultSender.trimmed().isEmpty())
        send.Sender = defaultSender;

    // Pending UI events are handled before the gateway call and again after its reply.
    ui().processEvents();
    const QString password = sforv_GetParamValue(QStringLiteral("SYS"), 106);
    const QUrl address = gatewayAddress(sforv_GetParamValue(QStringLiteral("SYS"), 104),
                                        sforv_GetParamValue(QStringLiteral("SYS"), 105), password,
                                        send.CellNo, send.Text, send.Sender);
    const GatewayReply reply = GatewayClient::post(address);
    if (!reply.ok) {
        // The error passes through withoutSecrets with the address and password, so neither is
        // shown as sent.
        send.ErrorText = QStringLiteral("Error Sending Text Message\r") +
                         withoutSecrets(reply.error, address, password);
        return false;
    }

    ui().processEvents();
    const QString answer = QString::fromUtf8(reply.body);
    const QString status = sysc_JSONValue(answer, QStringLiteral("status"));
    const QString message = sysc_JSONValue(answer, QStringLiteral("message"));
    const QString details = sysc_JSONValue(answer, QStringLiteral("details"));
    // Both a JSON number 1 and the string "1" read as "1" through sysc_JSONValue.
    if (status == QLatin1String("1")) return true;
    // A gateway that echoes the request must not bring the password into the text either.
    send.ErrorText = withoutSecrets(QStringLiteral("SMS Not Sent\r\rResponse Status = ") + status +
                                        QStringLiteral("\rMessage = ") + message +
                                        QStringLiteral("\rDetail = ") + details,
                                    address, password);
    return false;
}
