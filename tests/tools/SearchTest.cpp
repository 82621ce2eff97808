// The network search: reading a central unit's device description, the scan
// of the card's /24 network against web servers on loopback hosts, what ends
// or stops a scan, the hand-over of a found address, the layout and texts.
#include "support/AppFixture.h"
#include "support/FixedNetworkCards.h"
#include "support/LocalHttpServer.h"
#include "support/LoopbackPorts.h"
#include "support/WaitFor.h"

#include "core/ListBox.h"
#include "link/WindowUDPSetup.h"
#include "tools/DeviceDescription.h"
#include "tools/HostSearch.h"
#include "tools/ProgressWheel.h"
#include "tools/WindowCS2SuchFenster.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QString kDescriptionPath = QStringLiteral("/config/geraet.vrs");
const QByteArray kDescription = "[geraet]\r\nversion\r\n .major=1\r\n .articleno=60226\r\n .sernum=1234\r\n"
                                " .hardvers=HW:03.04\r\n";

TEST(DeviceDescriptionTest, DeviceAndVersionFromTheDescription)
{
    struct Row
    {
        const char *name;
        QString text;
        QString device;
        QString version;
    };
    const Row rows[] = {
        {"article then serial", "[geraet]\n .articleno=60226\n .sernum=1234\n", "CS3 #1234", ""},
        {"serial then article", "[geraet]\n .sernum=1234\n .articleno=60226\n", "CS3 #1234", ""},
        {"CS3 other number", " .articleno=60216\n .sernum=1234\n", "CS3 #1234", ""},
        {"CS4", " .sernum=1234\n .articleno=60217\n", "CS4 #1234", ""},
        {"CS4 plus", " .articleno=60227\n .sernum=1234\n", "CS4 #1234", ""},
        {"CS2 number", " .articleno=60215\n .sernum=1234\n", "CS2 #1234", ""},
        {"no article", " .sernum=1234\n", "CS2 #1234", ""},
        {"article without serial", " .articleno=60216\n .hardvers=HW:1\n", "", "HW:1"},
        {"empty version", " .sernum=7\n .hardvers=\n", "CS2 #7", ""},
        {"value cut at the next =", " .hardvers=HW:03=04\n", "", "HW:03"},
        {"any letter case, CR LF", " .ArticleNo=60226\r\n .SERNUM=99\r\n .HardVers=2.1\r\n", "CS3 #99", "2.1"},
        {"serial number tested first", " .hardvers=.sernum=5\n", "CS2 #.sernum", ""},
        {"none of the keys", "<html>some other server</html>", "", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DeviceDescription::Row read = DeviceDescription::read(row.text);
        EXPECT_EQ(read.device, row.device);
        EXPECT_EQ(read.version, row.version);
    }
}

TEST(DeviceDescriptionTest, OnlyAWholePageCountsAsAnAnswer)
{
    EXPECT_TRUE(DeviceDescription::isCentralUnitAnswer(200, "[geraet]\n"));
    EXPECT_TRUE(DeviceDescription::isCentralUnitAnswer(200, "<html>some other page</html>"));
    EXPECT_FALSE(DeviceDescription::isCentralUnitAnswer(200, ""));
    EXPECT_FALSE(DeviceDescription::isCentralUnitAnswer(200, "<h1>404 - NOT FOUND</h1>"));
    EXPECT_FALSE(DeviceDescription::isCentralUnitAnswer(404, "<html>This page is missing</html>"));
    EXPECT_FALSE(DeviceDescription::isCentralUnitAnswer(500, "[geraet]\n"));
    EXPECT_FALSE(DeviceDescription::isCentralUnitAnswer(0, "[geraet]\n")) << "no response at all";
}

class SearchTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_app->gEthernetCard = 0;
        WindowCS2SuchFenster::setHostTimeoutMs(kHostWaitMs);
    }

    // The wait for each host. The local servers answer at once, but on a busy
    // machine "at once" can take longer than the program's second.
    static constexpr int kHostWaitMs = 3000;

    void TearDown() override
    {
        WindowCS2SuchFenster::setHostTimeoutMs(WindowCS2SuchFenster::kHostTimeoutMs);
        App::setHttpPort(80);
        servers.clear();
        network = {};
        AppFixture::TearDown();
    }

    // A web server on host 127.0.0.<host>. The program asks every host of the
    // network at one port number, so the servers of a test share one number,
    // which is held on every host without a server: a question there is
    // refused, whatever else runs on the machine. When another program takes
    // the number on a host first, every server moves to a new one.
    LocalHttpServer &serverOn(int host)
    {
        if (servers.empty())
            network = HeldPort(QAbstractSocket::TcpSocket, networkHosts());
        LocalHttpServer &server = *servers.emplace_back(std::make_unique<LocalHttpServer>());
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(host));
        network.releaseOn(address);
        bool listening = server.start(address, network.port()) && network.port() != 0;
        if (!listening)
            listening = LoopbackPorts::untilBound([this] { return moveNetwork(); });
        EXPECT_TRUE(listening) << "no port free on every host";
        App::setHttpPort(network.port());
        return server;
    }

    // Holds a new number on every host and moves each server to it.
    bool moveNetwork()
    {
        network = HeldPort(QAbstractSocket::TcpSocket, networkHosts());
        if (network.port() == 0)
            return false;
        for (const auto &server : servers) {
            network.releaseOn(server->address());
            if (!server->moveTo(network.port()))
                return false;
        }
        return true;
    }

    // The hosts of the card's network, 127.0.0.1 to 127.0.0.254.
    static QList<QHostAddress> networkHosts()
    {
        QList<QHostAddress> hosts;
        for (int host = 1; host <= 254; ++host)
            hosts << QHostAddress(QStringLiteral("127.0.0.%1").arg(host));
        return hosts;
    }

    WindowCS2SuchFenster *openWindow()
    {
        WindowCS2SuchFenster *window = WindowCS2SuchFenster::instance();
        window->show();
        return window;
    }

    FixedNetworkCards cards{{QStringLiteral("127.0.0.1")}};
    std::vector<std::unique_ptr<LocalHttpServer>> servers;
    HeldPort network;
};

TEST_F(SearchTest, ScanListsTheFirstHostThatAnswers)
{
    LocalHttpServer &found = serverOn(20);
    found.serve(kDescriptionPath, kDescription);
    LocalHttpServer &behind = serverOn(21);
    behind.serve(kDescriptionPath, kDescription);
    WindowCS2SuchFenster *window = openWindow();
    window->Listbox1->AddRow(QStringLiteral("an old row"));

    window->PushButtonScan->click();

    ASSERT_EQ(window->Listbox1->ListCount(), 1);
    EXPECT_EQ(window->Listbox1->Cell(0, 0), QStringLiteral("127.0.0.20"));
    EXPECT_EQ(window->Listbox1->Cell(0, 1), QStringLiteral("CS3 #1234"));
    EXPECT_EQ(window->Listbox1->Cell(0, 2), QStringLiteral("HW:03.04"));
    EXPECT_EQ(found.requests(), QStringList{kDescriptionPath});
    // Hosts are asked many at a time, so the one behind may have been asked
    // too; what ends the questions is AnAnswerEndsTheQuestionsAfterIt.
    EXPECT_TRUE(window->StaticTextInfoText->isVisible());
    EXPECT_EQ(window->StaticTextInfoText->text(), App::LanguageStringSelectElementFound());
    EXPECT_FALSE(window->ProgressWheelScanningNet->isVisible());
    EXPECT_FALSE(window->isScanning());
}

TEST_F(SearchTest, ErrorPagesAreNoAnswers)
{
    serverOn(19).serve(kDescriptionPath, "<html><h1>404 - Not Found</h1></html>");
    serverOn(20).serve(kDescriptionPath, "<html>There is no such page here</html>", 404);
    serverOn(21).serve(kDescriptionPath, " .sernum=77\n");
    WindowCS2SuchFenster *window = openWindow();

    window->PushButtonScan->click();

    ASSERT_EQ(window->Listbox1->ListCount(), 1);
    EXPECT_EQ(window->Listbox1->Cell(0, 0), QStringLiteral("127.0.0.21"));
    EXPECT_EQ(window->Listbox1->Cell(0, 1), QStringLiteral("CS2 #77"));
}

TEST_F(SearchTest, AnEndlessAnswerIsHeldToTheSearchLimitAndCountsAsNone)
{
    serverOn(20).serveStream(kDescriptionPath, qint64(1) << 40, false);
    serverOn(21).serve(kDescriptionPath, " .sernum=77\n");
    std::vector<Http::Result> results;
    HostSearch search({QStringLiteral("127.0.0.20"), QStringLiteral("127.0.0.21")},
                      {kDescriptionPath, 60000, 64}, [&results](const Http::Result &got) {
                          results.push_back(got);
                          return DeviceDescription::isCentralUnitAnswer(got.status, got.body);
                      });

    const HostSearch::Found found = search.run();

    EXPECT_EQ(found.index, 1);
    ASSERT_EQ(results.size(), 2u);
    const auto endless = std::find_if(results.begin(), results.end(), [](const Http::Result &got) {
        return bool(got.failure);
    });
    ASSERT_NE(endless, results.end());
    EXPECT_TRUE(endless->body.isEmpty());
    const qint64 limit = HostSearch::Options().maxBodyBytes;
    EXPECT_GT(endless->peakHeld, limit - Http::kReadBufferBytes);
    EXPECT_LE(endless->peakHeld, limit + Http::kReadBufferBytes);
}

TEST_F(SearchTest, WithoutAUsableCardNobodyIsAsked)
{
    struct Row
    {
        const char *name;
        QStringList cards;
        qint64 card;
    };
    const Row rows[] = {
        {"no card chosen", {"127.0.0.1"}, -1},
        {"index past the last card", {"127.0.0.1"}, 1},
        {"card without an address", {""}, 0},
    };
    LocalHttpServer &server = serverOn(1);
    server.serve(kDescriptionPath, kDescription);
    WindowCS2SuchFenster *window = openWindow();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FixedNetworkCards fixed(row.cards);
        m_app->gEthernetCard = row.card;
        window->Listbox1->AddRow(QStringLiteral("an old row"));
        window->StaticTextInfoText->show();

        window->PushButtonScan->click();

        EXPECT_EQ(window->Listbox1->ListCount(), 0);
        EXPECT_FALSE(window->StaticTextInfoText->isVisible());
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

TEST_F(SearchTest, ScanPressedDuringAScanIsIgnored)
{
    serverOn(2).setSilent(true); // holds the scan for its wait on one host
    LocalHttpServer &found = serverOn(20);
    found.serve(kDescriptionPath, kDescription);
    WindowCS2SuchFenster *window = openWindow();
    QTimer::singleShot(200, window, [window] { window->PushButtonScan->click(); });

    window->PushButtonScan->click();

    EXPECT_EQ(found.requests().size(), 1);
    EXPECT_EQ(window->Listbox1->ListCount(), 1);
}

TEST_F(SearchTest, ClosingOrQuittingEndsTheScan)
{
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quitting" : "closing");
        servers.clear();
        serverOn(2).setSilent(true);
        LocalHttpServer &found = serverOn(20);
        found.serve(kDescriptionPath, kDescription);
        m_app->gAppIsQuitting = false;
        QPointer<WindowCS2SuchFenster> window = openWindow();
        QTimer::singleShot(200, window, [this, window, quit] {
            if (quit)
                m_app->gAppIsQuitting = true;
            else
                window->close();
        });

        window->PushButtonScan->click();

        if (quit) {
            ASSERT_TRUE(window);
            EXPECT_FALSE(window->isScanning());
            EXPECT_FALSE(window->ProgressWheelScanningNet->isVisible());
            // Host 20 answered at once, but host 2 was still waited for: a
            // scan that ran to its end would list host 20.
            EXPECT_EQ(window->Listbox1->ListCount(), 0);
        } else {
            EXPECT_TRUE(waitFor([&window] { return !window; })) << "the closed window goes";
            EXPECT_EQ(WindowCS2SuchFenster::existing(), nullptr);
        }
    }
    m_app->gAppIsQuitting = false;
}

// Every host of the 127.0.0.x network runs a web server that accepts the
// question and never answers, but for the hosts given in answering.
class WholeNetworkSearchTest : public SearchTest
{
protected:
    // The silent hosts are what these tests time, in waits for a host: a
    // scan that asks many hosts at a time takes a few waits, one that asks
    // them one after the other 254.
    static constexpr int kFewWaitsMs = 10 * kHostWaitMs;

    void startNetwork(const std::map<int, int> &answeringAfterMs)
    {
        for (int host = 1; host <= 254; ++host) {
            LocalHttpServer &server = serverOn(host);
            const auto answer = answeringAfterMs.find(host);
            if (answer == answeringAfterMs.end()) {
                server.setSilent(true);
                continue;
            }
            server.serve(kDescriptionPath, " .sernum=" + QByteArray::number(host) + "\n");
            server.setAnswerDelayMs(answer->second);
        }
    }

    // Scans once; the wall time it took, and the info texts seen meanwhile.
    qint64 scan(WindowCS2SuchFenster *window, QStringList *infoTexts = nullptr)
    {
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, window, [window, infoTexts] {
            if (infoTexts && window->StaticTextInfoText->isVisible())
                infoTexts->append(window->StaticTextInfoText->text());
        });
        watch.start();
        QElapsedTimer clock;
        clock.start();
        window->PushButtonScan->click();
        return clock.elapsed();
    }
};

TEST_F(WholeNetworkSearchTest, NobodyAnsweringEndsWithinSecondsAndShowsHowFarItGot)
{
    startNetwork({});
    WindowCS2SuchFenster *window = openWindow();

    QStringList infoTexts;
    const qint64 took = scan(window, &infoTexts);

    EXPECT_LT(took, kFewWaitsMs) << "254 hosts that never answer";
    EXPECT_EQ(window->Listbox1->ListCount(), 0);
    EXPECT_FALSE(window->StaticTextInfoText->isVisible()) << "nothing found: no info";
    EXPECT_FALSE(window->isScanning());
    for (int host = 1; host <= 254; ++host)
        EXPECT_EQ(servers[host - 1]->requests().size(), 1) << "host " << host << " asked once";

    // The info text counted the hosts asked, upward, while the search ran.
    static const QRegularExpression progress(QStringLiteral("^(\\d+) of 254 addresses asked \\.\\.\\.$"));
    ASSERT_FALSE(infoTexts.isEmpty());
    int last = -1;
    int moreThanNone = 0;
    for (const QString &text : std::as_const(infoTexts)) {
        const QRegularExpressionMatch match = progress.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        const int asked = match.captured(1).toInt();
        EXPECT_GE(asked, last);
        last = asked;
        moreThanNone += asked > 0 ? 1 : 0;
    }
    EXPECT_GT(moreThanNone, 0) << "the count moved while the search ran";
}

TEST_F(WholeNetworkSearchTest, ALateAnswerIsFoundBeforeAnEarlierAnswerBehindIt)
{
    // Host 200 answers after 250 ms, host 210 at once: the lower address wins,
    // as it would when the hosts are asked one after the other. The delay
    // stays well inside the wait each host is given, so that a busy machine
    // does not turn the late answer into none.
    startNetwork({{200, 250}, {210, 0}});
    WindowCS2SuchFenster *window = openWindow();

    const qint64 took = scan(window);

    EXPECT_LT(took, kFewWaitsMs);
    ASSERT_EQ(window->Listbox1->ListCount(), 1);
    EXPECT_EQ(window->Listbox1->Cell(0, 0), QStringLiteral("127.0.0.200"));
    EXPECT_EQ(window->Listbox1->Cell(0, 1), QStringLiteral("CS2 #200"));
    EXPECT_TRUE(window->StaticTextInfoText->isVisible());
    EXPECT_EQ(window->StaticTextInfoText->text(), App::LanguageStringSelectElementFound());
}

TEST_F(WholeNetworkSearchTest, AnAnswerEndsTheQuestionsAfterIt)
{
    // Hosts 1 to 19 hold their questions for their whole wait; host 20
    // answers meanwhile, so no host after the first few dozen is asked.
    startNetwork({{20, 0}});
    WindowCS2SuchFenster *window = openWindow();

    scan(window);

    ASSERT_EQ(window->Listbox1->ListCount(), 1);
    EXPECT_EQ(window->Listbox1->Cell(0, 0), QStringLiteral("127.0.0.20"));
    for (int host = 100; host <= 254; ++host)
        EXPECT_TRUE(servers[host - 1]->requests().isEmpty()) << "host " << host;
}

TEST_F(SearchTest, ProgressIsInTheUsersLanguage)
{
    serverOn(1).setSilent(true);
    WindowCS2SuchFenster *window = openWindow();
    App::SetLanguage(2);
    QString shown;
    QTimer::singleShot(100, window, [window, &shown] { shown = window->StaticTextInfoText->text(); });

    window->PushButtonScan->click();

    EXPECT_TRUE(shown.endsWith(QStringLiteral(" von 254 Adressen abgefragt ..."))) << shown.toStdString();
}

TEST_F(SearchTest, ClickOnAnyColumnHandsTheAddressOver)
{
    WindowUDPSetup *setup = WindowUDPSetup::instance();
    setup->show();
    QPointer<WindowCS2SuchFenster> window = openWindow();
    window->RespondToGeraeteVRS(QStringLiteral("192.168.1.20"), QStringLiteral(" .sernum=1\n .hardvers=HW:7\n"));

    EXPECT_FALSE(window->Listbox1_CellClick(0, 2));

    EXPECT_EQ(setup->EditFieldServerIP->text(), QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(waitFor([&window] { return !window; }));
}

TEST_F(SearchTest, EcosPictureAddsARow)
{
    WindowCS2SuchFenster *window = openWindow();
    window->RespondToECoSImage(QStringLiteral("10.0.0.5"), QByteArray("\xFF\xD8\xFF\xE0", 4));
    window->RespondToECoSImage(QStringLiteral("10.0.0.6"), QByteArray());

    ASSERT_EQ(window->Listbox1->ListCount(), 2);
    EXPECT_EQ(window->Listbox1->Cell(0, 1), QStringLiteral("ECoS"));
    EXPECT_EQ(window->Listbox1->Cell(1, 0), QStringLiteral("10.0.0.6"));
    EXPECT_EQ(window->Listbox1->Cell(1, 1), QString());
    EXPECT_TRUE(window->StaticTextInfoText->isVisible());
}

TEST_F(SearchTest, LayoutFollowsTheWindowSize)
{
    WindowCS2SuchFenster *window = openWindow();
    QWidget *content = window->content();
    ASSERT_TRUE(waitFor([content] { return content->size() == QSize(334, 186); }));
    EXPECT_EQ(window->Listbox1->geometry(), QRect(20, 12, 294, 116));
    EXPECT_EQ(window->PushButtonScan->geometry(), QRect(216, 146, 98, 20));

    window->resize(250, 180 + window->menuWidget()->height());
    ASSERT_TRUE(waitFor([content] { return content->size() == QSize(250, 180); }));
    EXPECT_EQ(window->PushButtonScan->geometry(), QRect(132, 140, 98, 20));
    EXPECT_EQ(window->ProgressWheelScanningNet->pos(), QPoint(102, 142));
    EXPECT_EQ(window->Listbox1->geometry(), QRect(20, 12, 210, 116));
    EXPECT_EQ(window->StaticTextInfoText->y(), 136);

    window->resize(100, 100);
    ASSERT_TRUE(waitFor([content] { return content->size() == QSize(250, 180); })) << "the smallest size";
}

TEST_F(SearchTest, TextsOfTheLanguage)
{
    WindowCS2SuchFenster *window = openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Search for Network Devices"));
    EXPECT_EQ(window->Listbox1->Heading(0), QStringLiteral("IP-Address"));
    EXPECT_EQ(window->Listbox1->Heading(2), QStringLiteral("Version"));
    EXPECT_EQ(window->PushButtonScan->text(), QStringLiteral("Scan"));

    App::SetLanguage(2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Suche nach Netzwerk-Geräten"));
    EXPECT_EQ(window->Listbox1->Heading(0), QStringLiteral("IP-Adresse"));
    EXPECT_EQ(window->Listbox1->Heading(1), QStringLiteral("Gerät"));
    EXPECT_EQ(window->PushButtonScan->text(), QStringLiteral("Suche"));
    EXPECT_EQ(window->StaticTextInfoText->text(),
              QStringLiteral("Klicken Sie auf die gefundene IP-Adresse, um diese zu übernehmen."));
}

} // namespace
