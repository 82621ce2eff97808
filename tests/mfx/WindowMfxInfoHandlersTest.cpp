// The information page's handlers: name, user and target written to and read
// from a simulated decoder, refused values, and the target controls kept in
// line with their fields.
#include "mfx/MfxInfoHandlers.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "App.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "support/AppFixture.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using CV = qint64 MfxConfigModel::*;

// Appends zero bytes until the array reaches size. Callers pass texts no longer than size.
QByteArray padded(QByteArray text, int size)
{
    text.append(size - text.size(), '\0');
    return text;
}

} // namespace

TEST(MfxInfoHandlers, NamesAreSixteenBytesOfWholeCharacters)
{
    // "A" plus eight umlauts is 1 + 8 × 2 = 17 UTF-8 bytes. Seven umlauts fill 15 bytes, and the
    // last byte becomes zero padding.
    const QString umlauts = QStringLiteral("A") + QString(8, QChar(0xC4));
    const struct
    {
        QString text;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("Lok"), padded("Lok", 16)},
        {QString(), QByteArray(16, '\0')},
        {QStringLiteral("0123456789abcdefXYZ"), "0123456789abcdef"},
        // Seven whole umlauts fit behind the A; the eighth would be cut in half.
        {umlauts, padded(QByteArray("A") + QByteArray("\xC3\x84").repeated(7), 16)},
    };
    // The result is the name cut to 16 bytes, padded with zeros, and written as uppercase hex.
    for (const auto &c : cases)
        EXPECT_EQ(MfxInfoHandlers::utf8Hexed(c.text, 16), QString::fromLatin1(c.expected.toHex().toUpper()))
            << c.text.toStdString();
}

TEST(MfxInfoHandlers, TargetBytesAreBytesOrEmpty)
{
    // Each of the eight fields becomes one byte. 1, 10, 32 and 131 become 01, 0A, 20 and 83. An
    // empty field becomes 00, and " 143 " is trimmed to 8F.
    EXPECT_EQ(MfxInfoHandlers::targetHex({"1", "10", "32", "3", "131", "", " 143 ", "32"}),
              QStringLiteral("010A200383008F20"));
    // Over 255, negative, fractional or non-numeric fields all make the result test false.
    for (const char *bad : {"300", "-1", "12.9", "abc", "7x"})
        EXPECT_FALSE(MfxInfoHandlers::targetHex({"0", QString::fromLatin1(bad)})) << bad;
}

TEST(MfxInfoHandlers, ArticleNumberAndPopUpRows)
{
    // The article number is first × 65536 + second × 256 + third: 143 × 256 + 32 = 36640. Empty
    // fields count as 0 unless all three are empty, which gives an empty string.
    EXPECT_EQ(MfxInfoHandlers::articleNumber("0", "143", "32"), QStringLiteral("36640"));
    EXPECT_EQ(MfxInfoHandlers::articleNumber("", "", ""), QString());
    EXPECT_EQ(MfxInfoHandlers::articleNumber("1", "", "2"), QStringLiteral("65538"));
    // The fields' whole numbers, not bytes.
    EXPECT_EQ(MfxInfoHandlers::articleNumber("", "300", ""), QStringLiteral("76800"));
    const qint64 ids[] = {85, 131, 145, 151, 162};
    // Pop-up rows 0 to 4 map to the listed manufacturer ids. Rows outside 0 to 4 give -1.
    for (qint64 row = 0; row < 5; ++row)
        EXPECT_EQ(MfxInfoHandlers::manufacturerOfRow(row), ids[row]);
    EXPECT_EQ(MfxInfoHandlers::manufacturerOfRow(-1), -1);
    EXPECT_EQ(MfxInfoHandlers::manufacturerOfRow(5), -1);
    EXPECT_EQ(MfxInfoHandlers::ms1SymbolOfRow(1), QStringLiteral("10"));
    EXPECT_EQ(MfxInfoHandlers::ms1SymbolOfRow(-1), QString());
}

// ------------------------------------------------------------ against a decoder

namespace {

// A decoder with name and target but neither user name nor product.
MfxDecoderTable infoDecoder()
{
    // Since the decoder lacks a user element and a product element, the scan leaves those CV
    // numbers negative.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Name, padded("Alt", 16))
        .rootElement(MfxCodes::Target, bytes({0, 9, 0, 0, 0, 0, 0, 0}))
        .rootElement(MfxCodes::Blocks)
        .build();
}

} // namespace

class WindowMfxInfoHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        // The order matters: open, set the language, shorten the waits, scan with no optional
        // areas, then clear the request log so each test counts only its own traffic.
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(infoDecoder());
        m_app->gLanguage = 0;
        useShortWaits();
        ASSERT_TRUE(scanOnly({}));
        sim.clearRequests();
    }

    MfxPageInfo &page() const { return *window->pageInfo; }
    // Applies the member pointer to the window to read that group's CV number as the scan found
    // it.
    qint64 cvOf(CV group) const { return window.data()->*group; }
    QByteArray decoderBytes(CV group, int count) const
    {
        QByteArray result;
        // Reads bytes 1 to count of the group from the simulator. A byte it does not hold reads as
        // 0xEE, so it can be told apart from zero padding.
        for (int index = 1; index <= count; ++index)
            result += char(sim.byte(kDecoderUid, int(cvOf(group)), index).value_or(0xEE));
        return result;
    }
    qsizetype writesSent() const
    {
        qsizetype writes = 0;
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            writes += r.kind == MfxDecoderSimulator::Request::Kind::Write ? 1 : 0;
        return writes;
    }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
};

TEST_F(WindowMfxInfoHandlersTest, NameIsWrittenAsSixteenBytes)
{
    ASSERT_GT(cvOf(&MfxConfigModel::pRootNameCV), 0);
    page().EditFieldRootInfo(0)->setText(QStringLiteral("Lok"));
    page().PushButtonRootInfoWriteCV(0)->click();
    EXPECT_EQ(decoderBytes(&MfxConfigModel::pRootNameCV, 16), padded("Lok", 16));
    // One write request per byte: 16 for a 16-byte name.
    EXPECT_EQ(writesSent(), 16);

    // A name cut inside a character keeps only whole characters.
    page().EditFieldRootInfo(0)->setText(QStringLiteral("A") + QString(8, QChar(0xC4)));
    page().PushButtonRootInfoWriteCV(0)->click();
    EXPECT_EQ(decoderBytes(&MfxConfigModel::pRootNameCV, 16),
              padded(QByteArray("A") + QByteArray("\xC3\x84").repeated(7), 16));

    // Read empties the field and then shows what the decoder holds.
    page().PushButtonRootInfoReadCV(0)->click();
    EXPECT_TRUE(page().EditFieldRootInfo(0)->text().isEmpty());
    ASSERT_TRUE(waitUntilIdle());
    // The readback shows the seven whole umlauts that fit, not the eight that were typed.
    EXPECT_EQ(page().EditFieldRootInfo(0)->text(), QStringLiteral("A") + QString(7, QChar(0xC4)));
}

TEST_F(WindowMfxInfoHandlersTest, SymbolIsWrittenAndReadBack)
{
    MfxPageInfo &p = page();
    p.CheckBoxRootTargetMS1->setChecked(true);
    p.PopupMenuTargetMS1Type->setCurrentIndex(1);
    EXPECT_EQ(p.EditFieldRootTargetMS1->text(), QStringLiteral("10"));
    p.RadioButtonTargetESU(1)->setChecked(true);
    p.EditFieldRootTargetESU(1)->setText(QStringLiteral("3"));
    // Row 1 of the manufacturer pop-up fills the first CS2 field with 131, which is the second id
    // in the row table.
    p.PopupMenuTargetManufacturer->setCurrentIndex(1);
    EXPECT_EQ(p.EditFieldRootTargetCS2(0)->text(), QStringLiteral("131"));
    p.EditFieldRootTargetCS2(1)->setText(QStringLiteral("0"));
    p.EditFieldRootTargetCS2(2)->setText(QStringLiteral("143"));
    p.EditFieldRootTargetCS2(3)->setText(QStringLiteral("32"));
    p.PushButtonRootInfoWriteCV(2)->click();
    // These eight bytes equal the targetHex example above, so the written target follows the same
    // byte order.
    EXPECT_EQ(decoderBytes(&MfxConfigModel::pRootTargetCV, 8), bytes({0x01, 0x0A, 0x20, 0x03, 0x83, 0x00, 0x8F, 0x20}));

    p.PushButtonRootInfoReadCV(2)->click();
    EXPECT_TRUE(p.EditFieldRootTargetCS2(0)->text().isEmpty());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(p.CheckBoxRootTargetMS1->isChecked());
    EXPECT_EQ(p.EditFieldRootTargetMS1->text(), QStringLiteral("10"));
    EXPECT_FALSE(p.CanvasRootTargetMS1->Backdrop().isNull());
    EXPECT_TRUE(p.RadioButtonTargetESU(1)->isChecked());
    EXPECT_EQ(p.PopupMenuTargetManufacturer->currentIndex(), 1);
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 131);
    // 36640 is the article number from the fields 0, 143 and 32, rebuilt after the read.
    EXPECT_EQ(p.ExplanationFieldRootTargetCS2->text(), QStringLiteral("36640"));

    // The third radio button with its field emptied writes 0.
    p.RadioButtonTargetESU(2)->setChecked(true);
    p.EditFieldRootTargetESU(0)->clear();
    p.PushButtonRootInfoWriteCV(2)->click();
    EXPECT_EQ(decoderBytes(&MfxConfigModel::pRootTargetCV, 3).at(2), 0);
}

// A target byte no byte can hold is refused whole: message, beep, the field
// keeps its text, nothing goes out.
TEST_F(WindowMfxInfoHandlersTest, TargetValuesThatAreNoByteAreRefused)
{
    // Each value is refused in turn. The beep count is taken per round so every refusal adds
    // exactly one beep.
    for (const char *text : {"300", "-5", "12.9", "abc"}) {
        SCOPED_TRACE(text);
        page().EditFieldRootTargetCS2(2)->setText(QString::fromLatin1(text));
        const int beeps = presenter->beeps;
        page().PushButtonRootInfoWriteCV(2)->click();
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_EQ(status(), MfxValueCheck::refusal(1));
        EXPECT_EQ(page().EditFieldRootTargetCS2(2)->text(), QString::fromLatin1(text));
        EXPECT_EQ(writesSent(), 0);
    }
}

// The decoder has no user name and no product: the user buttons beep, and
// Read of the versions reads nothing.
TEST_F(WindowMfxInfoHandlersTest, AnAbsentElementOnlyBeeps)
{
    // A negative CV number means the scan found no user element.
    ASSERT_LT(cvOf(&MfxConfigModel::pRootUserCV), 0);
    page().EditFieldRootInfo(1)->setText(QStringLiteral("Fred"));
    const int beeps = presenter->beeps;
    page().PushButtonRootInfoReadCV(1)->click();
    page().PushButtonRootInfoWriteCV(1)->click();
    // Both Read and Write beep once each, and neither touches the typed text.
    EXPECT_EQ(presenter->beeps, beeps + 2);
    EXPECT_EQ(page().EditFieldRootInfo(1)->text(), QStringLiteral("Fred"));

    ASSERT_LT(cvOf(&MfxConfigModel::pRootProduktCV), 0);
    page().PushButtonM4ScanVersion->click();
    // The version Read sends nothing, since there is no product element to read.
    QTest::qWait(50);
    EXPECT_TRUE(sim.requests().isEmpty());
}

// ------------------------------------------------------------ the target controls

class WindowMfxInfoControlsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The window is created but not initialised. These tests need only the target controls'
        // own handlers.
        window = WindowMfxProgramming::create();
    }
    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }
    MfxPageInfo &page() const { return *window->pageInfo; }
    QPointer<WindowMfxProgramming> window;
};

TEST_F(WindowMfxInfoControlsTest, ManufacturerPopUpSetsFieldAndManufacturer)
{
    // Row 4 is manufacturer 162. Choosing it sets both the field and the window's current
    // manufacturer.
    page().PopupMenuTargetManufacturer->setCurrentIndex(4);
    EXPECT_EQ(page().EditFieldRootTargetCS2(0)->text(), QStringLiteral("162"));
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 162);
    // No row, which only emptying or a read brings, empties the field and
    // keeps the manufacturer.
    page().PopupMenuTargetManufacturer->setCurrentIndex(-1);
    EXPECT_TRUE(page().EditFieldRootTargetCS2(0)->text().isEmpty());
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 162);
    // A typed manufacturer becomes the current one; 0 keeps it.
    page().EditFieldRootTargetCS2(0)->setText(QStringLiteral("145"));
    // Typing 145 makes it the current manufacturer. The 0 that follows leaves it at 145.
    page().EditFieldRootTargetCS2(0)->setText(QStringLiteral("0"));
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 145);
}

TEST_F(WindowMfxInfoControlsTest, ArticleLabelFollowsItsFields)
{
    page().EditFieldRootTargetCS2(1)->setText(QStringLiteral("1"));
    page().EditFieldRootTargetCS2(3)->setText(QStringLiteral("2"));
    // 1 × 65536 + 2 = 65538, with the empty middle field counting as 0.
    EXPECT_EQ(page().ExplanationFieldRootTargetCS2->text(), QStringLiteral("65538"));
    for (qint64 i = 1; i <= 3; ++i)
        page().EditFieldRootTargetCS2(i)->clear();
    EXPECT_TRUE(page().ExplanationFieldRootTargetCS2->text().isEmpty());
}

// A click on the MS1 pop-up offers the symbol menu through the presenter, never
// the pop-up's own rows; dismissing it changes nothing.
TEST_F(WindowMfxInfoControlsTest, Ms1PopUpOpensTheSymbolMenu)
{
    // Shown so the mouse click reaches the pop-up.
    window->show();
    QComboBox *popup = page().PopupMenuTargetMS1Type;
    page().EditFieldRootTargetMS1->setText(QStringLiteral("9"));
    // Queues the third menu entry. With "9" in the field, the menu offers 9, 10 and 11, checks the
    // first one, and the choice writes "11".
    presenter->menuChoices << RecordingPresenter::MenuChoice::atPosition(2);
    QTest::mouseClick(popup, Qt::LeftButton);
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_EQ(presenter->shownMenus.at(0), (QStringList{"9", "10", "11"}));
    EXPECT_TRUE(presenter->shownEntries.at(0).at(0).checked);
    EXPECT_EQ(page().EditFieldRootTargetMS1->text(), QStringLiteral("11"));
    EXPECT_FALSE(popup->view()->isVisible());

    // No choice is queued this time, so the menu is dismissed. A second menu is recorded, and the
    // field keeps "11".
    QTest::mouseClick(popup, Qt::LeftButton);
    EXPECT_EQ(presenter->shownMenus.size(), 2);
    EXPECT_EQ(page().EditFieldRootTargetMS1->text(), QStringLiteral("11"));
    EXPECT_FALSE(popup->view()->isVisible());
}

// The version list's menu acts on that list: Clear empties the values of the
// selected rows and keeps their captions.
TEST_F(WindowMfxInfoControlsTest, VersionListMenuClearsTheSelectedValues)
{
    // InitWindow fills the version list with its caption rows.
    window->InitWindow();
    ListBoxExt *versions = page().ListboxM4VersionStrings;
    ASSERT_GE(versions->ListCount(), 3);
    for (qint64 row = 0; row < 3; ++row)
        versions->SetCell(row, 1, QStringLiteral("x"));
    // Only row 1 is selected, so only its value column may be cleared.
    versions->SetSelected(1, true);
    window->thisFocussedListBox = nullptr;
    ASSERT_TRUE(versions->onGotFocus);
    versions->onGotFocus();
    EXPECT_EQ(window->thisFocussedListBox, versions);

    // Reset to null so the menu action itself must set the focused list.
    window->thisFocussedListBox = nullptr;
    QMenu menu;
    ASSERT_TRUE(versions->onConstructContextualMenu);
    versions->onConstructContextualMenu(menu, 5, 5);
    // The Clear entry is found by the menu bar's text, so the lookup does not depend on the
    // language.
    const QString clear = app().menuBar1().item(QStringLiteral("EditClear"))->text();
    QAction *chosen = nullptr;
    for (QAction *item : menu.actions())
        chosen = item->text() == clear ? item : chosen;
    ASSERT_NE(chosen, nullptr);
    versions->onContextualMenuAction(chosen);
    EXPECT_EQ(window->thisFocussedListBox, versions);
    EXPECT_EQ(versions->Cell(0, 1), QStringLiteral("x"));
    EXPECT_EQ(versions->Cell(1, 1), QString());
    EXPECT_FALSE(versions->Cell(1, 0).isEmpty());
    EXPECT_EQ(versions->Cell(2, 1), QStringLiteral("x"));
}
