// The cab window's identity: the UID line with the protocol of the active
// link's codec, the SID line, title and registry entry, the locomotive picture
// from the central unit's web server, the language texts and the overload
// display.
#include "support/LocalHttpServer.h"
#include "support/UdpLinkedFixture.h"

#include "core/Canvas.h"
#include "core/Pictures.h"
#include "operate/BevelButtonExt.h"
#include "operate/WindowControlLoco.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// Fixture in which each test gets a cab window opened through the application, with the UDP fake's
// inbox emptied, and can switch picture fetching over to a loopback HTTP server; TearDown puts the
// process-wide HTTP settings back.
class CabIdentityTest : public UdpLinkedFixture
{
protected:
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        cab = m_app->NeuesControlLocoFenster();
        ASSERT_NE(cab, nullptr);
        // Opening asks the central unit for its status; that frame is not ours.
        fake.waitForReceived(1, 1000);
        // The inbox starts empty, so tests that require fake.received() to be empty, or that wait
        // for one frame, see only what they cause themselves.
        fake.clearReceived();
    }

    void TearDown() override
    {
        // Port and timeout are set through static App setters, so without resetting them a test
        // that served from the loopback server would leave later tests using its port and its
        // shorter timeout.
        App::setHttpPort(80);
        App::setHttpTimeoutMs(30000);
        UdpLinkedFixture::TearDown();
    }

    // The web server answers on loopback, through the CS2's folder only.
    void serveFromLocalServer()
    {
        ASSERT_TRUE(server.start());
        // With App pointed at the server's port and given a 5000 ms timeout, SetLokIcon fetches
        // from this process's server instead of port 80.
        App::setHttpPort(server.port());
        App::setHttpTimeoutMs(5000);
        setup->ListBoxIconPaths->DeleteAllRows();
    }

    // Builds the encoded bytes of a solid blue PNG of the given size, used as a body the server
    // returns; the tests only look at the size the cab shows.
    static QByteArray png(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    // Held as a QPointer so a test can see that the window has been deleted, as the closing test
    // checks after posted deletions run.
    QPointer<WindowControlLoco> cab;
    LocalHttpServer server;
};

TEST_F(CabIdentityTest, IdentityLinesNameProtocolAndAddress)
{
    struct Case
    {
        qint64 uid;
        const char *line;
    };
    // Up to 255 the line shows decimal then hex, from 256 on only hex. The suffix follows the
    // range: 0x800 is SX1 0, so 3071 = 0xBFF gives SX1 3071 − 2048 = 1023 and 0xC00 is reserved;
    // 0x4007 gives MFX 7, 0xC003 DCC 3 and 0xFFFF DCC 0x3FFF = 16383; −1 is printed as its 64-bit
    // two's complement.
    const Case cases[] = {
        {24, "UID: 24 (0x18) (MM 24)"},
        {0, "UID: 0 (0x0) (MM 0)"},
        {255, "UID: 255 (0xFF) (MM 255)"},
        {256, "UID: 0x100 (MM 256)"},
        {1024, "UID: 0x400 (reserved)"},
        {2047, "UID: 0x7FF (reserved)"},
        {2048, "UID: 0x800 (SX1 0)"},
        {3070, "UID: 0xBFE (SX1 1022)"},
        // The last SX1 address.
        {3071, "UID: 0xBFF (SX1 1023)"},
        {3072, "UID: 0xC00 (reserved)"},
        {0x2C05, "UID: 0x2C05 (Consist)"},
        {0x4007, "UID: 0x4007 (MFX 7)"},
        {0x8001, "UID: 0x8001 (SX2 1)"},
        {0xC003, "UID: 0xC003 (DCC 3)"},
        {0xFFFF, "UID: 0xFFFF (DCC 16383)"},
        {0x10000, "UID: 0x10000 (reserved)"},
        {-1, "UID: -1 (0xFFFFFFFFFFFFFFFF) (negative)"},
    };
    for (const Case &c : cases) {
        cab->SetUID(c.uid);
        EXPECT_EQ(cab->StaticTextUID->text(), QString::fromLatin1(c.line)) << c.uid;
        // The stored UID is the raw value, even for −1 and 0x10000, whose lines say negative or
        // reserved.
        EXPECT_EQ(cab->GetUID(), c.uid);
    }
    EXPECT_TRUE(fake.received().isEmpty()) << "the identity sends nothing";
}

TEST_F(CabIdentityTest, WithoutUsableLinkTheProtocolStaysEmpty)
{
    // Sets the application's device and Ethernet protocol globals and renders the line for the MFX
    // address 0x4007 again; every case expects the protocol brackets to stay empty.
    const auto lineFor = [this](qint64 device, qint64 protocol) {
        m_app->gDevice = device;
        m_app->gEthernetProtocol = protocol;
        cab->SetUID(0x4007);
        return cab->StaticTextUID->text();
    };
    EXPECT_EQ(lineFor(13, -1), QStringLiteral("UID: 0x4007 ()"));
    EXPECT_EQ(lineFor(14, 1), QStringLiteral("UID: 0x4007 ()"));
    EXPECT_EQ(lineFor(9, 1), QStringLiteral("UID: 0x4007 ()")) << "no serial port chosen";
    // Once the broadcast output device is closed, device 13 with protocol 1 counts as no usable
    // link as well.
    m_app->gBroadcastOutDevice->Close();
    EXPECT_EQ(lineFor(13, 1), QStringLiteral("UID: 0x4007 ()")) << "a closed link";
}

TEST_F(CabIdentityTest, SidLineNameTitleAndRegistryEntry)
{
    // The SID line follows the UID's decimal-and-hex rule but carries no protocol.
    const std::pair<qint64, const char *> sids[] = {
        {255, "SID: 255 (0xFF)"}, {256, "SID: 0x100"}, {5, "SID: 5 (0x5)"}, {-1, "SID: -1 (0xFFFFFFFFFFFFFFFF)"}};
    for (const auto &[sid, line] : sids) {
        cab->SetSID(sid);
        EXPECT_EQ(cab->StaticTextSID->text(), QString::fromLatin1(line));
        EXPECT_EQ(cab->pSID, sid);
    }

    cab->SetName(QStringLiteral("BR 86 Ümläut"));
    EXPECT_EQ(cab->windowTitle(), QStringLiteral("BR 86 Ümläut"));
    EXPECT_EQ(cab->pName, QStringLiteral("BR 86 Ümläut"));
    // Title, stored name and registry menu entry all take the same text, umlauts included.
    EXPECT_EQ(cab->pMenuItemEntry->text(), QStringLiteral("BR 86 Ümläut"));

    // Without a registry entry the title is still set.
    auto *loose = new WindowControlLoco;
    // The window has no parent, so its deletion is tied to the application's destroyed signal;
    // with loose as the context object the connection goes away if the window is deleted first.
    QObject::connect(m_app.get(), &QObject::destroyed, loose, [loose] { delete loose; });
    loose->SetName(QStringLiteral("V 60"));
    EXPECT_EQ(loose->windowTitle(), QStringLiteral("V 60"));
    EXPECT_EQ(loose->pName, QStringLiteral("V 60"));
}

TEST_F(CabIdentityTest, PicturesAreShrunkIntoTheCanvasNeverEnlarged)
{
    serveFromLocalServer();
    EXPECT_TRUE(cab->CanvasLokIcon->isHidden());
    struct Case
    {
        int width, height;
        QSize shown;
    };
    // Results fit a 130 × 40 canvas with scale min(130/w, 40/h, 1): 260 × 100 scales by 0.4 to 104
    // × 40, 390 × 40 by 1/3 to 130 × 13, 130 × 80 by 0.5 to 65 × 40, while 100 × 30 and 130 × 40
    // stay as they are.
    const Case cases[] = {
        {260, 100, {104, 40}}, {100, 30, {100, 30}}, {390, 40, {130, 13}}, {130, 80, {65, 40}}, {130, 40, {130, 40}}};
    for (const Case &c : cases) {
        const QString name = QStringLiteral("lok%1x%2").arg(c.width).arg(c.height);
        // SetLokIcon asks for /icons/<name>.png, so each picture is registered under that path.
        server.serve(QStringLiteral("/icons/") + name + QStringLiteral(".png"), png(c.width, c.height));
        cab->SetLokIcon(name);
        EXPECT_FALSE(cab->CanvasLokIcon->isHidden()) << name.toStdString();
        EXPECT_EQ(cab->CanvasLokIcon->Backdrop().size(), c.shown) << name.toStdString();
    }
}

TEST_F(CabIdentityTest, NoNameNoPictureAndNoAnswerChangeNothing)
{
    serveFromLocalServer();
    cab->SetLokIcon(QString());
    EXPECT_TRUE(server.requests().isEmpty()) << "an empty name asks for nothing";

    cab->SetLokIcon(QStringLiteral("missing"));
    // The server logs each requested path, so the single entry shows exactly one fetch for the
    // unknown name; the canvas stays hidden because no picture has been shown yet.
    EXPECT_EQ(server.requests(), QStringList({"/icons/missing.png"}));
    EXPECT_TRUE(cab->CanvasLokIcon->isHidden());

    server.serve(QStringLiteral("/icons/first.png"), png(20, 10));
    cab->SetLokIcon(QStringLiteral("first"));
    server.serve(QStringLiteral("/icons/garbage.png"), "not a picture at all");
    cab->SetLokIcon(QStringLiteral("garbage"));
    cab->SetLokIcon(QStringLiteral("missing"));
    // After a good 20 × 10 picture, neither an undecodable body nor an unserved path replaces or
    // hides it.
    EXPECT_EQ(cab->CanvasLokIcon->Backdrop().size(), QSize(20, 10)) << "the last picture stays";
    EXPECT_FALSE(cab->CanvasLokIcon->isHidden());
}

TEST_F(CabIdentityTest, IconNamesStayOnePathSegment)
{
    serveFromLocalServer();
    // The name is percent-encoded as a single path segment: ?, =, #, % and space are escaped, ö
    // goes as its UTF-8 bytes C3 B6, and the slashes of ../config/geraet become %2F so the request
    // stays under /icons/.
    const std::pair<const char *, const char *> names[] = {
        {"a?b=1", "/icons/a%3Fb%3D1.png"},
        {"x#y", "/icons/x%23y.png"},
        {"50%", "/icons/50%25.png"},
        {"../config/geraet", "/icons/..%2Fconfig%2Fgeraet.png"},
        {"BR 01", "/icons/BR%2001.png"},
        {"Köf", "/icons/K%C3%B6f.png"},
    };
    for (const auto &[name, target] : names) {
        // Emptying the log for each name lets every case expect exactly its one request.
        server.clearRequests();
        cab->SetLokIcon(QString::fromUtf8(name));
        EXPECT_EQ(server.requests(), QStringList({QString::fromLatin1(target)})) << name;
    }
}

TEST_F(CabIdentityTest, ClosingTheWindowDuringTheFetchLeavesItAlone)
{
    serveFromLocalServer();
    // The silent server never answers, so the fetch lasts until the 400 ms timeout; the close
    // timed at 20 ms can only run if SetLokIcon processes events while it waits, and with cab as
    // its context it is dropped if the window is already gone.
    server.setSilent(true);
    App::setHttpTimeoutMs(400);
    QTimer::singleShot(20, cab.data(), [this] { cab->close(); });
    cab->SetLokIcon(QStringLiteral("slow"));
    // close() defers the deletion, so posted DeferredDelete events are run here before checking
    // that the window is gone and the count of open cab windows is back to zero.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cab.isNull());
    EXPECT_EQ(m_app->gControlFensterCount, 0);
}

TEST_F(CabIdentityTest, TextsFollowTheLanguage)
{
    // For each of the languages 0, 2 and 11 the tooltips and fuel captions must equal App's
    // strings for the current gLanguage; the first fuel caption joins two strings with " / ", and
    // each ends in a colon.
    for (qint64 language : {0, 2, 11}) {
        m_app->gLanguage = language;
        cab->AdjustToLanguage();
        EXPECT_EQ(cab->ButtonGo->toolTip(), App::LanguageStringHelpTagGo());
        EXPECT_EQ(cab->ButtonStop->toolTip(), App::LanguageStringHelpTagStop());
        EXPECT_EQ(cab->ButtonBackW->toolTip(), App::LanguageStringBackward());
        EXPECT_EQ(cab->ButtonForW->toolTip(), App::LanguageStringForward());
        EXPECT_EQ(cab->ButtonFuncTanken->toolTip(), App::LanguageStringRefillAllFuels());
        EXPECT_EQ(cab->StaticTextFuelDesc[0]->text(),
                  App::LanguageStringWater() + " / " + App::LanguageStringDiesel() + ":");
        EXPECT_EQ(cab->StaticTextFuelDesc[1]->text(), App::LanguageStringKohle() + ":");
        EXPECT_EQ(cab->StaticTextFuelDesc[2]->text(), App::LanguageStringSand() + ":");
    }
    m_app->gLanguage = 0;
    cab->AdjustToLanguage();
    // Back in language 0, the literals pin the English texts, and the Go caption itself stays
    // "Go".
    EXPECT_EQ(cab->ButtonGo->toolTip(), QStringLiteral("send 'Go'-command to CS2"));
    EXPECT_EQ(cab->ButtonBackW->toolTip(), QStringLiteral("backwards"));
    EXPECT_EQ(cab->ButtonFuncTanken->toolTip(), QStringLiteral("refill fuel and all other resources"));
    EXPECT_EQ(cab->StaticTextFuelDesc[0]->text(), QStringLiteral("Water / Diesel:"));
    EXPECT_EQ(cab->StaticTextFuelDesc[1]->text(), QStringLiteral("Coal:"));
    EXPECT_EQ(cab->StaticTextFuelDesc[2]->text(), QStringLiteral("Sand:"));
    EXPECT_EQ(cab->ButtonGo->text(), QStringLiteral("Go"));
}

TEST_F(CabIdentityTest, OverloadShowsStopWithTheBoosterPictureAndSendsNothing)
{
    cab->SetUID(0x4005);
    // SetGo(false) sends one frame; waiting for it and clearing the inbox leaves only what
    // SetUeberlast sends for the final check.
    cab->SetGo(false);
    fake.waitForReceived(1, 100);
    fake.clearReceived();
    cab->SetUeberlast(QStringLiteral("Booster"));
    EXPECT_TRUE(cab->ButtonStop->isChecked());
    EXPECT_FALSE(cab->ButtonGo->isChecked());
    EXPECT_TRUE(cab->ButtonGo->icon().isNull());
    const QImage booster = Pictures::named(QStringLiteral("funcbuttonactiveboosterred.png"));
    ASSERT_FALSE(booster.isNull());
    // Both sides are converted to ARGB32, and the icon is rendered at the booster picture's own
    // size, so the comparison is pixel by pixel.
    EXPECT_EQ(cab->ButtonStop->icon().pixmap(booster.size()).toImage().convertToFormat(QImage::Format_ARGB32),
              booster.convertToFormat(QImage::Format_ARGB32));
    // The overload leaves WeAreSettingStopOrGo false, and within 100 ms no frame reaches the fake.
    EXPECT_FALSE(cab->WeAreSettingStopOrGo);
    EXPECT_FALSE(fake.waitForReceived(1, 100)) << "nothing is sent";
}

} // namespace
