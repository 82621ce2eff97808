/*
 * Golden-frame tests for CANMaster13, each comparing one 13-byte frame, as spaced upper-case hex,
 * with the bytes expected for given arguments. In every expected frame, bytes 2–3 carry the
 * codec's own hash, byte 4 equals the number of data bytes the case fills, and bytes 5–8 hold the
 * UID or address high byte first. Calls the codec rejects, such as UID 0 or function 32, are
 * expected to give thirteen zero bytes. The fixture runs Init after the application is set up, so
 * each test starts from a freshly initialised codec with hash 03 00.
 */
#include "can/CANMaster13.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>

namespace {

// Expected result of every rejected call: thirteen zero bytes, with no hash or length.
constexpr const char *kAllZeroFrame = "00 00 00 00 00 00 00 00 00 00 00 00 00";

// One table row: a label for the failure trace, the call under test, and its expected bytes.
struct GoldenFrame
{
    const char *name;
    // Receives the fixture's codec, so each row sees that codec's current hash and device UID.
    std::function<QByteArray(CANMaster13 &)> build;
    const char *expected; // hex bytes 0-12, blank-separated
};

// Codecs as the links have them after connecting, with the default own hash 03 00.
class SystemFramesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Runs after the base set-up so the codec starts each test from its initial state; the
        // hash bytes 03 00 in the tables depend on this.
        codec.Init();
    }

    void expectFrames(const std::initializer_list<GoldenFrame> &cases)
    {
        for (const auto &row : cases) {
            // Names the failing row in gtest's output, since every row shares the two EXPECT lines
            // below.
            SCOPED_TRACE(row.name);
            const QByteArray frame = row.build(codec);
            // Checked separately so a frame of the wrong length is reported as such, not only as a
            // hex mismatch.
            EXPECT_EQ(frame.size(), 13);
            // toHex(' ').toUpper() yields the "00 0A 03 …" form the table strings use, so they can
            // be compared byte for byte.
            EXPECT_EQ(frame.toHex(' ').toUpper(), QByteArray(row.expected));
        }
    }

    CANMaster13 codec;
};

using C = CANMaster13;

} // namespace

// The speed rows show the scaling: speed 1 gives 00 08 and 125 gives 03 E8 (1000, eight times
// 125); 126 gives 03 F0 (1008), and 200 gives the same bytes, so higher speeds are capped there
// and negative speeds give zero. A UID above 32 bits keeps only its low 32 bits: 0x100004006
// yields 00 00 40 06.
TEST_F(SystemFramesTest, GoStopAndLocomotiveFrames)
{
    expectFrames({
        {"Go", [](C &c) { return c.Freigabe(); }, "00 00 03 00 05 00 00 00 00 01 00 00 00"},
        {"Stop", [](C &c) { return c.Nothalt(); }, "00 00 03 00 05 00 00 00 00 00 00 00 00"},

        {"speed 0", [](C &c) { return c.LokBefehl(0x4006, 0); }, "00 08 03 00 06 00 00 40 06 00 00 00 00"},
        {"speed 1", [](C &c) { return c.LokBefehl(0x4006, 1); }, "00 08 03 00 06 00 00 40 06 00 08 00 00"},
        {"speed 125", [](C &c) { return c.LokBefehl(0x4006, 125); }, "00 08 03 00 06 00 00 40 06 03 E8 00 00"},
        {"speed 126", [](C &c) { return c.LokBefehl(0x4006, 126); }, "00 08 03 00 06 00 00 40 06 03 F0 00 00"},
        {"speed 200", [](C &c) { return c.LokBefehl(0x4006, 200); }, "00 08 03 00 06 00 00 40 06 03 F0 00 00"},
        {"negative speed stops", [](C &c) { return c.LokBefehl(0x4006, -3); }, "00 08 03 00 06 00 00 40 06 00 00 00 00"},
        {"speed, largest UID", [](C &c) { return c.LokBefehl(0xFFFFFFFF, 0); }, "00 08 03 00 06 FF FF FF FF 00 00 00 00"},
        {"speed, UID beyond 32 bits", [](C &c) { return c.LokBefehl(0x100004006, 0); }, "00 08 03 00 06 00 00 40 06 00 00 00 00"},
        {"speed, UID 0", [](C &c) { return c.LokBefehl(0, 50); }, kAllZeroFrame},
        {"speed, UID -1", [](C &c) { return c.LokBefehl(-1, 50); }, kAllZeroFrame},

        {"forward", [](C &c) { return c.LokUmschalten(0x4006, 0); }, "00 0A 03 00 05 00 00 40 06 01 00 00 00"},
        {"backward", [](C &c) { return c.LokUmschalten(0x4006, 1); }, "00 0A 03 00 05 00 00 40 06 02 00 00 00"},
        {"keep direction", [](C &c) { return c.LokUmschalten(0x4006, 2); }, "00 0A 03 00 05 00 00 40 06 00 00 00 00"},
        {"direction, UID 0", [](C &c) { return c.LokUmschalten(0, 0); }, kAllZeroFrame},

        {"function 31 on", [](C &c) { return c.FunktionsBefehl(0x4006, 31, true); }, "00 0C 03 00 06 00 00 40 06 1F 01 00 00"},
        {"function 0 off", [](C &c) { return c.FunktionsBefehl(0x4006, 0, false); }, "00 0C 03 00 06 00 00 40 06 00 00 00 00"},
        {"function 32", [](C &c) { return c.FunktionsBefehl(0x4006, 32, true); }, kAllZeroFrame},
        {"function -1", [](C &c) { return c.FunktionsBefehl(0x4006, -1, true); }, kAllZeroFrame},
        {"function, UID 0", [](C &c) { return c.FunktionsBefehl(0, 1, true); }, kAllZeroFrame},
    });
}

// The expected address bytes run from 30 00 for MM2 key 1 to 31 3F for key 320 (0x3000 + 319), and
// from 38 00 for DCC key 1 to 3F FF for key 2048 (0x3800 + 2047). Byte 9 repeats the second
// argument, and byte 10 is 01 for on and 00 for off. The rows with 66 and 69 show that the third
// argument can pick the 38 00 range even when byte 9 is 00.
TEST_F(SystemFramesTest, AccessoryFramesAddressTheRangeOfTheKeyboard)
{
    expectFrames({
        {"MM2 UDP first key", [](C &c) { return c.MagnetBefehlAn(1, 0, 62); }, "00 16 03 00 06 00 00 30 00 00 01 00 00"},
        {"MM2 TCP key 320", [](C &c) { return c.MagnetBefehlAn(320, 0, 52); }, "00 16 03 00 06 00 00 31 3F 00 01 00 00"},
        {"DCC UDP first key", [](C &c) { return c.MagnetBefehlAn(1, 1, 63); }, "00 16 03 00 06 00 00 38 00 01 01 00 00"},
        {"DCC TCP key 2048", [](C &c) { return c.MagnetBefehlAn(2048, 1, 53); }, "00 16 03 00 06 00 00 3F FF 01 01 00 00"},
        {"DCC serial", [](C &c) { return c.MagnetBefehlAn(5, 2, 203); }, "00 16 03 00 06 00 00 38 04 02 01 00 00"},
        {"code 66", [](C &c) { return c.MagnetBefehlAn(1, 3, 66); }, "00 16 03 00 06 00 00 38 00 03 01 00 00"},
        {"code 69", [](C &c) { return c.MagnetBefehlAn(1, 0, 69); }, "00 16 03 00 06 00 00 38 00 00 01 00 00"},
        {"serial MM2 code", [](C &c) { return c.MagnetBefehlAn(1, 0, 201); }, "00 16 03 00 06 00 00 30 00 00 01 00 00"},
        {"address 0", [](C &c) { return c.MagnetBefehlAn(0, 1, 63); }, kAllZeroFrame},

        {"off, MM2 first key", [](C &c) { return c.MagnetBefehlAus(1, 0, 62); }, "00 16 03 00 06 00 00 30 00 00 00 00 00"},
        {"off, MM2 key 320", [](C &c) { return c.MagnetBefehlAus(320, 0, 52); }, "00 16 03 00 06 00 00 31 3F 00 00 00 00"},
        {"off, DCC first key", [](C &c) { return c.MagnetBefehlAus(1, 1, 63); }, "00 16 03 00 06 00 00 38 00 01 00 00 00"},
        {"off, DCC key 2048", [](C &c) { return c.MagnetBefehlAus(2048, 1, 53); }, "00 16 03 00 06 00 00 3F FF 01 00 00 00"},
        {"off, address 0", [](C &c) { return c.MagnetBefehlAus(0, 1, 63); }, kAllZeroFrame},
    });
}

// Unlike the speed and direction frames, the measured-value request keeps the full frame for UID 0
// or a negative UID and just writes zero UID bytes. Its byte 1 is 00, and 0B precedes the channel.
TEST_F(SystemFramesTest, DeviceMonitorFrames)
{
    expectFrames({
        {"ping", [](C &c) { return c.Ping(); }, "00 30 03 00 00 00 00 00 00 00 00 00 00"},

        {"device description", [](C &c) { return c.AbfrageStatusDatenKonfiguration(0x4006, 0); }, "00 3A 03 00 05 00 00 40 06 00 00 00 00"},
        {"negative index", [](C &c) { return c.AbfrageStatusDatenKonfiguration(0x4006, -3); }, "00 3A 03 00 05 00 00 40 06 00 00 00 00"},
        {"channel 2, UID -1", [](C &c) { return c.AbfrageStatusDatenKonfiguration(-1, 2); }, "00 3A 03 00 05 00 00 00 00 02 00 00 00"},

        {"measured value", [](C &c) { return c.AbfrageStatusMesswert(1, 3); }, "00 00 03 00 06 00 00 00 01 0B 03 00 00"},
        {"measured value, UID 0", [](C &c) { return c.AbfrageStatusMesswert(0, 3); }, "00 00 03 00 06 00 00 00 00 0B 03 00 00"},
        {"measured value, UID -7", [](C &c) { return c.AbfrageStatusMesswert(-7, 3); }, "00 00 03 00 06 00 00 00 00 0B 03 00 00"},
    });
}

// The mask bits follow from the rows: MM2 sets 0x01, mfx 0x02 and DCC 0x04.
TEST_F(SystemFramesTest, TrackProtocolMaskIsSentAndKept)
{
    const struct
    {
        const char *name;
        bool mm2, dcc, mfx;
        qint64 mask;
    } cases[] = {
        {"MM2 and mfx", true, false, true, 0x03},
        {"all three", true, true, true, 0x07},
        {"DCC only", false, true, false, 0x04},
        {"mfx only", false, false, true, 0x02},
        {"none", false, false, false, 0x00},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Reset before each call so that a value left by the previous row cannot make this row
        // pass.
        m_app->gSyntaxCS2LastGleisProtokolleFreischalten = -1;
        const QByteArray frame = codec.GleisProtokollFreischalten(row.mm2, row.dcc, row.mfx);
        // The frame with a zero mask; only byte 10 differs between rows.
        QByteArray expected = QByteArray::fromHex("00000300060000000008000000");
        // Every mask is at most 0x07, so it fits in one byte.
        expected[10] = char(row.mask);
        EXPECT_EQ(frame.toHex(' ').toUpper(), expected.toHex(' ').toUpper());
        EXPECT_EQ(m_app->gSyntaxCS2LastGleisProtokolleFreischalten, row.mask);
    }
}

TEST_F(SystemFramesTest, TrackProtocolFrameGoesToTheFirstDeviceFoundSinceInit)
{
    codec.pDeviceUID = 0x1234; // as the first ping answer leaves it
    // The stored device UID 0x1234 appears in bytes 5–8 as 00 00 12 34.
    EXPECT_EQ(codec.GleisProtokollFreischalten(true, false, true).toHex(' ').toUpper(),
              QByteArray("00 00 03 00 06 00 00 12 34 08 03 00 00"));

    codec.Init();
    // After Init the UID bytes 5–8 are zero again, so the target does not survive a
    // re-initialisation.
    EXPECT_EQ(codec.GleisProtokollFreischalten(true, false, true).mid(5, 4), QByteArray(4, '\0'));
}

TEST_F(SystemFramesTest, DescriptionRequestLeavesTheReplyBeingCollected)
{
    // Requests may overlap the replies to earlier ones: the reply still arriving
    // keeps its packets, for device (index 0) and channel descriptions alike.
    for (const qint64 index : {0, 1, 3}) {
        // Each index runs against the same codec; both fields are set again every time so each
        // pass starts from the same state.
        SCOPED_TRACE(index);
        codec.pStatusDatenBuffer = QByteArray("first packets of a reply still arriving");
        codec.pStatusDatenHashNumber = 0x0302;
        codec.AbfrageStatusDatenKonfiguration(0x4006, index);
        EXPECT_EQ(codec.pStatusDatenBuffer, QByteArray("first packets of a reply still arriving"));
        EXPECT_EQ(codec.pStatusDatenHashNumber, 0x0302);
    }
}

TEST_F(SystemFramesTest, FramesCarryTheHashOfTheMomentOfTheCall)
{
    // Built before the hash change, to show that a frame already returned is a finished value that
    // a later SetMyHash does not change.
    const QByteArray before = codec.Freigabe();
    codec.SetMyHash(0xABCD);
    EXPECT_EQ(before.mid(2, 2), QByteArray::fromHex("0300"));
    // The hash 0xABCD is written high byte first into bytes 2–3.
    EXPECT_EQ(codec.Freigabe().toHex(' ').toUpper(), QByteArray("00 00 AB CD 05 00 00 00 00 01 00 00 00"));
    EXPECT_EQ(codec.MagnetBefehlAn(1, 0, 62).mid(2, 2), QByteArray::fromHex("ABCD"));
    // The zero frame carries no hash.
    EXPECT_EQ(codec.LokBefehl(0, 1), QByteArray(13, '\0'));
}
