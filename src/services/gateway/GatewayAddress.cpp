/*
 * Builds the SMS gateway request address with every value percent-encoded. Removes that address
 * and the gateway password from texts that may quote them, such as network errors or gateway
 * answers.
 */
#include "services/gateway/GatewayAddress.h"

namespace {

QByteArray encoded(const QString& value) { return QUrl::toPercentEncoding(value); }

}  // namespace

QUrl gatewayAddress(const QString& base, const QString& user, const QString& password,
                    const QString& cellNo, const QString& text, const QString& sender)
{
    // The base is joined unchanged with no separator added, so it has to end where the first key
    // may follow, such as after "?".
    const QByteArray full = base.toUtf8() + "action=message_send&username=" + encoded(user) +
                            "&password=" + encoded(password) + "&to=" + encoded(cellNo) +
                            "&text=" + encoded(text) + "&from=" + encoded(sender);
    return QUrl::fromEncoded(full);
}

QString withoutAddress(QString message, const QUrl& address)
{
    const QString bare = address.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    // An error text may quote the address encoded, decoded or in display form; each form is
    // swapped for the bare one.
    for (const QString& form :
         {address.toString(QUrl::FullyEncoded), address.toString(), address.toDisplayString()})
        message.replace(form, bare);
    return message;
}

QString withoutEchoedPassword(QString value, const QUrl& address, const QString& password)
{
    value = withoutAddress(value, address);
    if (!password.isEmpty()) {
        const QString masked = QStringLiteral("*****");
        value.replace(QString::fromLatin1(QUrl::toPercentEncoding(password)), masked);
        value.replace(password, masked);
    }
    return value;
}
