// HTTP access to the central unit's web server: its configuration files, the
// CS3's JSON documents and the locomotive pictures. Each request is a GET that
// the caller waits for (the event loop keeps running) until the answer has
// come whole or failed; the caller gets the body's bytes or nothing.
#include "link/LinkApp.h"

#include "App.h"
#include "core/Exceptions.h"
#include "link/Downloads.h"
#include "link/HttpClient.h"
#include "link/HttpGet.h"
#include "link/InterfaceCodes.h"
#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/WindowEthernetProtocol.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QUrl>

#include <optional>

namespace {
using HttpResult = Http::Result;

const QString kIconsFolder = QStringLiteral("/icons/");
const QString kCS3PictureFolder = QStringLiteral("/app/assets/lok/");
const QString kNotFound = QStringLiteral("not found");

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
    // The body limit is the default, Http::kMaxBodyBytes.
    return Http::get(urlText, LinkApp::httpTimeoutMs());
}

bool isHtmlPage(const QByteArray &body)
{
    // A reply that begins with an HTML doctype, in any case, counts as no picture during the
    // folder search.
    return body.left(15).toLower() == "<!doctype html>";
}

bool isNotFound(const QByteArray &body)
{
    // A body whose whole text is "not found", in any case, counts as no file.
    return QString::fromUtf8(body).compare(kNotFound, Qt::CaseInsensitive) == 0;
}

void httpLogLine(const QString &text)
{
    WindowEthernetProtocol::AddLine(text);
}

} // namespace

QUrl Http::requestUrl(const QString &urlText)
{
    // An invalid or host-less text gives an empty QUrl, which get treats as a bad address. The
    // port is set only when the seam differs from 80; otherwise HttpGetRequest connects with
    // url.port(80).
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

Http::Result Http::get(const QString &urlText, int timeoutMs, qint64 maxBodyBytes)
{
    const QUrl url = requestUrl(urlText);
    if (!url.isValid())
        return invalidAddress(urlText);

    // finished is connected before start. If start already ended the request, the quit came before
    // exec, and waiting would never end, so the loop runs only while the request is still open.
    HttpGetRequest request(url, urlText, maxBodyBytes);
    QEventLoop loop;
    QObject::connect(&request, &HttpGetRequest::finished, &loop, &QEventLoop::quit);
    request.start(timeoutMs);
    if (!request.isFinished())
        loop.exec();
    return request.result();
}

QString LinkApp::GetEthernetRemoteAddr()
{
    App &a = app();
    // Over TCP, the address is the connected peer's. An IPv4-mapped IPv6 peer is turned into plain
    // IPv4, so the text reads as dotted IPv4 rather than in "::ffff:" form.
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
        // Over UDP, the outgoing device is preferred and the incoming one is the fallback. Any
        // other protocol, or a failed port check, gives an empty address, and the fetchers then
        // return nothing.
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
    // A failure is reported through HandleException, and an empty array is returned.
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

    // The search order is the direct URL first (row 0, or when there is no list), then each
    // checked row from 1 on.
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
    // rows is 0 whenever the list is missing, so searchPaths is only dereferenced when it exists.
    if (rows == 0 || searchPaths->CellCheck(0, 0)) {
        const QByteArray reply = fetch(url);
        if (failed)
            return {};
        // An empty or HTML reply for an icons URL is dropped, so the folders are asked. An empty
        // reply that was kept still sends the search on at the next step.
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
            // Without iconsOnce, the first checked row's reply is final, whatever it holds.
            if (!iconsOnce) {
                taken = reply;
                break;
            }
        }
    }

    // Nothing found, an empty reply, or "not found" is logged under the caller's path and gives an
    // empty array.
    if (!taken || taken->isEmpty() || isNotFound(*taken)) {
        httpLogLine(QStringLiteral("http: ") + kNotFound + QStringLiteral(" - ") + path);
        return {};
    }
    return *taken;
}
