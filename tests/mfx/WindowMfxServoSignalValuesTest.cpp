// The value decoders of the servo and signal pages: every byte of a group into
// its field or list cell, fed straight to the decoder with the busy indicator
// on; the servo and sidings lists emptied; and whole reads of the accessory
// decoder's groups through the simulator, the servo lists written back.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include "core/ListBoxExt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <memory>
#include <vector>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;

// A CV for each signal group, none shared.
const struct
{
    CV group;
    qint64 cv;
} kSignalCVs[] = {
    {&MfxConfigModel::pSemaphoreKonfigAddrCV, 20},
    {&MfxConfigModel::pSemaphoreKonfigSubAddrCV, 21},
    {&MfxConfigModel::pSemaphoreKonfigFlagsCV, 22},
    {&MfxConfigModel::pSemaphoreKonfigLEDPWMCV, 23},
    {&MfxConfigModel::pSemaphoreKonfigMastTypCV, 24},
    {&MfxConfigModel::pSemaphoreKonfigBewegungCV, 25},
    {&MfxConfigModel::pSemaphoreKonfigFluegelOffsetCV, 26},
    {&MfxConfigModel::pSemaphoreKonfigFluegelKalibrCV, 27},
    {&MfxConfigModel::pSemaphoreKonfigKonfigurationCV, 28},
    {&MfxConfigModel::pSemaphoreKonfigVorsignalAddrCV, 29},
    {&MfxConfigModel::pSemaphoreKonfigModusPresetM83CV, 30},
    {&MfxConfigModel::pSemaphoreKonfigDrehscheibePositionCV, 31},
    {&MfxConfigModel::pSemaphoreKonfigDrehscheibeAnschluesseCV, 32},
};
constexpr qint64 kSupportPointsCV = 40;
constexpr qint64 kServoCVs[] = {41, 42};
using MfxDecoderLimits::kNoGroupCV;

// Everything a page shows, one line per control and list cell, so that a
// test sees that a byte changed exactly what it should and nothing else.
QStringList pageState(const QWidget &page)
{
    QStringList state;
    for (const QWidget *w : page.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (const auto *slider = qobject_cast<const QSlider *>(w))
            state << name + QStringLiteral("=") + QString::number(slider->value());
        else if (const auto *field = qobject_cast<const QLineEdit *>(w))
            state << name + QStringLiteral("=") + field->text();
        else if (const auto *popup = qobject_cast<const QComboBox *>(w))
            state << name + QStringLiteral("=") + QString::number(popup->currentIndex());
        else if (const auto *box = qobject_cast<const QCheckBox *>(w))
            state << name + QStringLiteral("=") + QString::number(box->isChecked());
        else if (const auto *list = qobject_cast<const ListBoxExt *>(w)) {
            for (qint64 row = 0; row < list->ListCount(); ++row) {
                for (qint64 column = 1; column < list->ColumnCount(); ++column) {
                    state << QStringLiteral("%1(%2,%3)=%4%5")
                                 .arg(name)
                                 .arg(row)
                                 .arg(column)
                                 .arg(list->Cell(row, column))
                                 .arg(list->CellCheck(row, column) ? QStringLiteral("+") : QString());
                }
            }
        }
    }
    return state;
}

class WindowMfxServoSignalValuesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = Window::create();
        window->InitWindow();
        for (const auto &g : kSignalCVs)
            window.data()->*g.group = g.cv;
        window->pSemaphoreServoStuetzProIntCV = kSupportPointsCV;
        window->pSemaphoreServoServoCV = {kServoCVs[0], kServoCVs[1]};
    }

    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // One reply byte as the routing hands it over, with the busy indicator on
    // as a read leaves it; says whether the byte switched it off.
    bool endsBusy(void (Window::*decoder)(qint64, qint64, qint64), qint64 cv, qint64 index, qint64 value)
    {
        window->EnableChasingArrowAndCancelButton();
        (window.data()->*decoder)(cv, index, value);
        EXPECT_EQ(window->busy(), window->PushButtonM4Cancel->isEnabled());
        return !window->busy();
    }

    // Records WeAreReInitializingListBox at every change of a list's cells.
    QList<bool> *watchFlag(ListBoxExt *list)
    {
        auto *seen = new QList<bool>;
        m_flags.emplace_back(seen);
        QObject::connect(list->model(), &QAbstractItemModel::dataChanged, window,
                         [this, seen] { seen->append(window->WeAreReInitializingListBox); });
        return seen;
    }

    MfxPageSignal &signal() const { return *window->pageSignal; }
    MfxPageServo &servo() const { return *window->pageServo; }
    ListBoxExt &sidings() const { return *signal().ListBoxSemaphoreKonfigSidings; }
    QLineEdit &field(qint64 k) const { return *signal().EditFieldSemaphoreKonfigCV(k); }

    QPointer<Window> window;
    std::vector<std::unique_ptr<QList<bool>>> m_flags;
};

// ------------------------------------------------------------------ signal

// Every byte of a group goes into its field and nowhere else, addresses merged
// into the 16-bit number shown; a byte of no field changes nothing. Every
// byte of the block ends the busy state.
TEST_F(WindowMfxServoSignalValuesTest, SignalBytesFillTheirFieldsOnly)
{
    const struct
    {
        const char *name;
        qint64 cv;
        qint64 index;
        qint64 value;
        const char *prior; // text of the case's field (or of all fields)
        qint64 field;      // -1: nothing changes
        const char *shown;
    } cases[] = {
        {"address high into empty", 20, 1, 1, "", 0, "256"},
        {"address low after it", 20, 2, 44, "256", 0, "300"},
        {"address low first", 20, 2, 5, "300", 0, "261"},
        {"address high all 255", 20, 1, 255, "255", 0, "65535"},
        {"address low all 255", 20, 2, 255, "65280", 0, "65535"},
        {"address over a non-number", 20, 2, 7, "abc", 0, "7"},
        {"address index 3", 20, 3, 9, "x", -1, ""},
        {"sub-addresses", 21, 1, 4, "x", 2, "4"},
        {"sub-addresses index 2", 21, 2, 4, "x", -1, ""},
        {"flags", 22, 1, 135, "x", 3, "135"},
        {"LED", 23, 1, 15, "x", 4, "15"},
        {"main mast", 24, 1, 3, "x", 5, "3"},
        {"distant mast", 24, 2, 0, "x", 6, "0"},
        {"mast index 3", 24, 3, 1, "x", -1, ""},
        {"movement", 25, 1, 6, "x", 15, "6"},
        {"wing offset 1", 26, 1, 100, "x", 16, "100"},
        {"wing offset 2", 26, 2, 101, "x", 17, "101"},
        {"wing calibration 1", 27, 1, 200, "x", 18, "200"},
        {"wing calibration 2", 27, 2, 201, "x", 19, "201"},
        {"wing calibration index 3", 27, 3, 1, "x", -1, ""},
        {"configuration 1", 28, 1, 7, "x", 7, "7"},
        {"configuration 8", 28, 8, 3, "x", 14, "3"},
        {"configuration index 9", 28, 9, 1, "x", -1, ""},
        {"distant address high", 29, 1, 2, "", 1, "512"},
        {"distant address low", 29, 2, 3, "512", 1, "515"},
        {"distant address low first", 29, 2, 255, "", 1, "255"},
        {"distant address high all 255", 29, 1, 255, "255", 1, "65535"},
        {"distant address index 3", 29, 3, 1, "x", -1, ""},
        {"M83 preset", 30, 1, 5, "x", 20, "5"},
        {"M83 index 2", 30, 2, 5, "x", -1, ""},
        {"turntable position 1", 31, 1, 12, "x", 21, "12"},
        {"turntable position 2", 31, 2, 13, "x", 22, "13"},
        {"turntable position index 3", 31, 3, 1, "x", -1, ""},
        {"sidings index 31", 32, 31, 3, "x", -1, ""},
        {"no group", kNoGroupCV, 1, 1, "x", -1, ""},
        {"index 0", 20, 0, 1, "x", -1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (qint64 k = 0; k < 23; ++k)
            field(k).setText(QStringLiteral("x"));
        if (c.field >= 0)
            field(c.field).setText(QLatin1String(c.prior));
        const QStringList before = pageState(signal());
        EXPECT_TRUE(endsBusy(&Window::SetMFXSemaphoreKonfigValue, c.cv, c.index, c.value));
        const QStringList changed = MfxWindowProbes::changedLines(before, pageState(signal()));
        if (c.field < 0) {
            EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char(' ')).toStdString();
        } else {
            // The field's own handler brings its boxes, slider or pop-up along;
            // of the fields, only this one changes.
            EXPECT_EQ(changed.filter(QStringLiteral("EditFieldSemaphoreKonfigCV_")),
                      QStringList{QStringLiteral("EditFieldSemaphoreKonfigCV_%1=%2")
                                               .arg(c.field)
                                               .arg(QLatin1String(c.shown))});
        }
    }
}

// The LED brightness has a slider of sixteen steps.
TEST_F(WindowMfxServoSignalValuesTest, LedSliderSpansSixteenSteps)
{
    QSlider *led = signal().SliderSemaphoreKonfigCV(4);
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->minimum(), 0);
    EXPECT_EQ(led->maximum(), 15);
    EXPECT_EQ(led->parentWidget(), signal().GroupBoxSemaphoreKonfig(4));
}

// The sidings list as the window sets it up: 30 numbered rows, two check
// columns and an editable value; setting it up again gives the same.
TEST_F(WindowMfxServoSignalValuesTest, SidingsListHasThirtyNumberedRows)
{
    window->InitListBoxSemaphoreKonfigSidings();
    ListBoxExt &list = sidings();
    ASSERT_EQ(list.ListCount(), 30);
    EXPECT_EQ(list.Cell(0, 0), QStringLiteral("#1"));
    EXPECT_EQ(list.Cell(29, 0), QStringLiteral("#30"));
    using Type = ListBox::ColumnType;
    EXPECT_EQ(list.columnType(0), Type::Default);
    EXPECT_EQ(list.columnType(1), Type::CheckBox);
    EXPECT_EQ(list.columnType(2), Type::CheckBox);
    EXPECT_EQ(list.columnType(3), Type::Editable);
    EXPECT_TRUE(list.Cell(0, 3).isEmpty());
}

// A siding's byte: bit 0 the track box, bit 1 the polarity box, the whole
// byte as text; rows outside the list are dropped.
TEST_F(WindowMfxServoSignalValuesTest, SidingBytesShowTheirBitsInTheBoxes)
{
    const struct
    {
        const char *name;
        qint64 index; // as the decoder gets it; row index - 1
        qint64 value;
        bool viaEdit; // through the list's setter, as its edit handler calls it
        bool track;
        bool polarity;
    } cases[] = {
        {"both bits", 1, 3, false, true, true},     {"polarity only", 2, 2, false, false, true},
        {"track only", 15, 1, false, true, false},  {"none", 29, 0, false, false, false},
        {"all 255", 30, 255, false, true, true},    {"typed 256", 6, 256, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 row = c.index - 1;
        sidings().SetCellCheck(row, 1, !c.track);
        sidings().SetCellCheck(row, 2, !c.polarity);
        sidings().SetCell(row, 3, QStringLiteral("x"));
        const QStringList before = pageState(signal());
        if (c.viaEdit)
            window->SetListBoxSemaphoreKonfigSidingsValue(row, c.value);
        else
            EXPECT_TRUE(endsBusy(&Window::SetMFXSemaphoreKonfigValue, 32, c.index, c.value));
        EXPECT_EQ(sidings().Cell(row, 3), QString::number(c.value));
        EXPECT_EQ(sidings().CellCheck(row, 1), c.track);
        EXPECT_EQ(sidings().CellCheck(row, 2), c.polarity);
        // The row's three cells and nothing else.
        EXPECT_EQ(MfxWindowProbes::changedLines(before, pageState(signal())).size(), 3);
    }
    for (const qint64 row : {-1, 30}) {
        const QStringList before = pageState(signal());
        window->SetListBoxSemaphoreKonfigSidingsValue(row, 3);
        EXPECT_TRUE(MfxWindowProbes::changedLines(before, pageState(signal())).isEmpty()) << row;
    }
}

// Clearing the selected sidings empties only them, all rows when asked; the
// list's handlers see every change as made while re-initialising.
TEST_F(WindowMfxServoSignalValuesTest, ClearingSidingsEmptiesSelectedRowsOnly)
{
    for (qint64 row = 0; row < 30; ++row)
        window->SetListBoxSemaphoreKonfigSidingsValue(row, 3);
    sidings().SetSelected(2, true);
    sidings().SetSelected(4, true);
    const QList<bool> *flags = watchFlag(&sidings());

    window->ReInitListBoxSemaphoreKonfigSidings(false);
    for (qint64 row = 0; row < 30; ++row) {
        const bool cleared = row == 2 || row == 4;
        EXPECT_EQ(sidings().Cell(row, 3).isEmpty(), cleared) << row;
        EXPECT_EQ(sidings().CellCheck(row, 1), !cleared) << row;
        EXPECT_EQ(sidings().CellCheck(row, 2), !cleared) << row;
    }
    ASSERT_FALSE(flags->isEmpty());
    EXPECT_FALSE(flags->contains(false));
    EXPECT_FALSE(window->WeAreReInitializingListBox);

    window->ReInitListBoxSemaphoreKonfigSidings(true);
    for (qint64 row = 0; row < 30; ++row) {
        EXPECT_TRUE(sidings().Cell(row, 3).isEmpty()) << row;
        EXPECT_FALSE(sidings().CellCheck(row, 1) || sidings().CellCheck(row, 2)) << row;
    }
    EXPECT_FALSE(window->WeAreReInitializingListBox);
}

// ------------------------------------------------------------------- servo

// The support points into their field, any byte of theirs ending the busy
// state; a servo's points into its list, the busy state ending with the last
// point only; bytes without a place change nothing.
TEST_F(WindowMfxServoSignalValuesTest, ServoBytesFillFieldAndListsOnly)
{
    const struct
    {
        const char *name;
        qint64 cv;
        qint64 index;
        qint64 value;
        const char *change; // "" when nothing changes
        bool endsBusy;
    } cases[] = {
        {"support points", kSupportPointsCV, 1, 4, "EditFieldSemaphoreServoCV_0=4", true},
        {"support points index 2", kSupportPointsCV, 2, 9, "", true},
        {"servo 1 first point", kServoCVs[0], 1, 7, "ListboxCVServo_0(0,1)=7", false},
        {"servo 1 point 15", kServoCVs[0], 15, 255, "ListboxCVServo_0(14,1)=255", false},
        {"servo 1 last point", kServoCVs[0], 16, 0, "ListboxCVServo_0(15,1)=0", true},
        {"servo 1 index 17", kServoCVs[0], 17, 1, "", false},
        {"servo 1 index 0", kServoCVs[0], 0, 1, "", false},
        {"servo 2 point 8", kServoCVs[1], 8, 128, "ListboxCVServo_1(7,1)=128", false},
        {"servo 2 last point", kServoCVs[1], 16, 250, "ListboxCVServo_1(15,1)=250", true},
        {"no group", kNoGroupCV, 1, 1, "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        servo().EditFieldSemaphoreServoCV(0)->setText(QStringLiteral("x"));
        for (qint64 s = 0; s < 2; ++s) {
            for (qint64 row = 0; row < 16; ++row)
                servo().ListboxCVServo(s)->SetCell(row, 1, QStringLiteral("x"));
        }
        const QStringList before = pageState(servo());
        EXPECT_EQ(endsBusy(&Window::SetMFXSemaphoreServoValue, c.cv, c.index, c.value), c.endsBusy);
        const QStringList changed = MfxWindowProbes::changedLines(before, pageState(servo()));
        if (*c.change)
            EXPECT_EQ(changed, QStringList{QLatin1String(c.change)});
        else
            EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char(' ')).toStdString();
    }
}

// Clearing the selected points of a servo empties only them, every point when
// asked, the other servo's list untouched; the list's handlers see every
// change as made while re-initialising.
TEST_F(WindowMfxServoSignalValuesTest, ClearingServoListEmptiesSelectedRowsOnly)
{
    for (qint64 s = 0; s < 2; ++s) {
        for (qint64 row = 0; row < 16; ++row)
            servo().ListboxCVServo(s)->SetCell(row, 1, QString::number(row * 10));
    }
    ListBoxExt &list = *servo().ListboxCVServo(1);
    list.SetSelected(3, true);
    list.SetSelected(5, true);
    const QList<bool> *flags = watchFlag(&list);

    window->ReInitListBoxServo(1, false);
    for (qint64 row = 0; row < 16; ++row)
        EXPECT_EQ(list.Cell(row, 1).isEmpty(), row == 3 || row == 5) << row;
    ASSERT_FALSE(flags->isEmpty());
    EXPECT_FALSE(flags->contains(false));
    EXPECT_FALSE(window->WeAreReInitializingListBox);

    window->ReInitListBoxServo(1, true);
    for (qint64 row = 0; row < 16; ++row) {
        EXPECT_TRUE(list.Cell(row, 1).isEmpty()) << row;
        EXPECT_EQ(servo().ListboxCVServo(0)->Cell(row, 1), QString::number(row * 10)) << row;
    }
    EXPECT_FALSE(window->WeAreReInitializingListBox);
    // A servo the page has no list for changes nothing.
    window->ReInitListBoxServo(2, true);
    window->ReInitListBoxServo(-1, true);
}

// --------------------------------------------------- through a real decoder

class WindowMfxServoSignalReadTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        useShortWaits();
        original = MfxDecoders::accessory();
    }

    // A structure scan of the accessory blocks only.
    bool scan()
    {
        openWithDecoder(original);
        return scanOnly({&MfxPageIdentify::CheckBoxReadSemaphoreKonfig});
    }

    MfxDecoderTable original;
};

// Each group of the configuration block read whole: the page shows what the
// decoder holds, value byte i of the group at the n-th CV of the block being
// n * 10 + i.
TEST_F(WindowMfxServoSignalReadTest, ReadingEveryConfigurationGroupShowsTheDecodersValues)
{
    ASSERT_TRUE(scan());
    const struct
    {
        CV group;
        qint64 count;
    } reads[] = {
        {&MfxConfigModel::pSemaphoreKonfigAddrCV, 2},          {&MfxConfigModel::pSemaphoreKonfigSubAddrCV, 1},
        {&MfxConfigModel::pSemaphoreKonfigFlagsCV, 1},         {&MfxConfigModel::pSemaphoreKonfigLEDPWMCV, 1},
        {&MfxConfigModel::pSemaphoreKonfigMastTypCV, 2},       {&MfxConfigModel::pSemaphoreKonfigKonfigurationCV, 8},
        {&MfxConfigModel::pSemaphoreKonfigVorsignalAddrCV, 2}, {&MfxConfigModel::pSemaphoreKonfigBewegungCV, 1},
        {&MfxConfigModel::pSemaphoreKonfigFluegelOffsetCV, 2}, {&MfxConfigModel::pSemaphoreKonfigFluegelKalibrCV, 2},
        {&MfxConfigModel::pSemaphoreKonfigModusPresetM83CV, 1},
        {&MfxConfigModel::pSemaphoreKonfigDrehscheibeAnschluesseCV, 30},
        {&MfxConfigModel::pSemaphoreKonfigDrehscheibePositionCV, 2},
    };
    window->BeginUserRead();
    for (const auto &r : reads) {
        ASSERT_GT(window.data()->*r.group, 0);
        window->MakeMultipleCVMfxRequest(window.data()->*r.group, 1, r.count);
    }
    MfxPageSignal &page = *window->pageSignal;
    // The turntable position comes last.
    ASSERT_TRUE(waitFor([&] { return page.EditFieldSemaphoreKonfigCV(22)->text() == QStringLiteral("152"); }));

    const auto two = [](qint64 hi, qint64 lo) { return hi * 256 + lo; };
    const QList<std::pair<int, qint64>> fields = {
        {0, two(11, 12)}, {2, 21},  {3, 31},  {4, 41},  {5, 51},  {6, 52},   {7, 61},   {14, 68},
        {1, two(71, 72)}, {15, 81}, {16, 91}, {17, 92}, {18, 101}, {19, 102}, {20, 111}, {21, 151},
    };
    for (const auto &[field, value] : fields)
        EXPECT_EQ(page.EditFieldSemaphoreKonfigCV(field)->text(), QString::number(value)) << field;
    ListBoxExt *sidings = page.ListBoxSemaphoreKonfigSidings;
    for (qint64 row = 0; row < 30; ++row) {
        const qint64 value = 141 + row;
        EXPECT_EQ(sidings->Cell(row, 3), QString::number(value)) << row;
        EXPECT_EQ(sidings->CellCheck(row, 1), (value & 1) != 0) << row;
        EXPECT_EQ(sidings->CellCheck(row, 2), (value & 2) != 0) << row;
    }
    EXPECT_FALSE(window->busy());
}

// A servo list read fills all 16 points in place of what the list showed, and
// written back whole it leaves the decoder as it was.
TEST_F(WindowMfxServoSignalReadTest, ServoListsReadAndWrittenBackLeaveTheDecoderUnchanged)
{
    ASSERT_TRUE(scan());
    ASSERT_GT(window->pSemaphoreServoStuetzProIntCV, 0);
    window->BeginUserRead();
    window->MakeSingleCVMFXRequest(window->pSemaphoreServoStuetzProIntCV, 1, false);
    ASSERT_TRUE(waitFor([&] { return window->pageServo->EditFieldSemaphoreServoCV(0)->text() == QStringLiteral("4"); }));

    for (qint64 s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        ListBoxExt *list = window->pageServo->ListboxCVServo(s);
        for (qint64 row = 0; row < 16; ++row)
            list->SetCell(row, 1, QStringLiteral("x"));
        window->BeginUserRead();
        window->MakeAllServoListMFXRequest(s);
        ASSERT_TRUE(waitFor([&] { return !window->busy(); }));
        for (qint64 row = 0; row < 16; ++row) {
            const qint64 rising = row * 8;
            EXPECT_EQ(list->Cell(row, 1), QString::number(s == 0 ? rising : 248 - rising)) << row;
        }

        sim.clearRequests();
        for (qint64 row = 0; row < 16; ++row)
            list->SetSelected(row, true);
        window->SendAllServoListMFXValues(s);
        qsizetype writes = 0;
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            writes += r.kind == MfxDecoderSimulator::Request::Kind::Write;
        EXPECT_EQ(writes, 16);
        EXPECT_EQ(sim.table(kDecoderUid), original);
    }
}

} // namespace
