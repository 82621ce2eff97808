// The motor page's handlers: rows read and written against a simulated
// decoder, refused values, and the chaining of a row's controls.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxReportTexts.h"
#include "mfx/MfxTexts.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/AppFixture.h"
#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;

// A motor block with the groups the cases write: type, PWM, acceleration,
// extended, gear and braking.
MfxDecoderTable motorDecoder()
{
    // Several expectations below rest on these bytes. The read of row 2 expects 3. The two bytes
    // read from index 2 for row 16 expect 5, the big-endian value of 0x00, 0x05. The read of row
    // 23 expects 20.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::MotorBlock, 1,
               {
                   {17, bytes({20})},
                   {18, bytes({0x07, 0xA1})},
                   {19, bytes({3, 10})},
                   {22, bytes({0x31})},
                   {24, bytes({0x02, 0x08})},
                   {28, bytes({10, 0x00, 0x05, 20})},
               })
        .build();
}

// Each test starts after a scan of the motor elements only, with the log cleared so that only the
// test's own frames are counted.
class WindowMfxMotorHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(motorDecoder());
        m_app->gLanguage = 0;
        // The scan must succeed first, because the group CVs that cvOf returns come from it.
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadMotorElements}));
        sim.clearRequests();
    }

    MfxPageMotor &page() const { return *window->pageMotor; }
    QLineEdit &field(qint64 row) const { return *page().EditFieldMotorCV(row); }
    qint64 cvOf(CV group) const { return window.data()->*group; }
    // A byte the simulator does not hold reads as -1, which matches no expected byte.
    int decoderByte(CV group, int index) const { return sim.byte(kDecoderUid, int(cvOf(group)), index).value_or(-1); }
    // Zeroing the bytes a case will write means a write that never lands leaves 0, not an old
    // value that happens to match.
    void zero(CV group, int first, int count)
    {
        for (int index = first; index < first + count; ++index)
            sim.setByte(kDecoderUid, int(cvOf(group)), index, 0);
    }
    // Counts write frames only; a two-byte row is expected to send two.
    qsizetype writesSent() const
    {
        qsizetype writes = 0;
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            writes += r.kind == MfxDecoderSimulator::Request::Kind::Write ? 1 : 0;
        return writes;
    }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
};

// What the user sets, which row is written, and the bytes the decoder then holds.
TEST_F(WindowMfxMotorHandlersTest, WrittenRowsLeaveTheirValuesInTheDecoder)
{
    // Each case sets a control, clicks the row's write button and compares the decoder's bytes
    // from the group's first index. 4660 is 0x1234 and lands high byte first at indexes 2 and 3.
    // With the little-endian box ticked, gear bytes 1 and 44 go out in field order as 0x01, 0x2C.
    // Pop-up row 24 stands for type 53.
    const struct
    {
        const char *name;
        std::function<void(MfxPageMotor &)> edit;
        qint64 row;
        CV group;
        int firstIndex;
        QByteArray expected;
    } cases[] = {
        {"acceleration typed", [](MfxPageMotor &p) { p.EditFieldMotorCV(2)->setText(QStringLiteral("100")); }, 2,
         &MfxConfigModel::pMotorXcelCV, 1, bytes({100})},
        {"16-bit row high byte first", [](MfxPageMotor &p) { p.EditFieldMotorCV(16)->setText(QStringLiteral("4660")); },
         16, &MfxConfigModel::pMotorExtendedCV, 2, bytes({0x12, 0x34})},
        {"gear bytes in field order",
         [](MfxPageMotor &p) {
             p.CheckBoxMotorGearByteLittleEndian->setChecked(true);
             p.EditFieldMotorGearByte(0)->setText(QStringLiteral("1"));
             p.EditFieldMotorGearByte(1)->setText(QStringLiteral("44"));
         },
         24, &MfxConfigModel::pMotorGearCV, 1, bytes({0x01, 0x2C})},
        {"PWM radio of the 20/40 kHz family",
         [](MfxPageMotor &p) {
             p.StaticTextMotorCVPWM->setText(QStringLiteral("07A1h"));
             // Clicking radio button 1 over the label 07A1h must lead to the bytes 0x0F, 0x42 in
             // the PWM group.
             p.RadioButtonMotorCVPWM(1)->click();
         },
         20,
         &MfxConfigModel::pMotorPWMCV, 1, bytes({0x0F, 0x42})},
        {"type chosen in the pop-up", [](MfxPageMotor &p) { p.PopupMenuMotorCVType->setCurrentIndex(24); }, 23,
         &MfxConfigModel::pMotorTypeCV, 1, bytes({53})},
        {"braking box ticked", [](MfxPageMotor &p) { p.CheckBoxMotorCVMBremsstrecke(0)->click(); }, 22,
         &MfxConfigModel::pMotorBrakeCV, 1, bytes({17})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(cvOf(c.group), 0);
        // The braking row starts at 16, so ticking box 0 adds bit 0 and gives 17.
        if (c.row == 22) {
            field(22).setText(QStringLiteral("16"));
        }
        // Cleared after the previous case and before this edit, over exactly as many bytes as the
        // case expects.
        zero(c.group, c.firstIndex, int(c.expected.size()));
        c.edit(page());
        ASSERT_TRUE(page().PushButtonMotorWriteCV(c.row)->isEnabled());
        page().PushButtonMotorWriteCV(c.row)->click();
        for (int k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(decoderByte(c.group, c.firstIndex + k), quint8(c.expected.at(k))) << "byte " << k;
        // One write frame per byte, so the two-byte rows send two.
        EXPECT_EQ(writesSent(), c.expected.size());
        // Cleared so the next case's count starts at 0.
        sim.clearRequests();
    }
}

// A value the row cannot hold is refused whole: the message names the range,
// the field keeps what was typed and no write frame goes out.
TEST_F(WindowMfxMotorHandlersTest, ValuesTheRowCannotHoldAreRefused)
{
    // One-byte rows take 0 to 255 and two-byte rows 0 to 65535. 300, -5 and 70000 fall outside,
    // while 12.9, abc and the empty text are no whole number. Each refusal beeps once and names
    // the range for the row's byte count.
    const struct
    {
        qint64 row;
        const char *text;
        qint64 byteCount;
    } cases[] = {
        {2, "300", 1}, {2, "-5", 1}, {2, "12.9", 1}, {2, "abc", 1}, {2, "", 1}, {16, "70000", 2}, {24, "70000", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " text '" << c.text << "'");
        field(c.row).setText(QString::fromLatin1(c.text));
        const int beeps = presenter->beeps;
        page().PushButtonMotorWriteCV(c.row)->click();
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_EQ(status(), MfxValueCheck::refusal(c.byteCount));
        EXPECT_EQ(field(c.row).text(), QString::fromLatin1(c.text));
        EXPECT_EQ(writesSent(), 0);
    }
    // The last case was a two-byte row, so the message left standing names 65535.
    EXPECT_TRUE(status().contains(QStringLiteral("65535")));
}

// What the user typed and the decoder refused does not stay on the page: the
// field, and the slider that followed it, go back to the value the decoder
// holds, and the refusal is shown whole in the status line, which makes the
// room for it: no message box repeats it.
TEST_F(WindowMfxMotorHandlersTest, ARefusedValueLeavesTheRowAsTheDecoderHasIt)
{
    QSlider &slider = *page().SliderMotorCV(2);
    // Reading first gives the row a known decoder value, 3, to go back to.
    page().PushButtonMotorReadCV(2)->click();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_EQ(field(2).text(), QStringLiteral("3"));
    ASSERT_EQ(slider.value(), 3);

    // Selecting all and then typing key clicks replaces the text as a user would. A failed ASSERT
    // inside this lambda returns from the lambda only, not from the test.
    const auto type = [this](const char *text) {
        field(2).selectAll();
        QTest::keyClicks(&field(2), QString::fromLatin1(text));
        ASSERT_EQ(field(2).text(), QString::fromLatin1(text));
    };
    for (const char *refused : {"300", "abc", "-1"}) {
        SCOPED_TRACE(refused);
        type(refused);
        const qsizetype messages = presenter->messages.size();
        page().PushButtonMotorWriteCV(2)->click();

        EXPECT_EQ(field(2).text(), QStringLiteral("3"));
        EXPECT_EQ(slider.value(), 3);
        EXPECT_EQ(writesSent(), 0);
        EXPECT_EQ(status(), MfxValueCheck::refusal(1));
        EXPECT_TRUE(status().endsWith(QStringLiteral("from 0 to 255.")));
        EXPECT_TRUE(MfxWindowProbes::showsWhole(window->HinweisTextSchreibErfolg));
        EXPECT_EQ(presenter->messages.size(), messages) << "the status line holds it";
    }

    // A value written is the one the row goes back to.
    type("77");
    page().PushButtonMotorWriteCV(2)->click();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(decoderByte(&MfxConfigModel::pMotorXcelCV, 1), 77);
    type("1000");
    page().PushButtonMotorWriteCV(2)->click();
    EXPECT_EQ(field(2).text(), QStringLiteral("77"));
    EXPECT_EQ(slider.value(), 77);
}

// A write the decoder does not confirm leaves the row showing what the decoder
// is known to hold, the value read before, whether the new value was typed or
// set with the slider; the report of the write stays.
TEST_F(WindowMfxMotorHandlersTest, AnUnconfirmedWriteLeavesTheRowAsTheDecoderHasIt)
{
    useShortWaits();
    const qint64 cv = cvOf(&MfxConfigModel::pMotorXcelCV);
    // The decoder holds 30 before the read. At a quarter second per step, as the label texts in
    // these tests show, 30 reads as 7.50 sec.
    sim.setByte(kDecoderUid, int(cv), 1, 30);
    QSlider &slider = *page().SliderMotorCV(2);
    QLabel &seconds = *page().StaticTextExplainMotorCVAcc;
    page().PushButtonMotorReadCV(2)->click();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_EQ(field(2).text(), QStringLiteral("30"));
    ASSERT_EQ(seconds.text(), QStringLiteral("7.50 sec."));

    // The expected error texts end with the transfer address of index 1 of the acceleration CV.
    const QString address = MfxReportTexts::transferAddress(kDecoderUid, cv, 1);
    const struct
    {
        const char *name;
        std::function<void()> unconfirmed;
        QString status;
    } ways[] = {
        {"unanswered", [this] { sim.setSilent(true); }, QStringLiteral("Error: Write-Timeout ") + address},
        {"refused", [this] { sim.addFault(MfxDecoderSimulator::Fault::NegativeConfirmation); },
         QStringLiteral("Error: ") + address},
        {"cancelled",
         [this] {
             sim.setSilent(true);
             // A zero-delay timer runs the click from the event loop while the write is pending,
             // so the cancel arrives mid-write.
             QTimer::singleShot(0, window.data(), [this] { window->PushButtonM4Cancel->click(); });
         },
         QString()},
    };
    // The new value 31 reaches the field either by typing or through the slider; the assertion
    // after the offer checks that both fill the field.
    const struct
    {
        const char *name;
        std::function<void()> offer;
    } entries[] = {
        {"typed",
         [this] {
             field(2).selectAll();
             QTest::keyClicks(&field(2), QStringLiteral("31"));
         }},
        {"slider", [&slider] { slider.setValue(31); }},
    };
    for (const auto &way : ways) {
        for (const auto &entry : entries) {
            SCOPED_TRACE(testing::Message() << way.name << ", " << entry.name);
            // Each pass resets the simulator, since the previous way leaves it silent or with a
            // fault set.
            sim.setSilent(false);
            sim.clearFaults();
            entry.offer();
            ASSERT_EQ(field(2).text(), QStringLiteral("31"));
            way.unconfirmed();
            page().PushButtonMotorWriteCV(2)->click();
            // The decoder still holds 30, and the row, its slider and its seconds label all show
            // 30 again.
            EXPECT_EQ(decoderByte(&MfxConfigModel::pMotorXcelCV, 1), 30);
            EXPECT_EQ(field(2).text(), QStringLiteral("30"));
            EXPECT_EQ(slider.value(), 30);
            EXPECT_EQ(seconds.text(), QStringLiteral("7.50 sec."));
            EXPECT_EQ(status(), way.status);
            EXPECT_FALSE(window->busy());
        }
    }
}

// A row never read has no known value: an unconfirmed write takes its field
// back to what it showed before the user typed.
TEST_F(WindowMfxMotorHandlersTest, AnUnconfirmedWriteOfARowNeverReadGoesBackToWhatItShowed)
{
    // Row 3 is never read here, so the value to go back to is the text it showed before typing.
    // The slider takes the number that text parses to.
    useShortWaits();
    const QString shown = field(3).text();
    field(3).selectAll();
    QTest::keyClicks(&field(3), QStringLiteral("31"));
    sim.setSilent(true);
    page().PushButtonMotorWriteCV(3)->click();
    EXPECT_TRUE(status().startsWith(QStringLiteral("Error: Write-Timeout"))) << status().toStdString();
    EXPECT_EQ(field(3).text(), shown);
    EXPECT_EQ(page().SliderMotorCV(3)->value(), MfxPageRows::fieldNumber(shown));
}

// Without a frequency code there is nothing to write, and the user is told so.
TEST_F(WindowMfxMotorHandlersTest, AnEmptyPwmLabelWritesNothingAndSaysWhy)
{
    // With the label empty, the write stops before sending: it beeps once and shows the not-chosen
    // text.
    page().StaticTextMotorCVPWM->clear();
    const int beeps = presenter->beeps;
    page().PushButtonMotorWriteCV(20)->click();
    EXPECT_EQ(status(), MfxTexts::LanguageTextPwmNotChosen());
    EXPECT_EQ(presenter->beeps, beeps + 1);
    EXPECT_EQ(writesSent(), 0);
    // Button 1 outside the 20/40 kHz family picks 30 kHz.
    page().RadioButtonMotorCVPWM(0)->setChecked(true);
    page().RadioButtonMotorCVPWM(1)->click();
    EXPECT_EQ(page().StaticTextMotorCVPWM->text(), QStringLiteral("0C35h"));
}

// Read empties the row first and requests the row's bytes in one request;
// the decoder's answer then fills the row.
TEST_F(WindowMfxMotorHandlersTest, ReadClearsTheRowAndRequestsItsBytes)
{
    field(16).setText(QStringLiteral("999"));
    // The click clears field and slider to 0 at once. The request then goes out as one read of two
    // bytes from index 2.
    page().PushButtonMotorReadCV(16)->click();
    EXPECT_EQ(field(16).text(), QStringLiteral("0"));
    EXPECT_EQ(page().SliderMotorCV(16)->value(), 0);
    ASSERT_TRUE(waitFor([&] { return !sim.requests().isEmpty(); }, 10000));
    ASSERT_EQ(sim.requests().size(), 1);
    EXPECT_EQ(sim.requests().at(0).cv, cvOf(&MfxConfigModel::pMotorExtendedCV));
    EXPECT_EQ(sim.requests().at(0).index, 2);
    EXPECT_EQ(sim.requests().at(0).count, 2);
    ASSERT_TRUE(waitFor([&] { return field(16).text() == QStringLiteral("5"); }, 10000));
    EXPECT_EQ(page().SliderMotorCV(16)->value(), 5);

    // Reading the type row also puts its pop-up back to row 0 before the answer, 20, arrives from
    // a one-byte read.
    page().PopupMenuMotorCVType->setCurrentIndex(3);
    page().PushButtonMotorReadCV(23)->click();
    EXPECT_EQ(field(23).text(), QStringLiteral("0"));
    EXPECT_EQ(page().PopupMenuMotorCVType->currentIndex(), 0);
    ASSERT_TRUE(waitFor([&] { return field(23).text() == QStringLiteral("20"); }, 10000));
    EXPECT_EQ(sim.requests().last().count, 1);
}

// A row whose group the decoder lacks beeps on Read and Write and changes
// nothing.
TEST_F(WindowMfxMotorHandlersTest, AnAbsentGroupOnlyBeeps)
{
    // The scan left this group negative, the absent mark. Both actions are called directly and
    // each beeps once, hence beeps + 2.
    ASSERT_LT(cvOf(&MfxConfigModel::pMotorTrimCV), 0);
    field(4).setText(QStringLiteral("7"));
    const int beeps = presenter->beeps;
    window->PushButtonMotorReadCV_Action(4);
    window->PushButtonMotorWriteCV_Action(4);
    EXPECT_EQ(presenter->beeps, beeps + 2);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(field(4).text(), QStringLiteral("7"));
    // The slider shows 7 because setting the field moved it, and the absent group leaves both
    // unchanged.
    EXPECT_EQ(page().SliderMotorCV(4)->value(), 7);
}

// ------------------------------------------------------------ chaining

class WindowMfxMotorChainingTest : public AppFixture
{
protected:
    // A window with no decoder: the controls of a row are checked only against each other.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = Window::create();
    }
    void TearDown() override
    {
        // Deleting the window here leaves the QPointer null afterwards.
        delete window.data();
        AppFixture::TearDown();
    }
    MfxPageMotor &page() const { return *window->pageMotor; }
    QLineEdit &field(qint64 row) const { return *page().EditFieldMotorCV(row); }
    QPointer<Window> window;
};

TEST_F(WindowMfxMotorChainingTest, PopupsWriteTheirCodesIntoTheRowField)
{
    // Pop-up rows do not map to consecutive codes: row 10 writes 19, row 16 writes 35 and row 24
    // writes 53. The pop-up stays on the row chosen.
    const struct
    {
        int popupRow;
        const char *code;
    } types[] = {{0, "0"}, {8, "8"}, {10, "19"}, {12, "21"}, {16, "35"}, {24, "53"}, {26, "55"}};
    for (const auto &t : types) {
        page().PopupMenuMotorCVType->setCurrentIndex(t.popupRow);
        EXPECT_EQ(field(23).text(), QLatin1String(t.code)) << t.popupRow;
        EXPECT_EQ(page().PopupMenuMotorCVType->currentIndex(), t.popupRow);
    }
    // The link runs both ways: a pop-up fills its field, and a number typed into a field picks its
    // pop-up's row.
    page().PopupMenuMotorCVReglerAnalog->setCurrentIndex(2);
    EXPECT_EQ(field(18).text(), QStringLiteral("2"));
    field(19).setText(QStringLiteral("1"));
    EXPECT_EQ(page().PopupMenuMotorCVReglerTyp->currentIndex(), 1);
    EXPECT_FALSE(window->WeAreFillingEditField);
}

TEST_F(WindowMfxMotorChainingTest, SlidersAndFieldsFollowEachOther)
{
    // Each slider step shows 0.25 sec., written without a leading zero below 1. On row 3, 3 gives
    // .75 sec.; on row 2, 10 gives 2.50 sec.
    QSlider &acceleration = *page().SliderMotorCV(3);
    acceleration.setValue(3);
    EXPECT_EQ(field(3).text(), QStringLiteral("3"));
    EXPECT_EQ(page().StaticTextExplainMotorCVDec->text(), QStringLiteral(".75 sec."));
    EXPECT_EQ(acceleration.toolTip(), QStringLiteral("3"));
    page().SliderMotorCV(2)->setValue(10);
    EXPECT_EQ(page().StaticTextExplainMotorCVAcc->text(), QStringLiteral("2.50 sec."));

    page().SliderMotorCV(13)->setValue(128);
    EXPECT_EQ(field(13).text(), QStringLiteral("128"));
    // 300 is beyond the slider's 255, so the slider stops at its maximum, while the field and the
    // tooltip keep the typed 300.
    field(13).setText(QStringLiteral("300"));
    EXPECT_EQ(page().SliderMotorCV(13)->value(), 255);
    EXPECT_EQ(field(13).text(), QStringLiteral("300"));
    EXPECT_EQ(page().SliderMotorCV(13)->toolTip(), QStringLiteral("300"));
    // Row 28 takes 4660, so its slider's range reaches beyond one byte.
    field(28).setText(QStringLiteral("4660"));
    EXPECT_EQ(page().SliderMotorCV(28)->value(), 4660);
    EXPECT_FALSE(window->WeAreFillingEditField);
}

TEST_F(WindowMfxMotorChainingTest, BoxesSetTheirBitsOfTheRowField)
{
    // Box n of the braking row is bit n of the field. 1 ticks box 0, box 4 adds 16 to give 17, and
    // clearing box 0 leaves 16.
    field(22).setText(QStringLiteral("1"));
    EXPECT_TRUE(page().CheckBoxMotorCVMBremsstrecke(0)->isChecked());
    page().CheckBoxMotorCVMBremsstrecke(4)->setChecked(true);
    EXPECT_EQ(field(22).text(), QStringLiteral("17"));
    page().CheckBoxMotorCVMBremsstrecke(0)->setChecked(false);
    EXPECT_EQ(field(22).text(), QStringLiteral("16"));

    // Row 29 works the same way: box 1 alone gives 2, and typing 1 ticks box 0 and clears box 1.
    page().CheckBoxMotorCVBremswegKonfig(1)->setChecked(true);
    EXPECT_EQ(field(29).text(), QStringLiteral("2"));
    field(29).setText(QStringLiteral("1"));
    EXPECT_TRUE(page().CheckBoxMotorCVBremswegKonfig(0)->isChecked());
    EXPECT_FALSE(page().CheckBoxMotorCVBremswegKonfig(1)->isChecked());

    // The ticked direction box sets field 21 to 1. Typing 0.5 keeps it ticked, and only 0 clears
    // it.
    page().CheckBoxMotorCVDirection->setChecked(true);
    EXPECT_EQ(field(21).text(), QStringLiteral("1"));
    field(21).setText(QStringLiteral("0.5"));
    EXPECT_TRUE(page().CheckBoxMotorCVDirection->isChecked());
    field(21).setText(QStringLiteral("0"));
    EXPECT_FALSE(page().CheckBoxMotorCVDirection->isChecked());
}

TEST_F(WindowMfxMotorChainingTest, GearValueSplitsByTheLittleEndianBox)
{
    // 520 is 0x0208. With the box clear, byte field 0 gets the high byte 2 and field 1 the low
    // byte 8; with it ticked, the order swaps.
    QCheckBox &littleEndian = *page().CheckBoxMotorGearByteLittleEndian;
    littleEndian.setChecked(false);
    field(24).setText(QStringLiteral("520"));
    EXPECT_EQ(page().EditFieldMotorGearByte(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(page().EditFieldMotorGearByte(1)->text(), QStringLiteral("8"));
    littleEndian.setChecked(true);
    field(24).setText(QStringLiteral("520"));
    EXPECT_EQ(page().EditFieldMotorGearByte(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(page().EditFieldMotorGearByte(1)->text(), QStringLiteral("2"));
    // A byte field edited: the combined value follows, the fields keep theirs.
    page().EditFieldMotorGearByte(1)->setText(QStringLiteral("3"));
    EXPECT_EQ(field(24).text(), QStringLiteral("776"));
    EXPECT_EQ(page().EditFieldMotorGearByte(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(page().EditFieldMotorGearByte(1)->text(), QStringLiteral("3"));
    EXPECT_FALSE(window->WeAreFillingEditField);
}

} // namespace
