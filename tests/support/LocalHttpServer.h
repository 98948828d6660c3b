#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <utility>

class QTcpSocket;

// A tiny real HTTP server on 127.0.0.1 for tests of HTTP clients. It records the request line
// of every request and answers each with the status and body set by the test, or not at all
// when told to stay silent. It runs on the test's thread: a client that waits in a local event
// loop gives it the time it needs.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    LocalHttpServer();
    ~LocalHttpServer() override;

    quint16 port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>" followed by `pathAndQueryStart`.
    QString address(const QString& pathAndQueryStart) const;

    void answer(int status, QByteArray body);
    void staySilent() { silent_ = true; }
    // Called with each request line before the answer goes out.
    std::function<void(const QByteArray&)> onRequest;

    QList<QByteArray> requestLines;

    // The query of a request line as (key, value) pairs in order, values percent-decoded.
    static QList<std::pair<QString, QString>> queryItems(const QByteArray& requestLine);
    // The raw (still encoded) query of a request line.
    static QByteArray rawQuery(const QByteArray& requestLine);

private:
    void accept();
    void read(QTcpSocket* socket);

    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    bool silent_ = false;
};

// A local port on which nothing listens.
quint16 closedLocalPort();
