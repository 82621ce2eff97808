/*
 * Tests how Init derives the codec's identity, plus the static lookups for UIDs and device types.
 * The local UID is a fixed base plus the last IPv4 octet of the chosen card, or 1 when that card
 * gives none. Init also resets per-session state and takes the hash from the setting.
 * FixedNetworkCards replaces the system's card list while it is in scope, and Init reads
 * gEthernetCard and gBroadcastCS2Hash from m_app each time it runs, so the card list and settings
 * must be in place before Init is called.
 */
#include "can/CANMaster13.h"
#include "can/OwnIdentity.h"
#include "support/AppFixture.h"
#include "support/FixedNetworkCards.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>

namespace {

constexpr qint64 kOwnUidBase = 0x7A656C00;

class IdentityTest : public AppFixture
{
protected:
    CANMaster13 codec;
};

struct CardCase
{
    const char *name;
    QStringList cards;
    qint64 cardIndex;
    qint64 expectedLowByte;
};

struct TypeText
{
    qint64 type;
    const char *text;
};

struct UidText
{
    qint64 uid;
    const char *text;
};

} // namespace

TEST_F(IdentityTest, OwnUidTakesTheLastOctetOfTheChosenCardOrOne)
{
    const QStringList twoCards{QStringLiteral("192.168.1.17"), QStringLiteral("10.0.0.254")};
    // Only octets 1 to 254 are taken from the card. An index outside the list, an empty or
    // malformed address, and octets 0 or 255 all fall back to 1, so octet 1 cannot be told apart
    // from the fallback.
    const CardCase cases[] = {
        {"first card", twoCards, 0, 17},
        {"last octet 254", twoCards, 1, 254},
        {"index -1", twoCards, -1, 1},
        {"index equal to the number of cards", twoCards, 2, 1},
        {"no cards at all", {}, 0, 1},
        {"last octet 255", {QStringLiteral("10.0.0.255")}, 0, 1},
        {"last octet 0", {QStringLiteral("10.0.0.0")}, 0, 1},
        {"card without IPv4", {QString()}, 0, 1},
        {"fewer than four fields", {QStringLiteral("10.0.7")}, 0, 1},
        {"non-numeric field", {QStringLiteral("10.0.0.x")}, 0, 1},
        {"octet 1", {QStringLiteral("10.0.0.1")}, 0, 1},
        {"octet 2 of the second card", {QString(), QStringLiteral("172.16.3.2")}, 1, 2},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The fixed card list lives for one iteration, and Init must run inside it to see those
        // cards.
        FixedNetworkCards cards(row.cards);
        m_app->gEthernetCard = row.cardIndex;
        codec.Init();
        EXPECT_EQ(codec.pCS2LocalID, kOwnUidBase + row.expectedLowByte);
    }
}

// Each Init reads the card again; the second call picks up the new index, so no UID is cached
// between calls.
TEST_F(IdentityTest, EachInitRecomputesTheUidFromTheCardChosenThen)
{
    FixedNetworkCards cards({QStringLiteral("192.168.1.17"), QStringLiteral("10.0.0.42")});
    m_app->gEthernetCard = 0;
    codec.Init();
    EXPECT_EQ(codec.pCS2LocalID, kOwnUidBase + 17);
    m_app->gEthernetCard = 1;
    codec.Init();
    EXPECT_EQ(codec.pCS2LocalID, kOwnUidBase + 42);
}

TEST_F(IdentityTest, InitResetsTheCodecAndKeepsTheLastDeviceVersionAndType)
{
    // Every field Init touches gets a non-default value first, so each reset shows up below.
    codec.pCS2HashString = QByteArray::fromHex("4711");
    codec.p13ZeroBytes = QByteArray(13, '\x01');
    codec.pDeviceUID = 0x1234;
    codec.pDeviceSWversion = QStringLiteral("3.1");
    codec.pDeviceType = 0x10;
    codec.pStatusDatenBuffer = QByteArray("half a description");
    codec.pStatusDatenHashNumber = 0x0301;
    codec.pListFileName = QStringLiteral("loks");
    codec.pListLength = 500;
    codec.pListCheckSum = 0xBEEF;
    codec.pListBuffer = QByteArray("half a stream");
    codec.pMFXNeuanmeldezaehler = 9;

    codec.Init();

    EXPECT_EQ(codec.pCS2BootloaderReplyPrefix, QByteArray::fromHex("0037"));
    EXPECT_EQ(codec.pCS2MfxSeekPrefix, QByteArray::fromHex("0000"));
    EXPECT_EQ(codec.pCS2MfxSeekReplyPrefix, QByteArray::fromHex("0001"));
    EXPECT_EQ(codec.pCS2HashString, QByteArray::fromHex("0300"));
    EXPECT_EQ(codec.p13ZeroBytes, QByteArray(13, '\0'));
    EXPECT_EQ(codec.GetDeviceUID(), 0);
    EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());
    EXPECT_EQ(codec.pStatusDatenHashNumber, 0);
    EXPECT_TRUE(codec.pListFileName.isEmpty());
    EXPECT_EQ(codec.pListLength, 0);
    EXPECT_EQ(codec.pListCheckSum, 0);
    EXPECT_TRUE(codec.pListBuffer.isEmpty());
    // The re-registration counter comes back as 5, not 0, while the version and device type below
    // are left untouched by Init.
    EXPECT_EQ(codec.pMFXNeuanmeldezaehler, 5);
    EXPECT_EQ(codec.pDeviceSWversion, QStringLiteral("3.1"));
    EXPECT_EQ(codec.pDeviceType, 0x10);
}

TEST_F(IdentityTest, InitTakesTheHashFromTheSettingAndReplacesOneSetSince)
{
    codec.Init();
    // This hash is lost at the next Init, which takes the setting again: 0x0300 by default, or
    // 0x1234 once gBroadcastCS2Hash is changed.
    codec.SetMyHash(0x4711);
    codec.Init();
    EXPECT_EQ(codec.GetMyHash(), 0x0300);

    m_app->gBroadcastCS2Hash = 0x1234;
    codec.Init();
    EXPECT_EQ(codec.GetMyHash(), 0x1234);
}

TEST_F(IdentityTest, OwnHashIsStoredAsGivenAndCarriedByEveryFrame)
{
    codec.Init();
    codec.SetMyHash(0x1234);
    EXPECT_EQ(codec.GetMyHash(), 0x1234);
    // Bytes 2 and 3 of every frame carry the hash, high byte first.
    EXPECT_EQ(codec.Ping().mid(2, 2), QByteArray::fromHex("1234"));
    EXPECT_EQ(codec.LokBefehl(0x4006, 1).mid(2, 2), QByteArray::fromHex("1234"));

    // Only the low 16 bits are kept: 0x12345 is stored as 0x2345.
    codec.SetMyHash(0x12345);
    EXPECT_EQ(codec.GetMyHash(), 0x2345);

    // Not brought into CS2 form: bit 7 stays set, bits 8 and 9 stay clear.
    codec.SetMyHash(0x0080);
    EXPECT_EQ(codec.GetMyHash(), 0x0080);
}

TEST_F(IdentityTest, CodecsOfDifferentLinksKeepTheirOwnHash)
{
    // The hash belongs to each instance, while both UIDs agree because they come from the same
    // card list and setting.
    CANMaster13 other;
    codec.Init();
    other.Init();
    codec.SetMyHash(0x4711);
    EXPECT_EQ(other.GetMyHash(), 0x0300);
    EXPECT_EQ(other.pCS2LocalID, codec.pCS2LocalID);
}

TEST_F(IdentityTest, SystemListOfCardsComesBackWhenTheFixedOneIsRemoved)
{
    {
        // The empty third entry still counts as a card.
        FixedNetworkCards cards({QStringLiteral("1.2.3.4"), QStringLiteral("5.6.7.8"), QString()});
        EXPECT_EQ(NetworkCards::AnzahlNetworkCards(), 3);
    }
    // Once the fixed list is gone, the list has one entry per system interface; entries can be
    // empty, and any non-empty one is an IPv4 address.
    const QStringList system = NetworkCards::ipv4Addresses();
    EXPECT_EQ(system.size(), QNetworkInterface::allInterfaces().size());
    for (const QString &address : system) {
        SCOPED_TRACE(address.toStdString());
        if (!address.isEmpty()) {
            EXPECT_EQ(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
        }
    }
}

TEST(IdentityLookupTest, VehicleUidsExcludeNegativesAndTheAccessoryRange)
{
    // Negative UIDs and the range 0x3000 to 0x3FFF are rejected; values above 16 bits, such as
    // 0xFFFFFFFF, are accepted.
    const struct
    {
        qint64 uid;
        bool valid;
    } cases[] = {
        {0x2FFF, true}, {0x3000, false}, {0x3800, false}, {0x3FFF, false},
        {0x4000, true}, {0, true}, {-1, false}, {0xFFFFFFFF, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.uid);
        EXPECT_EQ(CANMaster13::CheckLocalIDisValidVehicleID(row.uid), row.valid);
    }
}

TEST(IdentityLookupTest, DeviceTypesHaveTheirNamesAndOthersAreUnknown)
{
    // 0x30 and 0x32 share one name; any type not listed gives "unknown " followed by the decimal
    // value, including negative values and values above 16 bits.
    const TypeText cases[] = {
        {0, "GFP-2 60213 / Booster 60173"},
        {0x10, "Gleisbox 60112 && 60113"},
        {0x20, "6021-Adapter 60128"},
        {0x30, "MS 2 60653"},
        {0x32, "MS 2 60653"},
        {0x33, "MS 2 60657"},
        {0x40, "LinkS88"},
        {0x50, "GFP-3"},
        {0x70, "WICA 60117"},
        {0xEEEE, "MobileStation App"},
        {0xFF12, "CC-Schnitte spezial"},
        {0xFFFF, "CS2-GUI (Master)"},
        {49, "unknown 49"},
        {-2, "unknown -2"},
        {0x10000, "unknown 65536"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(CANMaster13::DeviceTypeAsText(row.type), QString::fromLatin1(row.text));
    }
}

TEST(IdentityLookupTest, DecoderProtocolFollowsTheUidRanges)
{
    // Each range is checked at both ends: MM up to 0x3FF, SX1 from 0x800 to 3071 (0xBFF), Consist
    // from 0x2C00, MFX from 0x4000, SX2 from 0x8000 and DCC from 0xC000 to 0xFFFF. The gaps and
    // everything above 0xFFFF, including the own UID range, are "reserved".
    const UidText cases[] = {
        {-5, "negative"}, {-1, "negative"},
        {0, "MM"}, {0x03FF, "MM"},
        {0x0400, "reserved"}, {0x07FF, "reserved"},
        {0x0800, "SX1"}, {3070, "SX1"}, {3071, "SX1"},
        {3072, "reserved"}, {0x2BFF, "reserved"},
        {0x2C00, "Consist"}, {0x2FFF, "Consist"},
        {0x3000, "reserved"}, {0x3800, "reserved"}, {0x3FFF, "reserved"},
        {0x4000, "MFX"}, {0x7FFF, "MFX"},
        {0x8000, "SX2"}, {0xBFFF, "SX2"},
        {0xC000, "DCC"}, {0xFFFF, "DCC"},
        {0x10000, "reserved"}, {0x7A656C01, "reserved"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.uid);
        EXPECT_EQ(CANMaster13::IdentifyDecoderProtocolByLocalID(row.uid), QString::fromLatin1(row.text));
    }
}
