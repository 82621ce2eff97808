/*
 * Tests the byte layout of the mfx CV read and write frames, the decoder reset and accessory
 * wake-up, the memory route, sensor event and identifier request, all with the default hash 03 00.
 * Each FrameCase holds a builder lambda run on the initialised codec, and expectFrames checks that
 * the result has 13 bytes and matches its spaced hex. Input outside the accepted ranges makes the
 * builders return the all-zero frame. One test switches the hash to show that every builder reads
 * it at call time, and one checks how long the re-registration counter lasts.
 */
#include "can/CANMaster13.h"
#include "support/AppFixture.h"
#include "support/HexText.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

namespace {

// The frame the builders return when they reject their input.
const std::string kZeroFrame = "00 00 00 00 00 00 00 00 00 00 00 00 00";

// Frames compare as spaced upper-case hex, so a failure shows the bytes.

// A codec as the links hold it after Init: own hash 03 00 (the default setting).
class MfxFramesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        codec.Init();
    }

    CANMaster13 codec;
};

struct FrameCase
{
    const char *name;
    // The builder gets a const codec, so building a frame cannot change the codec's state.
    std::function<QByteArray(const CANMaster13 &)> build;
    std::string expected;
};

// Goes out big-endian in bytes 5 to 8 as 00 00 40 07.
constexpr qint64 kDecoder = 0x4007;

void expectFrames(const CANMaster13 &codec, const std::vector<FrameCase> &cases)
{
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray frame = row.build(codec);
        // The size is checked separately, so a short frame fails with a clear message and not only
        // as a hex mismatch.
        EXPECT_EQ(frame.size(), 13);
        EXPECT_EQ(spacedHex(frame), row.expected);
    }
}

} // namespace

TEST_F(MfxFramesTest, ReadAndWriteRequestsCarryUidAddressAndCount)
{
    // A read is command 0E with DLC 07 and the UID in bytes 5 to 8. Bytes 9 and 10 hold index <<
    // 10 | CV, e.g. CV 1 index 5 gives 0x1401 and CV 1023 index 63 gives 0xFFFF, and byte 11 holds
    // the count's low byte (0x1FF gives FF). A write is command 10 with DLC 08 and the value in
    // byte 11, e.g. CV 146 index 2 gives 08 92 55. The speed table reads 0x1A bytes from index 3
    // (0x0C05 for CV 5).
    expectFrames(codec, {
        {"highest address", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 1023, 63, 1); },
         "00 0E 03 00 07 00 00 40 07 FF FF 01 00"},
        {"CV 0 index 0", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 0, 0, 1); },
         "00 0E 03 00 07 00 00 40 07 00 00 01 00"},
        {"run of 16 bytes", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 1, 5, 16); },
         "00 0E 03 00 07 00 00 40 07 14 01 10 00"},
        {"count goes out as its low byte", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 2, 0, 0x1FF); },
         "00 0E 03 00 07 00 00 40 07 00 02 FF 00"},
        {"UID uses all four bytes", [](auto &c) { return c.GetCVmfxCVandIndex(0xFEDCBA98, 3, 0, 1); },
         "00 0E 03 00 07 FE DC BA 98 00 03 01 00"},
        {"block description", [](auto &c) { return c.GetCVmfxBlockbeschreibung(kDecoder, 40); },
         "00 0E 03 00 07 00 00 40 07 00 28 06 00"},
        {"speed table from index 3", [](auto &c) { return c.GetCVmfxLokSpeedtable(kDecoder, 5); },
         "00 0E 03 00 07 00 00 40 07 0C 05 1A 00"},
        {"single write", [](auto &c) { return c.SetCVmfxSingle(kDecoder, 146, 2, 0x55); },
         "00 10 03 00 08 00 00 40 07 08 92 55 00"},
        {"write of the highest address", [](auto &c) { return c.SetCVmfxSingle(kDecoder, 1023, 63, 0); },
         "00 10 03 00 08 00 00 40 07 FF FF 00 00"},
        {"decoder reset", [](auto &c) { return c.LokDecoderReset(kDecoder); },
         "00 10 03 00 08 00 00 40 07 10 00 C6 00"},
        {"accessory wake-up", [](auto &c) { return c.SetMfxAccessoryWakeUp(); },
         "00 02 03 00 01 28 00 00 00 00 00 00 00"},
    });
    // The block description is a plain read at index 0 with a count of 6.
    EXPECT_EQ(codec.GetCVmfxBlockbeschreibung(kDecoder, 40), codec.GetCVmfxCVandIndex(kDecoder, 40, 0, 6));
}

TEST_F(MfxFramesTest, AddressesOutsideTheDecoderAndUidsBelowOneGiveTheZeroFrame)
{
    // Accepted ranges are CV 0 to 1023, index 0 to 63 and UID 1 or more; anything else gives the
    // zero frame from every builder, reset included.
    expectFrames(codec, {
        {"read CV 1024", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 1024, 0, 1); }, kZeroFrame},
        {"read CV -1", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, -1, 0, 1); }, kZeroFrame},
        {"read index 64", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 1, 64, 1); }, kZeroFrame},
        {"read index -1", [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 1, -1, 1); }, kZeroFrame},
        {"read UID 0", [](auto &c) { return c.GetCVmfxCVandIndex(0, 1, 0, 1); }, kZeroFrame},
        {"read UID -5", [](auto &c) { return c.GetCVmfxCVandIndex(-5, 1, 0, 1); }, kZeroFrame},
        {"block description CV 1024", [](auto &c) { return c.GetCVmfxBlockbeschreibung(kDecoder, 1024); }, kZeroFrame},
        {"block description UID 0", [](auto &c) { return c.GetCVmfxBlockbeschreibung(0, 1); }, kZeroFrame},
        {"speed table CV 1024", [](auto &c) { return c.GetCVmfxLokSpeedtable(kDecoder, 1024); }, kZeroFrame},
        {"speed table CV -1", [](auto &c) { return c.GetCVmfxLokSpeedtable(kDecoder, -1); }, kZeroFrame},
        {"write CV 1024", [](auto &c) { return c.SetCVmfxSingle(kDecoder, 1024, 0, 1); }, kZeroFrame},
        {"write index 64", [](auto &c) { return c.SetCVmfxSingle(kDecoder, 1, 64, 1); }, kZeroFrame},
        {"write index -1", [](auto &c) { return c.SetCVmfxSingle(kDecoder, 1, -1, 1); }, kZeroFrame},
        {"write UID 0", [](auto &c) { return c.SetCVmfxSingle(0, 1, 0, 1); }, kZeroFrame},
        {"reset UID 0", [](auto &c) { return c.LokDecoderReset(0); }, kZeroFrame},
    });
}

TEST_F(MfxFramesTest, MemoryRouteSensorEventAndIdentifierRequest)
{
    // A route is command 60 with DLC 06, the route's low 16 bits in bytes 7 and 8 and 01 in byte
    // 9; 65537 becomes 1, while 0 and -1 give the zero frame. A sensor event is command 23 with
    // the identifier in bytes 5 and 6, the contact in bytes 7 and 8 and two state bytes taken mod
    // 256. A contact of 0 becomes 1 and a state of -1 becomes 0. An identifier request to UID 0 or
    // -1 leaves bytes 5 to 8 zero.
    expectFrames(codec, {
        {"route 3", [](auto &c) { return c.MemoryFahrstrasseAktivieren(3, 61); },
         "00 60 03 00 06 00 00 00 03 01 00 00 00"},
        {"route 300", [](auto &c) { return c.MemoryFahrstrasseAktivieren(300, 51); },
         "00 60 03 00 06 00 00 01 2C 01 00 00 00"},
        {"route keeps its low 16 bits", [](auto &c) { return c.MemoryFahrstrasseAktivieren(65537, 61); },
         "00 60 03 00 06 00 00 00 01 01 00 00 00"},
        {"route 0", [](auto &c) { return c.MemoryFahrstrasseAktivieren(0, 61); }, kZeroFrame},
        {"route -1", [](auto &c) { return c.MemoryFahrstrasseAktivieren(-1, 61); }, kZeroFrame},
        {"sensor occupied", [](auto &c) { return c.S88KontaktSetzenZelm(5, 17, 0, 1); },
         "00 23 03 00 08 00 05 00 11 00 01 00 64"},
        {"sensor arguments below range", [](auto &c) { return c.S88KontaktSetzenZelm(0, 0, -1, 2); },
         "00 23 03 00 08 00 00 00 01 00 02 00 64"},
        {"sensor 16-bit identifier and contact, states mod 256",
         [](auto &c) { return c.S88KontaktSetzenZelm(0x1234, 0x0102, 257, 256); },
         "00 23 03 00 08 12 34 01 02 01 00 00 64"},
        {"identifier request", [](auto &c) { return c.AbfrageAutomatikGeratekennung(0x53383801); },
         "00 00 03 00 05 53 38 38 01 0C 00 00 00"},
        {"identifier request to all, UID 0", [](auto &c) { return c.AbfrageAutomatikGeratekennung(0); },
         "00 00 03 00 05 00 00 00 00 0C 00 00 00"},
        {"identifier request to all, UID -1", [](auto &c) { return c.AbfrageAutomatikGeratekennung(-1); },
         "00 00 03 00 05 00 00 00 00 0C 00 00 00"},
    });
    // The route's second argument has no effect on the frame.
    EXPECT_EQ(codec.MemoryFahrstrasseAktivieren(3, 61), codec.MemoryFahrstrasseAktivieren(3, 203));
}

TEST_F(MfxFramesTest, EveryFrameTakesTheOwnHashAtTheTimeOfTheCall)
{
    const std::function<QByteArray(const CANMaster13 &)> builders[] = {
        [](auto &c) { return c.GetCVmfxCVandIndex(kDecoder, 1, 0, 1); },
        [](auto &c) { return c.SetCVmfxSingle(kDecoder, 1, 0, 1); },
        [](auto &c) { return c.SetMfxAccessoryWakeUp(); },
        [](auto &c) { return c.MemoryFahrstrasseAktivieren(3, 61); },
        [](auto &c) { return c.S88KontaktSetzenZelm(5, 17, 0, 1); },
        [](auto &c) { return c.AbfrageAutomatikGeratekennung(1); },
    };
    int row = 0;
    for (const auto &build : builders) {
        SCOPED_TRACE(row++);
        // Build once with 03 00 and once with 0B 24, then restore 03 00 so the next builder starts
        // from the default again.
        const QByteArray before = build(codec);
        codec.SetMyHash(0x0B24);
        const QByteArray after = build(codec);
        codec.SetMyHash(0x0300);
        ASSERT_EQ(after.size(), 13);
        EXPECT_EQ(spacedHex(after.mid(2, 2)), "0B 24");
        // Apart from bytes 2 and 3, both frames are identical, so the hash is the only codec state
        // these builders depend on.
        EXPECT_EQ(spacedHex(after.left(2) + after.mid(4)), spacedHex(before.left(2) + before.mid(4)));
    }
}

TEST_F(MfxFramesTest, ReRegistrationCounterIsKeptUntilTheNextInit)
{
    // Init sets the counter to 5; a value set afterwards lasts only until the next Init.
    EXPECT_EQ(codec.GetMFXNeuanmeldezaehler(), 5);
    codec.SetMFXNeuanmeldezaehler(kDecoder, 9);
    EXPECT_EQ(codec.GetMFXNeuanmeldezaehler(), 9);
    codec.Init();
    EXPECT_EQ(codec.GetMFXNeuanmeldezaehler(), 5);
}
