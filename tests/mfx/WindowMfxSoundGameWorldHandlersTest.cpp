// The sound and game-world pages' handlers: rows written to and read from a
// simulated decoder, refused values, absent groups, and the chaining of a
// row's field with its slider, label, box or pop-up.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/AppFixture.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <functional>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;

// A sound block of volume, speed and the misc group holding the
// multi-station byte, and a game-world block of mode, levels, capacities,
// driving time and control desk. The brake sound group is absent.
MfxDecoderTable soundAndGameWorldDecoder()
{
    // The image the simulator answers from. The read tests expect its values: 181 as the
    // multi-station byte at index 2 of the sound misc group, and 2 as the mode byte.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::SoundBlock, 1, {{16, bytes({200})}, {19, bytes({10, 20})}, {22, bytes({0, 181})}})
        .block(MfxCodes::GameWorldBlock, 1,
               {
                   {26, bytes({2})},
                   {16, bytes({80, 60, 0})},
                   {17, bytes({0, 100, 0, 100, 0, 0})},
                   {21, bytes({0, 0, 0x0E, 0x10})},
                   {27, bytes({0, 3})},
               })
        .build();
}

class WindowMfxSoundGameWorldHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(soundAndGameWorldDecoder());
        useShortWaits();
        m_app->gLanguage = 0;
        // Only the sound elements and the game-world groups are scanned, so those are the only
        // group numbers the window learns.
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadSoundElements, &MfxPageIdentify::CheckBoxReadSpieleweltSim}));
        sim.clearRequests();
    }

    MfxPageSound &sound() const { return *window->pageSound; }
    MfxPagePlus &plus() const { return *window->pagePlus; }
    qint64 cvOf(CV group) const { return window.data()->*group; }
    // A byte the simulator never held reads as -1, which no expected byte equals.
    int decoderByte(CV group, int index) const { return sim.byte(kDecoderUid, int(cvOf(group)), index).value_or(-1); }
    void zero(CV group, int first, int count)
    {
        for (int index = first; index < first + count; ++index)
            sim.setByte(kDecoderUid, int(cvOf(group)), index, 0);
    }
    // Counts write requests only; reads in the same log are ignored.
    qsizetype writesSent() const
    {
        qsizetype writes = 0;
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            writes += r.kind == MfxDecoderSimulator::Request::Kind::Write ? 1 : 0;
        return writes;
    }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
};

// What the user sets, which write button is pressed, and the bytes the
// decoder then holds.
TEST_F(WindowMfxSoundGameWorldHandlersTest, WrittenRowsLeaveTheirValuesInTheDecoder)
{
    // Each case pairs an edit with the button to press. The expected bytes give both the values
    // from firstIndex onward and the number of write frames, one per byte.
    const struct
    {
        const char *name;
        std::function<void(Window &)> edit;
        std::function<void(Window &)> write;
        CV group;
        int firstIndex;
        QByteArray expected;
    } cases[] = {
        {"driving time, four bytes high first",
         [](Window &w) { w.pagePlus->EditFieldSpieleweltSimCV(19)->setText(QStringLiteral("86400")); },
         [](Window &w) { w.pagePlus->PushButtonSpieleweltSimWriteCV(19)->click(); },
         &MfxConfigModel::pSpieleweltSimFahrdauerCV, 1, bytes({0x00, 0x01, 0x51, 0x80})},
        {"control desk chosen in the pop-up",
         [](Window &w) { w.pagePlus->PopupMenuSpieleweltFahrpulttyp->setCurrentIndex(41); },
         [](Window &w) { w.pagePlus->PushButtonSpieleweltSimWriteCV(23)->click(); },
         &MfxConfigModel::pSpieleweltSimFahrpulttypCV, 1, bytes({0x00, 0x29})},
        {"second capacity, two bytes",
         [](Window &w) { w.pagePlus->EditFieldSpieleweltSimCV(5)->setText(QStringLiteral("4660")); },
         [](Window &w) { w.pagePlus->PushButtonSpieleweltSimWriteCV(5)->click(); },
         &MfxConfigModel::pSpieleweltSimFuelCapacityCV, 3, bytes({0x12, 0x34})},
        {"level slider moved", [](Window &w) { w.pagePlus->SliderSpieleweltSimCV(2)->setValue(77); },
         [](Window &w) { w.pagePlus->PushButtonSpieleweltSimWriteCV(2)->click(); },
         &MfxConfigModel::pSpieleweltSimFuelActualCV, 2, bytes({77})},
        {"sound speed byte 2 typed",
         [](Window &w) { w.pageSound->EditFieldSoundCV(4)->setText(QStringLiteral("255")); },
         [](Window &w) { w.pageSound->PushButtonSoundWriteCV(4)->click(); }, &MfxConfigModel::pSoundSpeedCV, 2,
         bytes({255})},
        {"multi-station box 1 cleared keeps bit 7",
         [](Window &w) {
             // Worked: 181 is 0b10110101 and box 1 is bit 5 (32), so clearing it leaves 149, with
             // bit 7 still set.
             w.pageSound->EditFieldSoundCV(9)->setText(QStringLiteral("181"));
             w.pageSound->CheckBoxSoundCVMultiBahnhof(1)->click();
         },
         [](Window &w) { w.pageSound->PushButtonSoundWriteCV(9)->click(); }, &MfxConfigModel::pSoundMysteryCV, 2,
         bytes({149})},
    };
    // Worked: 86400 = 0x00015180 goes out as 00 01 51 80. The desk at pop-up index 41 = 0x29 goes
    // out as 00 29. 4660 = 0x1234 lands at indices 3 and 4 of the capacity group.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(cvOf(c.group), 0);
        zero(c.group, c.firstIndex, int(c.expected.size()));
        c.edit(*window);
        c.write(*window);
        for (int k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(decoderByte(c.group, c.firstIndex + k), quint8(c.expected.at(k))) << "byte " << k;
        // The log is cleared at the end of each case, so the count is the current case's frames.
        EXPECT_EQ(writesSent(), c.expected.size());
        sim.clearRequests();
    }
}

// A value the row cannot hold is refused whole: the message names the range,
// the field keeps what was typed and no write frame goes out.
TEST_F(WindowMfxSoundGameWorldHandlersTest, ValuesTheRowCannotHoldAreRefused)
{
    const struct
    {
        bool soundPage;
        qint64 row;
        const char *text;
        qint64 byteCount;
    } cases[] = {
        {true, 4, "300", 1},       {true, 4, "-5", 1},          {true, 4, "12.9", 1},
        {true, 4, "abc", 1},       {true, 4, "", 1},            {false, 1, "300", 1},
        {false, 4, "70000", 2},    {false, 19, "4294967296", 4}, {false, 23, "-1", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.soundPage ? "sound" : "game world") << " row " << c.row << " text '"
                                        << c.text << "'");
        QLineEdit &field = c.soundPage ? *sound().EditFieldSoundCV(c.row) : *plus().EditFieldSpieleweltSimCV(c.row);
        field.setText(QString::fromLatin1(c.text));
        const int beeps = presenter->beeps;
        if (c.soundPage)
            sound().PushButtonSoundWriteCV(c.row)->click();
        else
            plus().PushButtonSpieleweltSimWriteCV(c.row)->click();
        EXPECT_EQ(presenter->beeps, beeps + 1);
        // The refusal names the range for the row's byte count, so the message differs between
        // one-, two- and four-byte rows.
        EXPECT_EQ(status(), MfxValueCheck::refusal(c.byteCount));
        EXPECT_EQ(field.text(), QString::fromLatin1(c.text));
        // The log is never cleared in this loop, so a total of zero means no case has written.
        EXPECT_EQ(writesSent(), 0);
    }
}

// A group the decoder lacks, and the hidden fields 12 and 18, only beep.
TEST_F(WindowMfxSoundGameWorldHandlersTest, AnAbsentGroupOnlyBeeps)
{
    // The negative group number confirms that the scan found no brake group in the layout.
    ASSERT_LT(cvOf(&MfxConfigModel::pSoundBrakeCV), 0);
    sound().EditFieldSoundCV(7)->setText(QStringLiteral("7"));
    const int beeps = presenter->beeps;
    window->PushButtonSoundReadCV_Action(7);
    window->PushButtonSoundWriteCV_Action(7);
    // Hidden rows 12 and 18 beep on both actions too. Adding row 7's two gives six beeps and no
    // request at all.
    for (qint64 hidden : {12, 18}) {
        window->PushButtonSpieleweltSimReadCV_Action(hidden);
        window->PushButtonSpieleweltSimWriteCV_Action(hidden);
    }
    EXPECT_EQ(presenter->beeps, beeps + 6);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(sound().EditFieldSoundCV(7)->text(), QStringLiteral("7"));
}

// Read empties the row first and asks for the row's bytes in one request; the
// decoder's answer then fills the row and its companions.
TEST_F(WindowMfxSoundGameWorldHandlersTest, ReadClearsTheRowAndRequestsItsBytes)
{
    sound().EditFieldSoundCV(9)->setText(QStringLiteral("119"));
    // The click empties the row before the answer comes: field "0", count pop-up at 0 and all
    // three boxes unticked.
    sound().PushButtonSoundReadCV(9)->click();
    EXPECT_EQ(sound().EditFieldSoundCV(9)->text(), QStringLiteral("0"));
    EXPECT_EQ(sound().PopupMenuSoundCVMultiAnzahl->currentIndex(), 0);
    for (qint64 box = 0; box < 3; ++box)
        EXPECT_FALSE(sound().CheckBoxSoundCVMultiBahnhof(box)->isChecked()) << box;
    // The answer comes asynchronously, so the test polls for up to 10000 ms until the field shows
    // the decoder's byte.
    ASSERT_TRUE(waitFor([&] { return sound().EditFieldSoundCV(9)->text() == QStringLiteral("181"); }, 10000));
    // Worked: the count pop-up follows the low four bits of 181 (0b0101 = 5). Bits 4 and 5 are
    // set, ticking boxes 0 and 1; bit 6 is clear, leaving box 2 unticked.
    EXPECT_EQ(sound().PopupMenuSoundCVMultiAnzahl->currentIndex(), 5);
    EXPECT_TRUE(sound().CheckBoxSoundCVMultiBahnhof(0)->isChecked());
    EXPECT_TRUE(sound().CheckBoxSoundCVMultiBahnhof(1)->isChecked());
    EXPECT_FALSE(sound().CheckBoxSoundCVMultiBahnhof(2)->isChecked());
    // Waiting for idle before clearing the log keeps the sound read's frames out of the game-world
    // count below.
    ASSERT_TRUE(waitUntilIdle());

    sim.clearRequests();
    plus().EditFieldSpieleweltSimCV(5)->setText(QStringLiteral("9"));
    plus().PushButtonSpieleweltSimReadCV(5)->click();
    EXPECT_EQ(plus().EditFieldSpieleweltSimCV(5)->text(), QStringLiteral("0"));
    ASSERT_TRUE(waitFor([&] { return plus().EditFieldSpieleweltSimCV(5)->text() == QStringLiteral("100"); }, 10000));
    // One request reads both bytes of the second capacity, from index 3.
    ASSERT_EQ(sim.requests().size(), 1);
    EXPECT_EQ(sim.requests().at(0).cv, cvOf(&MfxConfigModel::pSpieleweltSimFuelCapacityCV));
    EXPECT_EQ(sim.requests().at(0).index, 3);
    EXPECT_EQ(sim.requests().at(0).count, 2);
}

// A mode byte of 2 stays 2: the box follows the field, and only a click on
// the box writes the field.
TEST_F(WindowMfxSoundGameWorldHandlersTest, ModeByteTwoIsShownAndWrittenAsTwo)
{
    QLineEdit &mode = *plus().EditFieldSpieleweltSimCV(0);
    plus().PushButtonSpieleweltSimReadCV(0)->click();
    // Read first clears the mode to "0" and unticks the box, before the answer arrives.
    EXPECT_EQ(mode.text(), QStringLiteral("0"));
    EXPECT_FALSE(plus().CheckBoxSpieleweltSimMode->isChecked());
    ASSERT_TRUE(waitFor([&] { return mode.text() == QStringLiteral("2"); }, 10000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(plus().CheckBoxSpieleweltSimMode->isChecked());

    zero(&MfxConfigModel::pSpieleweltSimPlusModeCV, 1, 1);
    // The write sends the field's 2, not the box's one-bit view of it.
    plus().PushButtonSpieleweltSimWriteCV(0)->click();
    EXPECT_EQ(decoderByte(&MfxConfigModel::pSpieleweltSimPlusModeCV, 1), 2);

    // Each click on the box writes 0 or 1 into the field, so the original 2 is lost once the box
    // is used.
    plus().CheckBoxSpieleweltSimMode->click();
    EXPECT_EQ(mode.text(), QStringLiteral("0"));
    plus().CheckBoxSpieleweltSimMode->click();
    EXPECT_EQ(mode.text(), QStringLiteral("1"));
}

// ------------------------------------------------------------ chaining

class WindowMfxSoundGameWorldChainingTest : public AppFixture
{
protected:
    // No decoder is opened here: these tests only chain the page's controls, on a bare window.
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = Window::create();
    }
    void TearDown() override
    {
        // If the window is already gone, the QPointer yields null and the delete does nothing.
        delete window.data();
        AppFixture::TearDown();
    }
    MfxPageSound &sound() const { return *window->pageSound; }
    MfxPagePlus &plus() const { return *window->pagePlus; }
    QPointer<Window> window;
};

TEST_F(WindowMfxSoundGameWorldChainingTest, SupplySlidersShowTheirPercentage)
{
    // Worked: 128 of 255 shows 50 %, 255 shows 100 % and 1 shows 0 %. The field and the tooltip
    // take the slider's own number.
    const struct
    {
        qint64 slider;
        int value;
        QLabel *MfxPagePlus::*label;
        const char *text;
    } cases[] = {
        {13, 128, &MfxPagePlus::StaticTextExplainNotlaufschwelleACV, "Water / Diesel:  50 %"},
        {2, 255, &MfxPagePlus::StaticTextExplainFuelActualBCV, "Coal / Oil:  100 %"},
        {3, 1, &MfxPagePlus::StaticTextExplainFuelActualCCV, "Sand:  0 %"},
    };
    for (const auto &c : cases) {
        plus().SliderSpieleweltSimCV(c.slider)->setValue(c.value);
        EXPECT_EQ((plus().*c.label)->text(), QLatin1String(c.text));
        EXPECT_EQ(plus().EditFieldSpieleweltSimCV(c.slider)->text(), QString::number(c.value));
        EXPECT_EQ(plus().SliderSpieleweltSimCV(c.slider)->toolTip(), QString::number(c.value));
    }
}

TEST_F(WindowMfxSoundGameWorldChainingTest, FieldsMoveTheirSlidersAndKeepTheirText)
{
    // "12abc" moves the slider to its leading 12, while the field and the tooltip keep the text as
    // typed.
    plus().EditFieldSpieleweltSimCV(1)->setText(QStringLiteral("12abc"));
    EXPECT_EQ(plus().SliderSpieleweltSimCV(1)->value(), 12);
    EXPECT_EQ(plus().EditFieldSpieleweltSimCV(1)->text(), QStringLiteral("12abc"));
    EXPECT_EQ(plus().SliderSpieleweltSimCV(1)->toolTip(), QStringLiteral("12abc"));
    sound().EditFieldSoundCV(0)->setText(QStringLiteral("300"));
    // 300 pins the volume slider at its top, 255. The field keeps 300 until the slider itself
    // moves.
    EXPECT_EQ(sound().SliderSoundCV(0)->value(), 255);
    EXPECT_EQ(sound().EditFieldSoundCV(0)->text(), QStringLiteral("300"));
    sound().SliderSoundCV(0)->setValue(40);
    EXPECT_EQ(sound().EditFieldSoundCV(0)->text(), QStringLiteral("40"));
    EXPECT_FALSE(window->WeAreFillingEditField);
}

TEST_F(WindowMfxSoundGameWorldChainingTest, MultiStationFieldCountAndBoxesFollowEachOther)
{
    QLineEdit &field = *sound().EditFieldSoundCV(9);
    field.setText(QStringLiteral("12abc"));
    // Unlike the other fields, the multi-station field is rewritten: "12abc" becomes "12" and
    // empty text becomes "0".
    EXPECT_EQ(field.text(), QStringLiteral("12"));
    EXPECT_EQ(sound().PopupMenuSoundCVMultiAnzahl->currentIndex(), 12);
    field.setText(QString());
    EXPECT_EQ(field.text(), QStringLiteral("0"));
    sound().PopupMenuSoundCVMultiAnzahl->setCurrentIndex(3);
    EXPECT_EQ(field.text(), QStringLiteral("3"));
    sound().CheckBoxSoundCVMultiBahnhof(2)->setChecked(true);
    // Box 2 is bit 6, so ticking it adds 64 to the count 3, giving 67.
    EXPECT_EQ(field.text(), QStringLiteral("67"));
    EXPECT_FALSE(window->WeAreFillingEditField);
    // Both guard flags are back to false once the chain between field, pop-up and boxes has
    // settled.
    EXPECT_FALSE(window->WeAreReInitializingListBox);

    // Emptying the page leaves the byte at 0, count and boxes with it.
    window->ClearAllSoundCVInputFields();
    EXPECT_EQ(field.text(), QStringLiteral("0"));
    EXPECT_EQ(sound().PopupMenuSoundCVMultiAnzahl->currentIndex(), 0);
    EXPECT_FALSE(sound().CheckBoxSoundCVMultiBahnhof(2)->isChecked());
}

TEST_F(WindowMfxSoundGameWorldChainingTest, ModeBoxAndDeskFollowTheirFields)
{
    QLineEdit &mode = *plus().EditFieldSpieleweltSimCV(0);
    const struct
    {
        const char *text;
        bool ticked;
    } modes[] = {{"1", true}, {"0.5", false}, {"2", true}, {"", false}};
    for (const auto &m : modes) {
        mode.setText(QLatin1String(m.text));
        EXPECT_EQ(plus().CheckBoxSpieleweltSimMode->isChecked(), m.ticked) << m.text;
        EXPECT_EQ(mode.text(), QLatin1String(m.text));
    }
    // Desk pop-up indices and the field's number match one to one: index 41 writes "41" and "7"
    // selects index 7.
    plus().PopupMenuSpieleweltFahrpulttyp->setCurrentIndex(41);
    EXPECT_EQ(plus().EditFieldSpieleweltSimCV(23)->text(), QStringLiteral("41"));
    plus().EditFieldSpieleweltSimCV(23)->setText(QStringLiteral("7"));
    EXPECT_EQ(plus().PopupMenuSpieleweltFahrpulttyp->currentIndex(), 7);
}

} // namespace
