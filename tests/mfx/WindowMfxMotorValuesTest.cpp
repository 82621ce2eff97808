// The motor page's value decoder: every byte of a motor group into its control,
// fed straight to the decoder with the busy indicator on, and a whole read of
// every motor group after a structure scan of a simulated decoder.
#include "mfx/MfxMotorValues.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;

// A CV for each motor group, none shared.
const struct
{
    // A pointer to one qint64 member of MfxConfigModel, so a single table row can both set a
    // group's CV on the window and name that group to feed().
    CV group;
    // CVs 30 to 47 are all distinct, so a byte fed under one CV can reach only one group's
    // decoding.
    qint64 cv;
} kGroupCVs[] = {
    {&MfxConfigModel::pMotorSpeedTableCV, 30},   {&MfxConfigModel::pMotorControlCV, 31},
    {&MfxConfigModel::pMotorPWMCV, 32},          {&MfxConfigModel::pMotorXcelCV, 33},
    {&MfxConfigModel::pMotorTrimCV, 34},         {&MfxConfigModel::pMotorDirectionCV, 35},
    {&MfxConfigModel::pMotorBrakeCV, 36},        {&MfxConfigModel::pMotorTypeCV, 37},
    {&MfxConfigModel::pMotorGearCV, 38},         {&MfxConfigModel::pMotorReglerAnalogCV, 39},
    {&MfxConfigModel::pMotorReglerTypCV, 40},    {&MfxConfigModel::pMotorExtendedCV, 41},
    {&MfxConfigModel::pMotorDistanceCV, 42},     {&MfxConfigModel::pMotorBrakeDistanceCV, 43},
    {&MfxConfigModel::pMotor1ECV, 44},           {&MfxConfigModel::pMotorBrakeABCCV, 45},
    {&MfxConfigModel::pMotorBrakeSXCV, 46},      {&MfxConfigModel::pMotorControlInfoMTCV, 47},
};
using MfxDecoderLimits::kNoGroupCV;

// Everything the motor page shows, one line per control, so that a test can
// see that a byte changed exactly what it should and nothing else.
QStringList pageState(const MfxPageMotor &page)
{
    // Takes one snapshot of the page. Two snapshots of the same page list the same widgets, so
    // comparing them shows exactly which controls a byte touched.
    QStringList state;
    for (const QWidget *w : page.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // The casts are tried in this order. QRadioButton and QCheckBox fall through to the last
        // branch, and buttons that are not checkable add no line. Widgets of any other type never
        // show up in the state.
        if (const auto *slider = qobject_cast<const QSlider *>(w))
            state << name + QStringLiteral("=") + QString::number(slider->value());
        else if (const auto *field = qobject_cast<const QLineEdit *>(w))
            state << name + QStringLiteral("=") + field->text();
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            state << name + QStringLiteral("=") + label->text();
        else if (const auto *popup = qobject_cast<const QComboBox *>(w))
            state << name + QStringLiteral("=") + QString::number(popup->currentIndex());
        else if (const auto *box = qobject_cast<const QAbstractButton *>(w); box && box->isCheckable())
            state << name + QStringLiteral("=") + QString::number(box->isChecked()) + box->text();
    }
    return state;
}

// Builds one programming window per test and gives every motor group its own CV from kGroupCVs, so
// each test can feed single reply bytes by group.
class WindowMfxMotorValuesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Fixes the language setting before the window is built, so the captions and pop-up texts
        // the tests compare come from one known setting.
        app().gLanguage = 0;
        window = Window::create();
        // After this loop, cvOf(&MfxConfigModel::pMotorPWMCV) returns 32. No two groups share a CV
        // until a test changes one on purpose.
        for (const auto &g : kGroupCVs)
            window.data()->*g.group = g.cv;
    }

    void TearDown() override
    {
        // The window is deleted through the raw pointer. The QPointer then clears itself before
        // the app fixture tears down.
        delete window.data();
        AppFixture::TearDown();
    }

    // Reads the group's current CV through the member pointer, so a test that reassigns a CV sees
    // the new value.
    qint64 cvOf(CV group) const { return window.data()->*group; }

    // One reply byte as the routing hands it over, with the busy indicator on
    // as a read leaves it; every byte must switch it off.
    void feed(CV group, qint64 index, qint64 value) { feedCV(cvOf(group), index, value); }
    void feedCV(qint64 cv, qint64 index, qint64 value)
    {
        // The indicator is switched on before every byte. The expectations below can then pass
        // only if SetMFXMotorValue itself switched it off, even for bytes that change nothing.
        window->EnableChasingArrowAndCancelButton();
        window->SetMFXMotorValue(cv, index, value);
        // Streaming the CV and index names the failing byte when a whole table of bytes is fed in
        // one test.
        EXPECT_FALSE(window->busy()) << "cv " << cv << " index " << index;
        EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled()) << "cv " << cv << " index " << index;
    }

    MfxPageMotor &page() const { return *window->pageMotor; }
    // Rows are the motor page's slider numbers (0 to 40 in these tests), not byte indices.
    QSlider &slider(qint64 row) const { return *page().SliderMotorCV(row); }
    QRadioButton &pwmButton(qint64 n) const { return *page().RadioButtonMotorCVPWM(n); }

    QPointer<Window> window;
};

// Each byte a slider shows moves that slider and nothing else on the page.
TEST_F(WindowMfxMotorValuesTest, EachSliderByteMovesItsOwnSliderOnly)
{
    // Each run maps a contiguous range of one group's byte indices onto consecutive slider rows,
    // starting at firstRow.
    const struct
    {
        CV group;
        qint64 firstIndex;
        qint64 lastIndex;
        // The two pMotorExtendedCV runs skip indices 2 and 3. Those are the 16-bit slider's bytes,
        // covered by SixteenBitSlidersMergeByteByByte.
        qint64 firstRow;
    } runs[] = {
        {&MfxConfigModel::pMotorSpeedTableCV, 1, 2, 0},  {&MfxConfigModel::pMotorXcelCV, 1, 2, 2},
        {&MfxConfigModel::pMotorTrimCV, 1, 2, 4},        {&MfxConfigModel::pMotorControlCV, 1, 9, 6},
        {&MfxConfigModel::pMotorExtendedCV, 1, 1, 15},   {&MfxConfigModel::pMotorExtendedCV, 4, 4, 17},
        {&MfxConfigModel::pMotorDistanceCV, 1, 3, 25},   {&MfxConfigModel::pMotorBrakeDistanceCV, 2, 3, 30},
        {&MfxConfigModel::pMotor1ECV, 1, 2, 32},         {&MfxConfigModel::pMotorBrakeABCCV, 1, 1, 34},
        {&MfxConfigModel::pMotorBrakeSXCV, 1, 1, 35},    {&MfxConfigModel::pMotorControlInfoMTCV, 1, 5, 36},
    };
    for (const auto &run : runs) {
        for (qint64 index = run.firstIndex; index <= run.lastIndex; ++index) {
            // Example: pMotorControlCV index 4 gives row 6 + 4 − 1 = 9, and pMotorDistanceCV index
            // 3 gives row 27.
            const qint64 row = run.firstRow + index - run.firstIndex;
            SCOPED_TRACE(testing::Message() << "cv " << cvOf(run.group) << " index " << index << " row " << row);
            const QStringList before = pageState(page());
            // Each row gets its own value, 200 − row, so a byte landing on the wrong slider shows
            // up. Row 0 gets 200 and row 40 gets 160, both within one byte.
            feed(run.group, index, 200 - row);
            EXPECT_EQ(slider(row).value(), 200 - row);
            // The slider's handler carries the value into its row's field
            // (and the seconds label of rows 2 and 3).
            QStringList changed{QStringLiteral("SliderMotorCV_%1=%2").arg(row).arg(200 - row),
                                QStringLiteral("EditFieldMotorCV_%1=%2").arg(row).arg(200 - row)};
            // Rows 2 and 3 are the pMotorXcelCV bytes. For row 2 the value is 198, so the label
            // must read "49.50 sec.".
            if (row == 2 || row == 3)
                changed << QStringLiteral("StaticTextExplainMotorCV%1=%2 sec.")
                               .arg(row == 2 ? QStringLiteral("Acc") : QStringLiteral("Dec"))
                               .arg((200 - row) * 0.25, 0, 'f', 2);
            QStringList got = MfxWindowProbes::changedLines(before, pageState(page()));
            // Both lists are sorted so the check ignores the order in which findChildren returned
            // the widgets.
            got.sort();
            changed.sort();
            EXPECT_EQ(got, changed);
        }
    }
}

// Bytes the page has no control for, and CVs of no motor group, change
// nothing; the busy indicator goes off all the same.
TEST_F(WindowMfxMotorValuesTest, BytesWithoutAControlChangeNothing)
{
    // Each entry names a byte index just outside a run that the slider test covers, or an index
    // the page has no control for.
    const struct
    {
        CV group;
        qint64 index;
    } unshown[] = {
        {&MfxConfigModel::pMotorSpeedTableCV, 0},     {&MfxConfigModel::pMotorControlCV, 10},
        {&MfxConfigModel::pMotorControlCV, 0},        {&MfxConfigModel::pMotorXcelCV, 3},
        {&MfxConfigModel::pMotorTrimCV, 3},           {&MfxConfigModel::pMotorPWMCV, 3},
        {&MfxConfigModel::pMotorGearCV, 3},           {&MfxConfigModel::pMotorExtendedCV, 5},
        {&MfxConfigModel::pMotorDistanceCV, 6},       {&MfxConfigModel::pMotorBrakeDistanceCV, 4},
        {&MfxConfigModel::pMotor1ECV, 3},             {&MfxConfigModel::pMotorControlInfoMTCV, 6},
        // The regulator groups' second byte is no setting the page shows.
        {&MfxConfigModel::pMotorReglerAnalogCV, 2},   {&MfxConfigModel::pMotorReglerTypCV, 2},
    };
    // The state is taken once. Every byte in the loop must leave the page exactly as it was first
    // built, so any one stray write fails all the later checks too.
    const QStringList before = pageState(page());
    for (const auto &u : unshown) {
        SCOPED_TRACE(testing::Message() << "cv " << cvOf(u.group) << " index " << u.index);
        feed(u.group, u.index, 77);
        EXPECT_EQ(pageState(page()), before);
    }
    // kNoGroupCV is tried with several indices, since a CV of no group must be ignored whatever
    // its index.
    for (qint64 index : {1, 2, 5}) {
        feedCV(kNoGroupCV, index, 77);
        EXPECT_EQ(pageState(page()), before);
    }
}

// The first group in the page's order wins a CV that two groups name.
TEST_F(WindowMfxMotorValuesTest, ACVOfTwoGroupsIsTheEarlierGroups)
{
    // Both groups now name CV 33. pMotorXcelCV comes earlier in the page's order, so the byte must
    // be decoded as an Xcel byte.
    window->pMotorBrakeSXCV = window->pMotorXcelCV;
    feed(&MfxConfigModel::pMotorXcelCV, 1, 42);
    EXPECT_EQ(slider(2).value(), 42);
    // Row 35 is the pMotorBrakeSXCV slider. It must keep the 0 of a fresh page.
    EXPECT_EQ(slider(35).value(), 0);
}

// The 16-bit sliders take one byte at a time and keep the other one, in
// either order.
TEST_F(WindowMfxMotorValuesTest, SixteenBitSlidersMergeByteByByte)
{
    // Each case sets the slider to prior, feeds its bytes in the listed order and expects the
    // merged 16-bit value.
    const struct
    {
        const char *name;
        CV group;
        qint64 row;
        qint64 prior;
        QList<std::pair<qint64, qint64>> bytes; // index, value
        qint64 expected;
    } cases[] = {
        {"EMK high byte", &MfxConfigModel::pMotorExtendedCV, 16, 0x1234, {{2, 0xAB}}, 0xAB34},
        {"EMK high then low", &MfxConfigModel::pMotorExtendedCV, 16, 0x1234, {{2, 0xAB}, {3, 0xCD}}, 0xABCD},
        {"EMK low then high", &MfxConfigModel::pMotorExtendedCV, 16, 0x1234, {{3, 0xCD}, {2, 0xAB}}, 0xABCD},
        {"EMK from cleared", &MfxConfigModel::pMotorExtendedCV, 16, 0, {{3, 0x01}}, 0x0001},
        {"wheel low byte", &MfxConfigModel::pMotorDistanceCV, 28, 0x1234, {{5, 0x56}}, 0x1256},
        {"wheel high byte", &MfxConfigModel::pMotorDistanceCV, 28, 0x1234, {{4, 0x56}}, 0x5634},
        {"wheel high then low", &MfxConfigModel::pMotorDistanceCV, 28, 0xFFFF, {{4, 0x00}, {5, 0x7F}}, 0x007F},
        {"wheel low then high", &MfxConfigModel::pMotorDistanceCV, 28, 0, {{5, 0xFF}, {4, 0xFF}}, 0xFFFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The prior value is set straight on the slider, since the merge keeps whatever byte the
        // slider already holds.
        slider(c.row).setValue(int(c.prior));
        for (const auto &[index, value] : c.bytes)
            feed(c.group, index, value);
        EXPECT_EQ(slider(c.row).value(), c.expected);
    }
}

// The PWM label is built two digits at a time; its code ticks the radio
// button of its frequency and captions the pair by family.
TEST_F(WindowMfxMotorValuesTest, PwmLabelRadioButtonsAndCaptions)
{
    // Each case starts from a prior label text, feeds one PWM byte and expects the new label, the
    // ticked radio button and the pair of captions.
    const struct
    {
        const char *prior;
        qint64 index;
        qint64 value;
        const char *label;
        qint64 ticked; // -1 none
        bool twentyKHz;
    } cases[] = {
        {"", 1, 0x06, "06", -1, false},
        {"06", 2, 0x1A, "061Ah", 0, false},
        {"061Ah", 1, 0x0F, "0F1Ah", -1, false},
        {"0F1Ah", 2, 0x42, "0F42h", 1, true},
        {"", 1, 5, "05", -1, false},
        {"", 2, 0x35, "35h", -1, false},
        {"35h", 1, 0x0C, "0C35h", 1, false},
        {"061Ah", 1, 0x07, "071Ah", -1, false},
        {"071Ah", 2, 0xA1, "07A1h", 0, true},
        {"0F42h", 2, 0xA1, "0FA1h", -1, false},
        {"07A1h", 1, 0xFF, "FFA1h", -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.prior << "\" index " << c.index << " byte " << c.value);
        page().StaticTextMotorCVPWM->setText(QString::fromLatin1(c.prior));
        // The button the new code does not name must be cleared.
        (c.ticked == 0 ? pwmButton(1) : pwmButton(0)).setChecked(true);
        // The caption is set to the opposite of what the case expects. Only a decoder that
        // rewrites both captions on every byte passes the checks below.
        pwmButton(0).setText(c.twentyKHz ? QStringLiteral("15 kHz") : QStringLiteral("20 kHz"));

        feed(&MfxConfigModel::pMotorPWMCV, c.index, c.value);
        EXPECT_EQ(page().StaticTextMotorCVPWM->text(), QLatin1String(c.label));
        EXPECT_EQ(pwmButton(0).isChecked(), c.ticked == 0);
        EXPECT_EQ(pwmButton(1).isChecked(), c.ticked == 1);
        EXPECT_EQ(pwmButton(0).text(), c.twentyKHz ? QStringLiteral("20 kHz") : QStringLiteral("15 kHz"));
        EXPECT_EQ(pwmButton(1).text(), c.twentyKHz ? QStringLiteral("40 kHz") : QStringLiteral("30 kHz"));
    }
}

// Every type code to the row of its text, or to none, with its field; a
// code without a row takes away the row the one before selected.
TEST_F(WindowMfxMotorValuesTest, EveryTypeCodeSelectsItsRowOrNone)
{
    const QComboBox &popup = *page().PopupMenuMotorCVType;
    // The pop-up has 27 rows: the four runs below (9 + 5 + 5 + 5) plus the three separator rows.
    ASSERT_EQ(popup.count(), 27);
    // The runs of codes with rows, the separator row before each run.
    const struct
    {
        qint64 firstCode;
        qint64 lastCode;
        qint64 firstRow;
    } runs[] = {{0, 8, 0}, {19, 23, 10}, {35, 39, 16}, {51, 55, 22}};
    for (qint64 code = 0; code <= 60; ++code) {
        SCOPED_TRACE(code);
        // Example: code 37 falls in the third run, giving row 16 + 37 − 35 = 18. Code 10 is in no
        // run and stays at −1.
        qint64 row = -1;
        for (const auto &run : runs) {
            // A code falls into at most one run, so the loop never overwrites a row it has found.
            if (code >= run.firstCode && code <= run.lastCode)
                row = run.firstRow + code - run.firstCode;
        }
        // The codes are fed in rising order. Each code without a row therefore follows one that
        // selected a row, and must clear it.
        feed(&MfxConfigModel::pMotorTypeCV, 1, code);
        EXPECT_EQ(popup.currentIndex(), row);
        // Field 23 shows the raw code whether or not the pop-up has a row for it.
        EXPECT_EQ(page().EditFieldMotorCV(23)->text(), QString::number(code));
    }
    for (qint64 separator : {9, 15, 21})
        EXPECT_TRUE(popup.itemText(int(separator)).isEmpty()) << separator;

    // Spot checks that the texts sit on the rows the runs give. For example, code 20 lands on row
    // 11.
    const struct
    {
        qint64 code;
        const char *text;
    } texts[] = {
        {0, "mLD/mSD: AUX5+AUX6"},
        {8, "mLD/mSD: small DC (e.g. Robel, FW 3.2.0.0 (2017))"},
        {20, "mLD/mSD: Glockenanker, dynamisch reduziert"},
        {35, "mLD/mSD: HLA C90, ohne Analogregelung"},
        {55, "mLD/mSD: DC gauge 1, dynamisch reduziert, ohne Analogreg."},
    };
    for (const auto &t : texts) {
        feed(&MfxConfigModel::pMotorTypeCV, 1, t.code);
        EXPECT_EQ(popup.currentText(), QString::fromUtf8(t.text)) << t.code;
    }
}

TEST_F(WindowMfxMotorValuesTest, RegulatorBytesSelectTheirRowsAndFields)
{
    const struct
    {
        CV group;
        // A pointer to the page member that holds this regulator's pop-up, so both regulators
        // share the loop below.
        QComboBox *MfxPageMotor::*popup;
        // The row field that must show the raw code of the first byte.
        qint64 field;
        QStringList rows;
    } regulators[] = {
        {&MfxConfigModel::pMotorReglerAnalogCV, &MfxPageMotor::PopupMenuMotorCVReglerAnalog, 18,
         {"analog ungeregelt", "analog geregelt", "reserved 1", "reserved 2"}},
        {&MfxConfigModel::pMotorReglerTypCV, &MfxPageMotor::PopupMenuMotorCVReglerTyp, 19,
         {"2-Pkt", "Auto-PI", "PID", "Zustand", "reserved 1", "reserved 2"}},
    };
    for (const auto &r : regulators) {
        QComboBox &popup = *(page().*r.popup);
        SCOPED_TRACE(popup.objectName().toStdString());
        EXPECT_EQ(popup.currentIndex(), -1) << "a fresh page shows no setting";
        QStringList texts;
        for (int i = 0; i < popup.count(); ++i)
            texts << popup.itemText(i);
        EXPECT_EQ(texts, r.rows);
        // The loop runs two codes past the last row. For the four-row analog list, codes 4 and 5
        // must leave the pop-up at −1 while the field still shows 4 and 5.
        for (qint64 code = 0; code <= r.rows.size() + 1; ++code) {
            feed(r.group, 1, code);
            EXPECT_EQ(popup.currentIndex(), code < r.rows.size() ? code : -1) << code;
            EXPECT_EQ(page().EditFieldMotorCV(r.field)->text(), QString::number(code));
        }
    }
}

// The text forms the pop-up setters take from the row fields as well.
TEST_F(WindowMfxMotorValuesTest, PopupSettersReadTheNumberTheTextBeginsWith)
{
    // Each case gives the row that text selects in the type pop-up and in the two regulator
    // pop-ups. The regulator pop-ups share a column because both take the same codes 0 to 3 here.
    const struct
    {
        const char *text;
        int typeRow;
        int analogRow;
    } cases[] = {
        {"", -1, -1},     {"abc", -1, -1}, {" 2", 2, 2},  {"3.9", 3, 3},   {"2x", 2, 2},
        {"-0.5", 0, 0},   {"-3", -1, -1},  {"20", 11, -1}, {".5", 0, 0},   {"+", -1, -1},
    };
    QComboBox &type = *page().PopupMenuMotorCVType;
    QComboBox &analog = *page().PopupMenuMotorCVReglerAnalog;
    QComboBox &typ = *page().PopupMenuMotorCVReglerTyp;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The pop-ups are preset to rows no case expects. A −1 or 0 result must then come from the
        // setter, not be left over.
        type.setCurrentIndex(5);
        analog.setCurrentIndex(1);
        typ.setCurrentIndex(1);
        window->SetMFXMotorTypePopupMenu(QString::fromLatin1(c.text));
        window->SetMFXMotorAnalogReglerPopupMenu(QString::fromLatin1(c.text));
        window->SetMFXMotorAnalogTypPopupMenu(QString::fromLatin1(c.text));
        EXPECT_EQ(type.currentIndex(), c.typeRow);
        EXPECT_EQ(analog.currentIndex(), c.analogRow);
        EXPECT_EQ(typ.currentIndex(), c.analogRow);
    }
}

TEST_F(WindowMfxMotorValuesTest, DirectionAndBrakingBitsTickTheirBoxes)
{
    QCheckBox &reverse = *page().CheckBoxMotorCVDirection;
    // Values 1 and 255 tick the box and 0 clears it. Each 0 follows a tick, so the clearing is
    // checked too.
    for (const auto &[value, ticked] : {std::pair{1, true}, {0, false}, {255, true}, {0, false}}) {
        feed(&MfxConfigModel::pMotorDirectionCV, 1, value);
        EXPECT_EQ(reverse.isChecked(), ticked) << value;
    }

    // Calls boxes with each number in members, in order, and returns the numbers of those that are
    // checked.
    const auto ticks = [](const auto &boxes, std::initializer_list<int> members) {
        QList<int> ticked;
        for (int n : members) {
            if (boxes(n)->isChecked())
                ticked << n;
        }
        return ticked;
    };
    const struct
    {
        qint64 value;
        QList<int> section; // ticked boxes of the braking section
        QList<int> way;     // of the braking-way configuration
    } cases[] = {
        {0x31, {0, 4, 5}, {0}}, {0x0E, {}, {1}}, {0x10, {4}, {}},
        {0x02, {}, {1}},        {0x03, {0}, {0, 1}}, {0xFF, {0, 4, 5}, {0, 1}}, {0x00, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // The same byte goes to both groups, so one value checks both box sets.
        feed(&MfxConfigModel::pMotorBrakeCV, 1, c.value);
        feed(&MfxConfigModel::pMotorBrakeDistanceCV, 1, c.value);
        EXPECT_EQ(ticks(page().CheckBoxMotorCVMBremsstrecke, {0, 4, 5}), c.section);
        EXPECT_EQ(ticks(page().CheckBoxMotorCVBremswegKonfig, {0, 1}), c.way);
    }
}

// A gear byte goes into its field; a second byte of 0 means the value is kept
// low byte first; the combined value follows the byte order.
TEST_F(WindowMfxMotorValuesTest, GearBytesAndLittleEndian)
{
    // Index 1 fills gear field 0 and index 2 fills field 1. A second byte of 0 ticks the
    // little-endian box, a nonzero one clears it, and index 1 leaves the box as it was.
    const struct
    {
        const char *name;
        bool priorLittleEndian;
        const char *priorBytes[2];
        qint64 index;
        qint64 value;
        const char *bytes[2];
        bool littleEndian;
        const char *gear;
    } cases[] = {
        {"high byte, big endian", false, {"", ""}, 1, 0x01, {"1", ""}, false, "256"},
        {"low byte clears little endian", true, {"1", ""}, 2, 0x2C, {"1", "44"}, false, "300"},
        {"low byte 0 ticks little endian", false, {"44", "7"}, 2, 0, {"44", "0"}, true, "44"},
        {"first byte keeps little endian", true, {"1", "0"}, 1, 0x2C, {"44", "0"}, true, "44"},
        {"first byte keeps big endian", false, {"1", "3"}, 1, 0x02, {"2", "3"}, false, "515"},
    };
    QCheckBox &littleEndian = *page().CheckBoxMotorGearByteLittleEndian;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The prior box state and both fields are set before the byte, since the decoder merges
        // with what the page already shows.
        littleEndian.setChecked(c.priorLittleEndian);
        for (int n = 0; n < 2; ++n)
            page().EditFieldMotorGearByte(n)->setText(QString::fromLatin1(c.priorBytes[n]));
        feed(&MfxConfigModel::pMotorGearCV, c.index, c.value);
        EXPECT_EQ(page().EditFieldMotorGearByte(0)->text(), QLatin1String(c.bytes[0]));
        EXPECT_EQ(page().EditFieldMotorGearByte(1)->text(), QLatin1String(c.bytes[1]));
        EXPECT_EQ(littleEndian.isChecked(), c.littleEndian);
        EXPECT_EQ(page().EditFieldMotorCV(24)->text(), QLatin1String(c.gear));
    }
}

// The decoder relies on the controls' change signals, which fire for its own
// changes too.
TEST_F(WindowMfxMotorValuesTest, DecodedValuesRaiseTheControlsChangeSignals)
{
    int sliderChanges = 0;
    int popupChanges = 0;
    int toggles = 0;
    int gearEdits = 0;
    // Slider 16 is the EMK slider, which pMotorExtendedCV index 2 reaches.
    QObject::connect(&slider(16), &QSlider::valueChanged, window, [&] { ++sliderChanges; });
    QObject::connect(page().PopupMenuMotorCVType, &QComboBox::currentIndexChanged, window, [&] { ++popupChanges; });
    QObject::connect(page().RadioButtonMotorCVPWM(1), &QRadioButton::toggled, window, [&] { ++toggles; });
    QObject::connect(page().EditFieldMotorGearByte(0), &QLineEdit::textChanged, window, [&] { ++gearEdits; });
    feed(&MfxConfigModel::pMotorExtendedCV, 2, 1);
    feed(&MfxConfigModel::pMotorTypeCV, 1, 3);
    // With "0C" as the prior label, the byte 0x35 completes "0C35h". That ticks button 1, giving
    // exactly one toggle.
    page().StaticTextMotorCVPWM->setText(QStringLiteral("0C"));
    feed(&MfxConfigModel::pMotorPWMCV, 2, 0x35);
    feed(&MfxConfigModel::pMotorGearCV, 1, 9);
    // Each control's signal must fire exactly once: once for its decoded change, with no repeat
    // from the handlers.
    EXPECT_EQ(sliderChanges, 1);
    EXPECT_EQ(popupChanges, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(gearEdits, 1);
}

// ------------------------------------------------- through a real decoder

// A decoder whose motor block has every group the page knows.
MfxDecoderTable allMotorGroupsDecoder()
{
    // Builds 28 steps: 3, 12, 21 and so on. The read test takes only the first two, so sliders 0
    // and 1 show 3 and 12.
    QByteArray speedTable;
    for (int step = 0; step < 28; ++step)
        speedTable += char(3 + step * 9);
    // Besides the product element, the root lists only the blocks element, and the motor block
    // holds the elements that follow.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::MotorBlock, 1,
               {
                   {17, bytes({20})},
                   {18, bytes({0x0F, 0x42})},
                   {19, bytes({3, 10})},
                   {20, bytes({128, 127})},
                   {21, bytes({61, 62, 63, 64})},
                   {22, bytes({0x31})},
                   {23, speedTable},
                   {24, bytes({0x01, 0x2C})},
                   {25, bytes({1})},
                   {26, bytes({2, 9})},
                   {27, bytes({4, 9})},
                   {28, bytes({10, 0x12, 0x34, 20})},
                   {29, bytes({21, 22, 23, 0x01, 0x02})},
                   {30, bytes({7, 8})},
                   {31, bytes({3, 40, 50})},
                   {32, bytes({11})},
                   {33, bytes({12})},
                   {34, bytes({81, 82, 83, 84, 85})},
               })
        .build();
}

// Opens the window on a simulated decoder that holds every motor group in allMotorGroupsDecoder.
class WindowMfxMotorReadTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(allMotorGroupsDecoder());
    }

    // Scans only the motor elements, which assigns the groups their CVs for the read that follows.
    bool scanMotorBlock() { return scanOnly({&MfxPageIdentify::CheckBoxReadMotorElements}); }
};

// Each group read whole, as its bytes arrive from the decoder: the page shows
// what the decoder holds.
TEST_F(WindowMfxMotorReadTest, ReadingEveryGroupShowsTheDecodersValues)
{
    ASSERT_TRUE(scanMotorBlock());
    const struct
    {
        CV group;
        qint64 count;
    } reads[] = {
        {&MfxConfigModel::pMotorTypeCV, 1},          {&MfxConfigModel::pMotorPWMCV, 2},
        {&MfxConfigModel::pMotorXcelCV, 2},          {&MfxConfigModel::pMotorTrimCV, 2},
        {&MfxConfigModel::pMotorControlCV, 4},       {&MfxConfigModel::pMotorBrakeCV, 1},
        {&MfxConfigModel::pMotorSpeedTableCV, 2},    {&MfxConfigModel::pMotorGearCV, 2},
        {&MfxConfigModel::pMotorDirectionCV, 1},     {&MfxConfigModel::pMotorReglerAnalogCV, 2},
        {&MfxConfigModel::pMotorReglerTypCV, 2},     {&MfxConfigModel::pMotorExtendedCV, 4},
        {&MfxConfigModel::pMotorDistanceCV, 5},      {&MfxConfigModel::pMotor1ECV, 2},
        {&MfxConfigModel::pMotorBrakeDistanceCV, 3}, {&MfxConfigModel::pMotorBrakeABCCV, 1},
        {&MfxConfigModel::pMotorBrakeSXCV, 1},       {&MfxConfigModel::pMotorControlInfoMTCV, 5},
    };
    // The user read is begun before any request is queued, so every request below belongs to it.
    window->BeginUserRead();
    for (const auto &r : reads) {
        // A group the scan did not find would still have no positive CV, and its request would not
        // reach the decoder.
        ASSERT_GT(window.data()->*r.group, 0);
        // Asks for count bytes starting at index 1. Some counts stop short of a group's bytes,
        // such as 2 of the speed table's 28 and 4 of the control group's bytes.
        window->MakeMultipleCVMfxRequest(window.data()->*r.group, 1, r.count);
    }
    MfxPageMotor &page = *window->pageMotor;
    // The control-info group comes last.
    ASSERT_TRUE(waitFor([&] { return page.SliderMotorCV(40)->value() == 85; }));

    // Rows 0 to 9 are the speed table (3, 12), the Xcel pair (3, 10), the trim pair (128, 127) and
    // the four control bytes read.
    const QList<int> sliders = {3, 12, 3, 10, 128, 127, 61, 62, 63, 64};
    for (int row = 0; row < sliders.size(); ++row)
        EXPECT_EQ(page.SliderMotorCV(row)->value(), sliders[row]) << row;
    // Row 28 shows 0x0102 from the fourth and fifth distance bytes. Rows 30 and 31 take bytes 2
    // and 3 of the braking-distance group, whose first byte, 3, ticks both way boxes.
    const QList<std::pair<int, int>> more = {{15, 10}, {16, 0x1234}, {17, 20}, {25, 21}, {26, 22}, {27, 23},
                                             {28, 0x0102}, {30, 40}, {31, 50}, {32, 7}, {33, 8}, {34, 11},
                                             {35, 12}, {36, 81}, {37, 82}, {38, 83}, {39, 84}, {40, 85}};
    for (const auto &[row, value] : more)
        EXPECT_EQ(page.SliderMotorCV(row)->value(), value) << row;
    // Type code 20 lands on row 11, the second code of the 19 to 23 run, and field 23 shows it
    // raw.
    EXPECT_EQ(page.PopupMenuMotorCVType->currentIndex(), 11);
    EXPECT_EQ(page.EditFieldMotorCV(23)->text(), QStringLiteral("20"));
    // The two PWM bytes 0x0F and 0x42 build "0F42h", which ticks button 1 and sets the 20/40 kHz
    // captions.
    EXPECT_EQ(page.StaticTextMotorCVPWM->text(), QStringLiteral("0F42h"));
    EXPECT_TRUE(page.RadioButtonMotorCVPWM(1)->isChecked());
    EXPECT_EQ(page.RadioButtonMotorCVPWM(0)->text(), QStringLiteral("20 kHz"));
    EXPECT_TRUE(page.CheckBoxMotorCVMBremsstrecke(0)->isChecked());
    EXPECT_TRUE(page.CheckBoxMotorCVMBremsstrecke(4)->isChecked());
    EXPECT_TRUE(page.CheckBoxMotorCVMBremsstrecke(5)->isChecked());
    EXPECT_EQ(page.EditFieldMotorCV(24)->text(), QStringLiteral("300"));
    EXPECT_FALSE(page.CheckBoxMotorGearByteLittleEndian->isChecked());
    EXPECT_TRUE(page.CheckBoxMotorCVDirection->isChecked());
    // The regulator groups' second byte (9) does not displace the first.
    EXPECT_EQ(page.PopupMenuMotorCVReglerAnalog->currentIndex(), 2);
    EXPECT_EQ(page.EditFieldMotorCV(18)->text(), QStringLiteral("2"));
    EXPECT_EQ(page.PopupMenuMotorCVReglerTyp->currentIndex(), 4);
    EXPECT_EQ(page.EditFieldMotorCV(19)->text(), QStringLiteral("4"));
    EXPECT_TRUE(page.CheckBoxMotorCVBremswegKonfig(0)->isChecked());
    EXPECT_TRUE(page.CheckBoxMotorCVBremswegKonfig(1)->isChecked());
    // Every byte switches the indicator off, and nothing switches it back on, so after the last
    // reply the window must not be busy.
    EXPECT_FALSE(window->busy());
}

} // namespace
