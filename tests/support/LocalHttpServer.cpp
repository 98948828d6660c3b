/*
 * Runs a loopback HTTP server on a port the system picks, served by the event loop of the test's
 * thread. Each accepted socket is owned by the server object. read gathers a socket's bytes until
 * the blank line that ends the request head, records the request line and calls onRequest. Unless
 * staySilent is in force, it then writes one canned response with the status and body set by
 * answer, and closes. The static helpers pull the query out of a recorded request line.
 */
#include "support/LocalHttpServer.h"

#include <QTcpSocket>
#include <stdexcept>

LocalHttpServer::LocalHttpServer()
{
    // Port 0 asks the system for any free port, which port() then reads back.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test HTTP server cannot listen");
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

LocalHttpServer::~LocalHttpServer() { server_.close(); }

QString LocalHttpServer::address(const QString& pathAndQueryStart) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(port()) + pathAndQueryStart;
}

void LocalHttpServer::answer(int status, QByteArray body)
{
    status_ = status;
    body_ = std::move(body);
    // Setting an answer also ends any earlier staySilent.
    silent_ = false;
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Parenting to the server deletes each socket together with the server.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void LocalHttpServer::read(QTcpSocket* socket)
{
    // Bytes that arrive over several readyRead signals are kept in a property on the socket until
    // the head is complete. A request body is never read.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
    requestLines.append(requestLine);
    if (onRequest) onRequest(requestLine);
    // A silent server records the request line but leaves the socket open with no reply.
    if (silent_) return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status_) + " Test\r\n" +
                          "Content-Type: application/json\r\n" +
                          "Content-Length: " + QByteArray::number(body_.size()) + "\r\n" +
                          "Connection: close\r\n\r\n" + body_;
    socket->write(response);
    socket->disconnectFromHost();
}

QByteArray LocalHttpServer::rawQuery(const QByteArray& requestLine)
{
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() < 2) return {};
    const qsizetype mark = parts[1].indexOf('?');
    // For "GET /a?x=1&y HTTP/1.1" this gives "x=1&y"; without a '?' it gives an empty array.
    return mark < 0 ? QByteArray() : parts[1].mid(mark + 1);
}

QList<std::pair<QString, QString>> LocalHttpServer::queryItems(const QByteArray& requestLine)
{
    QList<std::pair<QString, QString>> items;
    for (const QByteArray& pair : rawQuery(requestLine).split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // A pair without '=' gets an empty value, so "x=1&y&z=%20" yields (x,"1"), (y,""), (z,"
        // "). A '+' stays a '+'.
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return items;
}

quint16 closedLocalPort()
{
    // The port is one the system handed out to the probe and freed again when the probe closed.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
