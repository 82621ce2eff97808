// The small value decoders: analog-command counts, misc groups, telemetry
// counters, timer and random lines, fed straight to the decoders with the
// busy indicator on; the random rows' enabling and clearing; and the groups
// of a simulated locomotive decoder read after a structure scan.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <functional>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;
using MfxDecoderLimits::kNoGroupCV;

template <typename Array>
QStringList texts(const Array &fields)
{
    QStringList out;
    for (qint64 i = 0; i < Array::size(); ++i)
        out << fields(i)->text();
    return out;
}

template <typename Array>
QList<int> values(const Array &sliders)
{
    QList<int> out;
    for (qint64 i = 0; i < Array::size(); ++i)
        out << sliders(i)->value();
    return out;
}

class WindowMfxMiscValuesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = Window::create();
        const CV groups[] = {
            &MfxConfigModel::pMiscPersistenceCV,  &MfxConfigModel::pMiscPreserveCV,
            &MfxConfigModel::pMiscPorts1CV,       &MfxConfigModel::pMiscPorts2CV,
            &MfxConfigModel::pMiscPorts3CV,       &MfxConfigModel::pMiscPorts4CV,
            &MfxConfigModel::pMiscOCinfoCV,       &MfxConfigModel::pMiscOCTresholdCV,
            &MfxConfigModel::pMiscPortsOCErrorInfoCV,
        };
        qint64 cv = 30;
        for (CV group : groups)
            window.data()->*group = cv++;
        window->pTelemetryBetriebsdauerCV = 40;
        window->pTelemetryFahrdauerCV = 41;
        window->pTelemetryWegstreckeCV = 42;
        window->pTelemetryEmpfangsfehlerCV = 43;
        window->pTimerLine1CV = 50;
        window->pRandomLine1CV = 51;
    }

    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // One reply byte with the busy indicator on, as a read leaves it; every
    // byte must switch it off, shown or not.
    void feed(const std::function<void()> &decode, const char *what)
    {
        window->EnableChasingArrowAndCancelButton();
        decode();
        EXPECT_FALSE(window->busy()) << what;
        EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled()) << what;
    }
    void misc(qint64 cv, qint64 index, qint64 value)
    {
        feed([&] { window->SetMFXMiscValue(cv, index, value); }, "misc");
    }
    void telemetry(qint64 cv, qint64 index, qint64 value)
    {
        feed([&] { window->SetMFXTelemetrieInfoValue(cv, index, value); }, "telemetry");
    }

    MfxPageMisc &miscPage() const { return *window->pageMisc; }
    MfxPageTimer &timerPage() const { return *window->pageTimer; }

    QPointer<Window> window;
};

TEST_F(WindowMfxMiscValuesTest, AnalogCommandCountsFillTheirFields)
{
    MfxPageInfo &info = *window->pageInfo;
    const qint64 counts[] = {12, 2, 16};
    for (qint64 index = 1; index <= 3; ++index)
        feed([&] { window->SetMFXCommandAnalogInfo(index, counts[index - 1]); }, "analog");
    EXPECT_EQ(texts(info.EditFieldRootCmdAnalogInfo), (QStringList{"12", "2", "16"}));
    for (qint64 index : {0, 4})
        feed([&] { window->SetMFXCommandAnalogInfo(index, 99); }, "analog beyond");
    EXPECT_EQ(texts(info.EditFieldRootCmdAnalogInfo), (QStringList{"12", "2", "16"}));
}

// Each misc group into its field and no other; bytes beyond a group, CVs of
// no group and groups the scan has not found change nothing.
TEST_F(WindowMfxMiscValuesTest, MiscBytesFillTheirGroupsFields)
{
    const struct
    {
        qint64 cv;
        qint64 index;
        qint64 field; // -1: nothing shown
    } cases[] = {
        {30, 1, 0},  {31, 1, 1},  {32, 1, 2},  {33, 1, 3},  {34, 1, 4},  {35, 1, 5},
        {36, 1, 6},  {36, 2, 7},  {36, 3, 8},  {36, 4, 9},  {37, 1, 10}, {38, 1, 11},
        {30, 2, -1}, {30, 0, -1}, {36, 5, -1}, {36, 0, -1}, {38, 2, -1}, {kNoGroupCV, 1, -1},
        {-1, 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "cv " << c.cv << " index " << c.index);
        QStringList expected = texts(miscPage().EditFieldMiscCV);
        if (c.field >= 0)
            expected[c.field] = QString::number(200 + c.field);
        misc(c.cv, c.index, 200 + qMax<qint64>(c.field, 0));
        EXPECT_EQ(texts(miscPage().EditFieldMiscCV), expected);
    }

    // A partial scan that found none of the groups: nothing shows.
    QPointer<Window> fresh = Window::create();
    fresh->SetMFXMiscValue(116, 1, 5);
    EXPECT_EQ(texts(fresh->pageMisc->EditFieldMiscCV), QStringList(12));
    delete fresh.data();
}

// A CV two groups name belongs to the earlier one, even for an index only
// the later one has.
TEST_F(WindowMfxMiscValuesTest, TheEarlierOfTwoMiscGroupsDecides)
{
    window->pMiscOCinfoCV = window->pMiscPorts4CV;
    misc(35, 1, 7);
    misc(35, 2, 8);
    EXPECT_EQ(miscPage().EditFieldMiscCV(5)->text(), QStringLiteral("7"));
    EXPECT_TRUE(miscPage().EditFieldMiscCV(6)->text().isEmpty());
    EXPECT_TRUE(miscPage().EditFieldMiscCV(7)->text().isEmpty());
}

// The counters merge byte by byte into the number shown, big-endian, in any
// order of their bytes; a byte beyond the counter's width changes nothing.
TEST_F(WindowMfxMiscValuesTest, TelemetryCountersMergeTheirBytes)
{
    const struct
    {
        const char *name;
        qint64 cv;
        const char *prior;
        QList<std::pair<qint64, qint64>> bytes; // index, value
        const char *expected;
    } cases[] = {
        {"one day", 40, "0", {{1, 0x00}, {2, 0x01}, {3, 0x51}, {4, 0x80}}, "86400"},
        {"32-bit low byte first", 41, "0", {{4, 0x04}, {3, 0x03}, {2, 0x02}, {1, 0x01}}, "16909060"},
        {"32-bit all 255", 42, "0", {{1, 255}, {2, 255}, {3, 255}, {4, 255}}, "4294967295"},
        {"32-bit all 255 backwards", 40, "0", {{4, 255}, {3, 255}, {2, 255}, {1, 255}}, "4294967295"},
        {"32-bit one byte into a number", 41, "305419896", {{2, 0xAB}}, "313218680"},
        {"16-bit", 43, "0", {{1, 0x01}, {2, 0x02}}, "258"},
        {"16-bit low byte first", 43, "0", {{2, 0x02}, {1, 0x01}}, "258"},
        {"16-bit all 255", 43, "0", {{1, 255}, {2, 255}}, "65535"},
        {"16-bit beyond the width", 43, "258", {{3, 0x77}, {0, 0x77}}, "258"},
        {"32-bit beyond the width", 42, "258", {{5, 0x77}, {0, 0x77}}, "258"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MfxPageTelemetry &page = *window->pageTelemetry;
        const qint64 field = c.cv - 40;
        page.EditFieldTelemetryCV(field)->setText(QLatin1String(c.prior));
        QStringList expected = texts(page.EditFieldTelemetryCV);
        expected[field] = QLatin1String(c.expected);
        for (const auto &[index, value] : c.bytes)
            telemetry(c.cv, index, value);
        EXPECT_EQ(texts(page.EditFieldTelemetryCV), expected);
    }
    const QStringList before = texts(window->pageTelemetry->EditFieldTelemetryCV);
    telemetry(kNoGroupCV, 1, 5);
    EXPECT_EQ(texts(window->pageTelemetry->EditFieldTelemetryCV), before);
}

// Timer and random bytes move their sliders only; an index without a slider
// and a byte of another CV move none.
TEST_F(WindowMfxMiscValuesTest, TimerAndRandomBytesMoveTheirSliders)
{
    const auto timer = [this](qint64 cv, qint64 index, qint64 value) {
        feed([&] { window->SetMFXTimerValue(cv, index, value); }, "timer");
    };
    const auto random = [this](qint64 cv, qint64 index, qint64 value) {
        feed([&] { window->SetMFXRandomValue(cv, index, value); }, "random");
    };
    for (qint64 index = 1; index <= 4; ++index)
        timer(50, index, 10 * index);
    for (qint64 index = 1; index <= 3; ++index)
        random(51, index, 100 + index);
    timer(50, 5, 99);
    timer(50, 0, 99);
    timer(51, 1, 99);
    timer(kNoGroupCV, 2, 99);
    random(51, 4, 99);
    random(51, 0, 99);
    random(50, 1, 99);
    EXPECT_EQ(values(timerPage().SliderTimerCV), (QList<int>{10, 20, 30, 40}));
    EXPECT_EQ(values(timerPage().SliderRandomCV), (QList<int>{101, 102, 103}));

    // The slider's own signal fires, for its handler to follow.
    int moves = 0;
    QObject::connect(timerPage().SliderTimerCV(1), &QSlider::valueChanged, window, [&moves] { ++moves; });
    timer(50, 2, 8);
    EXPECT_EQ(moves, 1);
}

// Enabled, the three random rows bind their pairs to indexes 1 to 3 of the
// line's CV; cleared, the sliders go to 0, the fields empty, and every box
// and button is off and bound to CV -1.
TEST_F(WindowMfxMiscValuesTest, RandomRowsBindAndClear)
{
    using namespace MfxWindowProbes;
    MfxPageTimer &page = timerPage();
    window->EnableGroupBoxRandom(61, 0, 2, true);
    EXPECT_EQ(enabledBoxes(page.GroupBoxRandom), range(0, 2));
    EXPECT_EQ(bindings(page.PushButtonRandomReadCV, 0, 2), expectedBindings(61, 1, 3));
    EXPECT_EQ(bindings(page.PushButtonRandomWriteCV, 0, 2), expectedBindings(61, 1, 3));
    for (qint64 i = 0; i < 3; ++i) {
        EXPECT_EQ(page.PushButtonRandomReadCV(i)->toolTip(), QStringLiteral("CV 61, Idx %1").arg(i + 1));
        EXPECT_TRUE(page.PushButtonRandomWriteCV(i)->isEnabled());
    }

    for (qint64 i = 0; i < 3; ++i) {
        page.SliderRandomCV(i)->setValue(int(50 + i));
        page.EditFieldRandomCV(i)->setText(QStringLiteral("50"));
    }
    window->ClearAllRandomCVInputFields();
    EXPECT_EQ(values(page.SliderRandomCV), (QList<int>{0, 0, 0}));
    EXPECT_EQ(texts(page.EditFieldRandomCV), QStringList(3));
    EXPECT_TRUE(enabledBoxes(page.GroupBoxRandom).isEmpty());
    EXPECT_EQ(bindings(page.PushButtonRandomReadCV, 0, 2), QStringList(3, QStringLiteral("-1:0:0")));
    EXPECT_EQ(bindings(page.PushButtonRandomWriteCV, 0, 2), QStringList(3, QStringLiteral("-1:0:0")));
    for (qint64 i = 0; i < 3; ++i) {
        EXPECT_FALSE(page.PushButtonRandomReadCV(i)->isEnabled());
        EXPECT_FALSE(page.PushButtonRandomWriteCV(i)->isEnabled());
        EXPECT_TRUE(page.PushButtonRandomReadCV(i)->toolTip().isEmpty());
    }
}

// ------------------------------------------------- through a real decoder

class WindowMfxMiscReadTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        // The 64-function decoder: in a 16-function mapping block the routing
        // hands the timer line's bytes to the mapping list.
        openWithDecoder(MfxDecoders::loco64Functions());
    }

    bool scan() { return scanOnly({&MfxPageIdentify::CheckBoxReadFuncMapElements, &MfxPageIdentify::CheckBoxReadMiscElements,
                         &MfxPageIdentify::CheckBoxReadTelemetrieInfos}); }
};

// Each group read whole with the window's requests, as its page's read
// buttons do: the pages show what the decoder holds.
TEST_F(WindowMfxMiscReadTest, ReadingEachGroupShowsTheDecodersBytes)
{
    ASSERT_TRUE(scan());
    const struct
    {
        CV group;
        qint64 count;
    } reads[] = {
        {&MfxConfigModel::pOffsetFuncCmdAnalogCV, 3},    {&MfxConfigModel::pMiscPersistenceCV, 1},
        {&MfxConfigModel::pMiscPreserveCV, 1},           {&MfxConfigModel::pMiscPorts1CV, 1},
        {&MfxConfigModel::pTelemetryBetriebsdauerCV, 4}, {&MfxConfigModel::pTelemetryFahrdauerCV, 4},
        {&MfxConfigModel::pTelemetryWegstreckeCV, 4},    {&MfxConfigModel::pTimerLine1CV, 4},
        {&MfxConfigModel::pRandomLine1CV, 3},
    };
    MfxPageMisc &misc = *window->pageMisc;
    MfxPageTelemetry &telemetry = *window->pageTelemetry;
    MfxPageTimer &timer = *window->pageTimer;
    misc.EditFieldMiscCV(1)->setText(QStringLiteral("9"));
    misc.EditFieldMiscCV(2)->setText(QStringLiteral("9"));
    for (qint64 n = 0; n < 3; ++n)
        telemetry.EditFieldTelemetryCV(n)->setText(QStringLiteral("0"));

    window->BeginUserRead();
    for (const auto &r : reads) {
        ASSERT_GT(window.data()->*r.group, 0);
        window->MakeMultipleCVMfxRequest(window.data()->*r.group, 1, r.count);
    }
    // The random line comes last.
    ASSERT_TRUE(waitFor([&] { return timer.SliderRandomCV(2)->value() == 1; }));

    EXPECT_EQ(texts(window->pageInfo->EditFieldRootCmdAnalogInfo), (QStringList{"15", "0", "1"}));
    EXPECT_EQ(texts(misc.EditFieldMiscCV).mid(0, 3), (QStringList{"1", "0", "0"}));
    EXPECT_EQ(texts(telemetry.EditFieldTelemetryCV).mid(0, 3), (QStringList{"4660", "1383", "74565"}));
    EXPECT_EQ(values(timer.SliderTimerCV), (QList<int>{0, 10, 20, 1}));
    EXPECT_EQ(values(timer.SliderRandomCV), (QList<int>{5, 60, 1}));
    EXPECT_FALSE(window->busy());
}

} // namespace
