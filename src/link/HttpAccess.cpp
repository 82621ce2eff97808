// HTTP access to the central unit's web server: its configuration files, the
// CS3's JSON documents and the locomotive pictures. Each request is a GET that
// the caller waits for (the event loop keeps running) until the body arrives
// or the time-out has passed; the caller gets the body's bytes or nothing.
#include "link/LinkApp.h"

#include "App.h"
#include "core/Exceptions.h"
#include "i18n/OwnTexts.h"
#include "i18n/TextMethod.h"
#include "link/Downloads.h"
#include "link/HttpGet.h"
#include "link/InterfaceCodes.h"
#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/WindowEthernetProtocol.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace {
using HttpResult = Http::Result;

const QString kIconsFolder = QStringLiteral("/icons/");
const QString kCS3PictureFolder = QStringLiteral("/app/assets/lok/");
const QString kNotFound = QStringLiteral("not found");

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

QString urlFor(const QString &address, const QString &path)
{
    QString path20 = path;
    path20.replace(QLatin1Char(' '), QStringLiteral("%20"));
    const QString host = address.contains(QLatin1Char(':')) ? QLatin1Char('[') + address + QLatin1Char(']') : address;
    return QStringLiteral("http://") + host + path20;
}

// The central unit's requests wait as long as the time-out seam says.
HttpResult httpGet(const QString &urlText)
{
    return Http::get(urlText, LinkApp::httpTimeoutMs());
}

bool isHtmlPage(const QByteArray &body)
{
    return body.left(15).toLower() == "<!doctype html>";
}

bool isNotFound(const QByteArray &body)
{
    return QString::fromUtf8(body).compare(kNotFound, Qt::CaseInsensitive) == 0;
}

void httpLogLine(const QString &text)
{
    WindowEthernetProtocol::AddLine(text);
}

} // namespace

QUrl Http::requestUrl(const QString &urlText)
{
    QUrl url(urlText, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (LinkApp::httpPort() != 80)
        url.setPort(LinkApp::httpPort());
    return url;
}

Http::Result Http::invalidAddress(const QString &urlText)
{
    Result result;
    result.failure =
        std::make_exception_ptr(UnsupportedFormatException(QStringLiteral("not a valid address: ") + urlText));
    return result;
}

Http::BodyReader::BodyReader(QNetworkReply &reply, qint64 maxBodyBytes)
    : QObject(&reply)
    , m_reply(reply)
    , m_maxBodyBytes(maxBodyBytes)
{
    m_reply.setReadBufferSize(kReadBufferBytes);
    connect(&m_reply, &QNetworkReply::metaDataChanged, this, &BodyReader::checkAnnouncedLength);
    connect(&m_reply, &QNetworkReply::readyRead, this, &BodyReader::readArrived);
}

QByteArray Http::BodyReader::takeBody()
{
    readArrived();
    return m_tooLarge ? QByteArray() : std::exchange(m_body, {});
}

void Http::BodyReader::checkAnnouncedLength()
{
    const QVariant announced = m_reply.header(QNetworkRequest::ContentLengthHeader);
    if (!announced.isValid() || m_tooLarge)
        return;
    const qint64 length = announced.toLongLong();
    if (length > m_maxBodyBytes)
        endAsTooLarge();
    else if (length > m_body.capacity())
        m_body.reserve(length);
}

void Http::BodyReader::readArrived()
{
    if (m_tooLarge)
        return;
    const qint64 waiting = m_reply.bytesAvailable();
    const qint64 needed = m_body.size() + waiting;
    if (needed > m_maxBodyBytes) {
        m_peakHeld = std::max(m_peakHeld, m_body.capacity() + waiting);
        endAsTooLarge();
        return;
    }
    // The room grows as appending would grow it, but never past the limit.
    if (needed > m_body.capacity())
        m_body.reserve(std::min(m_maxBodyBytes, std::max(needed, 2 * m_body.capacity())));
    m_peakHeld = std::max(m_peakHeld, m_body.capacity() + waiting);
    m_body.append(m_reply.read(waiting));
}

void Http::BodyReader::endAsTooLarge()
{
    m_tooLarge = true;
    m_body = QByteArray();
    abortRunning(m_reply);
}

void Http::abortRunning(QNetworkReply &reply)
{
    if (reply.isRunning() && reply.error() == QNetworkReply::NoError)
        reply.abort();
}

Http::Result Http::resultOf(QNetworkReply &reply, BodyReader &body, bool timedOut, const QString &urlText,
                            int timeoutMs)
{
    Result result;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QByteArray bytes = body.takeBody();
    result.peakHeld = body.peakHeld();
    // An error status (404 and the like) is an error of the reply too, but
    // its page came as sent; any other error means the answer is not whole.
    const bool failed = reply.error() != QNetworkReply::NoError && (!status.isValid() || status.toInt() < 400);
    if (body.tooLarge()) {
        const QString text = pick(kAnswerTooLarge);
        result.failure = std::make_exception_ptr(RuntimeException(
            QString(text).replace(QStringLiteral("%1"), urlText), qint64(QNetworkReply::UnknownContentError)));
    } else if (timedOut) {
        result.failure = std::make_exception_ptr(RuntimeException(
            OwnTexts::HttpNoAnswer().arg(QString::number(timeoutMs / 1000.0), urlText),
            qint64(QNetworkReply::TimeoutError)));
    } else if (failed && status.isValid()) {
        result.failure = std::make_exception_ptr(
            RuntimeException(OwnTexts::HttpAnswerNotWhole().arg(urlText), qint64(reply.error())));
    } else if (failed) {
        result.failure = std::make_exception_ptr(
            RuntimeException(reply.errorString() + QStringLiteral(" - ") + urlText, qint64(reply.error())));
    } else {
        if (status.isValid()) {
            result.status = status.toInt();
            result.reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        }
        result.body = std::move(bytes);
    }
    return result;
}

Http::Result Http::get(const QString &urlText, int timeoutMs, qint64 maxBodyBytes)
{
    const QUrl url = requestUrl(urlText);
    if (!url.isValid())
        return invalidAddress(urlText);

    // A new client per request: nothing (cookies, connections) outlives the call.
    QNetworkAccessManager client;
    QNetworkRequest request(url);
    QNetworkReply *reply = client.get(request);
    // Ends the reply itself once the body passes the limit.
    BodyReader *body = new BodyReader(*reply, maxBodyBytes);

    QEventLoop loop;
    QTimer timeOut;
    timeOut.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeOut, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        abortRunning(*reply);
        loop.quit();
    });
    timeOut.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    timeOut.stop();
    return resultOf(*reply, *body, timedOut, urlText, timeoutMs);
}

QString LinkApp::GetEthernetRemoteAddr()
{
    App &a = app();
    if (a.gEthernetProtocol == kProtocolTcp && a.gEthernetDevice) {
        if (!a.gEthernetDevice->CheckPort())
            return {};
        QHostAddress peer = a.gEthernetDevice->socket().peerAddress();
        bool isIPv4 = false;
        const quint32 ipv4 = peer.toIPv4Address(&isIPv4);
        if (isIPv4)
            peer = QHostAddress(ipv4);
        return peer.toString();
    }
    if (a.gEthernetProtocol == kProtocolUdp) {
        BroadcastCU *link = a.gBroadcastOutDevice ? a.gBroadcastOutDevice.data() : a.gBroadcastInDevice.data();
        if (!link || !link->CheckPort())
            return {};
        return link->pAddress;
    }
    return {};
}

QByteArray LinkApp::GetFileFromURLCS2(const QString &path)
{
    const QString address = GetEthernetRemoteAddr();
    if (address.isEmpty())
        return {};
    const HttpResult got = httpGet(Downloads::FileUrl(address, path).toString(QUrl::FullyEncoded));
    if (got.failure) {
        App::HandleException(got.failure, QStringLiteral("GetFileFromURLCS2"));
        return {};
    }
    // An error status comes with a page about the error, not with the file.
    if (got.errorStatus()) {
        httpLogLine(QStringLiteral("http: ") + QString::number(got.status)
                + (got.reason.isEmpty() ? QString() : QLatin1Char(' ') + got.reason) + QStringLiteral(" - ") + path);
        return {};
    }
    if (isNotFound(got.body)) {
        httpLogLine(QStringLiteral("http: ") + QString::fromUtf8(got.body) + QStringLiteral(" - ") + path);
        return {};
    }
    return got.body;
}

QByteArray LinkApp::GetFileFromURLCS3(const QString &path)
{
    const QString address = GetEthernetRemoteAddr();
    if (address.isEmpty())
        return {};
    const QString url = urlFor(address, path);

    WindowUDPSetup *setup = WindowUDPSetup::existing();
    const ListBox *searchPaths = setup ? setup->ListBoxIconPaths : nullptr;
    const qint64 rows = searchPaths ? searchPaths->ListCount() : 0;
    // Only then is a reply without a picture worth asking the CS3 folders.
    const bool iconsOnce = url.count(kIconsFolder) == 1;

    // The body of one request; an error status counts as no body, so that the
    // CS3 folders are still asked. Empty on a failure, which ends the search.
    bool failed = false;
    const auto fetch = [&failed](const QString &target) -> QByteArray {
        const HttpResult got = httpGet(target);
        if (got.failure) {
            App::HandleException(got.failure, QStringLiteral("GetFileFromURLCS3"));
            failed = true;
            return {};
        }
        return got.errorStatus() ? QByteArray() : got.body;
    };

    std::optional<QByteArray> taken;
    if (rows == 0 || searchPaths->CellCheck(0, 0)) {
        const QByteArray reply = fetch(url);
        if (failed)
            return {};
        if (!((reply.isEmpty() || isHtmlPage(reply)) && iconsOnce))
            taken = reply;
    }

    if ((!taken || taken->isEmpty()) && rows > 0) {
        const QStringList around = url.split(kIconsFolder);
        const QString before = around.at(0);
        const QString after = around.size() > 1 ? around.at(1) : QString();
        for (qint64 row = 1; row < rows; ++row) {
            if (!searchPaths->CellCheck(row, 0))
                continue;
            const QByteArray reply = fetch(before + kCS3PictureFolder + after + QStringLiteral("?path=")
                                           + searchPaths->Cell(row, 2));
            if (failed)
                return {};
            if (!reply.isEmpty() && !isHtmlPage(reply)) {
                taken = reply;
                break;
            }
            if (!iconsOnce) {
                taken = reply;
                break;
            }
        }
    }

    if (!taken || taken->isEmpty() || isNotFound(*taken)) {
        httpLogLine(QStringLiteral("http: ") + kNotFound + QStringLiteral(" - ") + path);
        return {};
    }
    return *taken;
}
