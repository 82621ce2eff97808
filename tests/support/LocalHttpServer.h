// A tiny HTTP/1.0 and 1.1 server on a loopback address (127.0.0.1 unless told
// another, such as 127.0.0.20 for a host of the 127.0.0.x network) for tests
// of the web access:
// serves a table of request targets (path and query, as sent) to a status and
// a body, and closes each connection after its answer.
// Records: every request target received, in order.
// Knobs: serve(target, body, status) adds or replaces an answer; a target not
// in the table gets a 404 with the body "404 Not Found"; serveStream(target,
// length, announced) answers with length bytes of "z" written as the client
// takes them, with or without a Content-Length header (without one the body
// ends when the connection closes); serveRaw(target, bytes, close) answers
// with exactly the bytes given, status line and headers included, and then
// closes the connection or holds it open (an answer that breaks off, or that
// announces more than ever comes); setSilent(true) accepts connections and
// reads requests but never answers (a server that hangs).
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class LocalHttpServer : public QObject
{
public:
    explicit LocalHttpServer(QObject *parent = nullptr);

    // Listens on a free port of 127.0.0.1; false when that failed.
    bool start();
    // Listens on address at port (0: a free one); false when that failed.
    bool start(const QHostAddress &address, quint16 port = 0);
    // Listens at port instead, on the same address; false when that failed.
    bool moveTo(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_address; }

    void serve(const QString &target, const QByteArray &body, int status = 200);
    void serveStream(const QString &target, qint64 length, bool announced);
    void serveRaw(const QString &target, const QByteArray &bytes, bool close);
    void setSilent(bool silent) { m_silent = silent; }
    void setAnswerDelayMs(int ms) { m_delayMs = ms; }

    QStringList requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        bool raw = false;
        bool close = true;
    };

    struct Stream
    {
        qint64 length = 0;
        bool announced = false;
    };

    void accept();
    void read(QTcpSocket *socket);
    void stream(QTcpSocket *socket, qint64 left);

    QTcpServer m_server;
    QHostAddress m_address;
    QHash<QString, Answer> m_answers;
    QHash<QString, Stream> m_streams;
    QStringList m_requests;
    bool m_silent = false;
    int m_delayMs = 0;
};
