// The mfx window's Edit commands: which the menu offers for a page, a focused
// list, a mapping version and a selection, and what each then does to the
// lists and the clipboard.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "decoder/CVCanvas.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageSusi.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/UdpLinkedFixture.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

// Clipboard marker: if it is still there after a command, that command did not touch the
// clipboard.
constexpr const char *kUntouched = "untouched";
// The 16-function list's column of sound slots.
constexpr qint64 kSoundSlots = 18;

// An 8 × 6 image of one colour, so the top-left pixel shows which canvas was copied.
QImage filled(QColor color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class WindowMfxMenusTest : public AppFixture
{
protected:
    // The menu bar's front window is this window, so enableMenuItems and dispatch act on it. The
    // clipboard starts with the marker.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
        window->show();
        app().menuBar1().setFrontWindowSource([this]() -> QWidget * { return window; });
        QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
    }
    // The front-window source is cleared before the window is deleted.
    void TearDown() override
    {
        app().menuBar1().setFrontWindowSource({});
        delete window.data();
        AppFixture::TearDown();
    }

    // Changing the page does not clear the focused list, so it is cleared here and each case
    // starts with none unless it sets one.
    void showPage(qint64 page)
    {
        window->PagePanelCV->setCurrentIndex(int(page));
        window->thisFocussedListBox = nullptr;
    }
    // Recomputes the menu state for the current page, focus and selection before reading the item,
    // so it must follow any preparation.
    bool enabled(const char *item)
    {
        app().menuBar1().enableMenuItems(window);
        return app().menuBar1().item(QString::fromLatin1(item))->isEnabled();
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Adds rows to the selection and never clears rows selected earlier.
    static void select(ListBoxExt *list, std::initializer_list<qint64> rows)
    {
        for (qint64 row : rows)
            list->SetSelected(row, true);
    }
    // A 16-function mapping list with three marked rows, the version-1 block.
    void fillMapping16()
    {
        // Each of the three rows gets a ticked column 2, a sound slot and a change mark, so a
        // clear can be seen to undo all three.
        FuncMapListBox *list = window->pageMapping->ListboxFuncMapping16;
        for (const char *label : {"F0 v", "F0 r", "F1 v"})
            list->AddRowLabel(QString::fromLatin1(label));
        for (qint64 row = 0; row < 3; ++row) {
            list->SetCellCheck(row, 2, true);
            list->SetCell(row, kSoundSlots, QStringLiteral("x"));
            list->MarkAsChanged(row, true);
        }
        // The 16-function list is shown and the 64-function list hidden, as for a version 1 block.
        list->show();
        window->pageMapping->ListboxFuncMapping64->hide();
    }

    QPointer<WindowMfxProgramming> window;
};

// The speed table selected while no list is focused: the menu offers these
// commands, and each acts on the speed table.
TEST_F(WindowMfxMenusTest, WithoutAFocusedListTheOfferedCommandsActOnThePagesList)
{
    // Page 3 is the speed table, with 28 rows.
    showPage(3);
    ListBoxExt *speed = window->pageSpeedTable->ListboxCVSpeed;
    ASSERT_EQ(speed->ListCount(), 28);
    select(speed, {4, 5});
    // With two rows selected and no focused list, every one of these commands is offered.
    for (const char *item : {"EditCopy", "EditCut", "EditClear", "EditSelectAll", "EditDeselectAll", "EditCopySpecial"})
        EXPECT_TRUE(enabled(item)) << item;

    // Commands are dispatched by their menu caption. Two rows come out as cell, tab, cell and '\r'
    // each.
    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("EditCopy")));
    EXPECT_EQ(clipboardText(), speed->Cell(4, 0) + QLatin1Char('\t') + speed->Cell(4, 1) + QLatin1Char('\r')
                                   + speed->Cell(5, 0) + QLatin1Char('\t') + speed->Cell(5, 1) + QLatin1Char('\r'));

    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("EditSelectAll")));
    // Select all and deselect all act on every row of the speed table.
    EXPECT_EQ(speed->SelCount(), 28);
    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("EditDeselectAll")));
    EXPECT_EQ(speed->SelCount(), 0);
    // With nothing selected, neither copy is offered.
    EXPECT_FALSE(enabled("EditCopy"));
    EXPECT_FALSE(enabled("EditCopySpecial"));

    // Cut copies the very rows it empties.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
    select(speed, {7});
    // A single row: its two cells with no line end.
    const QString row7 = speed->Cell(7, 0) + QLatin1Char('\t') + speed->Cell(7, 1);
    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("EditCut")));
    EXPECT_EQ(clipboardText(), row7);
}

TEST_F(WindowMfxMenusTest, EnablingAndDispatchByPageFocusVersionAndSelection)
{
    // One menu command under one page and preparation: whether it is offered, what
    // UnifiedCMMAction returns, and a check of the result.
    struct Case
    {
        const char *name;
        qint64 page;
        std::function<void()> prepare;
        const char *item;
        bool enabled;
        bool result;
        std::function<void()> check;
    };
    MfxPageIdentify &identify = *window->pageIdentify;
    ListBoxExt *versions = window->pageInfo->ListboxM4VersionStrings;
    FuncMapListBox *mapping16 = window->pageMapping->ListboxFuncMapping16;
    ListBoxExt *rootElements = identify.ListboxM4RootElements;
    // The check for cases where the clipboard must keep its marker.
    auto untouched = [] { EXPECT_EQ(clipboardText(), QString::fromLatin1(kUntouched)); };

    // Cases run in order on the same window; the loop below resets lists, selection, font size and
    // clipboard between them.
    const Case cases[] = {
        {"page 0 without a list: nothing to copy", 0, [] {}, "EditCopy", false, false, untouched},
        {"page 0 without a list: nothing to clear", 0, [] {}, "EditClear", false, false, untouched},
        {"page 0 zoom always offered", 0, [] {}, "ViewZoomIn", true, true, [this] {
             // The loop sets size 12 first, so one zoom step gives 13.
             EXPECT_EQ(window->currentTextSize(), 13);
         }},
        {"page 1 offers Copy for the version rows; none selected, nothing copied", 1, [] {}, "EditCopy", true, true,
         untouched},
        {"page 1 copies the selected version row", 1,
         [&] {
             versions->SetCell(2, 1, QStringLiteral("2019"));
             // With row 2 selected, the copy holds only that row.
             select(versions, {2});
         },
         "EditCopy", true, true,
         [&] {
             // One row: its cells, no line end.
             EXPECT_TRUE(clipboardText().startsWith(versions->Cell(2, 0) + QStringLiteral("\t2019\t")));
             EXPECT_FALSE(clipboardText().contains(QLatin1Char('\r')));
         }},
        {"page 1 clear empties the version values whichever list has the focus", 1,
         [&] {
             versions->SetCell(0, 1, QStringLiteral("Märklin"));
             versions->SetCell(1, 1, QStringLiteral("60760"));
             select(versions, {0});
             // The focus is on the structure list, yet Clear on page 1 still empties the version
             // values.
             window->thisFocussedListBox = rootElements;
         },
         "EditClear", true, true,
         [&] {
             // Only the selected row 0 loses its value; row 1 keeps it.
             EXPECT_EQ(versions->Cell(0, 1), QString());
             EXPECT_EQ(versions->Cell(1, 1), QStringLiteral("60760"));
         }},
        {"page 4 version 1, no focus: clear empties the 16-function selection", 4,
         [&] {
             fillMapping16();
             window->SetBlockVersion(4, 1);
             select(mapping16, {1});
         },
         "EditClear", true, true,
         [&] {
             // Clear empties the sound slot, clears the check and the change mark of row 1 only.
             EXPECT_EQ(mapping16->Cell(1, kSoundSlots), QString());
             EXPECT_FALSE(mapping16->CellCheck(1, 2));
             EXPECT_FALSE(mapping16->IsChanged(1));
             EXPECT_EQ(mapping16->Cell(0, kSoundSlots), QStringLiteral("x"));
             EXPECT_TRUE(mapping16->IsChanged(0));
         }},
        {"page 4 no version, no focus: clear does nothing yet succeeds", 4,
         [&] {
             fillMapping16();
             // With version 0, Clear reports success without touching the rows.
             window->SetBlockVersion(4, 0);
             select(mapping16, {1});
         },
         "EditClear", true, true, [&] { EXPECT_EQ(mapping16->Cell(1, kSoundSlots), QStringLiteral("x")); }},
        {"page 4 version 1, no focus: cut copies the mapping rows it clears", 4,
         [&] {
             fillMapping16();
             window->SetBlockVersion(4, 1);
             select(mapping16, {2});
         },
         "EditCut", true, true,
         [&] {
             // Only the selected row 2 (label "F1 v") goes to the clipboard.
             EXPECT_TRUE(clipboardText().contains(QStringLiteral("F1 v")));
             EXPECT_FALSE(clipboardText().contains(QStringLiteral("F0")));
             EXPECT_EQ(mapping16->Cell(2, kSoundSlots), QString());
         }},
        {"page 4 select all takes the function list along", 4,
         [&] {
             fillMapping16();
             window->SetBlockVersion(4, 1);
             // A row in the function list, so select all can be seen to reach that list too.
             window->pageMapping->ListboxFuncBasic->AddRow(QStringLiteral("F0"));
         },
         "EditSelectAll", true, true,
         [&] {
             // All three mapping rows are selected.
             EXPECT_EQ(mapping16->SelCount(), 3);
             EXPECT_EQ(window->pageMapping->ListboxFuncBasic->SelCount(),
                       window->pageMapping->ListboxFuncBasic->ListCount());
         }},
        {"page 0 structure list focused: cut copies and removes its rows", 0,
         [&] {
             // Two rows; cutting row 1 copies "2\tsecond\t" and removes it.
             rootElements->AddRow(QStringList({QStringLiteral("1"), QStringLiteral("first")}));
             rootElements->AddRow(QStringList({QStringLiteral("2"), QStringLiteral("second")}));
             select(rootElements, {1});
             window->thisFocussedListBox = rootElements;
         },
         "EditCut", true, true,
         [&] {
             EXPECT_EQ(clipboardText(), QStringLiteral("2\tsecond\t"));
             ASSERT_EQ(rootElements->ListCount(), 1);
             EXPECT_EQ(rootElements->Cell(0, 1), QStringLiteral("first"));
         }},
        {"copy special on page 3 without a selection: an empty text", 3, [] {}, "EditCopySpecial", false, true,
         [] { EXPECT_EQ(clipboardText(), QString()); }},
        {"page 16 clear empties the values of the focused SUSI list's selection", 16,
         [&] {
             // Rows are added until the SUSI list has at least two.
             ListBoxExt *susi = window->pageSusi->ListboxSusiCV(3);
             while (susi->ListCount() < 2)
                 susi->AddRow(QString::number(susi->ListCount() + 1));
             susi->SetCell(0, 1, QStringLiteral("7"));
             susi->SetCell(1, 1, QStringLiteral("9"));
             select(susi, {0});
             window->thisFocussedListBox = susi;
         },
         "EditClear", true, true,
         [&] {
             EXPECT_EQ(window->pageSusi->ListboxSusiCV(3)->Cell(0, 1), QString());
             EXPECT_EQ(window->pageSusi->ListboxSusiCV(3)->Cell(1, 1), QStringLiteral("9"));
         }},
        {"copy special on page 3 with the speed table focused: its CV list", 3,
         [&] {
             // Copy special with two speed-table rows selected and that list focused.
             select(window->pageSpeedTable->ListboxCVSpeed, {3, 4});
             window->thisFocussedListBox = window->pageSpeedTable->ListboxCVSpeed;
         },
         "EditCopySpecial", true, true,
         [&] {
             const QString viaCommand = clipboardText();
             EXPECT_TRUE(viaCommand.startsWith(QStringLiteral("CV ")));
             QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
             // The command must match a direct call to the CV-list copy for the same list.
             window->EditCopySpecialActionCVlist(window->pageSpeedTable->ListboxCVSpeed, 79, 1);
             EXPECT_EQ(viaCommand, QGuiApplication::clipboard()->text());
         }},
        {"copy special on page 16 with a focused list: the page's values", 16,
         [&] { window->thisFocussedListBox = window->pageSusi->ListboxSusiCV(3); }, "EditCopySpecial", true, true,
         [&] {
             const QString viaCommand = clipboardText();
             QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
             // The command must match a direct call to the page-values copy for page 16.
             window->EditCopySpecialActionPanelM4values(16);
             EXPECT_EQ(viaCommand, QGuiApplication::clipboard()->text());
         }},
    };
    // Each case starts from font size 12, the clipboard marker and its page. Whether an item is
    // offered is checked before the command runs.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->SetToFontSize(12);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
        showPage(c.page);
        c.prepare();
        EXPECT_EQ(enabled(c.item), c.enabled);
        EXPECT_EQ(window->UnifiedCMMAction(menuCaption(c.item)), c.result);
        c.check();
        // Fresh lists for the next case.
        mapping16->DeleteAllRows();
        rootElements->DeleteAllRows();
        window->pageMapping->ListboxFuncBasic->DeleteAllRows();
        for (ListBoxExt *list : {versions, window->pageSpeedTable->ListboxCVSpeed,
                                 static_cast<ListBoxExt *>(window->pageSusi->ListboxSusiCV(3))})
            for (qint64 row = 0; row < list->ListCount(); ++row)
                list->SetSelected(row, false);
    }
}

TEST_F(WindowMfxMenusTest, CopyGraphicCopiesTheCurveOfTheFocusedListAfterALanguageSwitch)
{
    // Red for the speed curve and blue for servo curve 1, so the copied picture shows its source.
    window->pageSpeedTable->CanvasCVSpeed->SetBackdrop(filled(Qt::red));
    window->pageServo->CanvasCVServo(1)->SetBackdrop(filled(Qt::blue));
    // The command text is rebuilt on each call, so after the language switch it uses the new
    // language's words.
    auto command = [] { return menuCaption("EditCopy") + QLatin1Char(' ') + App::LanguageStringGraphic(); };

    showPage(3);
    window->thisFocussedListBox = window->pageSpeedTable->ListboxCVSpeed;
    EXPECT_TRUE(window->UnifiedCMMAction(command()));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(Qt::red));

    // Language 2 for the second half; it is set back to 0 at the end, and EXPECT failures do not
    // stop the test before that.
    app().gLanguage = 2;
    showPage(13);
    window->thisFocussedListBox = window->pageServo->ListboxCVServo(1);
    EXPECT_TRUE(window->UnifiedCMMAction(command()));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(Qt::blue));

    // A servo curve without a picture leaves the clipboard as it was.
    window->thisFocussedListBox = window->pageServo->ListboxCVServo(0);
    // The command still succeeds while the clipboard keeps the blue picture.
    EXPECT_TRUE(window->UnifiedCMMAction(command()));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(Qt::blue));
    app().gLanguage = 0;
}

TEST_F(WindowMfxMenusTest, FocusRuleAndUnknownTexts)
{
    // The window must be active for setFocus to give the focus events that set the focused list.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    showPage(4);
    fillMapping16();
    // A page change may hand the focus to one of its lists before it empties
    // the focused list; start from a field that is none.
    window->EditValueMainAddr->setFocus();
    QCoreApplication::processEvents();
    // A line edit is not a list, so the focused list becomes null.
    EXPECT_EQ(window->thisFocussedListBox, nullptr);
    window->pageMapping->ListboxFuncBasic->setFocus();
    QCoreApplication::processEvents();
    // Focusing the function (icon) list makes the 16-function mapping list the focused list.
    EXPECT_EQ(window->thisFocussedListBox, window->pageMapping->ListboxFuncMapping16);

    showPage(3);
    // Focus moves off the list first, so giving it to the speed table is a change of focus.
    window->EditValueMainAddr->setFocus();
    window->pageSpeedTable->ListboxCVSpeed->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->thisFocussedListBox, window->pageSpeedTable->ListboxCVSpeed);

    // An unknown text and an empty text both return false.
    EXPECT_FALSE(window->UnifiedCMMAction(QStringLiteral("Paste")));
    EXPECT_FALSE(window->UnifiedCMMAction(QString()));
    // The enumeration needs a focused list.
    window->thisFocussedListBox = nullptr;
    EXPECT_FALSE(window->UnifiedCMMAction(window->LanguageTextCopyAsEnumeration()));
}

TEST_F(WindowMfxMenusTest, CloseAsksNothingAndDestroysTheWindow)
{
    window->pageSpeedTable->ListboxCVSpeed->SetCell(5, 1, QStringLiteral("99"));
    // Counts of menus and messages shown so far; closing must add neither.
    const auto menusBefore = presenter->shownMenus.size();
    const auto messagesBefore = presenter->messages.size();
    app().menuBar1().dispatch(QStringLiteral("FileClose"));
    // The window is destroyed through a deferred delete, so posted deletes are sent before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(presenter->shownMenus.size(), menusBefore);
    EXPECT_EQ(presenter->messages.size(), messagesBefore);
}

// A window on a decoder behind the fake central unit that never confirms a
// write, so a list write waits for its first byte.
class WindowMfxMenusLinked : public UdpLinkedFixture
{
protected:
    static constexpr quint32 kUid = 0x4A1F;
    // Start CV of block 7, the outputs block.
    static constexpr qint64 kOutputsStart = 124;

    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        clock->waitMsPerPump = 2;
        bindIncomingLink();
        if (HasFatalFailure())
            return;
        m_app->gDelayTicksBetweenMfxCVRead = 8;
        m_app->gDelayTicksTimeoutMfxCVWrite = 20;
        sim.addDecoder(kUid, MfxDecoderLayout().build());
        sim.setTickClock(&m_app->tickClock());
        // Silent: the simulator never confirms a write.
        sim.setSilent(true);
        fake.setMfxDecoders(&sim);
        window = WindowMfxProgramming::create();
        window->show();
        window->SetLocalID(kUid);
        window->DetectDeviceConnected();
        app().menuBar1().setFrontWindowSource([this]() -> QWidget * { return window; });
    }
    void TearDown() override
    {
        app().menuBar1().setFrontWindowSource({});
        delete window.data();
        fake.setMfxDecoders(nullptr);
        UdpLinkedFixture::TearDown();
    }

    // Counts only write requests; reads are left out.
    int writesReceived() const
    {
        int writes = 0;
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            writes += r.kind == MfxDecoderSimulator::Request::Kind::Write ? 1 : 0;
        return writes;
    }

    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

// A posted event that closes the window from the event loop the write's
// wait runs.
class CloseFromTheLoop : public QObject
{
public:
    // Posts a User event to itself. It is delivered by the next event loop to run, which here is
    // the wait inside the list write.
    explicit CloseFromTheLoop(QPointer<WindowMfxProgramming> &window)
        : m_window(window)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // closed is set to the negation of the close action's return value; the test expects true.
        if (m_window)
            closed = !m_window->_AblageSchliesseFenster_Action();
        // The User event counts as handled here.
        return true;
    }
    bool closed = false;

private:
    // A reference to the test's own QPointer, so a deleted window reads as null. The pointer must
    // outlive this object.
    QPointer<WindowMfxProgramming> &m_window;
};

TEST_F(WindowMfxMenusLinked, CloseDuringAListWriteEndsItWithoutAFurtherFrame)
{
    // The outputs block starts at CV 124, and the row is tagged with CV 125. Its three value cells
    // hold 1, 2 and 3.
    window->SetBlockStartCV(7, kOutputsStart);
    ListBoxExt *outputs = window->pageOutputs->ListboxOutputs;
    outputs->AddingRow(QStringLiteral("#01"));
    outputs->SetCellTag(0, 0, kOutputsStart + 1);
    outputs->SetCellTag(0, 2, 16);
    outputs->SetCellTag(0, 3, 3);
    for (qint64 c = 0; c < 3; ++c)
        outputs->SetCell(0, 4 + c, QString::number(c + 1));
    // The mark makes the send include row 0.
    window->ListboxOutputsMarkAsChanged(0, true);

    // Created before the send, so its posted event is delivered during the write's wait.
    CloseFromTheLoop closer(window);
    // Returns only after the close has run inside its wait.
    window->SendAllChangedOutputsMFXValues();
    EXPECT_TRUE(closer.closed);
    // The first byte's write does reach the simulator.
    EXPECT_TRUE(pumpUntil([&] { return writesReceived() >= 1; }));
    // A second write would be under way by now.
    for (int i = 0; i < 40; ++i)
        clock->processEvents();
    // Still one write: the close ended the list write without sending another frame.
    EXPECT_EQ(writesReceived(), 1);
    // Runs the deferred delete, so the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
