/*
 * Accepts loopback connections, gathers each socket's request head in a dynamic property, and
 * answers once the blank line arrives. The answer is a streamed body of 'z' bytes for targets
 * given to serveStream, otherwise the table answer or a 404. That answer goes out raw, or wrapped
 * in a status line and headers, and may wait for a delay. Each target is recorded even while
 * silent.
 */
#include "support/LocalHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Codes outside the table still get a reason phrase, the word "Status", so the status line stays
// well formed.
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

bool LocalHttpServer::start()
{
    return start(QHostAddress(QStringLiteral("127.0.0.1")));
}

bool LocalHttpServer::start(const QHostAddress &address, quint16 port)
{
    // Closing first lets start and moveTo be called again on a listening server; the table of
    // answers is kept.
    m_server.close();
    m_address = address;
    return m_server.listen(address, port);
}

bool LocalHttpServer::moveTo(quint16 port)
{
    return start(m_address, port);
}

void LocalHttpServer::serve(const QString &target, const QByteArray &body, int status)
{
    m_answers.insert(target, Answer{status, body});
}

void LocalHttpServer::serveRaw(const QString &target, const QByteArray &bytes, bool close)
{
    m_answers.insert(target, Answer{200, bytes, true, close});
}

void LocalHttpServer::serveStream(const QString &target, qint64 length, bool announced)
{
    m_streams.insert(target, Stream{length, announced});
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Parenting to the server ties any still-open socket's lifetime to it; deleteLater on
        // disconnect frees the others.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::read(QTcpSocket *socket)
{
    // The request is answered once its head is whole; a GET has no body.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // The "answered" flag keeps further data on the same connection, such as a second request,
    // from producing a second answer.
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    // From "GET /a?b=1 HTTP/1.1" the second space-separated field gives the target "/a?b=1"; a
    // line with fewer fields records an empty target.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    m_requests << target;
    if (m_silent)
        return;

    if (m_streams.contains(target)) {
        const Stream answer = m_streams.value(target);
        QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        if (answer.announced)
            response += "Content-Length: " + QByteArray::number(answer.length) + "\r\n";
        response += "Connection: close\r\n\r\n";
        socket->write(response);
        stream(socket, answer.length);
        return;
    }

    const Answer answer = m_answers.value(target, Answer{404, "404 Not Found"});
    QByteArray response = answer.body;
    if (!answer.raw) {
        response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
        response += "Content-Type: application/octet-stream\r\n";
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        response += "Connection: close\r\n\r\n";
        response += answer.body;
    }
    // The QPointer lets a delayed send skip a socket deleted because the client disconnected in
    // the meantime.
    const QPointer<QTcpSocket> client(socket);
    const auto send = [client, response, close = answer.close] {
        if (!client)
            return;
        client->write(response);
        if (close)
            client->disconnectFromHost();
    };
    if (m_delayMs > 0)
        QTimer::singleShot(m_delayMs, socket, send);
    else
        send();
}

void LocalHttpServer::stream(QTcpSocket *socket, qint64 left)
{
    // A piece at a time, the next once the last has left: the server holds
    // no more than a piece however long the body.
    constexpr qint64 kPiece = 256 * 1024;
    if (left <= 0) {
        socket->disconnectFromHost();
        return;
    }
    const qint64 size = qMin(left, kPiece);
    socket->write(QByteArray(size, 'z'));
    // The next piece waits until bytesToWrite reaches zero, and the handler disconnects itself
    // before recursing so handlers don't pile up. For example, 600 KiB goes out as 256, 256 and 88
    // KiB, then the connection closes.
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, rest = left - size] {
        if (socket->bytesToWrite() > 0)
            return;
        QObject::disconnect(socket, &QTcpSocket::bytesWritten, this, nullptr);
        stream(socket, rest);
    });
}
