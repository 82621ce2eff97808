// Copy special from the window's real lists and pages onto the clipboard: each
// list row names the CV and index it is written to, nothing to copy leaves the
// clipboard alone, and a page gives the lines of its enabled groups only.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageTelemetry.h"

#include "support/AppFixture.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

// SetUp puts this on the clipboard, so a test that still finds it proves the clipboard was left
// alone.
constexpr auto kBefore = u"held before";

class WindowMfxClipboardTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = WindowMfxProgramming::create();
        window->show();
        clipboard()->setText(QString::fromUtf16(kBefore));
    }

    static QClipboard *clipboard() { return QGuiApplication::clipboard(); }
    static QString copied() { return clipboard()->text(); }

    static void select(ListBoxExt *list, std::initializer_list<qint64> rows)
    {
        // Setting the list index to -1 first leaves exactly the given rows selected.
        list->SetListIndex(-1);
        for (qint64 row : rows)
            list->SetSelected(row, true);
    }

    // Switches every group box of a page off, as before a scan found any.
    static void disableGroups(QWidget *page)
    {
        // Every group box on the page goes off, so a test turns on only the boxes it wants copied.
        for (QGroupBox *box : page->findChildren<QGroupBox *>())
            box->setEnabled(false);
    }

    WindowMfxProgramming *window = nullptr;
};

TEST_F(WindowMfxClipboardTest, SpeedTableRowsNameTheSpeedTableCvAndTheirWrittenIndex)
{
    ListBoxExt *speed = window->pageSpeedTable->ListboxCVSpeed;
    ASSERT_NE(speed, nullptr);
    ASSERT_EQ(speed->ListCount(), 28);
    speed->SetCell(1, 1, QStringLiteral("9"));
    select(speed, {0, 1});

    // With the table's CV set, row r is written to index r+2: rows 0 and 1 give Idx 2 and 3. Row 0
    // holds 1 from the layout. With several rows, every line ends in "\r"; a single row has none
    // (see below).
    window->pMotorSpeedTableCV = 1204;
    window->EditCopySpecialActionCVlist(speed, 79, 1);
    EXPECT_EQ(copied(), QStringLiteral("CV 1204, Idx 2 =\t1\rCV 1204, Idx 3 =\t9\r"));

    // Before the decoder named its table, the CV given stands in.
    window->pMotorSpeedTableCV = -1;
    // Row 27 gives Idx 29 and holds 255 from the layout.
    select(speed, {27});
    window->EditCopySpecialActionCVlist(speed, 79, 1);
    EXPECT_EQ(copied(), QStringLiteral("CV 79, Idx 29 =\t255"));
}

TEST_F(WindowMfxClipboardTest, ServoRowsNameTheirServoCvAndTheIndexTheyAreWrittenTo)
{
    ListBoxExt *servo = window->pageServo->ListboxCVServo(1);
    ASSERT_NE(servo, nullptr);
    servo->SetCell(0, 1, QStringLiteral("30"));
    servo->SetCell(4, 1, QStringLiteral("77"));
    // A servo row r is written to index r+1 of that servo's CV: row 4 gives Idx 5.
    window->pSemaphoreServoServoCV[1] = 1310;

    select(servo, {0});
    window->EditCopySpecialActionCVlist(servo, 79, 1);
    EXPECT_EQ(copied(), QStringLiteral("CV 1310, Idx 1 =\t30"));

    select(servo, {0, 4});
    window->EditCopySpecialActionCVlist(servo, 79, 1);
    EXPECT_EQ(copied(), QStringLiteral("CV 1310, Idx 1 =\t30\rCV 1310, Idx 5 =\t77\r"));
}

TEST_F(WindowMfxClipboardTest, OtherListsTakeTheGivenCvAndTheFirstCellPlusTheOffset)
{
    ListBoxExt *sidings = window->pageSignal->ListBoxSemaphoreKonfigSidings;
    ASSERT_NE(sidings, nullptr);
    sidings->DeleteAllRows();
    // The first cell plus the offset gives the index: "3"+1 is Idx 4, and "Track", no number,
    // counts as 0 and gives Idx 1. The other cells follow, tab separated, empty ones included.
    sidings->AddRow(QStringList{QStringLiteral("3"), QStringLiteral("a"), QString(), QStringLiteral("12")});
    sidings->AddRow(QStringList{QStringLiteral("Track"), QStringLiteral("b"), QStringLiteral("c"), QString()});
    select(sidings, {0, 1});
    window->EditCopySpecialActionCVlist(sidings, 79, 1);
    EXPECT_EQ(copied(), QStringLiteral("CV 79, Idx 4 =\ta\t\t12\rCV 79, Idx 1 =\tb\tc\t\r"));
}

TEST_F(WindowMfxClipboardTest, NothingToCopyLeavesTheClipboard)
{
    ListBoxExt *speed = window->pageSpeedTable->ListboxCVSpeed;
    // No row is selected, so the list copy has nothing to write.
    speed->SetListIndex(-1);
    window->EditCopySpecialActionCVlist(speed, 79, 1);
    window->EditCopySpecialActionCVlist(nullptr, 79, 1);
    window->EditCopySpecialActionCValueSequence(nullptr, 1);
    // Neither a null list, a second argument of 2 nor the emptied sidings list gives a value
    // sequence.
    window->EditCopySpecialActionCValueSequence(speed, 2);
    ListBoxExt *sidings = window->pageSignal->ListBoxSemaphoreKonfigSidings;
    sidings->DeleteAllRows();
    window->EditCopySpecialActionCValueSequence(sidings, 1);
    EXPECT_EQ(copied(), QString::fromUtf16(kBefore));
}

TEST_F(WindowMfxClipboardTest, SpeedTableValueSequenceRunsFromTheFirstToTheLastStep)
{
    ListBoxExt *speed = window->pageSpeedTable->ListboxCVSpeed;
    // Rows 1 to 26 hold 9 times their row number, with row 13 left empty. Rows 0 and 27 keep the
    // layout's 1 and 255.
    for (qint64 row = 1; row < 27; ++row)
        speed->SetCell(row, 1, row == 13 ? QString() : QString::number(row * 9));
    // The sequence covers the whole table whatever is selected; the empty cell leaves an empty
    // slot between commas.
    select(speed, {3});
    window->EditCopySpecialActionCValueSequence(speed, 1);
    QStringList values{QStringLiteral("1")};
    for (qint64 row = 1; row < 27; ++row)
        values.append(row == 13 ? QString() : QString::number(row * 9));
    values.append(QStringLiteral("255"));
    EXPECT_EQ(copied(), QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')'));
}

TEST_F(WindowMfxClipboardTest, SignalPageGivesItsEnabledGroupsAndTheSidingsRows)
{
    // Index 12 of the page stack is the signal page.
    auto *page = window->PagePanelCV->widget(12);
    ASSERT_EQ(page, window->pageSignal);
    disableGroups(page);
    MfxPageSignal *signal = window->pageSignal;
    for (qint64 group : {21, 22}) {
        ASSERT_NE(signal->GroupBoxSemaphoreKonfig(group), nullptr);
        signal->GroupBoxSemaphoreKonfig(group)->setEnabled(true);
        signal->GroupBoxSemaphoreKonfig(group)->setTitle(QStringLiteral("G%1").arg(group));
    }
    signal->EditFieldSemaphoreKonfigCV(21)->setText(QStringLiteral("7"));
    signal->EditFieldSemaphoreKonfigCV(22)->setText(QStringLiteral("8"));
    // A disabled group's value stays out.
    signal->EditFieldSemaphoreKonfigCV(0)->setText(QStringLiteral("99"));
    ListBoxExt *sidings = signal->ListBoxSemaphoreKonfigSidings;
    sidings->DeleteAllRows();
    sidings->AddRow(QStringList{QStringLiteral("Siding 1"), QString(), QString(), QStringLiteral("4")});
    sidings->AddRow(QStringList{QStringLiteral("Siding 2"), QString(), QString(), QString()});

    window->EditCopySpecialActionPanelM4values(12);
    // Only the enabled boxes 21 and 22 appear. Both bytes are listed after G21 and G22 has no
    // value text; each sidings row follows as its name and fourth cell.
    EXPECT_EQ(copied(), QStringLiteral("G21 = Byte #1 = 7; Byte #2 = 8;\rG22 = \rSiding 1 = 4\rSiding 2 = \r"));
}

TEST_F(WindowMfxClipboardTest, PlayWorldFuelWordsComeFromTheCurrentLanguage)
{
    auto *page = window->PagePanelCV->widget(11);
    disableGroups(page);
    auto *box = page->findChild<QGroupBox *>(QStringLiteral("GroupBoxSpieleweltSim_4"));
    // The fields are looked up by object name on page 11.
    auto *a = page->findChild<QLineEdit *>(QStringLiteral("EditFieldSpieleweltSimCV_10"));
    auto *b = page->findChild<QLineEdit *>(QStringLiteral("EditFieldSpieleweltSimCV_11"));
    ASSERT_TRUE(box && a && b);
    box->setEnabled(true);
    box->setTitle(QStringLiteral("Factor"));
    a->setText(QStringLiteral("2"));
    b->setText(QStringLiteral("3"));
    window->EditCopySpecialActionPanelM4values(11);
    // The fuel words come from the texts of language 0, set in SetUp.
    EXPECT_EQ(copied(), QStringLiteral("Factor = 2 Water/Diesel, 3 Coal / Oil\r"));
}

TEST_F(WindowMfxClipboardTest, PageWithoutEnabledGroupsEmptiesTheClipboard)
{
    disableGroups(window->pageTelemetry);
    window->pageTelemetry->EditFieldTelemetryCV(0)->setText(QStringLiteral("5"));
    // A page with no enabled group leaves the clipboard empty, unlike a list copy with nothing
    // selected, which leaves it alone. Page 3 is also expected to give empty text after kBefore is
    // put back.
    window->EditCopySpecialActionPanelM4values(14);
    EXPECT_EQ(copied(), QString());

    clipboard()->setText(QString::fromUtf16(kBefore));
    window->EditCopySpecialActionPanelM4values(3);
    EXPECT_EQ(copied(), QString());
}

} // namespace
