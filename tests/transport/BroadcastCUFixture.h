// A UDP link connected to the fake central unit over loopback. The fake listens
// on 127.0.0.1 and the link binds 127.0.0.2 on the same port, free on both, as
// the link sends to its own port number; the fake answers to 127.0.0.2.
// Records: the link observer's and the console's calls, and the dispatch's.
#pragma once

#include "can/DispatchRecordingReceiver.h"
#include "support/AppFixture.h"
#include "support/TrafficLog.h"
#include "support/FakeCentralUnit.h"
#include "support/LoopbackPorts.h"
#include "transport/BroadcastCU.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline const QString kFakeAddress = QStringLiteral("127.0.0.1");
inline const QString kLinkAddress = QStringLiteral("127.0.0.2");
inline const QString kStrangerAddress = QStringLiteral("127.0.0.3");

class RecordingLinkObserver : public LinkObserver
{
public:
    std::vector<std::string> events;

    void ShowConnectionResult(bool connected, qint64 port) override
    {
        events.push_back("connection " + std::string(connected ? "ok" : "failed") + " " + std::to_string(port));
    }
    void ShowDisconnectionResult(bool byUser, qint64 port) override
    {
        events.push_back("disconnected " + std::string(byUser ? "by user" : "by error") + " " + std::to_string(port));
    }
    void ShowEthernetStatusInSetupWindow(bool connected) override
    {
        events.push_back("status " + std::string(connected ? "connected" : "not connected"));
    }
};

// The traffic-log line of a command whose arguments the link refused to send.
inline const QString kRefusedLine = QStringLiteral("out: not sent, the command's arguments were refused");

class RecordingConsole : public ConsoleHook
{
public:
    bool waiting = false;
    std::vector<std::string> answers;

    bool GetWaitingForReply() const override { return waiting; }
    void SetWaitingForReply(bool on) override { waiting = on; }
    void ResponseToDataAvailable(const QString &view) override { answers.push_back(view.toStdString()); }
};

inline std::vector<std::string> hexList(const QList<QByteArray> &frames)
{
    std::vector<std::string> hex;
    for (const QByteArray &frame : frames)
        hex.push_back(frame.toHex(' ').toStdString());
    return hex;
}

inline QByteArray fromHex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

class BroadcastCUFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_app->setLinkObserver(&observer);
        m_app->setConsoleHook(&console);
        link = std::make_unique<BroadcastCU>(&dispatch);
        link->SetAsPortInAndAsPortOut();
        ASSERT_TRUE(LoopbackPorts::bindUnitAndLink(fake, QHostAddress(kFakeAddress), *link, QHostAddress(kLinkAddress)));
        fake.setUdpReplyTarget(QHostAddress(kLinkAddress), quint16(link->pPort));
        observer.events.clear();
    }

    void TearDown() override
    {
        link.reset();
        AppFixture::TearDown();
    }

    // The texts of the traffic-log rows, without their time stamps.
    static std::vector<std::string> logTexts() { return trafficLogStdTexts(); }

    // What the fake receives from the link while call runs: a marker frame sent
    // after it shows that everything before it has arrived.
    QList<QByteArray> framesSentBy(const std::function<void()> &call)
    {
        static const QByteArray marker = fromHex("00 fe 7a 7a 08 4d 41 52 4b 45 52 21 21");
        fake.clearReceived();
        call();
        link->SendBytesCS2(marker);
        const bool arrived = FakeCentralUnit::waitFor([&] { return fake.received().contains(marker); });
        EXPECT_TRUE(arrived) << "the marker frame never reached the fake";
        QList<QByteArray> frames = fake.received();
        frames.removeAll(marker);
        return frames;
    }

    // A socket on another loopback address that sends datagrams to the link.
    std::unique_ptr<QUdpSocket> strangerSocket(const QString &address = kStrangerAddress)
    {
        auto socket = std::make_unique<QUdpSocket>();
        EXPECT_TRUE(socket->bind(QHostAddress(address), 0));
        return socket;
    }

    void sendToLink(QUdpSocket &from, const QByteArray &bytes)
    {
        from.writeDatagram(bytes, QHostAddress(kLinkAddress), quint16(link->pPort));
    }

    // Pumps events until the dispatch has recorded n calls.
    bool waitForDispatchCalls(size_t n)
    {
        return FakeCentralUnit::waitFor([&] { return dispatch.calls.size() >= n; });
    }

    RecordingLinkObserver observer;
    RecordingConsole console;
    DispatchRecordingReceiver dispatch;
    FakeCentralUnit fake;
    std::unique_ptr<BroadcastCU> link;
};
