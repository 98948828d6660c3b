#pragma once

#include <QString>
#include <QUrl>

// The request address: the configured gateway address followed by the query keys action,
// username, password, to, text and from, in that order. Every value is percent-encoded, so a
// text such as "&to=..." stays text and cannot add or replace a key.
QUrl gatewayAddress(const QString& base, const QString& user, const QString& password,
                    const QString& cellNo, const QString& text, const QString& sender);

// `message` with every form of `address` that carries its query (and the password itself)
// taken out: the gateway password must never reach an error text, a log or a dialog.
QString withoutSecrets(QString message, const QUrl& address, const QString& password);
