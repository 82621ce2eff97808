// The console against the fake central unit: what its send button puts on the
// wire over UDP and TCP, and which received frame becomes a reply row.
#include "support/ConnectFixture.h"
#include "support/HexText.h"
#include "support/WaitFor.h"

#include "console/WindowDirectSending.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

enum class Link { Udp, Tcp };

// Gives the label SCOPED_TRACE prints, so a failure names the link it happened on.
const char *name(Link link)
{
    return link == Link::Udp ? "UDP" : "TCP";
}

// These are the thirteen bytes each well-formed hex line in these tests should become. Thirteen
// bytes is also the size the expected UDP and TCP frames below are padded to, for example ten
// bytes plus three zeros.
const QByteArray kFrame = hexBytes("000e6f6a07000040010c4f1a00");

class ConsoleWireTest : public ConnectFixture
{
protected:
    // Opens the app and both links, then silences the fake units so the only frames arriving later
    // are those a test makes them send. The console is fetched after the connections settle. The
    // log mark is set last, so arrived() ignores connection traffic.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(udpUnit);
        connectTcp(tcpUnit);
        for (FakeCentralUnit *unit : {&udpUnit, &tcpUnit})
            unit->setAnswering(false);
        // Whatever the connections still bring in arrives before the tests send.
        waitFor([] { return false; }, 100);
        console = WindowDirectSending::instance();
        use(Link::Udp);
        markLog();
    }

    // Selects a link through the app's globals: device 13, with protocol 0 for TCP and 1 for UDP.
    // Any other protocol number, such as 2 in WithoutALinkTheNextFrameIsStillTheAnswer, leaves the
    // console with no link to send on.
    void use(Link link)
    {
        app().gDevice = 13;
        app().gEthernetProtocol = link == Link::Tcp ? 0 : 1;
    }

    FakeCentralUnit &unit(Link link) { return link == Link::Udp ? udpUnit : tcpUnit; }

    // Types the text, clicks Send and gives what the unit received for it
    // (TCP cut into 13-byte frames), once count pieces have arrived.
    QList<QByteArray> send(Link link, const QString &text, int count)
    {
        FakeCentralUnit &fake = unit(link);
        // Clearing first keeps frames from an earlier send out of the result.
        fake.clearReceived();
        console->EditFieldSending->setText(text);
        console->PushButtonSende->click();
        // The result of the wait is not checked here. If fewer pieces arrive within 2000 ms, the
        // shorter list is returned and the caller's comparison fails instead.
        fake.waitForReceived(count, 2000);
        return fake.received();
    }

    // Collects the first column of each reply row, which is the text the tests compare.
    QStringList rows() const
    {
        QStringList texts;
        for (qint64 row = 0; row < console->ListBoxAntwort->ListCount(); ++row)
            texts << console->ListBoxAntwort->Cell(row, 0);
        return texts;
    }

    // Waits until a link has logged the frame as received, after the log
    // rows there were at the start of the test case.
    bool arrived(const QByteArray &frame) const
    {
        const QString line = QStringLiteral("in: ") + App::gmConvertToCANviewString(frame);
        // Only log rows after logMark count, so the same frame logged by an earlier case cannot
        // satisfy the wait.
        return waitFor([&] { return trafficLogTexts().mid(logMark).contains(line); });
    }
    void markLog() { logMark = trafficLogTexts().size(); }

    // Number of traffic-log rows when the mark was set; markLog sets it in SetUp and again where a
    // case resets its rows.
    qsizetype logMark = 0;

    FakeCentralUnit udpUnit;
    FakeCentralUnit tcpUnit;
    WindowDirectSending *console = nullptr;
};

TEST_F(ConsoleWireTest, HexLinesReachTheUnitAsWholeFrames)
{
    for (const Link link : {Link::Udp, Link::Tcp}) {
        SCOPED_TRACE(name(link));
        use(link);
        // Spaced pairs and packed digits both parse, and the lone 7 in the second text becomes the
        // byte 07.
        EXPECT_EQ(send(link, QStringLiteral("00 0e 6f 6a 07 00 00 40 01 0c 4f 1a 00"), 1), QList<QByteArray>{kFrame});
        EXPECT_EQ(send(link, QStringLiteral("000e6f6a 7 00 00 40 01 0c 4f 1a 00"), 1), QList<QByteArray>{kFrame});
        // Twelve bytes get their thirteenth, so the next frame keeps its step.
        const QString shortThenWhole =
            QStringLiteral("000e 6f6a 0700 00 4001 0c4f 1a\n00 0e 6f 6a 07 00 00 40 01 0c 4f 1a 00");
        // The first line holds twelve bytes (000e 6f6a 0700 00 4001 0c4f 1a). The appended zero
        // makes it equal to kFrame, whose last byte is 00.
        EXPECT_EQ(send(link, shortThenWhole, 2), (QList<QByteArray>{kFrame, kFrame}));
    }
}

TEST_F(ConsoleWireTest, BytesAbove7FLeaveUnchangedOverTcp)
{
    use(Link::Tcp);
    const QList<QByteArray> got = send(Link::Tcp, QStringLiteral("00 31 47 43 05 ff 80 81 fe c3"), 1);
    // The ten bytes arrive as typed, with 80 to ff not altered, followed by three zero bytes that
    // pad the frame to 13.
    EXPECT_EQ(got, QList<QByteArray>{hexBytes("00314743 05 ff8081fe c3000000")});
    EXPECT_EQ(tcpUnit.received().size(), 1) << "nothing more followed";
}

TEST_F(ConsoleWireTest, EveryPastedLineIsAHandOverOfItsOwn)
{
    // No mode is clicked, and the expected bytes show hex mode: 11 and 22 are read as single
    // bytes.
    console->CheckBoxAppendCR->setChecked(true);
    console->CheckBoxAppendXOR->setChecked(true);
    console->EditFieldSending->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("11\n22"));
    console->EditFieldSending->paste();
    ASSERT_EQ(console->EditFieldSending->text(), QStringLiteral("11\n22")) << "the field keeps the line end";

    udpUnit.clearReceived();
    console->PushButtonSende->click();
    udpUnit.waitForReceived(2, 2000);
    const QByteArray pad(10, '\0');
    // Each frame holds the byte, CR 0d and a check byte, padded to 13 with ten zeros. The check
    // byte is the complement of the XOR of the bytes before it. For example, 0x11 ^ 0x0d = 0x1c,
    // complemented 0xe3; and 0x22 ^ 0x0d = 0x2f gives 0xd0.
    EXPECT_EQ(udpUnit.received(), (QList<QByteArray>{hexBytes("110de3") + pad, hexBytes("220dd0") + pad}));
    EXPECT_EQ(console->EditFieldSending->text(), QStringLiteral("11\n22")) << "the input stays";
}

TEST_F(ConsoleWireTest, LineEndsAndCheckByteInBothModes)
{
    // The serial interface chosen while Ethernet is in use: the bytes go as
    // they are, without padding, so each ending shows exactly.
    app().gDevice = 9;
    // Each row sets the mode, CR, LF and check byte, then gives the text typed and the exact bytes
    // expected.
    struct Case
    {
        const char *name;
        bool ascii, cr, lf, xorByte;
        QString text;
        QByteArray wire;
    };
    // The check byte covers the line ends too. For AB with CR LF, 41 ^ 42 ^ 0d ^ 0a = 04,
    // complemented fb. For B0 01 02, the XOR is b3, giving 4c; adding CR makes it be, giving 41.
    const Case cases[] = {
        {"text, CR LF", true, true, true, false, QStringLiteral("AB"), hexBytes("41420d0a")},
        {"text, CR LF and check byte", true, true, true, true, QStringLiteral("AB"), hexBytes("41420d0afb")},
        {"text, LF", true, false, true, false, QStringLiteral("AB"), hexBytes("41420a")},
        {"text as UTF-8", true, false, false, false, QStringLiteral("gr\u00fcn"), hexBytes("6772c3bc6e")},
        {"hex, check byte", false, false, false, true, QStringLiteral("B0 01 02"), hexBytes("b001024c")},
        {"hex, CR and check byte", false, true, false, true, QStringLiteral("B0 01 02"), hexBytes("b001020d41")},
        {"hex, CR LF", false, true, true, false, QStringLiteral("b0"), hexBytes("b00d0a")},
        {"hex without digits, LF only", false, false, true, false, QStringLiteral("   "), hexBytes("0a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 of the radio pair is text mode, and index 1 is hex.
        console->RadioButtonHexASCII[c.ascii ? 0 : 1]->click();
        console->CheckBoxAppendCR->setChecked(c.cr);
        console->CheckBoxAppendLF->setChecked(c.lf);
        console->CheckBoxAppendXOR->setChecked(c.xorByte);
        EXPECT_EQ(send(Link::Udp, c.text, 1), QList<QByteArray>{c.wire});
    }
}

TEST_F(ConsoleWireTest, TextThatIsNotHexadecimalSendsNoByteOnAnyLink)
{
    // Adds a serial port whose written bytes the loop can inspect beside the two fake units.
    connectSerial();
    enum class Way { Udp, Tcp, Serial };
    const struct
    {
        const char *name;
        Way way;
    } ways[] = {{"UDP", Way::Udp}, {"TCP", Way::Tcp}, {"serial", Way::Serial}};
    // The refusal names each non-hex character once, in order of first appearance. From zz hello
    // 123 that is z, h, l, o, since e and the digits are hex. The second text has the same letters
    // and gets the same row.
    const QString refusal = QStringLiteral("Not sent, not hexadecimal: z h l o");
    for (const auto &row : ways) {
        SCOPED_TRACE(row.name);
        // gUseEthernet chooses between the network links and the serial port; for serial only the
        // device number is set.
        app().gUseEthernet = row.way != Way::Serial;
        if (row.way == Way::Serial)
            app().gDevice = 9;
        else
            use(row.way == Way::Udp ? Link::Udp : Link::Tcp);
        FakeCentralUnit *fake = row.way == Way::Udp ? &udpUnit : row.way == Way::Tcp ? &tcpUnit : nullptr;
        udpUnit.clearReceived();
        tcpUnit.clearReceived();
        serialPort->written.clear();
        // Rows and the waiting flag are reset on each pass, so the two refusal rows and the flag
        // belong to this pass.
        console->ListBoxAntwort->DeleteAllRows();
        console->SetWaitingForReply(false);

        // A word, and a clean line pasted before a bad one: neither goes out.
        for (const QString &text : {QStringLiteral("zz hello 123"), QStringLiteral("00 30\nzz hello")}) {
            console->EditFieldSending->setText(text);
            console->PushButtonSende->click();
        }
        EXPECT_EQ(rows(), (QStringList{refusal, refusal}));
        // A refused send does not start waiting for a reply.
        EXPECT_FALSE(console->GetWaitingForReply());

        // What the link carries next is the clean line that follows, alone.
        console->EditFieldSending->setText(QStringLiteral("00 30"));
        console->PushButtonSende->click();
        if (fake) {
            ASSERT_TRUE(fake->waitForReceived(1, 2000));
            // Over UDP and TCP the two bytes are padded with eleven zeros to 13, while the serial
            // port gets them bare.
            EXPECT_EQ(fake->received(), QList<QByteArray>{hexBytes("0030") + QByteArray(11, '\0')});
        } else {
            EXPECT_EQ(serialPort->written.toHex(), QByteArray("0030"));
        }
        // Every other path must have carried nothing, which also shows the refused texts left no
        // bytes anywhere.
        EXPECT_TRUE(udpUnit.received().isEmpty() || row.way == Way::Udp);
        EXPECT_TRUE(tcpUnit.received().isEmpty() || row.way == Way::Tcp);
        EXPECT_TRUE(serialPort->written.isEmpty() || row.way == Way::Serial);
    }
}

TEST_F(ConsoleWireTest, OnlyTheFirstFrameAfterASendBecomesARow)
{
    // Answer and later differ in a single data byte, so the row shows which of the two was taken.
    const QByteArray answer = hexBytes("00314743 05 00000000 11 000000");
    const QByteArray later = hexBytes("00314743 05 00000000 22 000000");
    for (const Link link : {Link::Udp, Link::Tcp}) {
        SCOPED_TRACE(name(link));
        use(link);
        console->ListBoxAntwort->DeleteAllRows();
        markLog();
        // Two lines and a second send before any answer: still one row.
        send(link, QStringLiteral("00 30\n00 30"), 2);
        send(link, QStringLiteral("00 30"), 1);
        // Three sends still leave a single pending wait, not one wait per send.
        EXPECT_TRUE(console->GetWaitingForReply());
        unit(link).send(answer);
        unit(link).send(later);
        // Waiting for the later frame's log line means both frames were handled before the rows
        // are read.
        ASSERT_TRUE(arrived(later));
        EXPECT_EQ(rows(), QStringList{App::gmConvertToCANviewString(answer)});
        EXPECT_FALSE(console->GetWaitingForReply());
    }
}

TEST_F(ConsoleWireTest, WithoutALinkTheNextFrameIsStillTheAnswer)
{
    // Protocol 2 matches neither link in use(), so the send goes nowhere, yet it still sets the
    // waiting flag.
    app().gEthernetProtocol = 2;
    send(Link::Udp, QStringLiteral("00 30"), 1);
    EXPECT_TRUE(udpUnit.received().isEmpty());
    EXPECT_TRUE(console->GetWaitingForReply());
    EXPECT_EQ(console->ListBoxAntwort->ListCount(), 0);

    udpUnit.send(kFrame);
    ASSERT_TRUE(arrived(kFrame));
    // The frame from the UDP unit then fills that wait, even though nothing went out.
    EXPECT_EQ(rows(), QStringList{App::gmConvertToCANviewString(kFrame)});
}

TEST_F(ConsoleWireTest, AFrameAfterClosingMakesAFreshHiddenConsole)
{
    // Opens the console through its menu command, so it is visible before it is closed.
    app().menuBar1().dispatch(QStringLiteral("CommunicateCommandsendMenuItem"));
    ASSERT_TRUE(console->isVisible());
    console->RadioButtonHexASCII[0]->click();
    console->CheckBoxAppendCR->setChecked(true);
    send(Link::Udp, QStringLiteral("x"), 1);
    ASSERT_TRUE(console->GetWaitingForReply());

    // The QPointer becomes null once the window is deleted. That deletion is deferred, so posted
    // DeferredDelete events are flushed before the check.
    const QPointer<WindowDirectSending> closed(console);
    console->menuAction(QStringLiteral("FileClose"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closed.isNull());
    ASSERT_EQ(WindowDirectSending::existing(), nullptr);

    // A frame arriving with no console creates a new one. It stays hidden and starts from the
    // defaults: hex mode, no CR or LF, and no rows.
    udpUnit.send(kFrame);
    ASSERT_TRUE(arrived(kFrame));
    WindowDirectSending *fresh = WindowDirectSending::existing();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_TRUE(fresh->RadioButtonHexASCII[1]->isChecked());
    EXPECT_FALSE(fresh->CheckBoxAppendCR->isChecked());
    EXPECT_FALSE(fresh->CheckBoxAppendLF->isChecked());
    EXPECT_EQ(fresh->ListBoxAntwort->ListCount(), 0) << "the closed console's wait went with it";
}

} // namespace
