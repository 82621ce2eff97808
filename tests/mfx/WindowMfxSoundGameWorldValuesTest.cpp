// The value decoders of the sound and game-world pages: every byte of a group
// into its control, fed straight to the decoder with the busy indicator on;
// the multi-station announcement byte both ways; and whole reads of the
// groups of simulated decoders after a structure scan.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageSound.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;

// A CV for each sound group, none shared.
const struct
{
    CV group;
    qint64 cv;
} kSoundCVs[] = {
    {&MfxConfigModel::pSoundVolumeCV, 40},         {&MfxConfigModel::pSoundModeCV, 41},
    {&MfxConfigModel::pSoundSpeedCV, 42},          {&MfxConfigModel::pSoundRandomCV, 43},
    {&MfxConfigModel::pSoundBrakeCV, 44},          {&MfxConfigModel::pSoundMysteryCV, 45},
    {&MfxConfigModel::pSoundStatusMultiCV, 46},    {&MfxConfigModel::pSoundSyncroPantoCV, 47},
    {&MfxConfigModel::pSoundSyncroLastCV, 48},     {&MfxConfigModel::pSoundBandwidthBrakesoundCV, 49},
    {&MfxConfigModel::pSoundAuslaufkorrCV, 50},    {&MfxConfigModel::pSoundEqualizerCV, 51},
};

// A CV for each game-world group, none shared.
const struct
{
    CV group;
    qint64 cv;
} kGameWorldCVs[] = {
    {&MfxConfigModel::pSpieleweltSimPlusModeCV, 60},
    {&MfxConfigModel::pSpieleweltSimFuelActualCV, 61},
    {&MfxConfigModel::pSpieleweltSimFuelCapacityCV, 62},
    {&MfxConfigModel::pSpieleweltSimFuelFaktorCV, 63},
    {&MfxConfigModel::pSpieleweltSimFuelIntervallCV, 64},
    {&MfxConfigModel::pSpieleweltSimNotlaufschwelleCV, 65},
    {&MfxConfigModel::pSpieleweltSimNotlaufgeschwindigkeitCV, 66},
    {&MfxConfigModel::pSpieleweltSimFahrdauerCV, 67},
    {&MfxConfigModel::pSpieleweltSimWegstreckeCV, 68},
    {&MfxConfigModel::pSpieleweltSimLastCV, 69},
    {&MfxConfigModel::pSpieleweltSimGearCV, 70},
    {&MfxConfigModel::pSpieleweltSimFahrpulttypCV, 71},
};
using MfxDecoderLimits::kNoGroupCV;

// Everything a page shows, one line per control, so that a test can see that
// a byte changed exactly what it should and nothing else. Sliders are left
// out: the page's handlers move them after their fields.
QStringList soundPageState(const QWidget &page)
{
    QStringList state;
    for (const QWidget *w : page.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (const auto *field = qobject_cast<const QLineEdit *>(w))
            state << name + QStringLiteral("=") + field->text();
        else if (const auto *popup = qobject_cast<const QComboBox *>(w))
            state << name + QStringLiteral("=") + QString::number(popup->currentIndex());
        else if (const auto *box = qobject_cast<const QCheckBox *>(w))
            state << name + QStringLiteral("=") + QString::number(box->isChecked());
    }
    return state;
}

class WindowMfxSoundGameWorldValuesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = Window::create();
        for (const auto &g : kSoundCVs)
            window.data()->*g.group = g.cv;
        for (const auto &g : kGameWorldCVs)
            window.data()->*g.group = g.cv;
    }

    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // One reply byte as the routing hands it over, with the busy indicator on
    // as a read leaves it; every byte must switch it off.
    void feedSound(qint64 cv, qint64 index, qint64 value)
    {
        window->EnableChasingArrowAndCancelButton();
        window->SetMFXSoundValue(cv, index, value);
        EXPECT_FALSE(window->busy()) << "cv " << cv << " index " << index;
        EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled()) << "cv " << cv << " index " << index;
    }
    void feedGameWorld(qint64 cv, qint64 index, qint64 value)
    {
        window->EnableChasingArrowAndCancelButton();
        window->SetMFXSpieleweltSimValue(cv, index, value);
        EXPECT_FALSE(window->busy()) << "cv " << cv << " index " << index;
        EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled()) << "cv " << cv << " index " << index;
    }

    MfxPageSound &sound() const { return *window->pageSound; }
    MfxPagePlus &plus() const { return *window->pagePlus; }
    QLineEdit &multiStationField() const { return *sound().EditFieldSoundCV(9); }
    QComboBox &countPopup() const { return *sound().PopupMenuSoundCVMultiAnzahl; }
    QCheckBox &station(qint64 i) const { return *sound().CheckBoxSoundCVMultiBahnhof(i); }
    QLineEdit &gameWorldField(qint64 k) const { return *plus().EditFieldSpieleweltSimCV(k); }

    // What the sound page's count and box handlers do: rebuild the byte unless
    // the byte is being shown.
    void connectMultiStationHandlers()
    {
        const auto recalc = [this] {
            if (!window->WeAreReInitializingListBox)
                window->RecalcSoundCVMultibahnhofAnsage();
        };
        QObject::connect(&countPopup(), &QComboBox::currentIndexChanged, window, recalc);
        for (qint64 i = 0; i < 3; ++i)
            QObject::connect(&station(i), &QCheckBox::toggled, window, recalc);
    }

    QPointer<Window> window;
};

// ------------------------------------------------------------------ sound

// Every byte a row shows goes into that row's field and nowhere else; a byte
// no row shows changes nothing.
TEST_F(WindowMfxSoundGameWorldValuesTest, SoundBytesFillTheirRowsOnly)
{
    const struct
    {
        const char *name;
        qint64 cv;
        qint64 index;
        qint64 value;
        qint64 row; // -1: nothing changes
    } cases[] = {
        {"volume", 40, 1, 200, 0},          {"volume index 2", 40, 2, 7, -1},
        {"mode 1", 41, 1, 3, 1},            {"mode 2", 41, 2, 255, 2},
        {"mode index 3", 41, 3, 9, -1},     {"speed 1", 42, 1, 10, 3},
        {"speed 2", 42, 2, 20, 4},          {"random 1", 43, 1, 5, 5},
        {"random 2", 43, 2, 60, 6},         {"brake", 44, 1, 64, 7},
        {"brake index 2", 44, 2, 1, -1},    {"direction change", 45, 1, 28, 8},
        {"status multi", 46, 1, 3, 10},     {"status index 2", 46, 2, 3, -1},
        {"sync panto", 47, 1, 11, 11},      {"sync load", 48, 1, 12, 12},
        {"bandwidth", 49, 1, 13, 13},       {"roll-out", 50, 1, 14, 14},
        {"roll-out index 2", 50, 2, 1, -1}, {"equalizer", 51, 1, 99, -1},
        {"equalizer index 2", 51, 2, 99, -1}, {"no group", kNoGroupCV, 1, 1, -1},
        {"index 0", 40, 0, 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a text of its own, so a byte that lands in
        // another row is seen.
        for (qint64 row = 0; row < 15; ++row)
            sound().EditFieldSoundCV(row)->setText(QStringLiteral("x"));
        const QStringList before = soundPageState(sound());
        feedSound(c.cv, c.index, c.value);
        const QStringList changed = MfxWindowProbes::changedLines(before, soundPageState(sound()));
        if (c.row < 0) {
            EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_EQ(changed, QStringList{QStringLiteral("EditFieldSoundCV_%1=%2").arg(c.row).arg(c.value)});
        }
    }
}

// Index 2 of the multi-station group: the count, the three boxes and the
// whole byte, bit 7 included.
TEST_F(WindowMfxSoundGameWorldValuesTest, MultiStationByteShowsCountBoxesAndWholeByte)
{
    const struct
    {
        qint64 value;
        int row;
        bool boxes[3];
    } cases[] = {
        {53, 5, {true, true, false}}, {181, 5, {true, true, false}}, {0, 0, {false, false, false}},
        {127, 15, {true, true, true}}, {0x40, 0, {false, false, true}}, {255, 15, {true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        feedSound(45, 2, c.value);
        EXPECT_EQ(countPopup().currentIndex(), c.row);
        for (qint64 i = 0; i < 3; ++i)
            EXPECT_EQ(station(i).isChecked(), c.boxes[i]) << i;
        EXPECT_EQ(multiStationField().text(), QString::number(c.value));
    }
    // Typed, never read: a negative number has no count and no bits.
    window->SetEditFieldSoundCVMultibahnhofAnsage(-3);
    EXPECT_EQ(countPopup().currentIndex(), -1);
    EXPECT_FALSE(station(0).isChecked() || station(1).isChecked() || station(2).isChecked());
    EXPECT_EQ(multiStationField().text(), QStringLiteral("-3"));
}

// The byte built from the count and the boxes keeps bit 7 of the byte shown:
// it has no control of its own, and a change elsewhere must not lose it.
TEST_F(WindowMfxSoundGameWorldValuesTest, RecalculatedByteKeepsBit7AsShown)
{
    const struct
    {
        const char *name;
        qint64 shown;        // -1: nothing read, the field empty
        int row;             // the count pop-up's row after the change
        bool boxes[3];       // the boxes after the change
        const char *expected;
    } cases[] = {
        {"53, box 1 cleared", 53, 5, {true, false, false}, "21"},
        {"181, box 1 cleared", 181, 5, {true, false, false}, "149"},
        {"181, count 2", 181, 2, {true, true, false}, "178"},
        {"nothing read, nothing chosen", -1, -1, {false, false, false}, "0"},
        {"nothing read, all chosen", -1, 15, {true, true, true}, "127"},
        {"128, no count row", 128, -1, {false, false, true}, "192"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.shown < 0)
            multiStationField().clear();
        else
            window->SetEditFieldSoundCVMultibahnhofAnsage(c.shown);
        countPopup().setCurrentIndex(c.row);
        for (qint64 i = 0; i < 3; ++i)
            station(i).setChecked(c.boxes[i]);
        window->RecalcSoundCVMultibahnhofAnsage();
        EXPECT_EQ(multiStationField().text(), QLatin1String(c.expected));
    }
}

// With handlers that rebuild the byte on every change of the count or a box,
// a byte from the decoder stays as it came; a user's change afterwards keeps
// its bit 7.
TEST_F(WindowMfxSoundGameWorldValuesTest, DecodedMultiStationByteIsNotWrittenBack)
{
    connectMultiStationHandlers();
    // Every text the field takes on: a handler that rebuilt the byte while it
    // is shown would add texts of its own.
    QStringList texts;
    QObject::connect(&multiStationField(), &QLineEdit::textChanged, window,
                     [&](const QString &text) { texts << text; });
    feedSound(45, 2, 181);
    feedSound(45, 2, 0x0A);
    feedSound(45, 2, 0xF3);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("181"), QStringLiteral("10"), QStringLiteral("243")}));
    EXPECT_FALSE(window->WeAreReInitializingListBox);

    station(1).setChecked(false);
    EXPECT_EQ(multiStationField().text(), QStringLiteral("211"));
    countPopup().setCurrentIndex(9);
    EXPECT_EQ(multiStationField().text(), QStringLiteral("217"));

    // The guard is given back as it was found.
    window->WeAreReInitializingListBox = true;
    window->SetEditFieldSoundCVMultibahnhofAnsage(3);
    EXPECT_TRUE(window->WeAreReInitializingListBox);
}

// ------------------------------------------------------------- game world

// Every group once, each index beyond its group, the hidden fields never
// filled: a byte changes its own field and nothing else on the page.
TEST_F(WindowMfxSoundGameWorldValuesTest, GameWorldOneByteFieldsAndIndexesBeyond)
{
    const struct
    {
        const char *name;
        qint64 cv;
        qint64 index;
        qint64 field; // -1: nothing changes
    } cases[] = {
        {"mode", 60, 1, 0},           {"mode index 2", 60, 2, -1},   {"level A", 61, 1, 1},
        {"level B", 61, 2, 2},        {"level C", 61, 3, 3},         {"level index 4", 61, 4, -1},
        {"factor A", 63, 1, 7},       {"factor C", 63, 3, 9},        {"factor index 4", 63, 4, -1},
        {"interval A", 64, 1, 10},    {"interval B", 64, 2, 11},     {"interval index 3", 64, 3, -1},
        {"threshold A", 65, 1, 13},   {"threshold C", 65, 3, 15},    {"threshold index 4", 65, 4, -1},
        {"speed empty", 66, 1, 16},   {"speed reserve", 66, 2, 17},  {"speed index 3", 66, 3, -1},
        {"capacity index 7", 62, 7, -1}, {"time index 5", 67, 5, -1}, {"distance index 5", 68, 5, -1},
        {"load index 3", 69, 3, -1},  {"gear index 3", 70, 3, -1},   {"desk index 3", 71, 3, -1},
        {"no group", kNoGroupCV, 1, -1}, {"index 0", 61, 0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (qint64 k = 0; k < 24; ++k)
            gameWorldField(k).setText(QStringLiteral("5"));
        const QStringList before = soundPageState(plus());
        feedGameWorld(c.cv, c.index, 77);
        const QStringList changed = MfxWindowProbes::changedLines(before, soundPageState(plus()));
        if (c.field < 0) {
            EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_EQ(changed, QStringList{QStringLiteral("EditFieldSpieleweltSimCV_%1=77").arg(c.field)});
        }
    }
}

// The 16- and 32-bit groups: each byte replaces its byte of the number the
// field shows, in whatever order the bytes come; bits above the width go.
TEST_F(WindowMfxSoundGameWorldValuesTest, GameWorldMultiByteMerges)
{
    const struct
    {
        const char *name;
        qint64 cv;
        QList<std::pair<qint64, qint64>> bytes; // (index, value) in arrival order
        const char *prior;
        qint64 field;
        const char *expected;
    } cases[] = {
        {"capacity A", 62, {{1, 0x01}, {2, 0xF4}}, "", 4, "500"},
        {"capacity A low first", 62, {{2, 0xF4}, {1, 0x01}}, "", 4, "500"},
        {"capacity B", 62, {{3, 0x12}, {4, 0x34}}, "", 5, "4660"},
        {"capacity C", 62, {{5, 0x01}, {6, 0xF4}}, "", 6, "500"},
        {"capacity all 255", 62, {{1, 255}, {2, 255}}, "", 4, "65535"},
        {"time", 67, {{1, 0x00}, {2, 0x01}, {3, 0x51}, {4, 0x80}}, "", 19, "86400"},
        {"time reversed", 67, {{4, 0x80}, {3, 0x51}, {2, 0x01}, {1, 0x00}}, "", 19, "86400"},
        {"time all 255", 67, {{1, 255}, {2, 255}, {3, 255}, {4, 255}}, "", 19, "4294967295"},
        {"time one byte of four", 67, {{2, 0x00}}, "4294967295", 19, "4278255615"},
        {"time above 32 bits", 67, {{4, 0x07}}, "4294967297", 19, "7"},
        {"distance", 68, {{1, 0x00}, {2, 0x00}, {3, 0x27}, {4, 0x10}}, "", 20, "10000"},
        {"load, new low byte", 69, {{2, 0x02}}, "300", 21, "258"},
        {"load, new high byte", 69, {{1, 0x02}}, "300", 21, "556"},
        {"load above 16 bits", 69, {{2, 0x05}}, "70000", 21, "4357"},
        {"load, text with letters", 69, {{2, 0x01}}, "300 t", 21, "257"},
        {"gear", 70, {{1, 0x00}, {2, 0x03}}, "", 22, "3"},
        {"desk 41", 71, {{1, 0x00}, {2, 0x29}}, "", 23, "41"},
        {"desk 200", 71, {{1, 0x00}, {2, 0xC8}}, "", 23, "200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        gameWorldField(c.field).setText(QLatin1String(c.prior));
        for (const auto &[index, value] : c.bytes)
            feedGameWorld(c.cv, index, value);
        EXPECT_EQ(gameWorldField(c.field).text(), QLatin1String(c.expected));
    }
    EXPECT_TRUE(gameWorldField(12).text().isEmpty());
    EXPECT_TRUE(gameWorldField(18).text().isEmpty());
}

// The control-desk row of a type given as text.
TEST_F(WindowMfxSoundGameWorldValuesTest, ControlDeskRowFollowsTheTypeText)
{
    QComboBox &desk = *plus().PopupMenuSpieleweltFahrpulttyp;
    const struct
    {
        const char *text;
        int row;
    } cases[] = {
        {"41", 41}, {"200", -1}, {"0", 0}, {"127", 127}, {"128", -1}, {"", -1},
        {"-1", -1}, {"12 t", 12}, {"5.9", 5},
    };
    for (const auto &c : cases) {
        desk.setCurrentIndex(3);
        window->SetMFXSpieleweltFahrpultTypePopupMenu(QLatin1String(c.text));
        EXPECT_EQ(desk.currentIndex(), c.row) << c.text;
    }
    EXPECT_EQ(desk.itemText(41), QStringLiteral("41: Krokodil"));
}

// The control-desk names are the decoders' own: no language changes them.
TEST_F(WindowMfxSoundGameWorldValuesTest, ControlDeskRowsAreTheSameInEveryLanguage)
{
    QComboBox &desk = *plus().PopupMenuSpieleweltFahrpulttyp;
    QStringList english;
    for (int row = 0; row < desk.count(); ++row)
        english << desk.itemText(row);
    ASSERT_EQ(english.size(), 128);
    EXPECT_EQ(english[12], QStringLiteral("12: Kran gelb / Ardelt "));
    for (qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        app().gLanguage = language;
        window->AdjustToLanguage();
        for (int row = 0; row < desk.count(); ++row)
            ASSERT_EQ(desk.itemText(row), english[row]) << "language " << language << " row " << row;
    }
}

// --------------------------------------------------- through real decoders

class WindowMfxSoundGameWorldReadTest : public MfxSimulatedDecoderFixture
{
protected:
    // A structure scan of the one block the given box admits.
    bool scan(const MfxDecoderTable &decoder, QCheckBox *MfxPageIdentify::*admits)
    {
        openWithDecoder(decoder);
        return scanOnly({admits});
    }
};

// Each game-world group read whole: the page shows what the decoder holds,
// value byte i of the group at the n-th CV of the block being n * 10 + i.
TEST_F(WindowMfxSoundGameWorldReadTest, ReadingEveryGameWorldGroupShowsTheDecodersValues)
{
    ASSERT_TRUE(scan(MfxDecoders::playWorldLoco(), &MfxPageIdentify::CheckBoxReadSpieleweltSim));
    const struct
    {
        CV group;
        qint64 count;
    } reads[] = {
        {&MfxConfigModel::pSpieleweltSimPlusModeCV, 1},        {&MfxConfigModel::pSpieleweltSimFuelActualCV, 3},
        {&MfxConfigModel::pSpieleweltSimFuelCapacityCV, 6},    {&MfxConfigModel::pSpieleweltSimFuelFaktorCV, 3},
        {&MfxConfigModel::pSpieleweltSimFuelIntervallCV, 2},   {&MfxConfigModel::pSpieleweltSimNotlaufschwelleCV, 3},
        {&MfxConfigModel::pSpieleweltSimNotlaufgeschwindigkeitCV, 2},
        {&MfxConfigModel::pSpieleweltSimFahrdauerCV, 4},       {&MfxConfigModel::pSpieleweltSimWegstreckeCV, 4},
        {&MfxConfigModel::pSpieleweltSimLastCV, 2},            {&MfxConfigModel::pSpieleweltSimGearCV, 2},
        {&MfxConfigModel::pSpieleweltSimFahrpulttypCV, 2},
    };
    window->BeginUserRead();
    for (const auto &r : reads) {
        ASSERT_GT(window.data()->*r.group, 0);
        window->MakeMultipleCVMfxRequest(window.data()->*r.group, 1, r.count);
    }
    MfxPagePlus &page = *window->pagePlus;
    const auto two = [](qint64 hi, qint64 lo) { return hi * 256 + lo; };
    const auto four = [](qint64 a, qint64 b, qint64 c, qint64 d) { return ((a * 256 + b) * 256 + c) * 256 + d; };
    // The control-desk group comes last.
    ASSERT_TRUE(waitFor([&] { return page.EditFieldSpieleweltSimCV(23)->text() == QString::number(two(121, 122)); }));

    const QList<std::pair<int, qint64>> fields = {
        {0, 11},           {1, 21},           {2, 22},           {3, 23},
        {4, two(31, 32)},  {5, two(33, 34)},  {6, two(35, 36)},  {7, 41},
        {8, 42},           {9, 43},           {10, 51},          {11, 52},
        {13, 61},          {14, 62},          {15, 63},          {16, 71},
        {17, 72},          {19, four(81, 82, 83, 84)},            {20, four(91, 92, 93, 94)},
        {21, two(101, 102)}, {22, two(111, 112)},
    };
    for (const auto &[field, value] : fields)
        EXPECT_EQ(page.EditFieldSpieleweltSimCV(field)->text(), QString::number(value)) << field;
    EXPECT_TRUE(page.EditFieldSpieleweltSimCV(12)->text().isEmpty());
    EXPECT_TRUE(page.EditFieldSpieleweltSimCV(18)->text().isEmpty());
    EXPECT_FALSE(window->busy());
}

// The sound groups of the 64-function decoder read whole, the multi-station
// group's second byte shown by count and boxes.
TEST_F(WindowMfxSoundGameWorldReadTest, ReadingTheSoundGroupsShowsTheDecodersValues)
{
    ASSERT_TRUE(scan(MfxDecoders::loco64Functions(), &MfxPageIdentify::CheckBoxReadSoundElements));
    const struct
    {
        CV group;
        qint64 count;
    } reads[] = {
        {&MfxConfigModel::pSoundVolumeCV, 1},
        {&MfxConfigModel::pSoundModeCV, 2},
        {&MfxConfigModel::pSoundSpeedCV, 2},
        {&MfxConfigModel::pSoundBrakeCV, 1},
        {&MfxConfigModel::pSoundSyncroLastCV, 1},
    };
    MfxPageSound &page = *window->pageSound;
    // The multi-station row reads 0 at once: its handler counts a text
    // without a number as 0.
    for (qint64 row = 0; row < 15; ++row)
        page.EditFieldSoundCV(row)->setText(QStringLiteral("x"));
    window->BeginUserRead();
    for (const auto &r : reads) {
        ASSERT_GT(window.data()->*r.group, 0);
        window->MakeMultipleCVMfxRequest(window.data()->*r.group, 1, r.count);
    }
    // The synchronisation group comes last.
    ASSERT_TRUE(waitFor([&] { return page.EditFieldSoundCV(12)->text() == QStringLiteral("0"); }));
    const QList<std::pair<int, const char *>> rows = {{0, "200"}, {1, "3"}, {2, "1"}, {3, "10"}, {4, "20"},
                                                      {7, "64"},  {12, "0"}, {5, "x"}, {9, "0"}};
    for (const auto &[row, text] : rows)
        EXPECT_EQ(page.EditFieldSoundCV(row)->text(), QLatin1String(text)) << row;
    EXPECT_FALSE(window->busy());
}

} // namespace
