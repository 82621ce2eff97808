/*
 * A single HTTP GET is driven by the socket's and the timer's signals. start arms a single-shot
 * time-out and connects; on connected the request is sent, and each readyRead feeds bytes to a
 * fresh HttpResponseReader until that reader ends. A close or a socket error either finishes from
 * the reader or fails. A redirect aborts the socket with its signals blocked and reconnects with a
 * new reader, while the timer keeps running. Every ending passes through fail or finish, which set
 * m_finished, stop the timer, abort the socket and emit finished last. m_finished and m_aborted
 * turn later signals into no-ops, and peakHeld keeps the largest reader peak across connections.
 */
#include "link/HttpClient.h"

#include "core/Exceptions.h"
#include "i18n/OwnTexts.h"
#include "i18n/TextMethod.h"
#include "link/HttpResponse.h"

#include <QNetworkReply>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

const LanguageTexts kAnswerTooLarge{
    .en = u"The answer from %1 is larger than 64 MiB and was not taken.",
    .fr = u"La réponse de %1 dépasse 64 Mio et n'a pas été prise.",
    .de = u"Die Antwort von %1 ist größer als 64 MiB und wurde nicht übernommen.",
    .it = u"La risposta di %1 supera 64 MiB e non è stata accettata.",
    .nl = u"Het antwoord van %1 is groter dan 64 MiB en is niet overgenomen.",
    .sv = u"Svaret från %1 är större än 64 MiB och togs inte emot.",
    .es = u"La respuesta de %1 supera 64 MiB y no se ha aceptado.",
    .da = u"Svaret fra %1 er større end 64 MiB og blev ikke modtaget.",
    .pt = u"A resposta de %1 excede 64 MiB e não foi aceite.",
    .no = u"Svaret fra %1 er større enn 64 MiB og ble ikke tatt imot.",
    .ja = u"%1 からの応答は 64 MiB を超えているため、受け取りませんでした。",
};

// The error numbers the failures carry, as the program has always given them.
qint64 errorNumberOf(QAbstractSocket::SocketError error)
{
    // Any socket error not listed here becomes UnknownNetworkError.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

bool isRedirect(int status)
{
    // Only these statuses redirect; 300 and 304 do not.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

HttpGetRequest::HttpGetRequest(const QUrl &url, QString urlText, qint64 maxBodyBytes, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_urlText(std::move(urlText))
    , m_maxBodyBytes(maxBodyBytes)
{
    // The socket reads no more from the system while this much waits unread.
    m_socket.setReadBufferSize(Http::kReadBufferBytes);
    m_timeOut.setSingleShot(true);
    // The time-out is shown in seconds, so 5000 ms appears as "5".
    connect(&m_timeOut, &QTimer::timeout, this, [this] {
        fail(OwnTexts::HttpNoAnswer().arg(QString::number(m_timeoutMs / 1000.0), m_urlText),
             QNetworkReply::TimeoutError);
    });
    connect(&m_socket, &QTcpSocket::connected, this, &HttpGetRequest::sendRequest);
    connect(&m_socket, &QTcpSocket::readyRead, this, &HttpGetRequest::readArrived);
    connect(&m_socket, &QTcpSocket::disconnected, this, &HttpGetRequest::connectionClosed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &HttpGetRequest::socketFailed);
}

HttpGetRequest::~HttpGetRequest()
{
    // Sets m_aborted, so socket signals during destruction do nothing and finished is not emitted.
    abort();
}

void HttpGetRequest::start(int timeoutMs)
{
    m_timeoutMs = timeoutMs;
    // The timer starts before the first connection and is not restarted by redirects.
    m_timeOut.start(timeoutMs);
    connectTo(m_url);
}

void HttpGetRequest::abort()
{
    m_aborted = true;
    m_timeOut.stop();
    m_socket.abort();
}

void HttpGetRequest::connectTo(const QUrl &url)
{
    m_url = url;
    // The previous reader's peak is recorded before that reader is replaced. m_received is reset
    // because each connection starts with no bytes.
    notePeak();
    m_reader = std::make_unique<HttpResponseReader>(m_maxBodyBytes);
    m_received = false;
    m_socket.connectToHost(url.host(), quint16(url.port(80)));
}

void HttpGetRequest::sendRequest()
{
    QUrl::FormattingOptions target = QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment;
    QUrl asked = m_url;
    if (asked.path().isEmpty())
        asked.setPath(QStringLiteral("/"));
    else
        target |= QUrl::NormalizePathSegments;
    // One request per connection: the close ends whatever the answer left open.
    QByteArray request = "GET " + asked.toEncoded(target) + " HTTP/1.1\r\n";
    request += "Host: " + m_url.authority(QUrl::FullyEncoded | QUrl::RemoveUserInfo).toLatin1() + "\r\n";
    request += "User-Agent: Zelm/" ZELM_VERSION "\r\n";
    request += "Accept: */*\r\n";
    // The reader unpacks gzip and deflate bodies itself.
    request += "Accept-Encoding: gzip, deflate\r\n";
    request += "Connection: close\r\n\r\n";
    m_socket.write(request);
}

void HttpGetRequest::readArrived()
{
    // Each pass reads up to kReadBufferBytes. The loop stops once finishFromReader has ended the
    // request.
    while (!m_finished && !m_aborted && m_socket.bytesAvailable() > 0) {
        const QByteArray bytes = m_socket.read(Http::kReadBufferBytes);
        m_received = m_received || !bytes.isEmpty();
        m_reader->take(bytes);
        if (m_reader->ended())
            finishFromReader();
    }
}

void HttpGetRequest::connectionClosed()
{
    if (m_finished || m_aborted)
        return;
    // Bytes still buffered are read first, since they may complete the answer.
    readArrived();
    if (m_finished || m_aborted)
        return;
    // A close before any byte arrived is a failure and carries the socket's error text.
    if (!m_received) {
        fail(m_socket.errorString() + QStringLiteral(" - ") + m_urlText, QNetworkReply::RemoteHostClosedError);
        return;
    }
    // The reader decides: a body framed by the close is whole, and anything else is cut short.
    m_reader->closed();
    finishFromReader();
}

void HttpGetRequest::socketFailed(QAbstractSocket::SocketError error)
{
    if (m_finished || m_aborted)
        return;
    // A close is an answer's end as often as a fault, and so is any fault
    // once bytes came: the reader tells which.
    if (error == QAbstractSocket::RemoteHostClosedError || m_received) {
        connectionClosed();
        return;
    }
    // Any fault other than a close, before any byte arrived, fails with its mapped number.
    fail(m_socket.errorString() + QStringLiteral(" - ") + m_urlText, errorNumberOf(error));
}

bool HttpGetRequest::followRedirect()
{
    const QByteArray location = m_reader->header("Location");
    if (!isRedirect(m_reader->status()) || location.isEmpty())
        return false;
    // Location is resolved against the current URL, so a relative "/x" works. The sixth redirect
    // fails, as does any scheme other than http or a missing host. Returning true means the answer
    // has been dealt with.
    const QUrl next = m_url.resolved(QUrl::fromEncoded(location, QUrl::TolerantMode));
    if (m_redirects >= kMaxRedirects || next.scheme() != QLatin1String("http") || next.host().isEmpty()) {
        fail(OwnTexts::HttpAnswerUnreadable().arg(m_urlText), QNetworkReply::TooManyRedirectsError);
        return true;
    }
    ++m_redirects;
    {
        // This connection's close is no news for the next one.
        const QSignalBlocker quiet(m_socket);
        m_socket.abort();
    }
    connectTo(next);
    return true;
}

void HttpGetRequest::finishFromReader()
{
    using State = HttpResponseReader::State;
    const State state = m_reader->state();
    // An error page (404 and the like) counts by its status; its text is not
    // used, so one that broke off is still the answer.
    const bool errorPage = m_reader->status() >= 400 && state == State::NotWhole;
    // A redirect is followed only from a whole answer. takeBody gives nothing for a broken error
    // page, so that page yields its status with an empty body.
    if (state == State::Whole || errorPage) {
        if (state == State::Whole && followRedirect())
            return;
        m_result.status = m_reader->status();
        m_result.reason = m_reader->reason();
        m_result.body = m_reader->takeBody();
        finish();
    } else if (state == State::TooLarge) {
        fail(pick(kAnswerTooLarge).replace(QStringLiteral("%1"), m_urlText), QNetworkReply::UnknownContentError);
    } else if (state == State::NotWhole) {
        fail(OwnTexts::HttpAnswerNotWhole().arg(m_urlText), QNetworkReply::RemoteHostClosedError);
    } else if (state == State::Unreadable) {
        fail(OwnTexts::HttpAnswerUnreadable().arg(m_urlText), QNetworkReply::ProtocolFailure);
    }
}

void HttpGetRequest::notePeak()
{
    if (m_reader)
        m_result.peakHeld = std::max(m_result.peakHeld, m_reader->peakHeld());
}

void HttpGetRequest::fail(const QString &text, qint64 code)
{
    // Once the request has finished, any later failure is ignored, so the first ending stands and
    // finished is emitted once.
    if (m_finished)
        return;
    // Drops any partial answer, so a failure never carries a body.
    m_result.status = 0;
    m_result.reason.clear();
    m_result.body.clear();
    m_result.failure = std::make_exception_ptr(RuntimeException(text, code));
    finish();
}

void HttpGetRequest::finish()
{
    m_finished = true;
    notePeak();
    m_timeOut.stop();
    // After the abort, later socket signals meet m_finished and do nothing.
    m_socket.abort();
    // The last thing done: a receiver may delete this request (later).
    Q_EMIT finished();
}
