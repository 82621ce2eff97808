// The CAN-hash calculator: the notations of UID and hash, the hash by the
// interface settings, the opening state, the guard against its own writes,
// typing into the hash field, applying a hash to the codecs (and the frames
// that then leave over UDP), closing, and the texts.
#include "support/UdpLinkedFixture.h"

#include "can/CANMaster13.h"
#include "core/MenuBar1.h"
#include "tools/WindowCalcCS2Hash.h"
#include "tools/WindowCalcCS2HashNotation.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

using namespace CS2HashNotation;

TEST(CS2HashNotationTest, UidsReadInEachNotation)
{
    // The expected bytes per notation. Hex keeps the last eight digits when given more
    // (0x123456789 reads as 23456789), pads short values to four bytes and reads unusable text as
    // zero. LongInt truncates 12.9 to 12, wraps -1 to ffffffff and caps 1e30 at ffffffff. Ascii
    // keeps one byte per character, so it can give more or fewer than four bytes.
    const struct
    {
        const char *text;
        Uid notation;
        const char *bytesHex;
    } rows[] = {
        {"0x12345678", Uid::Hex, "12345678"},   {"12345678", Uid::Hex, "12345678"},
        {"&H12345678", Uid::Hex, "12345678"},   {"0x123456789", Uid::Hex, "23456789"},
        {"0x80", Uid::Hex, "00000080"},         {"xyz", Uid::Hex, "00000000"},
        {"", Uid::Hex, "00000000"},             {"305419896", Uid::LongInt, "12345678"},
        {"12.9", Uid::LongInt, "0000000c"},     {"-1", Uid::LongInt, "ffffffff"},
        {"1e30", Uid::LongInt, "ffffffff"},     {"many", Uid::LongInt, "00000000"},
        {"ABCDEF", Uid::Ascii, "414243444546"}, {"AB", Uid::Ascii, "4142"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(readUid(QLatin1String(row.text), row.notation).toHex(), QByteArray(row.bytesHex)) << row.text;
}

TEST(CS2HashNotationTest, UidsAndHashesShowInEachNotation)
{
    // Hex shows exactly four bytes: a longer UID shows only its first four and a shorter one is
    // padded with zero bytes, so "AB" shows as 0x41420000.
    EXPECT_EQ(showUid(QByteArray(4, '\0'), Uid::Hex), QStringLiteral("0x00000000"));
    EXPECT_EQ(showUid("ABCDEF", Uid::Hex), QStringLiteral("0x41424344"));
    EXPECT_EQ(showUid("AB", Uid::Hex), QStringLiteral("0x41420000"));
    EXPECT_EQ(showUid(QByteArray::fromHex("ffffffff"), Uid::LongInt), QStringLiteral("4294967295"));
    EXPECT_EQ(showUid(QByteArray::fromHex("12345678"), Uid::LongInt), QStringLiteral("305419896"));
    // Every byte keeps its character, so the text reads back as the same bytes.
    const QByteArray raw = QByteArray::fromHex("00ff417f");
    EXPECT_EQ(readUid(showUid(raw, Uid::Ascii), Uid::Ascii), raw);

    const struct
    {
        qint64 hash;
        Hash notation;
        const char *text;
    } rows[] = {
        {0x4F44, Hash::Hex, "0x4F44"},     {0x4F44, Hash::Binary, "0b0100111101000100"},
        {0x4F44, Hash::Integer, "20292"},  {0x4F44, Hash::Ascii, "OD"},
        {0x12345, Hash::Hex, "0x12345"},   {0x300, Hash::Hex, "0x0300"},
        {-1, Hash::Integer, "-1"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(showHash(row.hash, row.notation), QLatin1String(row.text)) << row.text;
        EXPECT_EQ(readHash(QLatin1String(row.text), row.notation), row.hash) << row.text;
    }
    // A single Ascii character fills the high byte, so "O" reads as 0x4F00.
    EXPECT_EQ(readHash(QStringLiteral("O"), Hash::Ascii), 0x4F00);
    // Integer truncates a fraction, Binary also accepts the &B prefix, and Hex reads text without
    // hex digits as 0.
    EXPECT_EQ(readHash(QStringLiteral("12.9"), Hash::Integer), 12);
    EXPECT_EQ(readHash(QStringLiteral("&B101"), Hash::Binary), 5);
    EXPECT_EQ(readHash(QStringLiteral("zz"), Hash::Hex), 0);
}

class CalcCS2HashTest : public AppFixture
{
protected:
    // Language 0 makes the expected English texts apply. The broadcast sockets are reserved before
    // any test reads gBroadcastInDevice or gBroadcastOutDevice.
    void SetUp() override
    {
        AppFixture::SetUp();
        App::SetLanguage(0);
        m_app->ReserveBroadcastSocketsInRAM();
    }

    void open()
    {
        w = WindowCalcCS2Hash::instance();
        // ASSERT_NE inside a helper ends only this helper on failure, and the calling test then
        // goes on.
        ASSERT_NE(w, nullptr);
    }

    // The same device and protocol values that UdpLinkedFixture sets for its UDP link.
    void useUdp()
    {
        m_app->gDevice = 13;
        m_app->gEthernetProtocol = 1;
    }

    // Typed as the user types: each key reaches the field's key handler.
    void typeHash(const char *text)
    {
        // Ctrl+A selects the whole field first, so the typed keys replace its content instead of
        // adding to it.
        QTest::keyClick(w->EditFieldHash, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->EditFieldHash, QLatin1String(text));
    }

    QString hashShown() const { return w->EditFieldHash->text(); }

    // A QPointer, so the Cancel test can see the window deleted.
    QPointer<WindowCalcCS2Hash> w;
};

TEST_F(CalcCS2HashTest, OpensWithTheZeroUidBesideTheOwnHash)
{
    open();
    // A fresh window shows the all-zero UID beside the 0x0300 that the table below also gives for
    // that UID. Use this Hash stays disabled until something is entered, and no hash is shown as
    // active.
    EXPECT_EQ(w->EditFieldUID->text(), QStringLiteral("0x00000000"));
    EXPECT_EQ(hashShown(), QStringLiteral("0x0300"));
    EXPECT_FALSE(w->PushButtonUseHash->isEnabled());
    EXPECT_EQ(w->StaticTextActiveHash->text(), QString());
    EXPECT_TRUE(w->RadioButtonUIDhex->isChecked());
    EXPECT_TRUE(w->RadioButtonHashHex->isChecked());
    EXPECT_EQ(w->pLastUID, QByteArray(4, '\0'));
    // Sizes and positions are checked only after show().
    w->show();
    EXPECT_EQ(w->centralWidget()->size(), QSize(608, 224));
    EXPECT_EQ(w->PushButtonUseHash->geometry(), QRect(182, 163, 370, 20));
    EXPECT_EQ(w->EditFieldHash->mapTo(w->centralWidget(), QPoint(0, 0)), QPoint(322, 51));
    w->close();

    // Over UDP the outgoing codec's hash is the one left shown.
    useUdp();
    // The two codecs are given different hashes, so the shown 0x2222 proves which one is read.
    m_app->gBroadcastInDevice->myCAN->SetMyHash(0x1111);
    m_app->gBroadcastOutDevice->myCAN->SetMyHash(0x2222);
    // Flushes pending deferred deletions before the window is asked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    EXPECT_EQ(w->EditFieldUID->text(), QStringLiteral("0x00000000"));
    EXPECT_EQ(hashShown(), QStringLiteral("0x2222"));
    EXPECT_FALSE(w->PushButtonUseHash->isEnabled());
}

TEST_F(CalcCS2HashTest, TheUidsHashShowsInEveryNotation)
{
    useUdp();
    open();
    // Entering a UID enables Use this Hash; 0x12345678 hashes to 0x234C.
    w->EditFieldUID->setText(QStringLiteral("0x12345678"));
    EXPECT_TRUE(w->PushButtonUseHash->isEnabled());
    EXPECT_EQ(hashShown(), QStringLiteral("0x234C"));
    // Each hash notation converts the shown hash: 0x234C is 8192 + 768 + 64 + 12 = 9036, binary
    // 0010001101001100, and as two characters '#' and 'L'.
    const std::pair<QRadioButton *, const char *> rows[] = {
        {w->RadioButtonHashBin, "0b0010001101001100"},
        {w->RadioButtonHashLongint, "9036"},
        {w->RadioButtonHashAscii, "#L"},
        {w->RadioButtonHashHex, "0x234C"},
    };
    for (const auto &[button, text] : rows) {
        button->click();
        EXPECT_EQ(hashShown(), QLatin1String(text));
    }

    // Another UID notation shows the same UID; the hash stays.
    w->RadioButtonUIDlongint->click();
    // 305419896 is 0x12345678 in decimal, so the field is converted and the hash does not move.
    EXPECT_EQ(w->EditFieldUID->text(), QStringLiteral("305419896"));
    EXPECT_EQ(hashShown(), QStringLiteral("0x234C"));
    w->EditFieldUID->setText(QStringLiteral("12.9"));
    // In LongInt notation "12.9" is truncated, so the stored UID is 0000000c.
    EXPECT_EQ(w->pLastUID.toHex(), QByteArray("0000000c"));
}

TEST_F(CalcCS2HashTest, HashesOfUidsByTheInterfaceSettings)
{
    useUdp();
    open();
    const struct
    {
        const char *uid;
        QRadioButton *WindowCalcCS2Hash::*notation;
        const char *hash;
    } rows[] = {
        // The hash a central unit of that UID sends in every frame.
        {"0x43543BEF", &WindowCalcCS2Hash::RadioButtonUIDhex, "0xC73B"},
        {"0x00000000", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x0300"},
        {"0xFFFFFFFF", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x0300"},
        {"0x00000001", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x0301"},
        {"0x0000FFFF", &WindowCalcCS2Hash::RadioButtonUIDhex, "0xFF7F"},
        {"0x00000080", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x0700"},
        {"0x01000000", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x0B00"},
        {"0x123456789", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x274C"},
        {"xyz", &WindowCalcCS2Hash::RadioButtonUIDhex, "0x0300"},
        {"1129593839", &WindowCalcCS2Hash::RadioButtonUIDlongint, "0xC73B"},
        {"305419896", &WindowCalcCS2Hash::RadioButtonUIDlongint, "0x234C"},
        {"ABCD", &WindowCalcCS2Hash::RadioButtonUIDascii, "0x1306"},
        {"ABCDEF", &WindowCalcCS2Hash::RadioButtonUIDascii, "0x1306"},
    };
    for (const auto &row : rows) {
        (w->*row.notation)->setChecked(true);
        w->EditFieldUID->setText(QLatin1String(row.uid));
        EXPECT_EQ(hashShown(), QLatin1String(row.hash)) << row.uid;
    }
    // The last row's Ascii UID keeps all six bytes. The hex notation then shows its first four
    // bytes as 0x41424344, as showUid does.
    EXPECT_EQ(w->pLastUID, QByteArray("ABCDEF"));
    w->RadioButtonUIDhex->click();
    EXPECT_EQ(w->EditFieldUID->text(), QStringLiteral("0x41424344"));

    // No usable link: 768 for the Ethernet and serial interfaces, 0 otherwise.
    const struct
    {
        qint64 device, protocol;
        const char *hash;
    } settings[] = {{13, -1, "0x0300"}, {9, 1, "0x0300"}, {5, 1, "0x0000"}};
    for (const auto &setting : settings) {
        m_app->gDevice = setting.device;
        m_app->gEthernetProtocol = setting.protocol;
        w->EditFieldUID->setText(QStringLiteral("0x12345678"));
        EXPECT_EQ(hashShown(), QLatin1String(setting.hash)) << setting.device;
        // Clearing the field makes the next row's identical setText an actual text change for the
        // window to react to.
        w->EditFieldUID->clear();
    }
}

TEST_F(CalcCS2HashTest, TypingAHashEmptiesTheUidAndANotationShowsTheLastComputedHash)
{
    useUdp();
    open();
    w->EditFieldUID->setText(QStringLiteral("0x12345678"));
    w->EditFieldHash->clear();
    // Typing into the hash field empties the UID field and the stored UID, while pLastHash keeps
    // 0x234C from the UID.
    QTest::keyClicks(w->EditFieldHash, QStringLiteral("0x1"));
    EXPECT_EQ(w->EditFieldUID->text(), QString());
    EXPECT_TRUE(w->pLastUID.isEmpty());
    EXPECT_EQ(hashShown(), QStringLiteral("0x1"));
    EXPECT_EQ(w->pLastHash, 0x234C);
    w->RadioButtonHashLongint->click();
    // Switching the hash notation shows pLastHash, 9036, and not the typed 0x1.
    EXPECT_EQ(hashShown(), QStringLiteral("9036"));
}

TEST_F(CalcCS2HashTest, UseThisHashSetsTheCodecsAndShowsTheirSixteenBits)
{
    // The serial device is reserved so its codec hash can be compared before and after.
    m_app->ReserveSerialDeviceInRAM();
    m_app->gDevice = 9;
    m_app->gEthernetProtocol = 1;
    const qint64 serialHash = m_app->gSerialDevice->myCAN->GetMyHash();
    open();
    typeHash("0x12345");
    EXPECT_TRUE(w->PushButtonUseHash->isEnabled());
    // Only the low sixteen bits are applied: 0x12345 becomes 0x2345 in both broadcast codecs. The
    // serial codec and gBroadcastCS2Hash keep their values.
    w->PushButtonUseHash->click();
    EXPECT_EQ(w->StaticTextActiveHash->text(), QStringLiteral("CS2-Hash = 0x2345"));
    EXPECT_EQ(m_app->gBroadcastOutDevice->myCAN->GetMyHash(), 0x2345);
    EXPECT_EQ(m_app->gBroadcastInDevice->myCAN->GetMyHash(), 0x2345);
    EXPECT_EQ(m_app->gSerialDevice->myCAN->GetMyHash(), serialHash);
    EXPECT_EQ(m_app->gBroadcastCS2Hash, 768);

    w->RadioButtonHashAscii->click();
    // In Ascii notation "OD" is read as 0x4F44.
    typeHash("OD");
    w->PushButtonUseHash->click();
    EXPECT_EQ(w->StaticTextActiveHash->text(), QStringLiteral("CS2-Hash = 0x4F44"));

    // No codec to take it: the label keeps what was applied, and a beep says so.
    m_app->gEthernetProtocol = -1;
    typeHash("AB");
    w->PushButtonUseHash->click();
    EXPECT_EQ(w->StaticTextActiveHash->text(), QStringLiteral("CS2-Hash = 0x4F44"));
    // presenter counts beeps. One beep here, and the broadcast codec still holds 0x4F44 from the
    // last apply.
    EXPECT_EQ(presenter->beeps, 1);
    EXPECT_EQ(m_app->gBroadcastOutDevice->myCAN->GetMyHash(), 0x4F44);

    // Over TCP only the TCP codec takes it.
    m_app->ReserveEthernetTCPSocketsInRAM();
    m_app->gEthernetProtocol = 0;
    // The notation is set back to hex so "0x1234" is read as hex and not as characters.
    w->RadioButtonHashHex->click();
    typeHash("0x1234");
    w->PushButtonUseHash->click();
    EXPECT_EQ(m_app->gEthernetDevice->myCAN->GetMyHash(), 0x1234);
    EXPECT_EQ(m_app->gBroadcastOutDevice->myCAN->GetMyHash(), 0x4F44);
    EXPECT_EQ(w->StaticTextActiveHash->text(), QStringLiteral("CS2-Hash = 0x1234"));
}

TEST_F(CalcCS2HashTest, CancelDiscardsAndTheNextOpeningStartsAfresh)
{
    useUdp();
    open();
    w->EditFieldUID->setText(QStringLiteral("0x12345678"));
    // Cancel deletes the window once deferred deletions are flushed. The outgoing codec keeps 768,
    // so the entered UID was never applied.
    w->PushButtonCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(m_app->gBroadcastOutDevice->myCAN->GetMyHash(), 768);
    open();
    // The next window starts again from the zero UID with the button disabled.
    EXPECT_EQ(w->EditFieldUID->text(), QStringLiteral("0x00000000"));
    EXPECT_FALSE(w->PushButtonUseHash->isEnabled());
}

TEST_F(CalcCS2HashTest, TextsFollowTheLanguage)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CS2 Hash-Code"));
    EXPECT_EQ(w->PushButtonUseHash->text(), QStringLiteral("Use this Hash when sending commands"));
    EXPECT_EQ(w->GroupBoxUID->title(), QStringLiteral("Enter your UID (4 bytes)"));
    EXPECT_EQ(w->GroupBoxHash->title(), QStringLiteral("Resulting CS2-Hash (2 bytes)"));
    EXPECT_EQ(w->RadioButtonHashBin->text(), QStringLiteral("Binary"));
    EXPECT_EQ(w->PushButtonCancel->text(), QStringLiteral("Cancel"));

    w->show();
    const struct
    {
        qint64 language;
        const char *binary;
    } rows[] = {{1, "Binaire"}, {2, "Binär"}, {3, "Binary"}, {11, "Binary"}, {25, "Binary"}};
    for (const auto &row : rows) {
        App::SetLanguage(row.language);
        EXPECT_EQ(w->RadioButtonHashBin->text(), QString::fromUtf8(row.binary)) << row.language;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("CS2 Hash-Code"));
        EXPECT_EQ(w->PushButtonCancel->text(), App::LanguageStringCancel());
        EXPECT_FALSE(w->PushButtonUseHash->text().isEmpty());
    }
    // Languages 6 and 8 share the hash group title, which is not the English one.
    App::SetLanguage(6);
    const QString spanish = w->GroupBoxHash->title();
    App::SetLanguage(8);
    EXPECT_EQ(w->GroupBoxHash->title(), spanish);
    EXPECT_NE(w->GroupBoxUID->title(), QStringLiteral("Enter your UID (4 bytes)"));
}

using CalcCS2HashLinkTest = UdpLinkedFixture;

TEST_F(CalcCS2HashLinkTest, TheAppliedHashLeavesInTheNextFrame)
{
    // On the linked fixture the applied hash has to reach the outgoing frames, not just the codec.
    auto *w = WindowCalcCS2Hash::instance();
    QTest::keyClick(w->EditFieldHash, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->EditFieldHash, QStringLiteral("0x1234"));
    w->PushButtonUseHash->click();
    EXPECT_EQ(w->StaticTextActiveHash->text(), QStringLiteral("CS2-Hash = 0x1234"));

    // Datagrams from before the apply are dropped, so only frames sent after it are checked.
    fake.clearReceived();
    // CheckDeviceStatus makes the App send a frame. receivedAfter waits up to 2000 ms for it.
    App::CheckDeviceStatus();
    const QList<QByteArray> frames = receivedAfter(1);
    ASSERT_FALSE(frames.isEmpty());
    // Bytes 2 and 3 of the datagram carry the hash, high byte first.
    EXPECT_EQ(frames.last().mid(2, 2).toHex(), QByteArray("1234"));
}

TEST_F(CalcCS2HashLinkTest, TheHashOfAUidAppliedLeavesInTheNextFrame)
{
    auto *w = WindowCalcCS2Hash::instance();
    // Entering the UID computes 0xC73B, which is then applied and looked for in the frame in the
    // same way.
    w->EditFieldUID->setText(QStringLiteral("0x43543BEF"));
    EXPECT_EQ(w->EditFieldHash->text(), QStringLiteral("0xC73B"));
    w->PushButtonUseHash->click();
    EXPECT_EQ(w->StaticTextActiveHash->text(), QStringLiteral("CS2-Hash = 0xC73B"));

    fake.clearReceived();
    App::CheckDeviceStatus();
    const QList<QByteArray> frames = receivedAfter(1);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.last().mid(2, 2).toHex(), QByteArray("c73b"));
}

} // namespace
