// HTTP access to the central unit: the address behind the Ethernet links, the
// GET of a path with its "not found", error-status and time-out results, and
// the search for a locomotive picture over the icon search paths.
#include "support/UdpLinkedFixture.h"

#include "support/LocalHttpServer.h"
#include "support/LoopbackPorts.h"
#include "support/WaitFor.h"

#include "i18n/LanguageIndex.h"
#include "link/HttpClient.h"
#include "link/HttpGet.h"
#include "transport/EthernetCU.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace {

// Eighteen bytes that are not text; the tests expect them back unchanged, and the Content-Length
// of 18 sent with them in AnAnswerThatDoesNotArriveWholeIsAFailureAndGivesNothing is their full
// size.
const QByteArray kPicture = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452ff00");
// The picture search takes a page like this as the direct request's reply to a picture it lacks,
// and then goes on to the ticked CS3 folders.
const QByteArray kHtmlPage = "<!DOCTYPE html><html><body>Start page</body></html>";

class HttpAccessTest : public UdpLinkedFixture
{
protected:
    // The time-out of a question to a server that never answers: long enough
    // for a busy machine to have carried the question to the server.
    static constexpr int kSilenceMs = 2000;

    void SetUp() override
    {
        // The base set-up comes first, so the links and the presenter exist before any request is
        // made.
        UdpLinkedFixture::SetUp();
        // ASSERT in SetUp ends the test when the server cannot listen, so no test talks to a port
        // nobody opened.
        ASSERT_TRUE(server.start());
        App::setHttpPort(server.port());
        // Five seconds is short enough that a hung request fails the test quickly. Tests that need
        // the time-out itself set kSilenceMs or a longer value.
        App::setHttpTimeoutMs(5000);
    }

    // The web server's port and the time-out are the program's own outside tests.
    void TearDown() override
    {
        // App's HTTP settings are static, so they are put back before the base tear-down;
        // otherwise the next test would start with this test's port.
        App::setHttpPort(80);
        App::setHttpTimeoutMs(30000);
        UdpLinkedFixture::TearDown();
    }

    // The "http:" lines of the traffic log.
    static std::vector<std::string> httpLines()
    {
        std::vector<std::string> lines;
        for (const std::string &line : logTexts()) {
            // rfind with position 0 can match only at the very start, so this is a prefix test and
            // leaves "http:" found later in a line alone.
            if (line.rfind("http:", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    // The icon search paths: the first row the CS2's folder, then CS3 folders.
    void setSearchPaths(const std::vector<std::pair<bool, QString>> &rows)
    {
        // The rows of an earlier call are deleted first, so each case sees only its own paths.
        ListBox *list = setup->ListBoxIconPaths;
        list->DeleteAllRows();
        list->SetColumnType(0, ListBox::ColumnType::CheckBox);
        for (const auto &[use, path] : rows) {
            list->AddRow(QString());
            // The tick goes in column 0 and the path in column 2. Column 1 keeps the empty text
            // given to AddRow.
            list->SetCellCheck(list->LastIndex(), 0, use);
            list->SetCell(list->LastIndex(), 2, path);
        }
    }

    // Most tests use this server. PictureSearchOverTheIconPaths starts one per case and points the
    // port there instead.
    LocalHttpServer server;
};

// An empty body and a body that only contains the words "not found" are both taken as they are.
// The test at 96 shows that a body which is nothing but those words counts as not found.
TEST_F(HttpAccessTest, AFileComesBackAsItsBytes)
{
    server.serve(QStringLiteral("/config/lokomotive.cs2"), "[lokomotive]\n");
    // The server is keyed by the percent-encoded path, while the call at 83 passes spaces. The
    // match shows that each space goes out as %20.
    server.serve(QStringLiteral("/config/gleisbilder/Bahnhof%20Nord%20Ost.cs2"), "[gleisbildseite]\n");
    server.serve(QStringLiteral("/config/empty.cs2"), "");
    server.serve(QStringLiteral("/config/page.cs2"), "<html>the words not found appear here</html>");
    server.serve(QStringLiteral("/icons/lok.png"), kPicture);

    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/lokomotive.cs2")), "[lokomotive]\n");
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/gleisbilder/Bahnhof Nord Ost.cs2")),
              "[gleisbildseite]\n");
    // An empty file is a success: it gives an empty array, with no log line and no message.
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/empty.cs2")), QByteArray());
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/page.cs2")),
              "<html>the words not found appear here</html>");
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/icons/lok.png")), kPicture) << "binary bodies stay whole";
    // Exactly one request per call, in call order, with no retries. The paths are recorded as
    // sent, so still encoded.
    EXPECT_EQ(server.requests(),
              (QStringList{"/config/lokomotive.cs2", "/config/gleisbilder/Bahnhof%20Nord%20Ost.cs2", "/config/empty.cs2",
                           "/config/page.cs2", "/icons/lok.png"}));
    // A success writes no "http:" line to the traffic log and nothing to the user.
    EXPECT_TRUE(httpLines().empty());
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(HttpAccessTest, NotFoundAndErrorStatusGiveNothingAndALogLine)
{
    // A 200 answer whose body is "Not Found", in either case, counts as not found.
    server.serve(QStringLiteral("/config/a.cs2"), "Not Found");
    server.serve(QStringLiteral("/config/b%20c.cs2"), "NOT FOUND");
    server.serve(QStringLiteral("/config/locked.cs2"), "<html>Forbidden</html>", 403);

    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/a.cs2")), QByteArray());
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/b c.cs2")), QByteArray());
    // This path is not served, so the answer is the server's own 404 with its reason.
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/missing.cs2")), QByteArray()); // the server's 404
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/locked.cs2")), QByteArray());
    // Each line has the form "http: <text> - <path>". The text is the body for a 200 "not found"
    // answer, and the status and reason for an error status. The path is logged decoded, with its
    // spaces.
    EXPECT_EQ(httpLines(), (std::vector<std::string>{"http: Not Found - /config/a.cs2", "http: NOT FOUND - /config/b c.cs2",
                                                     "http: 404 Not Found - /config/missing.cs2",
                                                     "http: 403 Forbidden - /config/locked.cs2"}));
    // These outcomes are only logged. The user sees nothing, unlike the failures in the next test.
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(HttpAccessTest, FailuresAreReportedAndGiveNothing)
{
    // A server that never answers: the time-out ends the wait.
    App::setHttpTimeoutMs(kSilenceMs);
    // The server accepts the connection but never replies, so only the 2 s time-out can end the
    // request.
    server.setSilent(true);
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/slow.cs2")), QByteArray());
    // One message per failed call, headed by the name of the method that failed.
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.at(0).startsWith(QStringLiteral("GetFileFromURLCS2: ")));
    // The question did reach the server, so the empty result comes from the time-out and not from
    // a failed connection.
    EXPECT_EQ(server.requests(), QStringList{"/config/slow.cs2"});

    // Nobody listening.
    const HeldPort closed(QAbstractSocket::TcpSocket, {QHostAddress(QStringLiteral("127.0.0.1"))});
    const quint16 unused = closed.port();
    // A port of 0 means no port could be held, and the "nobody listening" case could not be built.
    ASSERT_NE(unused, 0);
    App::setHttpPort(unused);
    // The CS3 method reports under its own name. Messages add up over the test, so this one is at
    // index 1.
    EXPECT_EQ(m_app->GetFileFromURLCS3(QStringLiteral("/icons/lok.png")), QByteArray());
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_TRUE(presenter->messages.at(1).startsWith(QStringLiteral("GetFileFromURLCS3: ")));
    // Time-outs and refused connections go to the user, not to the traffic log.
    EXPECT_TRUE(httpLines().empty());
}

TEST_F(HttpAccessTest, AnAnswerThatDoesNotArriveWholeIsAFailureAndGivesNothing)
{
    const QByteArray gzipped = QByteArray::fromHex("1f8b08000000000000038bcec9cfcecfcd2fc92c4b8de50200d4d397780d000000");
    const struct
    {
        const char *name;
        QByteArray answer;
        QByteArray taken; // empty: a failure
    } cases[] = {
        {"whole", "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n[lokomotive]\n", "[lokomotive]\n"},
        {"whole, gzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 33\r\n\r\n" + gzipped,
         "[lokomotive]\n"},
        {"closed before the announced length",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(500, 'x'), {}},
        {"chunked, the last chunk missing",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nd\r\n[lokomotive]\n\r\n", {}},
        // A deflate block of the reserved type 3 after the gzip header.
        {"gzip that does not unpack",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 33\r\n\r\n" + gzipped.left(10) + '\x07'
             + gzipped.mid(11),
         {}},
    };
    // Counts the failing rows; after each failure it must equal the number of messages so far.
    qsizetype failures = 0;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Spaces in the row name become dashes, so the path needs no encoding. For example,
        // "whole, gzip" gives "/config/whole,-gzip.cs2".
        const QString path = QStringLiteral("/config/%1.cs2").arg(QString::fromLatin1(row.name).replace(' ', '-'));
        server.serveRaw(path, row.answer, true);
        EXPECT_EQ(m_app->GetFileFromURLCS2(path), row.taken);
        // Successful rows add no message. This is checked by the count at 164 on the next failing
        // row and by the check at 171.
        if (!row.taken.isEmpty())
            continue;
        ++failures;
        ASSERT_EQ(presenter->messages.size(), failures);
        const QString message = presenter->messages.constLast();
        EXPECT_TRUE(message.startsWith(QStringLiteral("GetFileFromURLCS2: "))) << message.toStdString();
        // The message names the URL as address and path, with no port between them.
        EXPECT_TRUE(message.contains(QStringLiteral("the answer from http://127.0.0.1") + path
                                     + QStringLiteral(" did not arrive whole")))
            << message.toStdString();
    }
    // Three of the five rows fail (the early close, the missing last chunk and the gzip that does
    // not unpack), so three messages in all.
    EXPECT_EQ(presenter->messages.size(), failures);
    EXPECT_TRUE(httpLines().empty());

    // In the user's language, and a picture that breaks off is none either.
    m_app->gLanguage = LanguageIndex::kGerman;
    // The answer announces all 18 bytes of kPicture but sends only the first 9.
    server.serveRaw(QStringLiteral("/icons/lok.png"),
                    "HTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n" + kPicture.left(9), true);
    EXPECT_EQ(m_app->GetFileFromURLCS3(QStringLiteral("/icons/lok.png")), QByteArray());
    EXPECT_TRUE(presenter->messages.constLast().contains(QStringLiteral("kam nicht vollständig an")))
        << presenter->messages.constLast().toStdString();
}

TEST_F(HttpAccessTest, AnAnswerLargerThan64MiBIsAnErrorAndGivesNothing)
{
    const QString tooLarge = QStringLiteral("larger than 64 MiB");
    // Announced, and no byte of the body follows: the headers end the request,
    // long before the time-out.
    constexpr int kTimeoutMs = 60000;
    App::setHttpTimeoutMs(kTimeoutMs);
    // 104857600 is 100 × 1048576, i.e. 100 MiB, which is above the 64 MiB limit before any byte of
    // the body arrives.
    server.serveRaw(QStringLiteral("/config/announced.cs2"),
                    "HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n", false);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/announced.cs2")), QByteArray());
    // Under half the 60 s time-out proves that the announced length alone ended the request.
    EXPECT_LT(clock.elapsed(), kTimeoutMs / 2) << "ended by the headers, not by the time-out";
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.at(0).startsWith(QStringLiteral("GetFileFromURLCS2: ")));
    EXPECT_TRUE(presenter->messages.at(0).contains(tooLarge)) << presenter->messages.at(0).toStdString();

    // Not announced: the request ends once more than the limit has come,
    // however long a busy machine takes to carry it; the time-out only stops
    // a request that never would.
    App::setHttpTimeoutMs(10 * kTimeoutMs);
    // The third argument false means no length is announced. The stream is four times the limit,
    // so only counting the bytes as they come can stop it.
    server.serveStream(QStringLiteral("/icons/endless.png"), Http::kMaxBodyBytes * 4, false);
    EXPECT_EQ(m_app->GetFileFromURLCS3(QStringLiteral("/icons/endless.png")), QByteArray());
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_TRUE(presenter->messages.at(1).startsWith(QStringLiteral("GetFileFromURLCS3: ")));
    EXPECT_TRUE(presenter->messages.at(1).contains(tooLarge)) << presenter->messages.at(1).toStdString();
    EXPECT_TRUE(httpLines().empty());
}

TEST_F(HttpAccessTest, AnEndlessBodyIsHeldToTheLimitWhateverTheSendersSpeed)
{
    // 1 MiB here, in place of the default limit that Http::get is otherwise held to.
    constexpr qint64 kLimit = 1024 * 1024;
    // 2^40 bytes (1 TiB) without an announced length, which is more than any test could wait for.
    server.serveStream(QStringLiteral("/config/endless.cs2"), qint64(1) << 40, false);
    // The URL names no port. The peakHeld checks below need the fixture's server to have answered,
    // so the request did reach it.
    const Http::Result got = Http::get(QStringLiteral("http://127.0.0.1/config/endless.cs2"), 60000, kLimit);
    ASSERT_TRUE(got.failure);
    EXPECT_TRUE(got.body.isEmpty());
    // peakHeld above the limit minus one read buffer shows the body was read nearly up to the
    // limit. The next check shows no more than one buffer beyond it was ever held.
    EXPECT_GT(got.peakHeld, kLimit - Http::kReadBufferBytes) << "the body was read up to the limit";
    EXPECT_LE(got.peakHeld, kLimit + Http::kReadBufferBytes);
}

TEST_F(HttpAccessTest, RedirectsAreFollowedAFewTimes)
{
    const auto movedTo = [](const char *target) {
        // The Location is a bare path on the same server, and the empty body makes the 301 answer
        // whole by itself.
        return "HTTP/1.1 301 Moved Permanently\r\nLocation: " + QByteArray(target) + "\r\nContent-Length: 0\r\n\r\n";
    };
    server.serveRaw(QStringLiteral("/config/old.cs2"), movedTo("/config/lokomotive.cs2"), true);
    server.serve(QStringLiteral("/config/lokomotive.cs2"), "[lokomotive]\n");
    // The redirect is followed without any message; only the target's body comes back.
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/old.cs2")), "[lokomotive]\n");
    EXPECT_TRUE(presenter->messages.isEmpty());

    server.serveRaw(QStringLiteral("/config/loop.cs2"), movedTo("/config/loop.cs2"), true);
    // The earlier requests are forgotten, so the count at 236 covers only the loop.
    server.clearRequests();
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/loop.cs2")), QByteArray());
    // The first request plus one for each redirect that is followed. After that the chain is given
    // up.
    EXPECT_EQ(server.requests().size(), HttpGetRequest::kMaxRedirects + 1);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.at(0).contains(QStringLiteral("could not be read")))
        << presenter->messages.at(0).toStdString();
}

TEST_F(HttpAccessTest, EveryRequestEndsExactlyOnce)
{
    server.serve(QStringLiteral("/whole"), "[lokomotive]\n");
    server.serveRaw(QStringLiteral("/cut"), "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", true);
    server.serveStream(QStringLiteral("/endless"), qint64(1) << 40, false);
    server.serveRaw(QStringLiteral("/silent"), "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", false);
    const HeldPort closed(QAbstractSocket::TcpSocket, {QHostAddress(QStringLiteral("127.0.0.1"))});
    const quint16 unused = closed.port();
    ASSERT_NE(unused, 0);
    const struct
    {
        const char *path;
        quint16 port;
        bool failure;
    } cases[] = {
        {"/whole", server.port(), false},  {"/cut", server.port(), true}, {"/endless", server.port(), true},
        {"/silent", server.port(), true},  {"/refused", unused, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        // The port is put in the URL here, because HttpGetRequest is built directly and not
        // through App. The second argument is the raw path, and the limit is 1 MiB.
        HttpGetRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(row.port).arg(row.path)),
                               QString::fromLatin1(row.path), 1024 * 1024);
        int ends = 0;
        // Counts every finished signal, to catch a request that ends twice.
        QObject::connect(&request, &HttpGetRequest::finished, [&ends] { ++ends; });
        // Each row ends in a different way. "/whole" arrives, "/cut" closes early, "/endless"
        // passes the limit, "/silent" sends its head and no body and so waits out the 2 s, and
        // "/refused" finds no listener.
        request.start(kSilenceMs);
        ASSERT_TRUE(waitFor([&request] { return request.isFinished(); }));
        // Whatever the connection still reports afterwards ends nothing again.
        waitFor([] { return false; }, 100);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(bool(request.result().failure), row.failure);
    }
}

TEST_F(HttpAccessTest, TheBodyLimitHoldsAtItsEdge)
{
    constexpr qint64 kLimit = 1000;
    const struct
    {
        const char *name;
        qint64 length;
        bool announced;
        bool taken;
    } cases[] = {
        {"announced, at the limit", kLimit, true, true},
        {"announced, one byte more", kLimit + 1, true, false},
        {"to the close, at the limit", kLimit, false, true},
        {"to the close, one byte more", kLimit + 1, false, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Length and announced together give each row its own path, so no row picks up an earlier
        // row's answer.
        const QString target = QStringLiteral("/config/%1-%2.cs2").arg(row.length).arg(row.announced);
        server.serveStream(target, row.length, row.announced);
        const Http::Result got =
            Http::get(QStringLiteral("http://127.0.0.1") + target, 5000, kLimit);
        // Exactly at the limit is taken and one byte more is not, with or without an announced
        // length.
        EXPECT_EQ(bool(got.failure), !row.taken);
        EXPECT_EQ(got.body.size(), row.taken ? row.length : 0);
    }
}

TEST_F(HttpAccessTest, TheAddressComesFromTheReadyEthernetLinkOfTheProtocol)
{
    server.serve(QStringLiteral("/config/x.cs2"), "x");
    // The serial interface chosen: the Ethernet link still gives the address.
    m_app->gDevice = 9;
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QStringLiteral("127.0.0.1"));

    // TCP chosen without a TCP link: nothing, though UDP is connected.
    m_app->gEthernetProtocol = 0;
    // With protocol 0 (TCP, per the comment above) and no TCP link, the connected UDP links give
    // no address.
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QString());
    // With no address, neither method sends anything. This is shown at 337, where only the request
    // from 322 reached the server.
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/x.cs2")), QByteArray());
    EXPECT_EQ(m_app->GetFileFromURLCS3(QStringLiteral("/icons/x.png")), QByteArray());

    // TCP connected: the address its socket reaches.
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    m_app->ReserveEthernetTCPSocketsInRAM();
    // The TCP link exists now but is not yet connected, so it still gives no address.
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QString());
    m_app->gEthernetDevice->ConnectToHost(QStringLiteral("127.0.0.1"), unit.serverPort());
    // The address is read only once CheckPort reports the link connected.
    ASSERT_TRUE(waitFor([&] { return m_app->gEthernetDevice->CheckPort(); }));
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(m_app->GetFileFromURLCS2(QStringLiteral("/config/x.cs2")), "x");

    // UDP: the outgoing link; the incoming one only when that does not exist.
    m_app->gEthernetProtocol = 1;
    // The incoming link's pAddress, not its bind address, is what it gives when asked. This is
    // checked at 333.
    m_app->gBroadcastInDevice->pAddress = QStringLiteral("127.0.0.9");
    // A closed outgoing link still blocks the incoming one, so the result is empty.
    m_app->gBroadcastOutDevice->Close();
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QString());
    // With the outgoing link gone, the incoming one is asked. It gives nothing until it is bound.
    delete m_app->gBroadcastOutDevice.data();
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QString()) << "the incoming link is not bound";
    m_app->gBroadcastInDevice->setBindAddress(QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(LoopbackPorts::bindLinkAtFreePort(*m_app->gBroadcastInDevice));
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QStringLiteral("127.0.0.9"));

    m_app->gEthernetProtocol = 2;
    // A protocol value that is neither of those tested above gives no address.
    EXPECT_EQ(m_app->GetEthernetRemoteAddr(), QString());
    EXPECT_EQ(server.requests(), QStringList{"/config/x.cs2"});
}

TEST_F(HttpAccessTest, PictureSearchOverTheIconPaths)
{
    const QString icon = QStringLiteral("/icons/BR 01.png");
    // The direct request is the icon path itself, percent-encoded.
    const QString direct = QStringLiteral("/icons/BR%2001.png");
    // A CS3 request asks /app/assets/lok/ for the encoded file name, with the folder appended
    // unencoded after "?path=".
    const auto cs3 = [](const char *folder) { return QStringLiteral("/app/assets/lok/BR%2001.png?path=") + folder; };
    // Unlike the lines at 106, this one has "not found" in lower case, whatever the reply was.
    const std::string notFoundLine = "http: not found - /icons/BR 01.png";

    struct Case
    {
        const char *name;
        std::vector<std::pair<bool, QString>> paths;
        QHash<QString, QByteArray> served; // others get the server's 404
        QByteArray result;
        QStringList requests;
        bool logged;
    };
    // The first row's tick decides whether the direct request is made. Only ticked rows after it
    // are asked, in order, and the first picture ends the search. A "not found" reply or an empty
    // direct reply ends the search at once, while an HTML page or error status moves on. An empty
    // CS3 reply moves on silently, and the log line appears only when no picture is found.
    const std::vector<Case> cases = {
        {"no search paths: the direct request", {}, {{direct, kPicture}}, kPicture, {direct}, false},
        {"no search paths, nothing there", {}, {{direct, ""}}, {}, {direct}, true},
        {"direct answer 'not found' ends the search",
         {{true, "/icons/"}, {true, "/usr/a"}},
         {{direct, "not found"}, {cs3("/usr/a"), kPicture}},
         {},
         {direct},
         true},
        {"an HTML page leads on to the CS3 folders",
         {{true, "/icons/"}, {true, "/usr/a"}},
         {{direct, kHtmlPage}, {cs3("/usr/a"), kPicture}},
         kPicture,
         {direct, cs3("/usr/a")},
         false},
        {"an error status leads on too",
         {{true, "/icons/"}, {true, "/usr/a"}},
         {{cs3("/usr/a"), kPicture}},
         kPicture,
         {direct, cs3("/usr/a")},
         false},
        {"first row unticked: only the ticked CS3 folders, in order",
         {{false, "/icons/"}, {true, "/usr/a"}, {false, "/usr/b"}, {true, "/usr/c"}, {true, "/usr/d"}},
         {{cs3("/usr/a"), ""}, {cs3("/usr/c"), kPicture}, {cs3("/usr/d"), "other"}},
         kPicture,
         {cs3("/usr/a"), cs3("/usr/c")},
         false},
        {"an HTML page and no ticked CS3 folder",
         {{true, "/icons/"}, {false, "/usr/a"}},
         {{direct, kHtmlPage}},
         {},
         {direct},
         true},
        {"CS3 folders giving only pages", {{false, "/icons/"}, {true, "/usr/a"}}, {{cs3("/usr/a"), kHtmlPage}}, {}, {cs3("/usr/a")}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server per case keeps both the served paths and the request lists apart.
        LocalHttpServer caseServer;
        ASSERT_TRUE(caseServer.start());
        // The fixture's server goes unused from here on. TearDown resets the port whatever server
        // was last set.
        App::setHttpPort(caseServer.port());
        for (auto it = c.served.begin(); it != c.served.end(); ++it)
            caseServer.serve(it.key(), it.value());
        setSearchPaths(c.paths);
        // The log keeps every earlier case's lines, so only lines beyond this count belong to this
        // case.
        const size_t logBefore = httpLines().size();

        EXPECT_EQ(m_app->GetFileFromURLCS3(icon), c.result);
        EXPECT_EQ(caseServer.requests(), c.requests);
        std::vector<std::string> lines = httpLines();
        lines.erase(lines.begin(), lines.begin() + qsizetype(logBefore));
        EXPECT_EQ(lines, c.logged ? std::vector<std::string>{notFoundLine} : std::vector<std::string>{});
    }
    // No case, found or not, reports anything to the user.
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(HttpAccessTest, APathWithoutIconsFolderTakesWhatComes)
{
    // Only a path with "/icons/" once counts on the CS3 folders; any other
    // reply of the direct request is taken as it is.
    server.serve(QStringLiteral("/other/x.png"), kHtmlPage);
    setSearchPaths({{true, QStringLiteral("/icons/")}, {true, QStringLiteral("/usr/a")}});
    // An HTML page comes back as the picture, because the path does not hold "/icons/".
    EXPECT_EQ(m_app->GetFileFromURLCS3(QStringLiteral("/other/x.png")), kHtmlPage);
    // No CS3 folder is asked, though two rows are ticked.
    EXPECT_EQ(server.requests(), QStringList{"/other/x.png"});
}

} // namespace
