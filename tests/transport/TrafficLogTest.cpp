// The traffic log: how AddLine turns text into rows, how the log trims itself,
// the window around the list, and the readable views of frames and datagrams.
#include "App.h"
#include "support/AppFixture.h"
#include "support/TextPrinting.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test that installs this clock gets the same stamp on every row, so expected rows can be
// built with stamped() instead of being read back from a real clock.
const QTime kNow(14, 3, 27);

// Rows as plain strings, so a failure prints them readably.
class TrafficLogTest : public AppFixture
{
protected:
    // Each test starts from a fresh App through the fixture. The log's clock is pinned to kNow,
    // and stamp is built with the same TimeOfDayText and default locale the log uses, so the
    // expectations hold whatever locale the machine runs in.
    void SetUp() override
    {
        AppFixture::SetUp();
        log = WindowEthernetProtocol::instance();
        log->setTimeSource([] { return kNow; });
        stamp = WindowEthernetProtocol::TimeOfDayText(kNow, QLocale());
    }

    // Reads the log's own rows rather than the list view, so it also sees rows that updateList has
    // not yet handed to the view. The test of shared times relies on this, since it never calls
    // updateList.
    QStringList rows() const
    {
        QStringList texts;
        for (qsizetype i = 0; i < log->rows().count(); ++i)
            texts.append(log->rows().text(i));
        return texts;
    }

    // Builds expected rows in the log's form "<stamp> - <piece>". With a stamp of 14:03:27 and the
    // piece "a", this gives "14:03:27 - a".
    QStringList stamped(const QStringList &pieces) const
    {
        QStringList texts;
        for (const QString &piece : pieces)
            texts.append(stamp + QStringLiteral(" - ") + piece);
        return texts;
    }

    // One call that adds the rows "r0".."r(count-1)".
    static void addNumberedRows(int count)
    {
        // All rows go into one text with each ended by LF, so AddLine is called once. For count 3
        // the text is "r0\nr1\nr2\n"; the trailing break adds no empty row, as the "leading and
        // trailing breaks" case shows.
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("r%1\n").arg(i);
        WindowEthernetProtocol::AddLine(text);
    }

    QList<int> selectedRows() const
    {
        QList<int> selected;
        const auto indexes = log->ListBoxIncoming()->selectionModel()->selectedRows();
        for (const QModelIndex &index : indexes)
            selected.append(index.row());
        // The selection model does not report rows in row order, so they are sorted to compare
        // against an ordered list.
        std::sort(selected.begin(), selected.end());
        return selected;
    }

    void select(const QList<int> &rowsToSelect)
    {
        // The view only knows rows once they are published; without this, index(row, 0) for a
        // newly added row would not be valid and nothing would be selected.
        log->updateList();
        QItemSelectionModel *selection = log->ListBoxIncoming()->selectionModel();
        selection->clearSelection();
        for (const int row : rowsToSelect)
            selection->select(log->ListBoxIncoming()->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    WindowEthernetProtocol *log = nullptr;
    QString stamp;
};

// Covers how text is cut at CR, LF or CRLF into pieces, and the limit
// gEtherProtFensterClearingLimit: the cases show that 0 or a negative limit logs nothing, while 1
// still logs.
TEST_F(TrafficLogTest, AddLineSplitsTextIntoStampedRows)
{
    struct Case
    {
        const char *name;
        qint64 limit;
        QString text;
        QStringList pieces;
    };
    const std::vector<Case> cases = {
        {"one line", 5000, QStringLiteral("out: 00084711 6 00004005 01 F4 00 00"),
         {QStringLiteral("out: 00084711 6 00004005 01 F4 00 00")}},
        {"CR and LF both end a piece", 5000, QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"lone CR and lone LF", 5000, QStringLiteral("a\rb\nc"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"leading and trailing breaks", 5000, QStringLiteral("\n\rabc\r\n"), {QStringLiteral("abc")}},
        {"blanks are kept", 5000, QStringLiteral("  x  "), {QStringLiteral("  x  ")}},
        {"only breaks", 5000, QStringLiteral("\r\n\r\n\n"), {}},
        {"empty text", 5000, QString(), {}},
        {"text beyond Latin-1", 5000, QStringLiteral("Lok 'Köf' ×2 データ"), {QStringLiteral("Lok 'Köf' ×2 データ")}},
        {"the lowest limit logs", 1, QStringLiteral("a"), {QStringLiteral("a")}},
        {"limit 0 logs nothing", 0, QStringLiteral("a\nb"), {}},
        {"a negative limit logs nothing", -3, QStringLiteral("a"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // restartApp replaces the App and with it the log instance, as BelongsToTheCurrentApp
        // checks. The pointer and the clock therefore have to be fetched and set again for each
        // case.
        restartApp();
        log = WindowEthernetProtocol::instance();
        log->setTimeSource([] { return kNow; });
        m_app->gEtherProtFensterClearingLimit = c.limit;

        WindowEthernetProtocol::AddLine(c.text);
        log->updateList();

        EXPECT_EQ(stdLines(rows()), stdLines(stamped(c.pieces)));
        // After updateList the view must hold exactly the logged rows, and no more than them.
        EXPECT_EQ(log->ListBoxIncoming()->model()->rowCount(), c.pieces.size()) << "the list shows every row";
        // With no rows added there is nothing to select, so the selection is only checked when the
        // case produces rows.
        if (!c.pieces.isEmpty()) {
            EXPECT_EQ(selectedRows(), QList<int>{int(c.pieces.size() - 1)})
                << "the last row added is the only one selected";
        }
    }
}

TEST_F(TrafficLogTest, RowsOfOneCallShareTheirTimeAndLaterCallsTakeTheirOwn)
{
    QTime now = kNow;
    // The clock captures now by reference, so moving now between calls changes the stamp. The two
    // rows of "a\nb" share 14:03:27, and the later "c" gets 14:04:28.
    log->setTimeSource([&now] { return now; });
    WindowEthernetProtocol::AddLine(QStringLiteral("a\nb"));
    now = kNow.addSecs(61);
    WindowEthernetProtocol::AddLine(QStringLiteral("c"));

    const QString later = WindowEthernetProtocol::TimeOfDayText(kNow.addSecs(61), QLocale());
    EXPECT_EQ(stdLines(rows()), stdLines({stamp + QStringLiteral(" - a"), stamp + QStringLiteral(" - b"),
                                    later + QStringLiteral(" - c")}));
}

TEST_F(TrafficLogTest, TheOpenListCatchesUpByItselfAndScrollsToTheLastRow)
{
    // There is no updateList call in this test: once the window is shown, the list has to take in
    // the 200 rows by itself. The loop pumps events in 10 ms slices for at most 5 s while waiting.
    log->show();
    addNumberedRows(200);
    const QAbstractItemModel *shown = log->ListBoxIncoming()->model();
    const QDeadlineTimer limit(5000);
    while (shown->rowCount() < 200 && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    ASSERT_EQ(shown->rowCount(), 200);
    const QScrollBar *scrollBar = log->ListBoxIncoming()->verticalScrollBar();
    // A maximum above 0 proves that 200 rows overflow the view, so checking that the bar sits at
    // its maximum really tests scrolling to the last row.
    EXPECT_GT(scrollBar->maximum(), 0);
    EXPECT_EQ(scrollBar->value(), scrollBar->maximum());
    EXPECT_EQ(selectedRows(), QList<int>{199});
}

TEST_F(TrafficLogTest, NewRowsTakeTheSelectionFromTheUser)
{
    addNumberedRows(5);
    // The user's choice of rows 0 and 2 is dropped: adding "new" leaves only its row, index 5,
    // selected.
    select({0, 2});
    WindowEthernetProtocol::AddLine(QStringLiteral("new"));
    log->updateList();
    EXPECT_EQ(selectedRows(), QList<int>{5});
}

// The rule: at limit L in 1..4 a call removes the oldest row when the log then
// holds more than L x 5000 rows, one row at most per call; 5 and more never trim.
TEST_F(TrafficLogTest, TrimsTheOldestRowAtItsLimit)
{
    struct Case
    {
        const char *name;
        qint64 limit;
        int rowsBefore;
        QString text;
        int rowsAfter;
        QString oldestAfter;
    };
    // Traces of these cases. With limit 1 and two rows over, 5000 + 2 = 5002 is more than 5000, so
    // only r0 goes and 5001 rows stay. At the limit, 4999 + 1 = 5000 is not more than 5000, so
    // nothing is trimmed. An empty call on 5001 rows still removes r0.
    const std::vector<Case> cases = {
        {"limit 1, one row over", 1, 5000, QStringLiteral("x"), 5000, QStringLiteral("r1")},
        {"limit 1, two rows over: one removed", 1, 5000, QStringLiteral("x\ny"), 5001, QStringLiteral("r1")},
        {"limit 1, at the limit", 1, 4999, QStringLiteral("x"), 5000, QStringLiteral("r0")},
        {"limit 1, an empty call still trims", 1, 5001, QString(), 5000, QStringLiteral("r1")},
        {"limit 2", 2, 10000, QStringLiteral("x"), 10000, QStringLiteral("r1")},
        {"limit 4", 4, 20000, QStringLiteral("x"), 20000, QStringLiteral("r1")},
        {"limit 5 never trims", 5, 25000, QStringLiteral("x"), 25001, QStringLiteral("r0")},
        {"the default never trims", 5000, 25000, QStringLiteral("x"), 25001, QStringLiteral("r0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restartApp();
        log = WindowEthernetProtocol::instance();
        // The rows are filled in while the limit is 5, which never trims, so the setup keeps every
        // row before the case's own limit applies to the one call under test.
        m_app->gEtherProtFensterClearingLimit = 5;
        addNumberedRows(c.rowsBefore);
        m_app->gEtherProtFensterClearingLimit = c.limit;

        WindowEthernetProtocol::AddLine(c.text);
        log->updateList();

        EXPECT_EQ(log->rows().count(), c.rowsAfter);
        EXPECT_EQ(log->ListBoxIncoming()->model()->rowCount(), c.rowsAfter);
        EXPECT_TRUE(log->rows().text(0).endsWith(QStringLiteral(" - ") + c.oldestAfter)) << log->rows().text(0).toStdString();
    }
}

TEST_F(TrafficLogTest, StaysAtItsLimitUnderManyCalls)
{
    m_app->gEtherProtFensterClearingLimit = 1;
    // Each call adds one row. From call 5000 onward each call also drops the oldest row, so the
    // 1000 calls from r5000 to r5999 remove r0 to r999. That leaves r1000 first and r5999 last.
    for (int i = 0; i < 6000; ++i)
        WindowEthernetProtocol::AddLine(QStringLiteral("r%1").arg(i));
    log->updateList();

    EXPECT_EQ(log->rows().count(), 5000);
    EXPECT_EQ(log->ListBoxIncoming()->model()->rowCount(), 5000);
    EXPECT_EQ(log->rows().text(0), stamp + QStringLiteral(" - r1000"));
    EXPECT_EQ(log->ListBoxIncoming()->model()->index(4999, 0).data().toString(), stamp + QStringLiteral(" - r5999"));
}

// The list learns of rows in batches; whatever the order of adding, trimming,
// showing and the user's removals, it must agree with the log.
TEST(TrafficLogModelTest, ViewsStayConsistentAcrossBatches)
{
    TrafficLogModel model;
    // The tester checks every signal and row change the model makes, and with Fatal it aborts on
    // the first inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList expected;
    // expected mirrors the log's rows, not what the view shows; the view only catches up on
    // publish.
    const auto add = [&](const QString &row) {
        model.append(row);
        expected.append(row);
    };
    const auto trim = [&] {
        model.removeFirst();
        // QList::removeFirst needs a list that is not empty, so expected is guarded here; the
        // model's removeFirst is called whatever its size.
        if (!expected.isEmpty())
            expected.removeFirst();
    };
    const auto shown = [&] {
        QStringList texts;
        for (int i = 0; i < model.rowCount(); ++i)
            texts.append(model.index(i).data().toString());
        return texts;
    };

    add(QStringLiteral("a"));
    add(QStringLiteral("b"));
    EXPECT_EQ(model.rowCount(), 0) << "nothing shown before publishing";
    // publish returns true when it had rows to show, and false when nothing was added since the
    // last one.
    EXPECT_TRUE(model.publish());
    EXPECT_EQ(stdLines(shown()), stdLines(expected));
    EXPECT_FALSE(model.publish()) << "nothing new";

    // Trimmed past everything shown, into rows never shown.
    add(QStringLiteral("c"));
    add(QStringLiteral("d"));
    trim();
    trim();
    // The three trims remove a and b, which are shown, and c, which was never shown, leaving only
    // d in the log. The view keeps showing a and b until the next publish.
    trim();
    EXPECT_EQ(stdLines(shown()), stdLines({QStringLiteral("a"), QStringLiteral("b")})) << "shown rows wait for the batch";
    model.publish();
    EXPECT_EQ(stdLines(shown()), stdLines(expected));

    // The user's removal while a trim is pending: the row the user sees goes.
    add(QStringLiteral("e"));
    add(QStringLiteral("f"));
    model.publish();
    trim(); // d
    // The view shows d, e, f while the log already holds only e, f. Shown index 1 is therefore e,
    // and the test expects the repeated 1 and the indices 7 and -1 to remove nothing more.
    model.removeRowsAt({1, 1, 7, -1}); // e, by its shown index
    expected.removeAll(QStringLiteral("e"));
    model.publish();
    EXPECT_EQ(stdLines(shown()), stdLines(expected));
    EXPECT_EQ(model.count(), expected.size());

    // Runs of neighbouring rows.
    for (const char *row : {"g", "h", "i", "j", "k"})
        add(QString::fromLatin1(row));
    model.publish();
    // Shown rows are f, g, h, i, j, k at indices 0 to 5. The indices 4, 0, 2, 3 arrive unordered
    // and include the run 2 to 4, and they remove j, f, h and i. The removal shows in the view
    // without a publish.
    model.removeRowsAt({4, 0, 2, 3}); // f, h, i, j
    expected = QStringList{QStringLiteral("g"), QStringLiteral("k")};
    EXPECT_EQ(stdLines(shown()), stdLines(expected));
    ASSERT_EQ(model.count(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(model.text(i), expected.at(i));
}

TEST_F(TrafficLogTest, BelongsToTheCurrentApp)
{
    EXPECT_FALSE(log->isVisible()) << "created hidden";
    EXPECT_EQ(WindowEthernetProtocol::instance(), log);
    WindowEthernetProtocol::AddLine(QStringLiteral("old run"));

    // QPointer becomes null when the old log is deleted, which proves that restartApp destroys it
    // along with the old App.
    QPointer<WindowEthernetProtocol> previous = log;
    restartApp();
    EXPECT_TRUE(previous.isNull()) << "deleted with its App";
    EXPECT_EQ(WindowEthernetProtocol::instance()->rows().count(), 0);
}

TEST_F(TrafficLogTest, ClosingHidesAndKeepsTheRows)
{
    log->show();
    WindowEthernetProtocol::AddLine(QStringLiteral("before"));
    // Closing the window is turned into hiding it; close() returns false because the close event
    // is refused, and the rows stay. Rows added while hidden appear once the window is shown and
    // updated.
    EXPECT_FALSE(log->close()) << "the close is cancelled";
    EXPECT_FALSE(log->isVisible());

    WindowEthernetProtocol::AddLine(QStringLiteral("while hidden"));
    log->show();
    log->updateList();
    EXPECT_EQ(log->ListBoxIncoming()->model()->rowCount(), 2);
    EXPECT_EQ(stdLines(rows()), stdLines(stamped({QStringLiteral("before"), QStringLiteral("while hidden")})));

    log->FileClose_Action();
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(WindowEthernetProtocol::instance(), log);
}

TEST_F(TrafficLogTest, ClosesWhenTheProgramQuits)
{
    log->show();
    // Once the program is quitting, the same close is accepted.
    m_app->gAppIsQuitting = true;
    EXPECT_TRUE(log->close());
    EXPECT_FALSE(log->isVisible());
}

TEST_F(TrafficLogTest, TitleFollowsTheLanguageAtActivation)
{
    struct Case
    {
        qint64 language;
        QString title;
    };
    // The title is set when the window is activated, from gLanguage. The values 10 and -1 get the
    // English title, as does 0.
    const std::vector<Case> cases = {
        {0, QStringLiteral("Show the data traffic")},
        {1, QStringLiteral("Montre le flux de données")},
        {2, QStringLiteral("Datenverkehr anzeigen")},
        {7, QStringLiteral("Røbe sig den data trafik")},
        {9, QStringLiteral("Forråde databasen trafikk")},
        {10, QStringLiteral("Show the data traffic")},
        {11, QStringLiteral("データトラヒックを示しなさい")},
        {-1, QStringLiteral("Show the data traffic")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        m_app->gLanguage = c.language;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(log, &activate);
        EXPECT_EQ(log->windowTitle(), c.title);
    }
}

TEST_F(TrafficLogTest, BackspaceRemovesTheSelectedRowsAndIsAlwaysHandled)
{
    addNumberedRows(5);
    select({1, 3});
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // sendEvent returning true means the list consumed the key, both with rows selected and with
    // none.
    EXPECT_TRUE(QCoreApplication::sendEvent(log->ListBoxIncoming(), &backspace));
    EXPECT_EQ(stdLines(rows()), stdLines(stamped({QStringLiteral("r0"), QStringLiteral("r2"), QStringLiteral("r4")})));

    select({});
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(log->ListBoxIncoming(), &again)) << "handled with nothing selected";
    EXPECT_EQ(log->rows().count(), 3);
}

TEST_F(TrafficLogTest, CopyCutAndClearWorkOnTheSelection)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    addNumberedRows(5);

    // The rows are selected as 3 then 1 but copied in row order, r1 then r3, each followed by CR.
    // Cutting a single row gives its text with no CR and removes the row. Clear removes rows
    // without touching the clipboard, which leaves r1, r3 and r4.
    select({3, 1});
    log->EditCopy_Action();
    EXPECT_EQ(clipboard->text(), stamped({QStringLiteral("r1"), QStringLiteral("r3")}).join(u'\r') + u'\r')
        << "several rows: each ended by CR";
    EXPECT_EQ(log->rows().count(), 5);

    select({2});
    log->EditCut_Action();
    EXPECT_EQ(clipboard->text(), stamp + QStringLiteral(" - r2")) << "one row: no CR";
    EXPECT_EQ(log->rows().count(), 4);

    clipboard->setText(QStringLiteral("untouched"));
    select({0});
    log->EditClear_Action();
    EXPECT_EQ(clipboard->text(), QStringLiteral("untouched"));
    EXPECT_EQ(stdLines(rows()), stdLines(stamped({QStringLiteral("r1"), QStringLiteral("r3"), QStringLiteral("r4")})));

    log->EditSelectAll_Action();
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2}));
}

TEST(TrafficLogStampTest, TimeOfDayIsTheLocalesMediumTime)
{
    const QTime time(14, 3, 27);
    // The German locale gives 24-hour time and the US locale 12-hour time with AM/PM. The C locale
    // gives zero-padded 24-hour time, for example 09:05:00.
    EXPECT_EQ(WindowEthernetProtocol::TimeOfDayText(time, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("14:03:27"));
    EXPECT_EQ(WindowEthernetProtocol::TimeOfDayText(time, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("2:03:27 PM"));
    EXPECT_EQ(WindowEthernetProtocol::TimeOfDayText(QTime(9, 5, 0), QLocale::c()), QStringLiteral("09:05:00"));
}

struct View
{
    const char *name;
    const char *bytes;
    const char *view;
};

// The cases show the layout: the first 4 bytes as one hex run, the DLC byte without a leading zero
// ("6", "1A"), 4 data bytes together, then 4 single bytes. Missing bytes read as zero, and bytes
// past the 13th are appended to the last field ("08ABCD").
TEST(FrameViewTest, CanFrameView)
{
    const std::vector<View> views = {
        {"the worked example", "00084711060000400501F40000", "00084711 6 00004005 01 F4 00 00"},
        {"five bytes", "0030471100", "00304711 0 00000000 00 00 00 00"},
        {"empty", "", "00000000 0 00000000 00 00 00 00"},
        {"DLC 0x1A", "00304711" "1A" "0102030405060708", "00304711 1A 01020304 05 06 07 08"},
        {"fifteen bytes", "00304711" "08" "0102030405060708" "ABCD", "00304711 8 01020304 05 06 07 08ABCD"},
        {"all bits set", "FFFFFFFFFFFFFFFFFFFFFFFFFF", "FFFFFFFF FF FFFFFFFF FF FF FF FF"},
    };
    for (const View &v : views) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(App::gmConvertToCANviewString(QByteArray::fromHex(v.bytes)).toStdString(), std::string(v.view));
    }
    // The same frame with DLC 0x06 gives 31 characters and with DLC 0x10 gives 32, because the DLC
    // field is printed without a leading zero.
    EXPECT_EQ(App::gmConvertToCANviewString(QByteArray::fromHex("00084711060000400501F40000")).size(), 31);
    EXPECT_EQ(App::gmConvertToCANviewString(QByteArray::fromHex("00084711100000400501F40000")).size(), 32);
}

TEST(FrameViewTest, Z21DatagramView)
{
    // The layout is the first two bytes, a space, the next two bytes, two spaces, then the rest.
    // Missing header bytes read as zero, so "0A00" gives "0A00 0000  ".
    const std::vector<View> views = {
        {"the worked example", "07004000212405", "0700 4000  212405"},
        {"header only", "04003000", "0400 3000  "},
        {"empty", "", "0000 0000  "},
        {"short", "0A00", "0A00 0000  "},
        {"high bytes", "0A004000E4F8C08040DC", "0A00 4000  E4F8C08040DC"},
    };
    for (const View &v : views) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(App::gmConvertToZ21viewString(QByteArray::fromHex(v.bytes)).toStdString(), std::string(v.view));
    }
}

} // namespace
