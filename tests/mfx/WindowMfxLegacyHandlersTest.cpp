// The legacy pages' handlers: rows written to and read from a simulated
// decoder through their buttons' bindings, refused values and bindings, the
// flags and function boxes editing their fields, and the two scroll bars.
#include "mfx/MfxLegacyHandlers.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"

#include "core/Canvas.h"
#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>

#include <functional>

namespace {

using Window = WindowMfxProgramming;

// A loco's legacy block of version 1 with all five groups, each with a
// two-byte function mask (right-aligned in the large boxes): AC and DC analog
// with speed ranges, MM, DCC and SX with addresses. Group g's CVs are
// 9 + 4 g (protocol) to 12 + 4 g (address or speed range).
MfxDecoderTable legacyLoco()
{
    // Each group is four elements in CV order: 16 protocol, 17 flags, 18 the two-byte function
    // mask, then 19 (address) or 20 (speed range). Protocols 1 to 5 caption the boxes AC analog,
    // DC analog, MM, DCC and SX. Group 3's flags 0x03 are what the long-address case starts from,
    // and group 2's address bytes 3, 1, 12, 85 show as 1, 2, 3, 0 through the MM2 converter.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::LegacyBlock, 1,
               {
                   {16, bytes({1})}, {17, bytes({1})}, {18, bytes({0, 0x81})}, {20, bytes({10, 200})},
                   {16, bytes({2})}, {17, bytes({0})}, {18, bytes({0, 0})}, {20, bytes({20, 180})},
                   {16, bytes({3})}, {17, bytes({0x13})}, {18, bytes({0, 1})}, {19, bytes({3, 1, 12, 85})},
                   {16, bytes({4})}, {17, bytes({0x03})}, {18, bytes({0, 2})}, {19, bytes({0, 3, 0xC0, 0x80})},
                   {16, bytes({5})}, {17, bytes({1})}, {18, bytes({0x12, 0x34})}, {19, bytes({77, 0, 0, 0})},
               },
               4, 8)
        .build();
}

// Rows run 0 protocol, 1 flags, 2 functions, 3 address or speed range; e.g. cvOf(2, 3) = 9 + 8 + 3
// = 20, the MM group's address CV.
constexpr int cvOf(int group, int row)
{
    return 9 + 4 * group + row;
}

// Buttons number 4 g + row, twenty in all. Fields number 14 g + offset for groups 0 to 3: protocol
// 0, flags 1, eight function bytes from 2, and address or speed-range bytes from 10. Group 4 sits
// at 56 to 63 with only two function bytes, 58 and 59.
class WindowMfxLegacyHandlersTest : public MfxSimulatedDecoderFixture
{
public:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(legacyLoco());
        useShortWaits();
        m_app->gLanguage = 0;
        // While this is set, group 2's address fields show converted MM2 addresses rather than raw
        // bytes.
        m_app->gCVprogM4FensterTranslateBinaryToMM2 = true;
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadLegacyElements}));
        // Write button 11, group 2's address row, must be bound to CV 20 with 1 and 4, the start
        // index and byte count its four-byte writes below rely on.
        ASSERT_EQ(MfxWindowProbes::binding(pages().PushButtonLegacyWriteCV(11)),
                  QStringLiteral("%1:1:4").arg(cvOf(2, 3)));
        // Every row once, so the boxes carry their protocols' captions.
        for (qint64 button = 0; button < 20; ++button) {
            // Reading a row's protocol byte captions its box; without these reads group 2 would
            // not be titled "MM".
            pages().PushButtonLegacyReadCV(button)->click();
            ASSERT_TRUE(waitUntilIdle()) << button;
        }
        ASSERT_EQ(pages().GroupBoxLegacy(2)->title(), QStringLiteral("MM"));
        // Drops the setup reads so writesSent and the request checks count only each test's own
        // traffic.
        sim.clearRequests();
    }

    MfxPagesLegacy &pages() const { return *window->pagesLegacy; }
    QLineEdit &field(qint64 i) const { return *pages().EditFieldLegacyCV(i); }
    // Fills consecutive fields from first, e.g. setFields(38, four texts) fills group 2's address
    // fields 38 to 41.
    void setFields(qint64 first, const QStringList &texts)
    {
        for (qsizetype k = 0; k < texts.size(); ++k)
            field(first + k).setText(texts[k]);
    }
    QByteArray decoderBytes(int cv, int count) const
    {
        QByteArray held;
        // Indices start at 1 as the bindings do; a byte the simulator lacks reads as 0xEE, so it
        // cannot pass for a written 0.
        for (int index = 1; index <= count; ++index)
            held += char(sim.byte(kDecoderUid, cv, index).value_or(0xEE));
        return held;
    }
    // Clearing the target bytes first means the expected bytes can only come from the case's own
    // write.
    void zero(int cv, int count)
    {
        for (int index = 1; index <= count; ++index)
            sim.setByte(kDecoderUid, cv, index, 0);
    }
    qsizetype writesSent() const
    {
        qsizetype writes = 0;
        // Only write requests count; a write case expects one per byte of its row.
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            writes += r.kind == MfxDecoderSimulator::Request::Kind::Write ? 1 : 0;
        return writes;
    }
    // The status line where a refusal's text appears.
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
};

// What the user does, which write button then goes, and the bytes the
// decoder holds afterwards.
TEST_F(WindowMfxLegacyHandlersTest, WrittenRowsLeaveTheirBytesInTheDecoder)
{
    // A case's button is 4 g + row, so 11 is group 2's address row and 2 is group 0's function
    // row.
    const struct
    {
        const char *name;
        std::function<void(WindowMfxLegacyHandlersTest &)> edit;
        qint64 button;
        int cv;
        QByteArray expected;
    } cases[] = {
        {"MM2 addresses through the converter",
         [](auto &t) { t.setFields(38, {"1", "2", "3", "0"}); }, 11, cvOf(2, 3), bytes({3, 1, 12, 0x55})},
        {"F3 of box 0 in its right-aligned row",
         [](auto &t) {
             // Fields 8 and 9 are group 0's last two function bytes, where its two-byte mask sits
             // right-aligned.
             t.setFields(8, {"0", "0"});
             // Box 59 is F3 in the row of boxes 56 to 63 that field 9 drives, so bit 3 gives 8 and
             // the write sends bytes 0, 8.
             t.pages().CheckBoxLegacyFunc(59)->click();
             EXPECT_EQ(t.field(9).text(), QStringLiteral("8"));
         },
         2, cvOf(0, 2), bytes({0, 8})},
        {"F9 of the small box", [](auto &t) { t.setFields(58, {"0", "0"}); t.pages().CheckBoxLegacyFunc(257)->click(); },
         18, cvOf(4, 2), bytes({2, 0})},
        {"DCC long address on flags 3", [](auto &t) { t.pages().CheckBoxLegacyDCCLongAddr->click(); }, 13, cvOf(3, 1),
         bytes({35})},
        {"'3 Adr.' on flags 1",
         [](auto &t) {
             // Field 29 is group 2's flags; from 1, pop-up index 2 puts 2 into bits 2 and 3,
             // giving 1 + 8 = 9.
             t.field(29).setText(QStringLiteral("1"));
             t.pages().PopupMenuLegacyMM2Addressen->setCurrentIndex(2);
         },
         9, cvOf(2, 1), bytes({9})},
        {"raw addresses with translation off",
         [](auto &t) {
             // With the converter off the field texts go out as they stand; the loop switches it
             // back on for the next case.
             app().gCVprogM4FensterTranslateBinaryToMM2 = false;
             t.setFields(38, {"1", "2", "3", "255"});
         },
         11, cvOf(2, 3), bytes({1, 2, 3, 0xFF})},
        {"the DCC addresses never translated", [](auto &t) { t.setFields(52, {"0", "3", "192", "129"}); }, 15,
         cvOf(3, 3), bytes({0, 3, 0xC0, 0x81})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on every case because one case turns the converter off.
        m_app->gCVprogM4FensterTranslateBinaryToMM2 = true;
        zero(c.cv, int(c.expected.size()));
        c.edit(*this);
        pages().PushButtonLegacyWriteCV(c.button)->click();
        EXPECT_EQ(decoderBytes(c.cv, int(c.expected.size())).toHex(' '), c.expected.toHex(' '));
        // One write frame per byte of the row, e.g. four for an address row.
        EXPECT_EQ(writesSent(), c.expected.size());
        sim.clearRequests();
    }
}

// A field that is no byte, an MM2 address the converter has no byte for, and
// a binding longer than its row: the status line names the range, a beep, the
// fields keep their texts and no write frame goes out.
TEST_F(WindowMfxLegacyHandlersTest, WritesTheRowCannotHoldAreRefused)
{
    // Each case breaks either a field's text or the button's CVByteCount, so the row no longer
    // fits its binding.
    const struct
    {
        const char *name;
        std::function<void(WindowMfxLegacyHandlersTest &)> edit;
        qint64 button;
    } cases[] = {
        {"flags 300", [](auto &t) { t.field(1).setText(QStringLiteral("300")); }, 1},
        {"flags 260 (was its low byte)", [](auto &t) { t.field(1).setText(QStringLiteral("260")); }, 1},
        {"flags -1", [](auto &t) { t.field(1).setText(QStringLiteral("-1")); }, 1},
        {"flags abc", [](auto &t) { t.field(1).setText(QStringLiteral("abc")); }, 1},
        {"flags empty", [](auto &t) { t.field(1).clear(); }, 1},
        {"function byte 2.5", [](auto &t) { t.setFields(8, {"1", "2.5"}); }, 2},
        {"MM2 address 256 (was FF)", [](auto &t) { t.setFields(38, {"1", "2", "3", "256"}); }, 11},
        {"raw address 300 (was 2C)",
         [](auto &t) {
             // 300 is refused here too, with the converter out of the way, just as it is for a
             // flags field.
             app().gCVprogM4FensterTranslateBinaryToMM2 = false;
             t.setFields(38, {"1", "2", "3", "300"});
         },
         11},
        {"flags binding of two bytes", [](auto &t) { t.pages().PushButtonLegacyWriteCV(1)->CVByteCount = 2; }, 1},
        {"small box's function binding of three bytes",
         [](auto &t) { t.pages().PushButtonLegacyWriteCV(18)->CVByteCount = 3; }, 18},
        {"address binding of five bytes", [](auto &t) { t.pages().PushButtonLegacyWriteCV(15)->CVByteCount = 5; },
         15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_app->gCVprogM4FensterTranslateBinaryToMM2 = true;
        // A copy of the whole decoder table, compared after the click to show no byte changed.
        const MfxDecoderTable before = sim.table(kDecoderUid);
        c.edit(*this);
        QStringList texts;
        // All 64 texts, so the check covers every field and not only the clicked row.
        for (qint64 i = 0; i < 64; ++i)
            texts << field(i).text();
        // Cleared so the refusal text checked below can only come from this click.
        window->HinweisTextSchreibErfolg->clear();
        const int beeps = presenter->beeps;
        pages().PushButtonLegacyWriteCV(c.button)->click();
        // Exactly one beep per refused click.
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_EQ(status(), MfxValueCheck::refusal(1));
        EXPECT_EQ(writesSent(), 0);
        EXPECT_EQ(sim.table(kDecoderUid), before);
        for (qint64 i = 0; i < 64; ++i)
            EXPECT_EQ(field(i).text(), texts[i]) << "field " << i;
    }
}

// Read empties the row's fields, asks for the bound CV from index 1 with the
// binding's count, and the decoder's answer fills the same fields.
TEST_F(WindowMfxLegacyHandlersTest, ReadEmptiesTheRowAndRequestsItsBinding)
{
    // Each row read: its button, its first field and what the decoder's bytes show as.
    const struct
    {
        qint64 button;
        qint64 firstField;
        QStringList shown;
    } cases[] = {
        {1, 1, {"1"}},
        {2, 8, {"0", "129"}},
        {18, 58, {"18", "52"}},
        {11, 38, {"1", "2", "3", "0"}},
        {7, 24, {"20", "180"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        CVReadPushButton *read = pages().PushButtonLegacyReadCV(c.button);
        // Putting "99" into each field makes the emptying to "0" visible before the reply arrives.
        setFields(c.firstField, QStringList(c.shown.size(), QStringLiteral("99")));
        read->click();
        // Checked before waitUntilIdle, so the row reads "0" while its request is still
        // outstanding.
        for (qsizetype k = 0; k < c.shown.size(); ++k)
            EXPECT_EQ(field(c.firstField + k).text(), QStringLiteral("0")) << k;
        ASSERT_TRUE(waitUntilIdle());
        // One request per row, not per byte, whose count covers the whole row, e.g. 4 for button
        // 11.
        ASSERT_EQ(sim.requests().size(), 1);
        EXPECT_EQ(sim.requests().at(0).cv, read->CVnr);
        EXPECT_EQ(sim.requests().at(0).index, 1);
        EXPECT_EQ(sim.requests().at(0).count, c.shown.size());
        // Group 0's function bytes 0, 0x81 show as 0 and 129, group 4's 0x12, 0x34 as 18 and 52,
        // and group 1's speed range 20, 180 as it stands.
        for (qsizetype k = 0; k < c.shown.size(); ++k)
            EXPECT_EQ(field(c.firstField + k).text(), c.shown[k]) << k;
        sim.clearRequests();
    }

    // A binding longer than its row empties only the row's own field.
    field(1).setText(QStringLiteral("7"));
    field(2).setText(QStringLiteral("7"));
    // Three bytes on group 0's flags row would reach field 2, its first function field; neither
    // the click nor the reply may touch it.
    pages().PushButtonLegacyReadCV(1)->CVByteCount = 3;
    pages().PushButtonLegacyReadCV(1)->click();
    EXPECT_EQ(field(1).text(), QStringLiteral("0"));
    EXPECT_EQ(field(2).text(), QStringLiteral("7"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(field(2).text(), QStringLiteral("7"));
}

// A group the scan did not bind beeps on Read and Write and sends nothing.
TEST_F(WindowMfxLegacyHandlersTest, AnUnboundRowOnlyBeeps)
{
    // Group 4's rows 0 to 3 get CV -1, a count of 0 and false, leaving buttons 16 to 19 without a
    // binding.
    window->EnableGroupBoxLegacy(4, -1, 0, 3, 0, 0, false);
    field(57).setText(QStringLiteral("1"));
    const int beeps = presenter->beeps;
    // 17 is group 4's flags row; 20 and -1 lie outside the buttons 0 to 19. Each of the four calls
    // beeps once.
    window->PushButtonLegacyReadCV_Action(17);
    window->PushButtonLegacyWriteCV_Action(17);
    window->PushButtonLegacyReadCV_Action(20);
    window->PushButtonLegacyWriteCV_Action(-1);
    EXPECT_EQ(presenter->beeps, beeps + 4);
    EXPECT_TRUE(sim.requests().isEmpty());
    // Field 57, group 4's flags, keeps its text because an unbound read does not empty it.
    EXPECT_EQ(field(57).text(), QStringLiteral("1"));
}

// ------------------------------------------------------------ chaining

class WindowMfxLegacyChainingTest : public AppFixture
{
public:
    // A window with no decoder: each group is bound to CV 100 + 10 g across rows 0 to 3, and its
    // caption is set by hand since no protocol byte is read.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = Window::create();
        window->InitWindow();
        const QString captions[] = {"AC analog", "DC analog", "MM", "DCC", "SX"};
        for (qint64 g = 0; g < 5; ++g) {
            window->EnableGroupBoxLegacy(g, 100 + 10 * g, 0, 3, 1, 0, true);
            // The caption decides which flag controls a flags field drives, so the MM and DCC
            // boxes need theirs here.
            pages().GroupBoxLegacy(g)->setTitle(captions[g]);
        }
    }
    void TearDown() override
    {
        // window.data() is null if the window has already been deleted, and deleting null does
        // nothing.
        delete window.data();
        AppFixture::TearDown();
    }
    MfxPagesLegacy &pages() const { return *window->pagesLegacy; }
    QLineEdit &field(qint64 i) const { return *pages().EditFieldLegacyCV(i); }
    // The ticks of boxes first .. last, "1" for a ticked one.
    QString ticks(const QList<QCheckBox *> &boxes) const
    {
        QString out;
        for (const QCheckBox *box : boxes)
            out += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    QString mmControls() const
    {
        // Active, V27 and Vary ticks followed by the pop-up index, e.g. "1003".
        return ticks({pages().CheckBoxLegacyGroupActive(2), pages().CheckBoxLegacyMM2V27,
                      pages().CheckBoxLegacyMM2FolgeAdrEin}) +
               QString::number(pages().PopupMenuLegacyMM2Addressen->currentIndex());
    }
    QString dccControls() const
    {
        // Active, 28-step, power and long-address ticks, in that order.
        return ticks({pages().CheckBoxLegacyGroupActive(3), pages().CheckBoxLegacyDCC28Steps,
                      pages().CheckBoxLegacyDCCPower, pages().CheckBoxLegacyDCCLongAddr});
    }
    QString functionRow(qint64 firstBox) const
    {
        QList<QCheckBox *> boxes;
        // Boxes from firstBox + 7 down to firstBox, so "00000001" means only firstBox is ticked,
        // e.g. F0 at 56.
        for (qint64 n = 7; n >= 0; --n)
            boxes << pages().CheckBoxLegacyFunc(firstBox + n);
        return ticks(boxes); // bit 7 first, as on screen
    }
    QPointer<Window> window;
};

// A flags field decodes into the controls its box's caption names; a
// function field into its row of eight boxes.
TEST_F(WindowMfxLegacyChainingTest, FieldsDecodeIntoTheirBoxesControls)
{
    const struct
    {
        qint64 field;
        const char *text;
        std::function<QString(const WindowMfxLegacyChainingTest &)> shown;
        const char *expected;
    } cases[] = {
        {29, "13", &WindowMfxLegacyChainingTest::mmControls, "1003"},
        {29, "18", &WindowMfxLegacyChainingTest::mmControls, "0110"},
        {29, "abc", &WindowMfxLegacyChainingTest::mmControls, "0000"},
        {43, "35", &WindowMfxLegacyChainingTest::dccControls, "1101"},
        {43, "4", &WindowMfxLegacyChainingTest::dccControls, "0010"},
        {2, "255", [](const auto &t) { return t.functionRow(0); }, "11111111"},
        {9, "1", [](const auto &t) { return t.functionRow(56); }, "00000001"},
        {9, "300", [](const auto &t) { return t.functionRow(56); }, "00101100"},
        {58, "128", [](const auto &t) { return t.functionRow(256); }, "10000000"},
        {59, "3", [](const auto &t) { return t.functionRow(264); }, "00000011"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " '" << c.text << "'");
        // MM 13 = 1 + 4 + 8 ticks active, leaves V27 (bit 1) and Vary (bit 4) off and gives pop-up
        // index 3 from bits 2 and 3. DCC 35 = 1 + 2 + 32 ticks active, 28 steps and long address
        // but leaves power (bit 2) off. 300 ticks its low byte 44, and "abc" ticks nothing.
        field(c.field).setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.shown(*this), QLatin1String(c.expected));
        // Decoding leaves the text exactly as typed, even "300" or "abc".
        EXPECT_EQ(field(c.field).text(), QString::fromLatin1(c.text));
        // The flag must be false again after each change.
        EXPECT_FALSE(window->WeAreFillingEditField);
    }

    // A box of another protocol moves no MM or DCC control; the address and
    // protocol fields move no box at all.
    for (const qint64 cleared : {2, 9, 29, 43, 58, 59})
        field(cleared).setText(QStringLiteral("0"));
    // Field 15 is group 1's flags under the DC analog caption, and fields 0, 10 and 60 are
    // protocol and address fields; none is an MM, DCC or function field.
    field(15).setText(QStringLiteral("255"));
    field(0).setText(QStringLiteral("255"));
    field(10).setText(QStringLiteral("255"));
    field(60).setText(QStringLiteral("255"));
    EXPECT_EQ(mmControls(), QStringLiteral("0000"));
    EXPECT_EQ(dccControls(), QStringLiteral("0000"));
    // Group 1's active box does follow bit 0 of field 15.
    EXPECT_TRUE(pages().CheckBoxLegacyGroupActive(1)->isChecked());
    for (qint64 i = 0; i < 272; ++i)
        EXPECT_FALSE(pages().CheckBoxLegacyFunc(i)->isChecked()) << i;
}

// A flag box or the pop-up changes only its own bits of the flags field; a
// function box rebuilds its row's byte.
TEST_F(WindowMfxLegacyChainingTest, BoxesEditOnlyTheirBits)
{
    // Each case gives the field, its text before the click, the control clicked and the text
    // expected after.
    const struct
    {
        const char *name;
        qint64 field;
        const char *before;
        std::function<void(MfxPagesLegacy &)> click;
        const char *after;
    } cases[] = {
        {"active on 12", 1, "12", [](MfxPagesLegacy &p) { p.CheckBoxLegacyGroupActive(0)->click(); }, "13"},
        {"active off 13", 1, "13", [](MfxPagesLegacy &p) { p.CheckBoxLegacyGroupActive(0)->click(); }, "12"},
        {"active of the small box", 57, "128", [](MfxPagesLegacy &p) { p.CheckBoxLegacyGroupActive(4)->click(); },
         "129"},
        {"V27 on 16", 29, "16", [](MfxPagesLegacy &p) { p.CheckBoxLegacyMM2V27->click(); }, "18"},
        {"Vary on 1", 29, "1", [](MfxPagesLegacy &p) { p.CheckBoxLegacyMM2FolgeAdrEin->click(); }, "17"},
        {"'3 Adr.' on 1", 29, "1", [](MfxPagesLegacy &p) { p.PopupMenuLegacyMM2Addressen->setCurrentIndex(2); },
         "9"},
        {"'1 Adr.' on 255", 29, "255", [](MfxPagesLegacy &p) { p.PopupMenuLegacyMM2Addressen->setCurrentIndex(0); },
         "243"},
        {"14/28 on 128", 43, "128", [](MfxPagesLegacy &p) { p.CheckBoxLegacyDCC28Steps->click(); }, "130"},
        {"Power off 4", 43, "4", [](MfxPagesLegacy &p) { p.CheckBoxLegacyDCCPower->click(); }, "0"},
        {"long on 3", 43, "3", [](MfxPagesLegacy &p) { p.CheckBoxLegacyDCCLongAddr->click(); }, "35"},
        {"long off 35", 43, "35", [](MfxPagesLegacy &p) { p.CheckBoxLegacyDCCLongAddr->click(); }, "3"},
        {"F3 on a clear row", 9, "0", [](MfxPagesLegacy &p) { p.CheckBoxLegacyFunc(59)->click(); }, "8"},
        {"F3 beside F0 and F7", 9, "129", [](MfxPagesLegacy &p) { p.CheckBoxLegacyFunc(59)->click(); }, "137"},
        {"F63 off", 2, "255", [](MfxPagesLegacy &p) { p.CheckBoxLegacyFunc(7)->click(); }, "127"},
        {"F9 of the small box", 58, "0", [](MfxPagesLegacy &p) { p.CheckBoxLegacyFunc(257)->click(); }, "2"},
        {"F0 of the DCC box", 51, "0", [](MfxPagesLegacy &p) { p.CheckBoxLegacyFunc(248)->click(); }, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The text is set first, so the click works from its bits; e.g. F3 on 129 adds 8 to give
        // 137, and '1 Adr.' on 255 clears bits 2 and 3 to give 243.
        field(c.field).setText(QString::fromLatin1(c.before));
        c.click(pages());
        EXPECT_EQ(field(c.field).text(), QString::fromLatin1(c.after));
        EXPECT_FALSE(window->WeAreFillingEditField);
    }
    // Decoding a field moves the pop-up but writes nothing back.
    field(29).setText(QStringLiteral("13"));
    // Bits 2 and 3 of 13 are both set, so the pop-up moves to index 3.
    EXPECT_EQ(pages().PopupMenuLegacyMM2Addressen->currentIndex(), 3);
    EXPECT_EQ(field(29).text(), QStringLiteral("13"));
}

// Each bar moves its own page's canvas over the pages' 905 pixels.
TEST_F(WindowMfxLegacyChainingTest, EachBarScrollsItsOwnPage)
{
    // Each case pairs a page with its canvas, its bar and the window field holding that page's
    // scroll offset.
    const struct
    {
        const char *name;
        MfxScrollingPage *page;
        Canvas *canvas;
        QScrollBar *bar;
        const qint64 *offset;
    } cases[] = {
        {"analog", pages().pageAnalog, pages().CanvasLegacyAnalog, pages().ScrollBarLegacyAnalog,
         &window->pM4LegacyAnalogLastScrollTop},
        {"MM2/DCC", pages().pageMMDCC, pages().CanvasLegacyMMDCC, pages().ScrollBarLegacyMMDCC,
         &window->pM4LegacyMMDCCLastScrollTop},
    };
    // Shown so that the current page's canvas can report isVisible.
    window->show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window->PagePanelCV->setCurrentWidget(c.page);
        ASSERT_TRUE(c.canvas->isVisible());
        // A canvas 500 high over 905 pixels puts the bar's end at offset 905 - 500 = 405.
        c.canvas->resize(c.canvas->width(), 500);
        c.bar->setValue(c.bar->maximum());
        EXPECT_EQ(*c.offset, 905 - 500);
        // Moving the bar back to 0 must return the offset to the top.
        c.bar->setValue(0);
        EXPECT_EQ(*c.offset, 0);
    }
}

} // namespace
