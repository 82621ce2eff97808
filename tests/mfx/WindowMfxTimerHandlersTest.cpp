// The timer page's handlers against a simulated decoder: slider, field and
// time label kept in step, one byte read and written at index k + 1 of the
// timer or random line, and refused values.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

using Request = MfxDecoderSimulator::Request;

// A function-mapping block with only the timer line and the random line.
MfxDecoderTable timerDecoder()
{
    // Builds a decoder whose only function-mapping elements are at CV 33 and CV 35. The reads
    // below take byte index 2 of CV 35, which is 60, as the random line's second value.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::FunctionMappingBlock, 1, {{33, bytes({0, 10, 20, 1})}, {35, bytes({5, 60, 1})}})
        .build();
}

// Scans only the function-mapping elements, which is enough to locate the timer and random lines.
class WindowMfxTimerHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    // Clears the scan's requests so each test sees only what it sent itself.
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(timerDecoder());
        m_app->gLanguage = 0;
        useShortWaits();
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadFuncMapElements}));
        ASSERT_GT(window->pTimerLine1CV, 0);
        ASSERT_GT(window->pRandomLine1CV, 0);
        sim.clearRequests();
    }

    MfxPageTimer &page() const { return *window->pageTimer; }
    // Filters the simulator's requests by kind, keeping their order.
    QList<Request> sent(Request::Kind kind) const
    {
        QList<Request> out;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                out << r;
        }
        return out;
    }
};

// The label scales by line: timer values count quarter seconds (255 gives 63.75, 4 gives 1.00) and
// random values count hundredths (150 gives 1.50). Values under one second drop the leading zero,
// as in .25.
TEST_F(WindowMfxTimerHandlersTest, SliderFieldAndLabelStayInStep)
{
    const struct
    {
        const char *name;
        QSlider *slider;
        QLineEdit *field;
        QLabel *label;
        int value;
        const char *seconds;
    } moved[] = {
        {"timer at the top", page().SliderTimerCV(0), page().EditFieldTimerCV(0), page().StaticTextExplainTimerCV(0),
         255, "63.75 sec."},
        {"timer one step", page().SliderTimerCV(3), page().EditFieldTimerCV(3), page().StaticTextExplainTimerCV(3), 1,
         ".25 sec."},
        {"timer four steps", page().SliderTimerCV(1), page().EditFieldTimerCV(1), page().StaticTextExplainTimerCV(1), 4,
         "1.00 sec."},
        {"random at the top", page().SliderRandomCV(0), page().EditFieldRandomCV(0),
         page().StaticTextExplainRandomCV(0), 255, "2.55 sec."},
        {"random 150", page().SliderRandomCV(2), page().EditFieldRandomCV(2), page().StaticTextExplainRandomCV(2), 150,
         "1.50 sec."},
    };
    for (const auto &c : moved) {
        SCOPED_TRACE(c.name);
        // Fails the case if the page has no slider, field or label for that row.
        ASSERT_TRUE(c.slider && c.field && c.label);
        c.slider->setValue(c.value);
        EXPECT_EQ(c.field->text(), QString::number(c.value));
        EXPECT_EQ(c.label->text(), QString::fromLatin1(c.seconds));
        // The slider's tooltip repeats the value that was set.
        EXPECT_EQ(c.slider->toolTip(), QString::number(c.value));
    }

    // Typing moves the slider and the label; the field keeps the text typed.
    const struct
    {
        const char *name;
        QSlider *slider;
        QLineEdit *field;
        QLabel *label;
        const char *typed;
        int position;
        const char *seconds;
    } typed[] = {
        {"timer 40", page().SliderTimerCV(2), page().EditFieldTimerCV(2), page().StaticTextExplainTimerCV(2), "40", 40,
         "10.00 sec."},
        {"random with letters", page().SliderRandomCV(1), page().EditFieldRandomCV(1),
         page().StaticTextExplainRandomCV(1), "12abc", 12, ".12 sec."},
        {"past the slider's end", page().SliderTimerCV(0), page().EditFieldTimerCV(0),
         page().StaticTextExplainTimerCV(0), "300", 255, "63.75 sec."},
    };
    // A field with leading digits moves the slider to those digits, so 12abc gives 12, and values
    // past 255 stop the slider at 255. The field and the tooltip keep the exact text that was
    // typed.
    for (const auto &c : typed) {
        SCOPED_TRACE(c.name);
        c.field->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.slider->value(), c.position);
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.label->text(), QString::fromLatin1(c.seconds));
        EXPECT_EQ(c.slider->toolTip(), QString::fromLatin1(c.typed));
        // The flag that marks a programmatic fill must be cleared again after each change.
        EXPECT_FALSE(window->WeAreFillingEditField);
    }
}

// Row k of a line is written to byte index k + 1 of that line's CV: timer row 0 goes to index 1,
// timer row 3 to index 4, and random row 2 to index 3.
TEST_F(WindowMfxTimerHandlersTest, EachValueIsOneByteAtIndexKPlusOneOfItsLine)
{
    const struct
    {
        const char *name;
        QLineEdit *field;
        QPushButton *write;
        qint64 cv;
        int index;
    } cases[] = {
        {"timer 0", page().EditFieldTimerCV(0), page().PushButtonTimerWriteCV(0), window->pTimerLine1CV, 1},
        {"timer 3", page().EditFieldTimerCV(3), page().PushButtonTimerWriteCV(3), window->pTimerLine1CV, 4},
        {"random deviation", page().EditFieldRandomCV(2), page().PushButtonRandomWriteCV(2), window->pRandomLine1CV,
         3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        c.field->setText(QStringLiteral("200"));
        c.write->click();
        const QList<Request> writes = sent(Request::Kind::Write);
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0].cv, c.cv);
        EXPECT_EQ(writes[0].index, c.index);
        // A missing byte reads as -1 here, so it can never pass for 200.
        EXPECT_EQ(sim.byte(kDecoderUid, int(c.cv), c.index).value_or(-1), 200);
    }
}

// The slider starts at 99, so the immediate zeroing on Read is visible. The reply then sets 60,
// shown as .60 sec. on the random scale.
TEST_F(WindowMfxTimerHandlersTest, AReadZeroesTheRowAndTheReplyMovesTheSlider)
{
    page().SliderRandomCV(1)->setValue(99);
    page().PushButtonRandomReadCV(1)->click();
    EXPECT_EQ(page().EditFieldRandomCV(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(page().SliderRandomCV(1)->value(), 0);
    ASSERT_TRUE(waitUntilIdle());
    const QList<Request> reads = sent(Request::Kind::Read);
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads[0].cv, window->pRandomLine1CV);
    // Random row 1 reads index 2 of the random line, a single byte.
    EXPECT_EQ(reads[0].index, 2);
    EXPECT_EQ(reads[0].count, 1);
    EXPECT_EQ(page().SliderRandomCV(1)->value(), 60);
    EXPECT_EQ(page().EditFieldRandomCV(1)->text(), QStringLiteral("60"));
    EXPECT_EQ(page().StaticTextExplainRandomCV(1)->text(), QStringLiteral(".60 sec."));
}

// 300 does not fit in one byte, and -1, abc and an empty text are not bytes at all. Each is
// refused with the one-byte range, and the field keeps its text.
TEST_F(WindowMfxTimerHandlersTest, ValuesThatAreNoByteAndAbsentLinesSendNothing)
{
    for (const char *text : {"300", "-1", "abc", ""}) {
        SCOPED_TRACE(text);
        page().EditFieldTimerCV(1)->setText(QString::fromLatin1(text));
        page().PushButtonTimerWriteCV(1)->click();
        EXPECT_EQ(window->HinweisTextSchreibErfolg->text(), MfxValueCheck::refusal(1));
        EXPECT_EQ(page().EditFieldTimerCV(1)->text(), QString::fromLatin1(text));
    }
    // The random line's buttons go by the random line alone.
    window->pRandomLine1CV = -1;
    // Only the random line is marked absent; the timer line still exists, yet both random buttons
    // only beep.
    const int beeps = presenter->beeps;
    page().EditFieldRandomCV(0)->setText(QStringLiteral("7"));
    page().PushButtonRandomWriteCV(0)->click();
    page().PushButtonRandomReadCV(0)->click();
    EXPECT_EQ(presenter->beeps, beeps + 2);
    EXPECT_EQ(page().EditFieldRandomCV(0)->text(), QStringLiteral("7"));
    // Nothing was sent anywhere in this test, the refused timer writes included, since SetUp
    // cleared the list.
    EXPECT_TRUE(sim.requests().isEmpty());
}

// The 16-function loco's mapping block is of version 1, whose mapping bytes
// share indexes 1 to 5 with the timer line: the timer's own reply still
// reaches its row.
class WindowMfxTimerOn16FunctionLoco : public MfxSimulatedDecoderFixture
{
protected:
    // Uses the 16-function loco, whose mapping block must be of version 1 for the shared-index
    // case to arise.
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::loco16Functions());
        useShortWaits();
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadFuncMapElements}));
        ASSERT_EQ(window->GetBlockVersion(4), 1);
        ASSERT_GT(window->pTimerLine1CV, 0);
    }

    MfxPageTimer &page() const { return *window->pageTimer; }
};

// Timer row 1 reads index 2 and gets 10, which shows as 2.50 sec. on the quarter-second scale. The
// window counts as busy until that reply arrives.
TEST_F(WindowMfxTimerOn16FunctionLoco, TheTimerReplyMovesItsSliderAndEndsTheRead)
{
    page().PushButtonTimerReadCV(1)->click();
    EXPECT_TRUE(window->busy());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(page().SliderTimerCV(1)->value(), 10);
    EXPECT_EQ(page().EditFieldTimerCV(1)->text(), QStringLiteral("10"));
    EXPECT_EQ(page().StaticTextExplainTimerCV(1)->text(), QStringLiteral("2.50 sec."));
    EXPECT_FALSE(window->busy());
}

} // namespace
