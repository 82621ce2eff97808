// The serial link on the platform's serial port, with a pseudo-terminal as the
// line: the link opens the terminal side, the test plays the interface on the
// controlling side.
#include "can/DispatchRecordingReceiver.h"
#include "support/AppFixture.h"
#include "support/PseudoTerminal.h"
#include "support/TrafficLog.h"
#include "support/WaitFor.h"
#include "transport/SerialCU.h"

#include <QColor>
#include <QScopeGuard>
#include <QTest>

#include <string>
#include <vector>

#include <termios.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

class SerialPtySmokeTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!line.valid())
            GTEST_SKIP() << "no pseudo-terminal available: " << line.error().toStdString();
        auto platformPort = std::make_unique<QSerialPortIO>();
        port = platformPort.get();
        port->setPortList({line.slavePath()});
        link = std::make_unique<SerialCU>(std::move(platformPort), &receiver);
    }

    void TearDown() override
    {
        link.reset();
        AppFixture::TearDown();
    }

    // 115200 baud, 8 data bits, no parity, 2 stop bits.
    void connectPort()
    {
        link->SetPort(0);
        link->InitAnyPort(14, 3, 0, 2, 9);
        if (!link->CheckPort())
            GTEST_SKIP() << "QSerialPort cannot set up a pseudo-terminal here ("
                         << link->statusText().toStdString() << ")";
    }

    // Everything that has arrived on the controlling side once it holds bytes.
    static QByteArray arrivedAt(PseudoTerminal &terminal, qsizetype bytes)
    {
        QByteArray arrived;
        waitFor([&] {
            arrived += terminal.readAvailable();
            return arrived.size() >= bytes;
        });
        return arrived;
    }

    PseudoTerminal line;
    DispatchRecordingReceiver receiver;
    QSerialPortIO *port = nullptr; // owned by link
    std::unique_ptr<SerialCU> link;
};

TEST_F(SerialPtySmokeTest, FramesTravelBothWaysOverARealPort)
{
    connectPort();
    if (IsSkipped())
        return;

    // Out: the frame arrives whole and unchanged.
    link->FreigabeCCSchnitte2();
    const QByteArray go = link->myCAN->Freigabe();
    QByteArray arrived;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        arrived += line.readAvailable();
        return arrived.size() >= go.size();
    }, 5000));
    EXPECT_EQ(arrived.toHex(' '), go.toHex(' '));

    // In: a speed report, written in two pieces, reaches the dispatch once.
    const QByteArray report = QByteArray::fromHex("00 09 47 11 06 00000005 0280 0000");
    ASSERT_TRUE(line.write(report.left(7)));
    ASSERT_TRUE(line.write(report.mid(7)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !receiver.calls.empty(); }, 5000));
    EXPECT_EQ(receiver.calls, std::vector<std::string>({"SetSpeed(5, 63)"}));

    link->Disconnect();
    EXPECT_FALSE(link->CheckPort());
}

TEST_F(SerialPtySmokeTest, LeavingDtrOnCloseSwitchesHangUpOff)
{
    // A descriptor of our own on the terminal side shows its settings after
    // the link has closed it; the line starts with "hang up on close" set.
    const int terminal = ::open(line.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(terminal, 0);
    const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
    termios settings{};
    ASSERT_EQ(::tcgetattr(terminal, &settings), 0);
    settings.c_cflag |= HUPCL;
    ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &settings), 0);

    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leave DTR" : "drop DTR");
        m_app->gComLeaveDTROnClose = leave;
        connectPort();
        if (IsSkipped())
            break;
        link->Disconnect();
        ASSERT_EQ(::tcgetattr(terminal, &settings), 0);
        EXPECT_EQ((settings.c_cflag & HUPCL) == 0, leave);
    }
}

// The interface goes away while the port is open (unplugged, switched off):
// whether the link notices first or the next command meets the hung-up line,
// the command is not logged as sent, the link is not ready, and the status
// line names the port and the reason. A new line set up the usual way then
// carries frames again.
TEST_F(SerialPtySmokeTest, ALineThatHangsUpClosesTheLinkAndANewLineCarriesFramesAgain)
{
    for (bool commandFirst : {true, false}) {
        SCOPED_TRACE(commandFirst ? "the command meets the hung-up line" : "the link notices first");
        PseudoTerminal first;
        ASSERT_TRUE(first.valid()) << first.error().toStdString();
        port->setPortList({first.slavePath()});
        m_app->gComPortName = first.slavePath();
        connectPort();
        if (IsSkipped())
            return;
        const std::string lost = first.slavePath().toStdString() + " - device gone";
        const size_t before = trafficLogStdTexts().size();

        first.hangUp();
        if (!commandFirst) {
            ASSERT_TRUE(waitFor([&] { return !link->PortOpen(); })) << "the port should tell the line is gone";
        }
        link->LokBefehlCCSchnitte2speed(0x4005, 80);

        EXPECT_TRUE(waitFor([&] { return !link->PortOpen(); }));
        EXPECT_EQ(trafficLogStdTextsSince(before), Lines({"serial port closed: " + lost, "sending failed - not connected"}));
        EXPECT_FALSE(link->CheckPort());
        EXPECT_EQ(link->statusText().toStdString(), lost);
        EXPECT_EQ(link->statusColor(), QColor(255, 0, 0));

        PseudoTerminal back;
        ASSERT_TRUE(back.valid()) << back.error().toStdString();
        port->setPortList({back.slavePath()});
        connectPort();
        ASSERT_TRUE(link->CheckPort());
        const QByteArray speed = link->myCAN->LokBefehl(0x4005, 80);
        link->LokBefehlCCSchnitte2speed(0x4005, 80);
        EXPECT_EQ(arrivedAt(back, speed.size()).toHex(' '), speed.toHex(' '));
        EXPECT_EQ(trafficLogStdTexts().back(), "out: " + App::gmConvertToCANviewString(speed).toStdString());
        link->Disconnect();
    }
}

} // namespace
