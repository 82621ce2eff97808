// Frames received on a link reach the windows that show them, through App as
// the codec's receiver.
#include "support/AppFixture.h"

#include "can/CANMaster13.h"
#include "can/CanFrame.h"
#include "operate/WindowControlLoco.h"
#include "operate/WindowKeyboard.h"

#include <QSlider>

using AppReceiverTest = AppFixture;

namespace {

// Builds a frame with the given command and data, the flag argument set and the hash bytes 0300,
// for the codec to parse as if it had been received.
QByteArray reply(quint8 command, const QByteArray &data)
{
    return CanFrame::build(command, true, QByteArray::fromHex("0300"), data);
}

} // namespace

TEST_F(AppReceiverTest, SpeedReplyReachesEveryRegisteredCabOfThatLocoOnly)
{
    CANMaster13 codec(m_app.get());
    codec.Init();
    WindowControlLoco *first = m_app->NeuesControlLocoFenster();
    WindowControlLoco *second = m_app->NeuesControlLocoFenster();
    WindowControlLoco *other = m_app->NeuesControlLocoFenster();
    ASSERT_TRUE(first && second && other);
    first->SetUID(0x4005);
    second->SetUID(0x4005);
    other->SetUID(0x4006);

    // Sends speed value 1008 for UID 0x4005. Both cabs with that UID move their slider to 100 and
    // hold 126 in pSpeed, while the cab on 0x4006 stays at 0.
    codec.ParseReplyZelm(reply(0x04, CanFrame::be32(0x4005) + CanFrame::be16(1008)));

    EXPECT_EQ(first->SliderSpeed->value(), 100);
    EXPECT_EQ(second->SliderSpeed->value(), 100);
    EXPECT_EQ(first->pSpeed, 126);
    EXPECT_EQ(other->SliderSpeed->value(), 0);
}

TEST_F(AppReceiverTest, AccessoryAndSensorRepliesReachTheirKeyboards)
{
    CANMaster13 codec(m_app.get());
    codec.Init();
    WindowKeyboard mm2;
    // The keyboard is a local variable, so its global pointer is cleared again at the end of the
    // test.
    app().gWindowKeyboardMM2 = &mm2;

    // MM accessory 5 (UID 0x3004) turned green.
    codec.ParseReplyZelm(reply(0x0B, CanFrame::be32(0x3004) + QByteArray::fromHex("0101")));
    EXPECT_EQ(mm2.keyState(5), 0);

    // Contact 3 of the module with device identifier 7 occupied.
    codec.ParseReplyZelm(reply(0x11, QByteArray::fromHex("000700030001") + CanFrame::be16(100)));
    // The sensor list for device identifier 7 is looked up after the reply, and its contact shows
    // state 2.
    WindowKeyboard *list = m_app->FindSensorListWindow(7);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->keyState(3), 2);
    app().gWindowKeyboardMM2 = nullptr;
}
