#pragma once

#include <QString>
#include <QUrl>

// The request address: the configured gateway address followed by the query keys action,
// username, password, to, text and from, in that order. Every value is percent-encoded, so a
// text such as "&to=..." stays text and cannot add or replace a key.
QUrl gatewayAddress(const QString& base, const QString& user, const QString& password,
                    const QString& cellNo, const QString& text, const QString& sender);

// The gateway password must never reach an error text, a log or a dialog. It can appear only
// inside the request address, which network errors quote, and in values the gateway echoes.

// `message` with every form of `address` that carries its query replaced by the bare address.
QString withoutAddress(QString message, const QUrl& address);
// A value the gateway sent back, with the address and the password (as sent, percent-encoded,
// or as typed) masked.
QString withoutEchoedPassword(QString value, const QUrl& address, const QString& password);
