// One HTTP GET over a TCP connection of its own. It connects, asks, and reads
// the answer as it arrives with HttpResponseReader, never holding more than a
// socket buffer of Http::kReadBufferBytes beyond the body. It follows a few
// redirects and ends exactly once: with the answer, or with a failure (no
// connection, the time-out, an answer cut short, too large or unreadable).
// It runs on the event loop of its thread; nothing of it waits.
#pragma once

#include "link/HttpGet.h"

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

class HttpResponseReader;

class HttpGetRequest : public QObject
{
    Q_OBJECT

public:
    // url is where the GET goes (Http::requestUrl); urlText names it in
    // failures, as the caller asked for it.
    HttpGetRequest(const QUrl &url, QString urlText, qint64 maxBodyBytes, QObject *parent = nullptr);
    ~HttpGetRequest() override;

    // Connects and asks; the time-out runs from here, redirects included.
    void start(int timeoutMs);
    // Ends the request where it stands, without a result and without finished.
    void abort();

    bool isFinished() const { return m_finished; }
    // What the request gave, once finished.
    const Http::Result &result() const { return m_result; }

    // How many redirects are followed before the answer counts as unreadable.
    static constexpr int kMaxRedirects = 5;

Q_SIGNALS:
    void finished();

private:
    void connectTo(const QUrl &url);
    void sendRequest();
    void readArrived();
    void connectionClosed();
    void socketFailed(QAbstractSocket::SocketError error);
    bool followRedirect();
    void finishFromReader();
    void notePeak();
    void fail(const QString &text, qint64 code);
    void finish();

    QUrl m_url;
    const QString m_urlText;
    const qint64 m_maxBodyBytes;
    int m_timeoutMs = 0;
    QTcpSocket m_socket;
    QTimer m_timeOut;
    std::unique_ptr<HttpResponseReader> m_reader;
    int m_redirects = 0;
    bool m_received = false;
    bool m_finished = false;
    bool m_aborted = false;
    Http::Result m_result;
};
