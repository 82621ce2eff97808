// Handing locomotive entries of an editor over to cab windows and to new mfx
// programming windows: the UID, SID and name readers, the function data of
// each entry's own block, the fuel handling by "spm", the windows found again
// by UID, and windows closed while the picture is fetched.
#include "EditorTasksSupport.h"

#include "support/FakeCentralUnit.h"
#include "support/LoopbackPorts.h"
#include "support/LocalHttpServer.h"

#include "core/WindowOrder.h"
#include "link/WindowUDPSetup.h"
#include "mfx/WindowMfxProgramming.h"
#include "operate/BevelButtonExt.h"
#include "operate/WindowControlLoco.h"
#include "transport/BroadcastCU.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// Number of the editor task that hands the picked rows of the entry table over to cab windows. It
// is passed to task(), as in handOverWithUidCell.
constexpr int kShowInCabTask = 7;
// Number of the editor task that opens a new mfx programming window for each picked row. It is
// passed to task() like kShowInCabTask.
constexpr int kShowInMfxTask = 8;

// Rows: 0 "Dampf" 0x4005 with "spm" 1 and four functions (the third of icon
// type 0), 1 "Diesel" 0x4006 with "spm" 0, 2 "Grenze" 0x3FFF with "spm" 1,
// 3 "Leer" without UID, 4 "Dampf zwei" 0x4005 again without "spm", 5 "Ohne
// Marker" with a UID written without hexadecimal marker.
const QByteArray kHandOverLocomotives = "[lokomotive]\nversion\n .minor=3\n"
                                "lokomotive\n .name=Dampf\n .uid=0x4005\n .sid=0x5\n .icon=BR 01\n .spm=1\n"
                                " .funktionen\n ..nr=0\n ..typ=1\n"
                                " .funktionen\n ..nr=1\n ..typ=133\n ..dauer=3\n"
                                " .funktionen\n ..nr=2\n ..typ=0\n ..dauer=9\n"
                                " .funktionen\n ..nr=3\n ..typ=2\n ..fs=7\n"
                                "lokomotive\n .name=Diesel\n .uid=0x4006\n .sid=0x100\n .spm=0\n"
                                " .funktionen\n ..nr=0\n ..typ=4\n"
                                "lokomotive\n .name=Grenze\n .uid=0x3FFF\n .spm=1\n"
                                "lokomotive\n .name=Leer\n"
                                "lokomotive\n .name=Dampf zwei\n .uid=0x4005\n .sid=0x6\n"
                                " .funktionen\n ..nr=0\n ..typ=3\n"
                                "lokomotive\n .name=Ohne Marker\n .uid=16389\n";

// Each test starts from the same six rows of kHandOverLocomotives. The helpers list the mfx
// windows, read a cab's function buttons and hand over a typed UID cell.
class HandOverTest : public EditorTasksFixture
{
protected:
    void SetUp() override
    {
        EditorTasksFixture::SetUp();
        // Loaded after the base set-up, so every test sees the rows listed above
        // kHandOverLocomotives and no earlier edits.
        open(QStringLiteral("lokomotive.cs2"), kHandOverLocomotives);
    }

    static QList<WindowMfxProgramming *> mfxWindows()
    {
        QList<WindowMfxProgramming *> windows;
        for (QWidget *window : app().windowOrder().windows()) {
            if (auto *mfx = dynamic_cast<WindowMfxProgramming *>(window))
                windows.prepend(mfx);
        }
        return windows;
    }

    // Returns the icon ID, Dauer and MemoryRouteCall of button i. A button no entry function
    // reached reads (-1, -1, -1) in the tests below.
    static std::tuple<qint64, qint64, qint64> function(const WindowControlLoco *cab, int i)
    {
        const BevelButtonExt *button = cab->ButtonFunc[size_t(i)];
        return {button->FuncIconID, button->Dauer, button->MemoryRouteCall};
    }

    // Types text into the first row's UID cell and hands that row over with
    // the task given; the alert sounds that gave.
    int handOverWithUidCell(const QString &typed, int handOverTask)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // returning void, and this one returns int.
        const int uid = column(editor->ListBox1, QStringLiteral("uid"));
        EXPECT_GE(uid, 0);
        type(editor->ListBox1, 0, uid, typed);
        // Confirms the cell holds the typed text unchanged, so the hand-over reads exactly that
        // text.
        EXPECT_EQ(text(editor->ListBox1, 0, uid), typed);
        // The count is taken here so that beeps from earlier loop cases are left out of the
        // result.
        const int beepsBefore = presenter->beeps;
        // Only row 0 is picked, so the task hands over just the edited row.
        pick(editor->ListBox1, {0});
        task(handOverTask);
        return presenter->beeps - beepsBefore;
    }
};

TEST_F(HandOverTest, RowReadersTakeHexadecimalCellsAndMissingValuesAsAbsent)
{
    // Fields are row, UID, SID and name. Row 3 has no UID or SID, and both read 0. Row 5's "16389"
    // has no marker yet reads as hexadecimal 0x16389. Rows -1 and 6 lie outside the six rows (0 to
    // 5), so UID and SID read -1 and the name is empty.
    const std::tuple<qint64, qint64, qint64, const char *> rows[] = {
        {0, 0x4005, 5, "Dampf"},
        {1, 0x4006, 0x100, "Diesel"},
        {3, 0, 0, "Leer"},
        {5, 0x16389, 0, "Ohne Marker"},
        {-1, -1, -1, ""},
        {6, -1, -1, ""},
    };
    for (const auto &[row, uid, sid, name] : rows) {
        EXPECT_EQ(editor->GetActualSelectedUID(row), uid) << row;
        EXPECT_EQ(editor->GetActualSelectedSID(row), sid) << row;
        EXPECT_EQ(editor->GetActualSelectedName(row), QString::fromUtf8(name)) << row;
    }
}

TEST_F(HandOverTest, AnMfxEntryFillsItsCabWindow)
{
    // The cab of UID 0x4005 is created here, because no cab exists yet in this test.
    editor->ShowSelectedEntryInControlWindow(0);
    WindowControlLoco *cab = app().GetControlLocoWindow(0x4005);
    ASSERT_NE(cab, nullptr);
    EXPECT_TRUE(cab->isVisible());
    // The cab just shown stands first in the window order.
    EXPECT_EQ(app().windowOrder().window(0), cab);
    EXPECT_EQ(cab->GetUID(), 0x4005);
    EXPECT_EQ(cab->pSID, 5);
    // The SID is shown both in decimal and in hexadecimal.
    EXPECT_EQ(cab->StaticTextSID->text(), QStringLiteral("SID: 5 (0x5)"));
    EXPECT_EQ(cab->windowTitle(), QStringLiteral("Dampf"));
    EXPECT_EQ(cab->pMenuItemEntry->text(), QStringLiteral("Dampf"));
    // Function 0, typ 1, becomes icon 1 with no Dauer and no fs.
    EXPECT_EQ(function(cab, 0), std::make_tuple(1, 0, 0));
    // Function 1, typ 133 with dauer=3, arrives as icon 5 with Dauer 3.
    EXPECT_EQ(function(cab, 1), std::make_tuple(5, 3, 0));
    EXPECT_EQ(function(cab, 2), std::make_tuple(-1, -1, -1)) << "icon type 0 leaves the button";
    // The fs=7 of function 3 lands in MemoryRouteCall.
    EXPECT_EQ(function(cab, 3), std::make_tuple(2, 0, 7));
    EXPECT_EQ(function(cab, 4), std::make_tuple(-1, -1, -1)) << "beyond the entry's functions";
    // The entry's spm=1 turns fuel handling on. The poll button shows, but the poll timer has not
    // been started.
    EXPECT_TRUE(cab->pCanHandleFuel);
    EXPECT_FALSE(cab->ButtonPollFuel->isHidden());
    EXPECT_FALSE(cab->TimerFuelPoll->isActive());
}

TEST_F(HandOverTest, FuelHandlingFollowsSpmOnlyForMfxUids)
{
    struct Case
    {
        const char *name;
        int row;
        qint64 uid;
        bool before, after;
    };
    // spm 0 and a missing spm switch off a cab that had fuel handling, and spm 1 switches it on.
    // UID 0x3FFF, which the test treats as outside the mfx range, keeps whatever was set, tried
    // from both sides.
    const Case cases[] = {
        {"spm 0", 1, 0x4006, true, false},
        {"no spm", 4, 0x4005, true, false},
        {"spm 1", 0, 0x4005, false, true},
        {"below the mfx range: untouched", 2, 0x3FFF, true, true},
        {"below the mfx range: untouched", 2, 0x3FFF, false, false},
    };
    // All cases share one application, so the 0x4005 cab opened by the "no spm" case is found
    // again by the "spm 1" case.
    for (const Case &c : cases) {
        editor->ShowSelectedEntryInControlWindow(c.row);
        WindowControlLoco *cab = app().GetControlLocoWindow(c.uid);
        ASSERT_NE(cab, nullptr) << c.name;
        // The state before is set after the first hand-over, so the second hand-over alone decides
        // c.after.
        cab->SetFuelHandling(c.before);
        editor->ShowSelectedEntryInControlWindow(c.row);
        EXPECT_EQ(cab->pCanHandleFuel, c.after) << c.name;
    }
}

TEST_F(HandOverTest, WindowsAreFoundByUidAndKeepTheLastEntry)
{
    // Rows 0 and 4 both carry UID 0x4005.
    pick(editor->ListBox1, {0, 4});
    task(kShowInCabTask);
    EXPECT_EQ(app().gControlFensterCount, 1) << "two rows of one UID share a window";
    WindowControlLoco *cab = app().GetControlLocoWindow(0x4005);
    ASSERT_NE(cab, nullptr);
    // The row handed over last sets the title and SID of the shared window.
    EXPECT_EQ(cab->windowTitle(), QStringLiteral("Dampf zwei"));
    EXPECT_EQ(cab->pSID, 6);
    // The second entry's only function, typ 3, overwrites button 0. Button 1 keeps the first
    // entry's icon 5 and Dauer 3, because an entry writes only the functions it has.
    EXPECT_EQ(function(cab, 0), std::make_tuple(3, 0, 0)) << "the second entry's own function";
    EXPECT_EQ(function(cab, 1), std::make_tuple(5, 3, 0)) << "kept from the first entry";

    // An empty UID cell reads 0; the window of UID 0 is found again.
    editor->ShowSelectedEntryInControlWindow(3);
    // The second call finds the UID 0 window again, so the count rises by one only, from 1 to 2.
    editor->ShowSelectedEntryInControlWindow(3);
    EXPECT_EQ(app().gControlFensterCount, 2);
    ASSERT_NE(app().GetControlLocoWindow(0), nullptr);
    EXPECT_EQ(app().GetControlLocoWindow(0)->windowTitle(), QStringLiteral("Leer"));

    editor->ShowSelectedEntryInControlWindow(-1);
    editor->ShowSelectedEntryInControlWindow(6);
    EXPECT_EQ(app().gControlFensterCount, 2) << "a row outside the table does nothing";
}

TEST_F(HandOverTest, ACabRefusesAUidCellThatIsNoNumberWithTheAlertSound)
{
    struct Case
    {
        const char *typed;
        bool opens;
    };
    // Refused: text with non-hex letters, a bare marker, a leading blank and trailing letters.
    // Accepted: "0x4005", the trailing-h form "4005h", the unmarked "16389" read as hexadecimal,
    // and the empty cell, which reads 0.
    const Case cases[] = {
        {"zzz", false},   {"hello", false}, {"0x", false},     {"0x40zz", false}, {" 0x4005", false}, {"4005zz", false},
        {"0x4005", true}, {"4005h", true},  {"16389", true},   {"", true},
    };
    for (const Case &c : cases) {
        const qint64 cabsBefore = app().gControlFensterCount;
        const int beeps = handOverWithUidCell(QString::fromUtf8(c.typed), kShowInCabTask);
        if (c.opens) {
            EXPECT_EQ(beeps, 0) << c.typed;
            // The window is looked up by the UID the cell now reads, so this checks the window
            // this case handed the row to.
            ASSERT_NE(app().GetControlLocoWindow(editor->GetActualSelectedUID(0)), nullptr) << c.typed;
        } else {
            EXPECT_EQ(beeps, 1) << c.typed;
            EXPECT_EQ(app().gControlFensterCount, cabsBefore) << c.typed << ": no window";
        }
    }
    // The empty case is last and handed row 0, "Dampf", to UID 0. No refused text opened a window,
    // so no other case can have set this title.
    EXPECT_EQ(app().GetControlLocoWindow(0)->windowTitle(), QStringLiteral("Dampf")) << "only the empty cell reads 0";
}

TEST_F(HandOverTest, EachSelectedRowBringsTheFunctionsOfItsOwnEntry)
{
    // The sub-entry tables show the first entry while two are handed over.
    pick(editor->ListBox1, {0, 1});
    // While the sub-entry tables show row 0, the Diesel cab must still get row 1's functions.
    ASSERT_EQ(editor->shownEntryRow(), 0);
    task(kShowInCabTask);
    WindowControlLoco *diesel = app().GetControlLocoWindow(0x4006);
    ASSERT_NE(diesel, nullptr);
    // Diesel's single function, typ 4, becomes icon 4. Its button 1 stays untouched, so nothing
    // came from the Dampf functions on screen.
    EXPECT_EQ(function(diesel, 0), std::make_tuple(4, 0, 0));
    EXPECT_EQ(function(diesel, 1), std::make_tuple(-1, -1, -1));
    EXPECT_EQ(function(app().GetControlLocoWindow(0x4005), 1), std::make_tuple(5, 3, 0));
}

TEST_F(HandOverTest, MfxHandOverOpensANewWindowPerCallOrBeeps)
{
    // Each call opens a new window even for the same row, giving two windows here.
    editor->ShowSelectedEntryInM4CVWindow(0);
    editor->ShowSelectedEntryInM4CVWindow(0);
    const QList<WindowMfxProgramming *> windows = mfxWindows();
    ASSERT_EQ(windows.size(), 2);
    for (WindowMfxProgramming *window : windows) {
        EXPECT_TRUE(window->isVisible());
        // 0x4005 = 16384 + 5 = 16389, shown in decimal.
        EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("16389"));
    }
    EXPECT_EQ(presenter->beeps, 0);

    // UIDs 0x3FFF, 0 (empty cell) and 0x16389 (91017 decimal) each beep and open nothing. Row 7
    // lies outside the table and neither beeps nor opens.
    for (int row : {2, 3, 5})
        editor->ShowSelectedEntryInM4CVWindow(row);
    editor->ShowSelectedEntryInM4CVWindow(7);
    EXPECT_EQ(presenter->beeps, 3) << "0x3FFF, an empty UID, 0x16389: the alert sound; no row: nothing";
    EXPECT_EQ(mfxWindows().size(), 2);

    pick(editor->ListBox1, {0, 1});
    task(kShowInMfxTask);
    // Picking two rows adds one window per row, in row order.
    ASSERT_EQ(mfxWindows().size(), 4);
    EXPECT_EQ(mfxWindows().at(2)->EditValueMainAddr->text(), QStringLiteral("16389"));
    // Row 1's UID 0x4006 = 16390.
    EXPECT_EQ(mfxWindows().at(3)->EditValueMainAddr->text(), QStringLiteral("16390"));

    // The oldest window, opened first in this test.
    WindowMfxProgramming *window = mfxWindows().at(0);
    // 0x3FFF is refused: the address field is cleared and the error text is shown.
    window->SetLocalID(0x3FFF);
    EXPECT_EQ(window->EditValueMainAddr->text(), QString());
    EXPECT_EQ(window->HinweisTextSchreibErfolg->text(), QStringLiteral("Error: invalid address"));
    // 32767 (0x7FFF) is accepted and shown in decimal.
    window->SetLocalID(32767);
    EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("32767"));
}

TEST_F(HandOverTest, AnMfxWindowRefusesAUidCellThatIsNoNumberWithTheAlertSound)
{
    struct Case
    {
        const char *typed;
        bool opens;
    };
    // A number that only begins the cell would otherwise reach that decoder.
    const Case cases[] = {
        {"4005zz", false}, {"0x4005zz", false}, {"4005hex!", false}, {" 0x4005", false}, {"zzz", false},
        {"0x4005", true},  {"4005h", true},     {"4005", true},      {"0X7fff", true},
    };
    for (const Case &c : cases) {
        // Taken per case, because accepted cases keep adding windows.
        const qsizetype windowsBefore = mfxWindows().size();
        const int beeps = handOverWithUidCell(QString::fromUtf8(c.typed), kShowInMfxTask);
        if (c.opens) {
            EXPECT_EQ(beeps, 0) << c.typed;
            ASSERT_EQ(mfxWindows().size(), windowsBefore + 1) << c.typed;
            // The newest window is constLast() and shows the read UID in decimal. For example
            // "4005" reads 0x4005 and shows "16389".
            EXPECT_EQ(mfxWindows().constLast()->EditValueMainAddr->text(),
                      QString::number(editor->GetActualSelectedUID(0)))
                << c.typed;
        } else {
            EXPECT_EQ(beeps, 1) << c.typed;
            EXPECT_EQ(mfxWindows().size(), windowsBefore) << c.typed << ": no window";
        }
    }
}

TEST_F(HandOverTest, AWindowClosedWhileItsPictureIsFetchedIsLeftAlone)
{
    LocalHttpServer server;
    // A local server stands in for picture fetches, with a 400 ms limit, so a fetch lasts long
    // enough for the 5 ms timer below to fire during task().
    ASSERT_TRUE(server.start());
    server.setSilent(true);
    App::setHttpPort(server.port());
    App::setHttpTimeoutMs(400);
    FakeCentralUnit unit;
    m_app->ReserveBroadcastSocketsInRAM();
    // The fake central unit and the broadcast output device are bound to two loopback addresses.
    ASSERT_TRUE(LoopbackPorts::bindUnitAndLink(unit, QHostAddress(QStringLiteral("127.0.0.1")),
                                               *m_app->gBroadcastOutDevice, QHostAddress(QStringLiteral("127.0.0.2"))));
    m_app->gDevice = 13;
    m_app->gEthernetProtocol = 1;
    WindowUDPSetup::instance()->ListBoxIconPaths->DeleteAllRows();

    // The user closes the first window during its fetch; the second row still goes.
    bool closed = false;
    // A timer fires only while an event loop runs, so closed becomes true only if the hand-over
    // processes events during its fetch.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, editor, [&closed, &closer] {
        if (WindowControlLoco *cab = app().GetControlLocoWindow(0x4005)) {
            cab->close();
            closed = true;
            // Stopping after the first close leaves the 0x4006 window open, so the test can check
            // the second row still goes.
            closer.stop();
        }
    });
    closer.start();
    pick(editor->ListBox1, {0, 1});
    task(kShowInCabTask);
    // Runs the deletions posted for the closed window, so it is gone before the lookups below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The port and timeout are static application settings. They are put back so later tests are
    // not bound to this server.
    App::setHttpPort(80);
    App::setHttpTimeoutMs(30000);
    EXPECT_TRUE(closed);
    EXPECT_EQ(app().GetControlLocoWindow(0x4005), nullptr);
    ASSERT_NE(app().GetControlLocoWindow(0x4006), nullptr);
    EXPECT_EQ(function(app().GetControlLocoWindow(0x4006), 0), std::make_tuple(4, 0, 0));
    // Only the Diesel cab remains.
    EXPECT_EQ(app().gControlFensterCount, 1);
}

} // namespace
