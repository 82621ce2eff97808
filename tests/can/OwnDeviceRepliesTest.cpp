/*
 * Tests the codec's replies about itself: the ping reply and the description frames sent in answer
 * to a status/configuration query. DescriptionFrame is static and builds a frame from explicit
 * inputs, while ReplyToAbfrageStatusDatenKonfiguration feeds it the codec's UID, the computer name
 * and a serial byte taken from the chosen card. The UID is fixed at Init, but the serial byte is
 * read again for each frame, so the two can differ when the card list changes after Init.
 */
#include "can/CANMaster13.h"
#include "can/OwnIdentity.h"
#include "support/AppFixture.h"
#include "support/FixedNetworkCards.h"
#include "support/HexText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QVersionNumber>

#include <string>

namespace {

// Four distinct bytes, so the byte order of the UID is visible in the frames.
constexpr qint64 kUid = 0x01020304;

class OwnDeviceRepliesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        codec.Init();
    }

    CANMaster13 codec;
};

struct DescriptionCase
{
    const char *name;
    qint64 index;
    qint64 packet;
    qint64 serialByte;
    QString computerName;
    std::string expected;
};

} // namespace

TEST_F(OwnDeviceRepliesTest, PingReplyCarriesUidVersionAndDeviceType)
{
    codec.pCS2LocalID = kUid;
    codec.SetMyHash(0x0B24);
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(ZELM_VERSION));
    // Byte 9 is the major version and byte 10 is minor * 10 + micro, e.g. 1.2.3 gives 01 17 (23);
    // bytes 11 and 12 carry EE EE, the 0xEEEE device type.
    const QByteArray expected = QByteArray::fromHex("00 31 0B 24 08 01 02 03 04")
                                + char(version.majorVersion())
                                + char(version.minorVersion() * 10 + version.microVersion())
                                + QByteArray::fromHex("EE EE");
    EXPECT_EQ(spacedHex(codec.ReplyToPing()), spacedHex(expected));
}

TEST(OwnDeviceDescriptionTest, FramesFromExplicitInputs)
{
    const QString mac = QStringLiteral("Mac");
    // Command 3B with byte 3 set to packet + 1 truncated to one byte, so packet 255 and packet -1
    // both give 00. With index 0, packet 0 carries the serial byte in byte 12, packet 1 the
    // computer name as UTF-8 padded or cut to eight bytes, and packets 2 and 3 a fixed device
    // name. From packet 4 on, and for any other index, the frame is the DLC-05 closing frame with
    // the UID in bytes 5 to 8 and the index in byte 9.
    const DescriptionCase cases[] = {
        {"packet 0: no channels, serial number", 0, 0, 37, mac, "00 3B 03 01 08 00 00 00 00 00 00 00 25"},
        {"packet 1: computer name padded", 0, 1, 1, mac, "00 3B 03 02 08 4D 61 63 00 00 00 00 00"},
        {"packet 1: long name cut to eight bytes", 0, 1, 1, QStringLiteral("ABCDEFGHIJKL"),
         "00 3B 03 02 08 41 42 43 44 45 46 47 48"},
        {"packet 1: empty name", 0, 1, 1, QString(), "00 3B 03 02 08 00 00 00 00 00 00 00 00"},
        {"packet 1: name as UTF-8", 0, 1, 1, QStringLiteral(u"Bär"), "00 3B 03 02 08 42 C3 A4 72 00 00 00 00"},
        {"packet 2: start of the device name", 0, 2, 1, mac, "00 3B 03 03 08 5A 65 6C 6D 20 28 78 36"},
        {"packet 3: end of the device name", 0, 3, 1, mac, "00 3B 03 04 08 20 29 00 5A 65 6C 6D 00"},
        {"packet 4: closing frame", 0, 4, 1, mac, "00 3B 03 05 05 01 02 03 04 00 00 00 00"},
        {"packet 9: closing frame", 0, 9, 1, mac, "00 3B 03 0A 05 01 02 03 04 00 00 00 00"},
        {"packet 255: hash wraps", 0, 255, 1, mac, "00 3B 03 00 05 01 02 03 04 00 00 00 00"},
        {"negative packet: closing frame", 0, -1, 1, mac, "00 3B 03 00 05 01 02 03 04 00 00 00 00"},
        {"index 3: no channels to describe", 3, 0, 1, mac, "00 3B 03 01 05 01 02 03 04 03 00 00 00"},
        {"index 3, packet 2", 3, 2, 1, mac, "00 3B 03 03 05 01 02 03 04 03 00 00 00"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(spacedHex(CANMaster13::DescriptionFrame(kUid, row.index, row.packet, row.serialByte, row.computerName)),
                  row.expected);
    }
}

TEST_F(OwnDeviceRepliesTest, DescriptionTakesUidComputerNameAndSerialFromTheCodecAndSystem)
{
    // The last field 37 becomes the serial byte 0x25 in packet 0.
    FixedNetworkCards cards({QStringLiteral("192.168.1.37")});
    m_app->gEthernetCard = 0;
    codec.pCS2LocalID = kUid;
    const QString name = CANMaster13::GetComputerName();
    // Packets 0 to 4 cover the four data packets and the closing frame.
    for (qint64 packet = 0; packet <= 4; ++packet) {
        SCOPED_TRACE(packet);
        const QByteArray frame = codec.ReplyToAbfrageStatusDatenKonfiguration(0, packet);
        EXPECT_EQ(spacedHex(frame), spacedHex(CANMaster13::DescriptionFrame(kUid, 0, packet, 37, name)));
    }
}

TEST_F(OwnDeviceRepliesTest, SerialNumberIsTheChosenCardsLastFieldOrOne)
{
    struct SerialCase
    {
        const char *name;
        QStringList cards;
        qint64 card;
        quint8 expected;
    };
    const QStringList twoCards{QStringLiteral("10.0.0.37"), QStringLiteral("10.0.0.254")};
    // The serial byte follows the same rule as the UID's low byte: fields 1 to 254 are used, and
    // every other case gives 1.
    const SerialCase cases[] = {
        {"field 37", twoCards, 0, 0x25},
        {"second card, field 254", twoCards, 1, 0xFE},
        {"field 255", {QStringLiteral("10.0.0.255")}, 0, 0x01},
        {"field 0", {QStringLiteral("10.0.0.0")}, 0, 0x01},
        {"field not a number", {QStringLiteral("10.0.0.x")}, 0, 0x01},
        {"fewer than four fields", {QStringLiteral("10.0.37")}, 0, 0x01},
        {"card without address", {QString()}, 0, 0x01},
        {"no cards", {}, 0, 0x01},
        {"card -1", twoCards, -1, 0x01},
        {"card equal to the number of cards", twoCards, 2, 0x01},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        FixedNetworkCards cards(row.cards);
        m_app->gEthernetCard = row.card;
        const QByteArray frame = codec.ReplyToAbfrageStatusDatenKonfiguration(0, 0);
        ASSERT_EQ(frame.size(), 13);
        // The serial number sits in the last byte of packet 0.
        EXPECT_EQ(quint8(frame[12]), row.expected);
    }
}

TEST_F(OwnDeviceRepliesTest, SerialNumberIsReadAfreshForEveryFrame)
{
    m_app->gEthernetCard = 0;
    {
        FixedNetworkCards cards({QStringLiteral("10.0.0.20")});
        // Init runs while the card reads .20, so the UID's low byte is fixed at 20.
        codec.Init();
    }
    FixedNetworkCards cards({QStringLiteral("10.0.0.21")});
    EXPECT_EQ(codec.pCS2LocalID & 0xFF, 20);
    // The card now reads .21; the UID keeps 20 while the serial byte follows the current card.
    EXPECT_EQ(quint8(codec.ReplyToAbfrageStatusDatenKonfiguration(0, 0)[12]), 21);
}
