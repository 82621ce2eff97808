// The frame decoder and the whole reply dispatch: a stream of 13-byte frames
// through CANMaster13::ParseReplyZelm to a recording receiver. The first bytes
// set the codec's own UID and hash and the switches the dispatch asks, so the
// frames addressed to the program itself are reached as well; a last partial
// frame goes in as the short frame it is.
#include "FuzzApp.h"
#include "FuzzTarget.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "core/ZlibModule.h"
#include "../tests/can/DispatchRecordingReceiver.h"

namespace {

constexpr std::size_t kSetupSize = 7;

qint64 bigEndian(const std::uint8_t *bytes, int count)
{
    qint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

ZELM_FUZZ_TARGET(can_frames)
{
    App &a = FuzzApp::instance();
    if (size < kSetupSize)
        return 0;
    DispatchRecordingReceiver receiver;
    const std::uint8_t switches = data[6];
    receiver.monitorVisible = switches & 1;
    a.gSyntaxCS2ReplyToPing = switches & 2;
    a.gSyntaxCS2IgnoreSensorEvents = switches & 4;
    CANMaster13 codec(&receiver);
    codec.Init();
    codec.pCS2LocalID = bigEndian(data, 4);
    codec.SetMyHash(bigEndian(data + 4, 2));
    data += kSetupSize;
    size -= kSetupSize;

    while (size > 0) {
        const std::size_t length = size < std::size_t(CanFrame::kSize) ? size : std::size_t(CanFrame::kSize);
        codec.ParseReplyZelm(QByteArray(reinterpret_cast<const char *>(data), qsizetype(length)));
        data += length;
        size -= length;
    }
    // What the dispatch collects between frames stays within its bounds.
    fuzzCheck(codec.pStatusDatenBuffer.size() <= CANMaster13::kMaxStatusDatenSize);
    fuzzCheck(codec.pListBuffer.size() <= zlibModule::kMaxExpandedSize + 8);
    return 0;
}
