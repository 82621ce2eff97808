// The legacy pages' value decoder: each byte of a legacy protocol group into
// the field of its row, fed straight to the decoder with the groups bound as
// a scan binds them, and whole groups read from a simulated decoder.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

using Window = WindowMfxProgramming;

// Group g's CVs: protocol at 100 + 10 g, flags, functions, address or speed
// range after it.
constexpr qint64 groupStart(qint64 g) { return 100 + 10 * g; }
constexpr qint64 kProtocolCv = 0;
constexpr qint64 kFlags = 1;
constexpr qint64 kFunctions = 2;
constexpr qint64 kAddress = 3;

QStringList fieldTexts(const MfxPagesLegacy &pages)
{
    QStringList texts;
    for (qint64 i = 0; i < pages.EditFieldLegacyCV.size(); ++i)
        texts << pages.EditFieldLegacyCV(i)->text();
    return texts;
}

// The fields whose text differs, as "field=text".
QStringList changedFields(const QStringList &before, const QStringList &after)
{
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (before.value(i) != after[i])
            changed << QStringLiteral("%1=%2").arg(i).arg(after[i]);
    }
    return changed;
}

class WindowMfxLegacyValuesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        app().gCVprogM4FensterTranslateBinaryToMM2 = true;
        window = Window::create();
    }

    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // The five groups as a scan of a legacy block of this version binds them:
    // groups 0 and 1 with a speed range, 2 to 4 with four addresses; the
    // function masks 8 bytes long in version 2, except in group 4.
    void bindGroups(qint64 version)
    {
        window->SetBlockVersion(1, version);
        for (qint64 g = 0; g < 5; ++g) {
            const qint64 cv = groupStart(g);
            window->pLegacyGroupStartCV[std::size_t(g)] = cv;
            window->EnableGroupBoxLegacy(g, cv + kProtocolCv, 0, 0, 1, 0, true);
            window->EnableGroupBoxLegacy(g, cv + kFlags, 1, 1, 1, 0, true);
            window->EnableGroupBoxLegacy(g, cv + kFunctions, 2, 2, version >= 2 && g < 4 ? 8 : 2, 0, true);
            if (g < 2)
                window->EnableGroupBoxLegacy(g, cv + kAddress, 3, 3, 2, 1, true);
            else
                window->EnableGroupBoxLegacy(g, cv + kAddress, 3, 3, 4, g + 1, true);
        }
    }

    // One reply byte with the busy indicator on, as a read leaves it; every
    // byte switches it off, shown or not.
    void feed(qint64 cv, qint64 index, qint64 value)
    {
        window->EnableChasingArrowAndCancelButton();
        window->SetMFXLegacyValue(cv, index, value);
        EXPECT_FALSE(window->busy()) << "cv " << cv << " index " << index;
    }

    MfxPagesLegacy &pages() const { return *window->pagesLegacy; }

    QPointer<Window> window;
};

// Every part of every group into its own row, in both block versions, and
// nothing else changes.
TEST_F(WindowMfxLegacyValuesTest, EachByteFillsTheFieldOfItsRow)
{
    const struct
    {
        qint64 version;
        qint64 group;
        qint64 part;
        qint64 index;
        qint64 field;
    } cases[] = {
        {1, 0, kProtocolCv, 1, 0},   {1, 0, kFlags, 1, 1},      {1, 0, kFunctions, 1, 8},  {1, 0, kFunctions, 2, 9},
        {1, 0, kAddress, 1, 10},   {1, 0, kAddress, 2, 11},   {1, 1, kProtocolCv, 1, 14},  {1, 1, kFunctions, 2, 23},
        {1, 1, kAddress, 2, 25},   {1, 2, kFlags, 1, 29},     {1, 3, kAddress, 1, 52},   {1, 3, kAddress, 4, 55},
        {1, 4, kProtocolCv, 1, 56},  {1, 4, kFlags, 1, 57},     {1, 4, kFunctions, 1, 58}, {1, 4, kFunctions, 2, 59},
        {1, 4, kAddress, 1, 60},   {1, 4, kAddress, 4, 63},   {2, 0, kFunctions, 1, 2},  {2, 0, kFunctions, 8, 9},
        {2, 3, kFunctions, 1, 44}, {2, 3, kFunctions, 8, 51}, {2, 4, kFunctions, 1, 58}, {2, 4, kFunctions, 2, 59},
    };
    qint64 version = 0;
    qint64 value = 100; // a new one for every byte
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " group " << c.group << " part " << c.part
                                        << " index " << c.index);
        if (c.version != version)
            bindGroups(version = c.version);
        const QStringList before = fieldTexts(pages());
        feed(groupStart(c.group) + c.part, c.index, ++value);
        EXPECT_EQ(changedFields(before, fieldTexts(pages())), QStringList{QStringLiteral("%1=%2").arg(c.field).arg(value)});
    }
}

// The protocol byte captions its group and shows the MM or DCC controls,
// which stay shown whatever comes next.
TEST_F(WindowMfxLegacyValuesTest, ProtocolByteCaptionsTheGroupAndShowsItsControls)
{
    bindGroups(1);
    const QList<QWidget *> mmOnly = {pages().CheckBoxLegacyMM2V27, pages().PopupMenuLegacyMM2Addressen,
                                     pages().CheckBoxLegacyMM2FolgeAdrEin};
    const QList<QWidget *> dccOnly = {pages().CheckBoxLegacyDCC28Steps, pages().CheckBoxLegacyDCCPower,
                                      pages().CheckBoxLegacyDCCLongAddr};
    const auto hidden = [](const QList<QWidget *> &controls) {
        return std::all_of(controls.begin(), controls.end(), [](QWidget *w) { return w->isHidden(); });
    };
    const auto shown = [](const QList<QWidget *> &controls) {
        return std::none_of(controls.begin(), controls.end(), [](QWidget *w) { return w->isHidden(); });
    };
    const struct
    {
        qint64 group;
        qint64 protocol;
        const char *caption;
        bool mmShown;
        bool dccShown;
    } cases[] = {
        {0, 1, "AC analog", false, false}, {1, 2, "DC analog", false, false}, {4, 5, "SX", false, false},
        {4, 0, "unknown", false, false},   {2, 9, "unknown", false, false},   {2, 3, "MM", true, false},
        {2, 1, "AC analog", true, false},  {3, 4, "DCC", true, true},         {3, 255, "unknown", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " protocol " << c.protocol);
        feed(groupStart(c.group), 1, c.protocol);
        EXPECT_EQ(pages().GroupBoxLegacy(c.group)->title(), QLatin1String(c.caption));
        EXPECT_EQ(pages().EditFieldLegacyCV(c.group == 4 ? 56 : 14 * c.group)->text(),
                  QString::number(c.protocol));
        EXPECT_TRUE(c.mmShown ? shown(mmOnly) : hidden(mmOnly));
        EXPECT_TRUE(c.dccShown ? shown(dccOnly) : hidden(dccOnly));
    }
}

// Group 2's address bytes show as MM2 addresses while the setting asks for
// it; group 3's always show raw.
TEST_F(WindowMfxLegacyValuesTest, ThirdGroupsAddressesAsMM2AddressesByTheSetting)
{
    bindGroups(1);
    const qint64 bytes[] = {3, 1, 12, 85};
    const struct
    {
        bool translate;
        qint64 group;
        QStringList shown;
    } cases[] = {
        {true, 2, {"1", "2", "3", "0"}},
        {false, 2, {"3", "1", "12", "85"}},
        {true, 3, {"3", "1", "12", "85"}},
        {false, 3, {"3", "1", "12", "85"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " translate " << c.translate);
        app().gCVprogM4FensterTranslateBinaryToMM2 = c.translate;
        QStringList shown;
        for (qint64 index = 1; index <= 4; ++index) {
            feed(groupStart(c.group) + kAddress, index, bytes[index - 1]);
            shown << pages().EditFieldLegacyCV(14 * c.group + 9 + index)->text();
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// Bytes of no group, of a CV no read button of its group is bound to, and
// bytes beyond their part's byte count (which would land in a row of the next
// part or group) change no field; the busy indicator goes off all the same.
TEST_F(WindowMfxLegacyValuesTest, BytesWithoutARowChangeNothing)
{
    bindGroups(1);
    const struct
    {
        qint64 cv;
        qint64 index;
    } unshown[] = {
        {groupStart(0) - 1, 1},              // before the first group
        {groupStart(1) + 5, 1},              // bound to no button
        {groupStart(0) + kProtocolCv, 0},      {groupStart(0) + kProtocolCv, 2},
        {groupStart(0) + kFlags, 2},         {groupStart(0) + kFunctions, 3}, // 2-byte mask in version 1
        {groupStart(0) + kAddress, 3},       // a speed range has two bytes
        {groupStart(3) + kAddress, 5},       // would be group 4's protocol field
        {groupStart(4) + kFunctions, 3},     {groupStart(4) + kAddress, 5},
        {groupStart(4) + kAddress, 8},
    };
    const QStringList before = fieldTexts(pages());
    for (const auto &u : unshown) {
        SCOPED_TRACE(testing::Message() << "cv " << u.cv << " index " << u.index);
        feed(u.cv, u.index, 77);
        EXPECT_EQ(fieldTexts(pages()), before);
    }
    for (qint64 g = 0; g < 5; ++g)
        EXPECT_EQ(pages().GroupBoxLegacy(g)->title(), QStringLiteral("#%1").arg(g + 1));

    // A window whose scan found no legacy group shows nothing at all.
    QPointer<Window> fresh = Window::create();
    fresh->EnableChasingArrowAndCancelButton();
    fresh->SetMFXLegacyValue(100, 1, 3);
    EXPECT_FALSE(fresh->busy());
    EXPECT_TRUE(fresh->pagesLegacy->EditFieldLegacyCV(0)->text().isEmpty());
    delete fresh.data();
}

// A function byte ticks the boxes of its bits, F0 the lowest bit of the last
// row; no first box outside the 272, and no box past them, is touched.
TEST_F(WindowMfxLegacyValuesTest, FunctionBoxesFollowTheBitsOfTheirByte)
{
    const auto ticked = [this](qint64 first, qint64 last) {
        QString bits;
        for (qint64 i = first; i <= last; ++i)
            bits += pages().CheckBoxLegacyFunc(i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    };
    const auto tickAll = [this] {
        for (qint64 i = 0; i < 272; ++i)
            pages().CheckBoxLegacyFunc(i)->setChecked(true);
    };
    EXPECT_EQ(pages().CheckBoxLegacyFunc(0)->text(), QStringLiteral("F56"));
    EXPECT_EQ(pages().CheckBoxLegacyFunc(56)->text(), QStringLiteral("F0"));
    EXPECT_EQ(pages().CheckBoxLegacyFunc(63)->text(), QStringLiteral("F7"));
    EXPECT_EQ(pages().CheckBoxLegacyFunc(256)->text(), QStringLiteral("F8"));
    EXPECT_EQ(pages().CheckBoxLegacyFunc(264)->text(), QStringLiteral("F0"));
    EXPECT_EQ(pages().CheckBoxLegacyFunc(271)->text(), QStringLiteral("F7"));

    tickAll();
    window->SetLegacyFuncCheckboxesToValue(56, 0x81); // the last row of group 0
    EXPECT_EQ(ticked(48, 71), QStringLiteral("11111111" "10000001" "11111111"));

    tickAll();
    window->SetLegacyFuncCheckboxesToValue(264, 1); // F0 to F7 of group 4
    EXPECT_EQ(ticked(256, 271), QStringLiteral("11111111" "10000000"));

    for (qint64 i = 0; i < 272; ++i)
        pages().CheckBoxLegacyFunc(i)->setChecked(false);
    window->SetLegacyFuncCheckboxesToValue(272, 255);
    window->SetLegacyFuncCheckboxesToValue(-1, 255);
    EXPECT_EQ(ticked(0, 271), QString(272, QLatin1Char('0')));
    // A first box near the end ticks the boxes there are.
    window->SetLegacyFuncCheckboxesToValue(268, 255);
    EXPECT_EQ(ticked(264, 271), QStringLiteral("00001111"));
    EXPECT_EQ(ticked(0, 263), QString(264, QLatin1Char('0')));
}

// ------------------------------------------------- through a real decoder

// A legacy block of version 2 with all five groups: AC and DC analog with
// speed ranges, MM, DCC and SX with addresses; group 4's function mask lies
// past the block's first 17 CVs and is two bytes long.
MfxDecoderTable fiveProtocolsDecoder()
{
    const QByteArray mask = bytes({1, 2, 3, 4, 5, 6, 7, 0x81});
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::LegacyBlock, 2,
               {
                   {16, bytes({1})}, {17, bytes({1})}, {18, mask}, {20, bytes({10, 200})},
                   {16, bytes({2})}, {17, bytes({0})}, {18, mask}, {20, bytes({20, 180})},
                   {16, bytes({3})}, {17, bytes({0x13})}, {18, mask}, {19, bytes({3, 1, 12, 85})},
                   {16, bytes({4})}, {17, bytes({0x21})}, {18, mask}, {19, bytes({0, 3, 0xC0, 0x80})},
                   {16, bytes({5})}, {17, bytes({1})}, {18, bytes({0x12, 0x34})}, {19, bytes({77, 0, 0, 0})},
               },
               4, 8)
        .build();
}

class WindowMfxLegacyReadTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        app().gCVprogM4FensterTranslateBinaryToMM2 = true;
        openWithDecoder(fiveProtocolsDecoder());
    }

    bool scanLegacyBlock() { return scanOnly({&MfxPageIdentify::CheckBoxReadLegacyElements}); }
};

// Every part read whole with the range its read button stands for: the pages
// show what the decoder holds.
TEST_F(WindowMfxLegacyReadTest, ReadingEveryPartShowsTheDecodersBytes)
{
    ASSERT_TRUE(scanLegacyBlock());
    MfxPagesLegacy &pages = *window->pagesLegacy;
    window->BeginUserRead();
    for (qint64 button = 0; button < 20; ++button) {
        const CVReadPushButton *read = pages.PushButtonLegacyReadCV(button);
        ASSERT_GT(read->CVnr, 0) << button;
        window->MakeMultipleCVMfxRequest(read->CVnr, read->CVStartIndex, read->CVByteCount);
    }
    ASSERT_TRUE(waitFor([&] { return pages.EditFieldLegacyCV(60)->text() == QLatin1String("77"); }));

    QStringList shown;
    for (qint64 field = 0; field < 64; ++field)
        shown << pages.EditFieldLegacyCV(field)->text();
    const QStringList mask = {"1", "2", "3", "4", "5", "6", "7", "129"};
    QStringList expected;
    expected << "1" << "1" << mask << "10" << "200" << "" << "";
    expected << "2" << "0" << mask << "20" << "180" << "" << "";
    expected << "3" << "19" << mask << "1" << "2" << "3" << "0";
    expected << "4" << "33" << mask << "0" << "3" << "192" << "128";
    expected << "5" << "1" << "18" << "52" << "77" << "0" << "0" << "0";
    EXPECT_EQ(shown, expected);

    const QStringList captions = {"AC analog", "DC analog", "MM", "DCC", "SX"};
    for (qint64 g = 0; g < 5; ++g)
        EXPECT_EQ(pages.GroupBoxLegacy(g)->title(), captions[g]) << g;
    EXPECT_FALSE(pages.CheckBoxLegacyMM2V27->isHidden());
    EXPECT_FALSE(pages.CheckBoxLegacyDCCLongAddr->isHidden());
    EXPECT_FALSE(window->busy());
}

} // namespace
