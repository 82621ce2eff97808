/*
 * Tests the codec's device-service frames: the status query and bootloader reset that carry the
 * own hash, and the classifiers for bootloader replies, mfx seek frames and CanDigitalBahn service
 * frames. The fixture initialises a codec and then sets the hash 0B 24, so expected frames show
 * those two bytes at offsets 2 and 3. The classification tests walk tables of ClassifyCase rows,
 * each under SCOPED_TRACE so a failing row reports its label. The last two tests use static
 * members without a fixture, and one of them sweeps every 16-bit hash through SetHashToCS2Format.
 */
#include "can/CANMaster13.h"
#include "support/AppFixture.h"
#include "support/HexText.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace {

QByteArray bytes(const char *spacedHex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces only aid
    // reading: "00 37" gives two bytes.
    return QByteArray::fromHex(spacedHex);
}

// A codec after Init (prefixes set) with the own hash 0B 24.
class DeviceServiceFramesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Init runs before SetMyHash because Init replaces the hash with the one from the setting,
        // and it also sets the prefixes the classifiers compare against.
        codec.Init();
        codec.SetMyHash(0x0B24);
    }

    CANMaster13 codec;
};

// One table row: a label for the trace, the frame to classify and the answer the classifier must
// give.
struct ClassifyCase
{
    const char *name;
    QByteArray frame;
    bool expected;
};

} // namespace

TEST_F(DeviceServiceFramesTest, StatusQueryAndBootloaderResetCarryTheOwnHash)
{
    EXPECT_EQ(spacedHex(codec.DeviceStatus()), "00 00 0B 24 04 00 00 00 00 00 00 00 00");
    // Byte 4 is 05 here, and the data part ends in 11, where the status query has 04 and all
    // zeros.
    EXPECT_EQ(spacedHex(codec.BootloaderCANResetAllDevices()), "00 36 0B 24 05 00 00 00 00 11 00 00 00");
}

TEST_F(DeviceServiceFramesTest, BootloaderReplyIsRecognisedByItsFirstTwoBytes)
{
    // Only bytes 0 and 1 decide: any frame starting with 00 37 counts, even a bare two-byte one,
    // while a different first byte, a single byte or an empty frame does not.
    const ClassifyCase cases[] = {
        {"bootloader reply", bytes("00 37 0B 24 08 11 22 33 44 55 66 77 88"), true},
        {"bare prefix", bytes("00 37"), true},
        {"short frame", bytes("00 37 0B"), true},
        {"bootloader request", bytes("00 36 0B 24 05 00 00 00 00 11 00 00 00"), false},
        {"other priority byte", bytes("01 37 0B 24 00 00 00 00 00 00 00 00 00"), false},
        {"one byte", bytes("00"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(codec.IsBootloaderReply(row.frame), row.expected);
    }
}

TEST_F(DeviceServiceFramesTest, MfxSeekIsASystemFrameWithSubCommand30)
{
    // A seek needs bytes 0 and 1 to be 00 00 or 00 01 and byte 9 to be 30, so the frame must have
    // at least ten bytes; byte 4 is ignored and command 02 does not match.
    const ClassifyCase cases[] = {
        {"seek", bytes("00 00 0B 24 05 00 00 00 00 30 00 00 00"), true},
        {"seek reply", bytes("00 01 0B 24 05 00 00 00 00 30 00 00 00"), true},
        {"DLC not looked at", bytes("00 00 0B 24 00 00 00 00 00 30 00 00 00"), true},
        {"ten bytes", bytes("00 00 0B 24 05 00 00 00 00 30"), true},
        {"go", bytes("00 00 0B 24 05 00 00 00 00 01 00 00 00"), false},
        {"sub-command 30 in another command", bytes("00 02 0B 24 05 00 00 00 00 30 00 00 00"), false},
        {"other priority byte", bytes("01 00 0B 24 05 00 00 00 00 30 00 00 00"), false},
        {"nine bytes", bytes("00 00 0B 24 05 00 00 00 00"), false},
        {"one byte", bytes("00"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(codec.IsMfxSeek(row.frame), row.expected);
    }
}

TEST_F(DeviceServiceFramesTest, AnUninitialisedCodecRecognisesNothing)
{
    // Never initialised, so both classifiers answer false even for frames that match once Init has
    // run.
    const CANMaster13 fresh;
    EXPECT_FALSE(fresh.IsBootloaderReply(QByteArray()));
    EXPECT_FALSE(fresh.IsBootloaderReply(bytes("00 37 0B 24 08")));
    EXPECT_FALSE(fresh.IsMfxSeek(bytes("00 00 0B 24 05 00 00 00 00 30 00 00 00")));
}

TEST(CanDigitalBahnTest, ServiceFramesAreRecognisedByTheirHashField)
{
    // Only bytes 2 and 3 decide: DA 80, DE 81 and 02 FF match, while DA 7F, DB 80 and 03 00 do
    // not. At least four bytes are needed, and 02 80 found at offsets 1 and 2 does not count.
    const ClassifyCase cases[] = {
        {"hash DA 80", bytes("00 00 DA 80 00 00 00 00 00 00 00 00 00"), true},
        {"hash DE 81", bytes("00 00 DE 81 00 00 00 00 00 00 00 00 00"), true},
        {"hash 02 FF", bytes("00 00 02 FF 00 00 00 00 00 00 00 00 00"), true},
        {"four bytes", bytes("FF FF 02 80"), true},
        {"hash DA 7F", bytes("00 00 DA 7F 00 00 00 00 00 00 00 00 00"), false},
        {"hash DB 80", bytes("00 00 DB 80 00 00 00 00 00 00 00 00 00"), false},
        {"hash 03 00", bytes("00 00 03 00 00 00 00 00 00 00 00 00 00"), false},
        {"CS2 hash 0B 24", bytes("00 31 0B 24 08 00 00 00 00 00 00 00 00"), false},
        {"own description reply 03 01", bytes("00 3B 03 01 08 00 00 00 00 00 00 00 01"), false},
        {"three bytes", bytes("00 02 80"), false},
        {"three bytes that would match further on", bytes("02 02 80"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CANMaster13::cdbIsCanDigitalBahnServiceCommand(row.frame), row.expected);
        // The result is discarded; the call only shows that cdbParseReply accepts every row,
        // including short and empty frames.
        CANMaster13::cdbParseReply(row.frame);  // takes any frame
    }
}

TEST(CanDigitalBahnTest, NoHashInCs2FormIsTakenForAServiceFrame)
{
    // Covers all 65536 hashes, so no own hash brought into CS2 form can be mistaken for a service
    // frame; ASSERT stops at the first hit rather than reporting thousands.
    for (qint64 h = 0; h <= 0xFFFF; ++h) {
        const qint64 cs2 = CANMaster13::SetHashToCS2Format(h);
        // Builds a 13-byte frame: two zero bytes, the hash high and low byte at offsets 2 and 3,
        // then nine zero bytes.
        const QByteArray frame = QByteArray(2, '\0') + char(cs2 >> 8) + char(cs2 & 0xFF) + QByteArray(9, '\0');
        ASSERT_FALSE(CANMaster13::cdbIsCanDigitalBahnServiceCommand(frame)) << "hash " << h;
    }
}
