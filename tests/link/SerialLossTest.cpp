// The serial PC interface going away while connected, through the set-up
// window and the platform's serial port on a pseudo-terminal: what the user
// sees, what the senders see, and connecting again once it is back.
#include "support/AppFixture.h"
#include "support/PseudoTerminal.h"
#include "support/TrafficLog.h"
#include "support/WaitFor.h"

#include "link/WindowUDPSetup.h"
#include "transport/SerialCU.h"
#include "transport/SerialLinkTexts.h"

#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr qint64 kLoco = 0x4005;
constexpr qint64 kSpeed = 80;
constexpr int kRescanRow = 0;
constexpr int kFirstPortRow = 3;

class SerialLossTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!first.valid())
            GTEST_SKIP() << "no pseudo-terminal available: " << first.error().toStdString();
        // Only the pseudo-terminals are offered, never a port of the machine.
        m_app->setSerialPortMaker([this] {
            auto made = std::make_unique<QSerialPortIO>();
            made->setPortList({first.slavePath()});
            port = made.get();
            return made;
        });
        m_app->ReserveSerialDeviceInRAM();
        // The frames on the line are then the test's own.
        app().gSyntaxCS2AutomaticBootAfterInit = false;
        app().gDevice = 9;
        setup = WindowUDPSetup::instance();
        setup->InitPopupMenuEthernetAdapaterToPortType();
    }

    // What the user does: rescan the ports, choose the first, press Connect.
    void connectThroughTheWindow()
    {
        setup->PopupMenuEthernetAdapter->setCurrentIndex(kRescanRow);
        setup->PopupMenuEthernetAdapter->setCurrentIndex(kFirstPortRow);
        setup->PushButtonEthernetConnect_Action();
    }

    // A speed command as the cab window sends it: only through a ready link.
    static bool sendSpeed()
    {
        return App::dispatchToActiveLink([](BroadcastCU &, qint64) {}, [](EthernetCU &, qint64) {},
                                         [](SerialCU &serial) { serial.LokBefehlCCSchnitte2speed(kLoco, kSpeed); });
    }

    std::string statusText() const { return setup->StaticTextEthernetStatus->text().toStdString(); }
    QColor statusColor() const { return setup->StaticTextEthernetStatus->property("textColor").value<QColor>(); }

    PseudoTerminal first;
    QSerialPortIO *port = nullptr; // owned by the serial link
    WindowUDPSetup *setup = nullptr;
};

TEST_F(SerialLossTest, UnpluggedWhileConnectedThenConnectedAgainWithoutRestart)
{
    connectThroughTheWindow();
    if (!app().gSerialDevice->CheckPort())
        GTEST_SKIP() << "QSerialPort cannot set up a pseudo-terminal here (" << statusText() << ")";
    ASSERT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled());
    const std::string lost = first.slavePath().toStdString() + " - device gone";
    const size_t before = trafficLogStdTexts().size();

    first.hangUp();
    EXPECT_TRUE(sendSpeed()) << "the first command meets the line still taken for open";
    EXPECT_TRUE(waitFor([&] { return statusText() == lost; })) << statusText();
    EXPECT_EQ(statusColor(), QColor(255, 0, 0));
    EXPECT_EQ(trafficLogStdTextsSince(before),
              Lines({"serial port closed: " + lost, "sending failed - not connected"}));
    EXPECT_FALSE(sendSpeed()) << "later senders find the link not ready";
    EXPECT_EQ(statusText(), lost) << "the refusal keeps the reason on the line";

    // The interface is back, on a new line.
    PseudoTerminal back;
    ASSERT_TRUE(back.valid()) << back.error().toStdString();
    port->setPortList({back.slavePath()});
    connectThroughTheWindow();
    ASSERT_TRUE(app().gSerialDevice->CheckPort()) << statusText();
    EXPECT_EQ(statusText(), back.slavePath().toStdString() + " - CTS");

    const QByteArray speed = app().gSerialDevice->myCAN->LokBefehl(kLoco, kSpeed);
    EXPECT_TRUE(sendSpeed());
    QByteArray arrived;
    EXPECT_TRUE(waitFor([&] {
        arrived += back.readAvailable();
        return arrived.size() >= speed.size();
    }));
    EXPECT_EQ(arrived.toHex(' '), speed.toHex(' '));
    EXPECT_EQ(trafficLogStdTexts().back(), "out: " + App::gmConvertToCANviewString(speed).toStdString());
}

class SerialLossTextTest : public AppFixture
{
};

// The reason follows the port name on the one-line status label, in the
// user's language.
TEST_F(SerialLossTextTest, EveryLanguageHasItsReasonsAndTheyFitTheStatusLine)
{
    const QLabel *line = WindowUDPSetup::instance()->StaticTextEthernetStatus;
    const QFontMetrics metrics(line->font());
    for (const SerialPortIO::Error error :
         {SerialPortIO::Error::Resource, SerialPortIO::Error::Permission, SerialPortIO::Error::Write}) {
        app().gLanguage = 0;
        const QString english = SerialLinkTexts::closingReason(error);
        const QString englishClosed = SerialLinkTexts::portClosed();
        for (const qint64 language : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
            app().gLanguage = language;
            const QString status = QStringLiteral("ttyUSB0 - ") + SerialLinkTexts::closingReason(error);
            SCOPED_TRACE(status.toStdString());
            EXPECT_LE(metrics.horizontalAdvance(status), line->width());
            if (language != 0) {
                EXPECT_NE(SerialLinkTexts::closingReason(error), english);
                EXPECT_NE(SerialLinkTexts::portClosed(), englishClosed);
            }
        }
    }
    app().gLanguage = 0;
    EXPECT_TRUE(SerialLinkTexts::closingReason(SerialPortIO::Error::Other).isEmpty());
}

} // namespace
