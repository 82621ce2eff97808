// The serial link on the platform's serial port, with a pseudo-terminal as the
// line: the link opens the terminal side, the test plays the interface on the
// controlling side.
#include "can/DispatchRecordingReceiver.h"
#include "support/AppFixture.h"
#include "transport/SerialCU.h"

#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The controlling side of a pseudo-terminal pair, closed with the object.
class PtyMaster
{
public:
    PtyMaster()
    {
        m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0 || ::grantpt(m_fd) != 0 || ::unlockpt(m_fd) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_slavePath = QString::fromLocal8Bit(::ptsname(m_fd));
    }
    ~PtyMaster()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PtyMaster(const PtyMaster &) = delete;
    PtyMaster &operator=(const PtyMaster &) = delete;

    bool valid() const { return !m_slavePath.isEmpty(); }
    QString error() const { return m_error; }
    QString slavePath() const { return m_slavePath; }

    // What has arrived from the link so far.
    QByteArray readAvailable()
    {
        char buffer[256];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, n) : QByteArray();
    }
    bool write(const QByteArray &bytes) { return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size(); }

private:
    int m_fd = -1;
    QString m_slavePath;
    QString m_error;
};

class SerialPtySmokeTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!line.valid())
            GTEST_SKIP() << "no pseudo-terminal available: " << line.error().toStdString();
        auto port = std::make_unique<QSerialPortIO>();
        port->setPortList({line.slavePath()});
        link = std::make_unique<SerialCU>(std::move(port), &receiver);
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

    PtyMaster line;
    DispatchRecordingReceiver receiver;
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

} // namespace
