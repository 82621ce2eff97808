// Downloads from the central unit into document windows: files and track-
// diagram pages from the web server (the window of exactly the same name is
// reused unless it holds changes), CS3 JSON documents, chunked bodies, data
// streams over UDP and TCP, and the routes of the received-file dispatch.
#include "support/ConnectFixture.h"
#include "support/EditorWindows.h"
#include "support/Gzip.h"
#include "support/LocalHttpServer.h"
#include "support/WaitFor.h"

#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "core/MenuBar1.h"
#include "link/Downloads.h"
#include "link/ReceivedFileDispatch.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"
#include "tools/WindowCS2SuchFenster.h"

#include <QSignalSpy>
#include <QBuffer>
#include <QTableView>
#include <QTemporaryDir>

using namespace EditorWindows;

namespace {

// Two locomotive entries, the first with one function sub-entry, so the entry table shows 2 rows
// and row 0's function table shows 1; the lines before the first entry form the preface.
const QByteArray kDownloadedLoks = "[lokomotive]\n"
                         "version\n"
                         " .minor=3\n"
                         "lokomotive\n"
                         " .name=BR 86\n"
                         " .funktionen\n"
                         " ..nr=0\n"
                         "lokomotive\n"
                         " .name=V 200\n";
// One entry and no function lines; its preface is the three lines before the first "lokomotive"
// line, as the refill test checks.
const QByteArray kOtherLoks = "[lokomotive]\n"
                              "session\n"
                              " .id=7\n"
                              "lokomotive\n"
                              " .name=E 44\n";

// Wraps the text as one chunk (hex size line, data, CRLF) followed by the zero-size last chunk and
// an empty trailer; for example, a 41-byte text gets the size line "29".
QByteArray chunked(const QByteArray &text)
{
    return QByteArray::number(text.size(), 16) + "\r\n" + text + "\r\n0\r\n\r\n";
}

class DownloadTest : public ConnectFixture
{
protected:
    // The base setup and open() come first so the app exists before its flags, link and HTTP
    // settings are touched; the downloads then go to the local server, not port 80.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        // The columns and blocks are then those of the files alone.
        app().gMetaColumnPrefillWithDefaults = false;
        connectUdp(udpUnit);
        // If the server cannot start, the test stops here before App is pointed at a port that
        // nothing listens on.
        ASSERT_TRUE(server.start());
        App::setHttpPort(server.port());
        App::setHttpTimeoutMs(5000);
    }

    // Sets the port back to 80 and the timeout to 30000 ms before the base teardown, so the local
    // server's port does not carry over into tests that use other fixtures.
    void TearDown() override
    {
        App::setHttpPort(80);
        App::setHttpTimeoutMs(30000);
        ConnectFixture::TearDown();
    }

    // Looks up one of the menu bar's item arrays by its name; the tests index its items directly.
    static MenuItemArray *array(const char *name) { return app().menuBar1().array(QString::fromLatin1(name)); }
    // Collects the texts of every item of the named array in menu order; a separator shows as "-".
    static QStringList captions(const char *name)
    {
        QStringList texts;
        MenuItemArray *items = array(name);
        for (qsizetype i = 0; i < items->count(); ++i)
            texts << items->item(i)->text();
        return texts;
    }
    // A linear search by thisFileName that returns null when no editor matches, so callers assert
    // non-null before using the result.
    static WindowMetaInfos *editorNamed(const QString &name)
    {
        for (WindowMetaInfos *editor : editors()) {
            if (editor->thisFileName == name)
                return editor;
        }
        return nullptr;
    }

    // Connected over UDP in SetUp; the stream tests give it the config files it sends.
    FakeCentralUnit udpUnit;
    // Serves the bodies the tests register by path and records each request path; its port is
    // handed to App in SetUp.
    LocalHttpServer server;
};

// Each trigger fetches the file again; the window is found by its whole name, and a modified
// window is left alone.
TEST_F(DownloadTest, ASecondDownloadRefillsTheSameWindowUnlessItHoldsChanges)
{
    server.serve(QStringLiteral("/config/lokomotive.cs2"), kDownloadedLoks);
    QAction *item = array("DownloadFileSubMenuItem")->item(1);
    ASSERT_EQ(item->text(), QStringLiteral("lokomotive.cs2"));

    item->trigger();
    ASSERT_EQ(editors().size(), 1);
    WindowMetaInfos *first = editors().constFirst();
    EXPECT_EQ(first->thisFileName, QStringLiteral("/config/lokomotive.cs2"));
    EXPECT_EQ(first->thisFileType, QStringLiteral("lokomotive"));
    // A downloaded document has a name but no local path.
    EXPECT_TRUE(first->thisAbsolutePath.isEmpty());
    EXPECT_EQ(first->entryModel()->rowCount(), 2);
    // Selecting row 0 fills the function table from BR 86's single function.
    first->ListBox1->selectRow(0);
    EXPECT_EQ(first->subEntryModel(0)->rowCount(), 1);

    // Reused and reset completely: nothing of the first file stays.
    server.serve(QStringLiteral("/config/lokomotive.cs2"), kOtherLoks);
    item->trigger();
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(first->entryModel()->rowCount(), 1);
    // The preface now holds kOtherLoks' leading lines, so none of the first file's version lines
    // remain.
    EXPECT_EQ(first->document().preface(), QStringList({"[lokomotive]", "session", " .id=7"}));
    // kOtherLoks has no function lines, so no blocks remain and the function table for row 0 is
    // emptied and hidden.
    EXPECT_TRUE(first->document().blocks().isEmpty());
    EXPECT_EQ(first->subEntryModel(0)->rowCount(), 0);
    EXPECT_FALSE(first->findChild<QTableView *>(QStringLiteral("ListBoxSub_0"))->isVisible());
    // The bytes round-trip exactly, which shows that the reset left nothing behind.
    EXPECT_EQ(first->document().toBytes(), kOtherLoks);

    // A window with changes is not reused: the next download opens a new one.
    ASSERT_TRUE(first->document().setCell(0, 0, QStringLiteral("E 44 Tender")));
    ASSERT_TRUE(first->isModified());
    item->trigger();
    ASSERT_EQ(editors().size(), 2);
    EXPECT_EQ(first->document().cell(0, 0), QStringLiteral("E 44 Tender"));
    // Three requests, one per trigger: neither the reused window nor the new one skips the fetch.
    EXPECT_EQ(server.requests(), QStringList(3, QStringLiteral("/config/lokomotive.cs2")));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(DownloadTest, AFileThatBreaksOffOpensNoWindow)
{
    // The header announces the size of the whole file, but the body stops before the second
    // entry's name, so fewer bytes arrive than announced.
    server.serveRaw(QStringLiteral("/config/lokomotive.cs2"),
                    "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kDownloadedLoks.size()) + "\r\n\r\n"
                        + kDownloadedLoks.left(kDownloadedLoks.indexOf(" .name=V")),
                    true);

    array("DownloadFileSubMenuItem")->item(1)->trigger();

    // The short body opens no window, and exactly one message names the path.
    EXPECT_TRUE(editors().isEmpty());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.at(0).contains(QStringLiteral("/config/lokomotive.cs2 did not arrive whole")))
        << presenter->messages.at(0).toStdString();
}

TEST_F(DownloadTest, AFileServedAsSeveralGzipMembersOpensWholeAndACutMemberOpensNothing)
{
    // A pre-packed file joined from two .gz files, as a server hands it out.
    const qsizetype half = kDownloadedLoks.indexOf("lokomotive\n .name=V");
    const QByteArray first = gzipMember(kDownloadedLoks.first(half));
    const QByteArray second = gzipMember(kDownloadedLoks.sliced(half));
    // Sends the members as a gzip-encoded body with the exact length, replacing whatever was
    // served at the path before.
    const auto serveGzip = [this](const QByteArray &body) {
        server.serveRaw(QStringLiteral("/config/lokomotive.cs2"),
                        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: "
                            + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                        true);
    };
    QAction *item = array("DownloadFileSubMenuItem")->item(1);

    // Dropping 6 bytes cuts into the second member's 8-byte trailer, so the body counts as not
    // arrived whole.
    serveGzip(first + second.chopped(6));
    item->trigger();
    EXPECT_TRUE(editors().isEmpty());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.at(0).contains(QStringLiteral("/config/lokomotive.cs2 did not arrive whole")))
        << presenter->messages.at(0).toStdString();

    // Both members complete: the document must equal the whole text, not only the first half.
    serveGzip(first + second);
    item->trigger();
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(editors().constFirst()->document().toBytes(), kDownloadedLoks);
    EXPECT_EQ(editors().constFirst()->entryModel()->rowCount(), 2);
    // The count stays at one, so the good download adds no message.
    EXPECT_EQ(presenter->messages.size(), 1);
}

TEST_F(DownloadTest, ARefusedDownloadLeavesNoWindowAndAReusedWindowAsItWas)
{
    // Content with an unknown section line, which the download refuses.
    const QByteArray foreign = "[fremd]\nzeile\n";
    const QString refused = QStringLiteral("downloaded file not identified as valid 60213 file.");
    QAction *item = array("DownloadFileSubMenuItem")->item(1);
    ASSERT_EQ(item->text(), QStringLiteral("lokomotive.cs2"));

    server.serve(QStringLiteral("/config/lokomotive.cs2"), foreign);
    item->trigger();
    EXPECT_EQ(presenter->messages, QStringList({refused}));
    // A refused first download must not leave an empty editor behind.
    EXPECT_TRUE(editors().isEmpty()) << "no empty editor stays behind";

    server.serve(QStringLiteral("/config/lokomotive.cs2"), kDownloadedLoks);
    item->trigger();
    ASSERT_EQ(editors().size(), 1);
    WindowMetaInfos *shown = editors().constFirst();
    // Row 1 is selected so that the refused download can be shown to keep the selection.
    shown->ListBox1->selectRow(1);
    const QString title = shown->windowTitle();

    // The same name again, now refused: the window keeps the document it showed.
    server.serve(QStringLiteral("/config/lokomotive.cs2"), foreign);
    // A refusal for a name that already has a window leaves its name, type, title, bytes,
    // selection and modified state as they were.
    item->trigger();
    EXPECT_EQ(presenter->messages, QStringList({refused, refused}));
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(editors().constFirst(), shown);
    EXPECT_EQ(shown->thisFileName, QStringLiteral("/config/lokomotive.cs2"));
    EXPECT_EQ(shown->thisFileType, QStringLiteral("lokomotive"));
    EXPECT_EQ(shown->windowTitle(), title);
    EXPECT_EQ(shown->document().toBytes(), kDownloadedLoks);
    EXPECT_EQ(shown->entryModel()->rowCount(), 2);
    EXPECT_EQ(shown->shownEntryRow(), 1);
    EXPECT_FALSE(shown->isModified());

    // And a good download still refills it.
    server.serve(QStringLiteral("/config/lokomotive.cs2"), kOtherLoks);
    // After a refusal the window still takes a good download of the same name, and no further
    // message is added.
    item->trigger();
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(shown->document().toBytes(), kOtherLoks);
    EXPECT_EQ(presenter->messages.size(), 2);
}

TEST_F(DownloadTest, SaveAsOfADownloadSuggestsItsFileNameInTheFolderLastUsed)
{
    server.serve(QStringLiteral("/config/lokomotive.cs2"), kDownloadedLoks);
    server.serve(QStringLiteral("/config/magnetartikel.cs2"), "[magnetartikel]\nartikel\n .id=1\n .name=W1\n");
    // Triggers the item with the given caption and returns the editor named "/config/" plus that
    // caption, or null.
    const auto download = [this](const QString &caption) {
        MenuItemArray *items = array("DownloadFileSubMenuItem");
        for (qsizetype i = 0; i < items->count(); ++i) {
            if (items->item(i)->text() == caption)
                items->item(i)->trigger();
        }
        return editorNamed(QStringLiteral("/config/") + caption);
    };
    // The suggested name of the last file dialog, or empty when no dialog was shown.
    const auto suggested = [this] {
        return presenter->dialogs.isEmpty() ? QString() : presenter->dialogs.constLast().suggestedName;
    };
    const auto inFolder = [](const QString &folder, const char *name) {
        return QDir::toNativeSeparators(QDir(folder).filePath(QString::fromLatin1(name)));
    };

    WindowMetaInfos *loks = download(QStringLiteral("lokomotive.cs2"));
    ASSERT_NE(loks, nullptr);
    // With no file answer queued the dialog yields nothing, so Save As returns false, but the
    // suggestion is still recorded.
    EXPECT_FALSE(loks->SaveAsAktion());
    EXPECT_EQ(suggested(), inFolder(QDir::homePath(), "lokomotive.cs2")) << "the home folder at first";

    // The folder a file was last opened in.
    QTemporaryDir opened;
    // Opening a file from a temporary folder makes that folder the last one used.
    App::OpenFile(EditorWindows::writeFile(opened.path(), QStringLiteral("other.cs2"), kOtherLoks));
    EXPECT_FALSE(loks->SaveAsAktion());
    EXPECT_EQ(suggested(), inFolder(opened.path(), "lokomotive.cs2"));

    // Taking the suggestion saves there.
    presenter->fileAnswers << suggested();
    EXPECT_TRUE(loks->SaveAsAktion());
    EXPECT_EQ(readFile(inFolder(opened.path(), "lokomotive.cs2")), kDownloadedLoks);
    EXPECT_TRUE(presenter->messages.isEmpty());

    // The folder a document was last saved in.
    QTemporaryDir saved;
    // Saving under another name in a second folder makes that folder the one suggested for the
    // next download, combined with that download's own file name.
    presenter->fileAnswers << inFolder(saved.path(), "kopie.cs2");
    EXPECT_TRUE(loks->SaveAsAktion());
    WindowMetaInfos *articles = download(QStringLiteral("magnetartikel.cs2"));
    ASSERT_NE(articles, nullptr);
    EXPECT_FALSE(articles->SaveAsAktion());
    EXPECT_EQ(suggested(), inFolder(saved.path(), "magnetartikel.cs2"));
}

TEST_F(DownloadTest, AScanListsThePagesOnceAndEachPageGoesToAWindowOfItsWholeName)
{
    // The listing holds parent, self and subfolder links, a non-page file, and two pages whose
    // extensions differ in letter case; only the two pages are expected in the menu.
    const QByteArray index = "<html><head><title>Index of /config/gleisbilder/</title></head><body>\n"
                             "<a href=\"../\">../</a>\n<a href=\"./\">./</a>\n<a href=\"alt/\">alt/</a>\n"
                             "<a href=\"liesmich.txt\">liesmich.txt</a>\n"
                             "<a href=\"Seite 1.cs2\">Seite 1.cs2</a>\n<a href=\"Seite 2.CS2\">Seite 2.CS2</a>\n"
                             "</body></html>\n";
    server.serve(QStringLiteral("/config/gleisbilder/"), index);
    ASSERT_EQ(captions("DownloadGleisbilderSubMenuItem"), QStringList({"Scan"}));

    // Two scans give the same list, so a second scan replaces the entries instead of appending
    // them.
    for (int scan = 0; scan < 2; ++scan) {
        array("DownloadGleisbilderSubMenuItem")->item(0)->trigger();
        EXPECT_EQ(captions("DownloadGleisbilderSubMenuItem"), QStringList({"Scan", "-", "Seite 1.cs2", "Seite 2.CS2"}))
            << scan;
    }
    EXPECT_TRUE(array("DownloadGleisbilderSubMenuItem")->item(1)->isSeparator());
    EXPECT_TRUE(editors().isEmpty()); // a directory page opens no document

    const QByteArray page = "[gleisbildseite]\nversion\n .major=1\nelement\n .id=0x10203\n .typ=gerade\n";
    // The request path carries the space as %20, while the window is named with the space.
    server.serve(QStringLiteral("/config/gleisbilder/Seite%201.cs2"), page);
    server.serve(QStringLiteral("/config/gleisbilder/Seite%202.CS2"), page);
    array("DownloadGleisbilderSubMenuItem")->item(2)->trigger();
    array("DownloadGleisbilderSubMenuItem")->item(3)->trigger();
    EXPECT_EQ(editorNames(), QStringList({"/config/gleisbilder/Seite 1.cs2", "/config/gleisbilder/Seite 2.CS2"}));
    EXPECT_TRUE(server.requests().contains(QStringLiteral("/config/gleisbilder/Seite%201.cs2")));

    // A page without the directory title leaves the submenu as it was.
    server.serve(QStringLiteral("/config/gleisbilder/"), "<html>Start</html>");
    array("DownloadGleisbilderSubMenuItem")->item(0)->trigger();
    EXPECT_EQ(captions("DownloadGleisbilderSubMenuItem").size(), 4);
}

// The menu caption "devs/gfp.json" maps to the request path /app/api/devs/gfp, which also names
// the viewer.
TEST_F(DownloadTest, ACS3DocumentOpensInAJsonViewerNamedByItsWebPath)
{
    const QByteArray gfp = "{\"gfp\": {\"name\": \"GFP3-1\"}}\n";
    server.serve(QStringLiteral("/app/api/devs/gfp"), gfp);
    QAction *item = array("DownloadJsonSubMenuItem")->item(1);
    ASSERT_EQ(item->text(), QStringLiteral("devs/gfp.json"));

    item->trigger();
    ASSERT_EQ(jsonViewers().size(), 1);
    EXPECT_EQ(jsonViewers().constFirst()->thisFileName(), QStringLiteral("/app/api/devs/gfp"));
    EXPECT_EQ(jsonViewers().constFirst()->documentText(), QString::fromUtf8(gfp));
    // The ".json" ending is dropped and the "/app/api/" prefix added: "devs.json" becomes
    // "/app/api/devs".
    EXPECT_EQ(Downloads::JsonPath(QStringLiteral("devs.json")), QStringLiteral("/app/api/devs"));
}

TEST_F(DownloadTest, AChunkedBodyIsDecodedAndAnOverlongChunkEndsTheDecoding)
{
    const QByteArray text = "[magnetartikel]\nartikel\n .id=1\n .name=W1\n";
    server.serve(QStringLiteral("/config/magnetartikel.cs2"), chunked(text));
    // Item 2 fetches magnetartikel.cs2, whose single chunk decodes to the plain text.
    array("DownloadFileSubMenuItem")->item(2)->trigger();
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(editors().constFirst()->document().toBytes(), text);

    struct Case
    {
        const char *name;
        QByteArray received;
        QByteArray decoded;
    };
    // The extension after ";" is ignored; a zero size, an empty size line or a size larger than
    // the bytes left ends decoding with what was gathered; a missing CRLF after the data still
    // keeps the data; a size too large to parse also ends decoding.
    const Case cases[] = {
        {"two chunks", "3\r\nabc\r\n2;ext=1\r\nde\r\n0\r\n\r\n", "abcde"},
        {"first size 0", "0\r\n\r\nabc", ""},
        {"empty first line", "\r\n3\r\nabc\r\n", ""},
        {"no line end after the data", "3\r\nabc", "abc"},
        {"size beyond the data", "3\r\nabc\r\n10\r\nxy\r\n0\r\n\r\n", "abc"},
        {"size beyond any number", "3\r\nabc\r\nFFFFFFFFFFFFFFFFFFFFFF\r\nxy", "abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReceivedFile::decodeChunked(c.received), c.decoded) << c.name;

    // An overlong size ends the decoding before the page it announces.
    server.serve(QStringLiteral("/config/cs1.cs2"), "ff\r\n" + text + "\r\n0\r\n\r\n");
    array("DownloadFileSubMenuItem")->item(6)->trigger();
    EXPECT_EQ(editors().size(), 1);
}

TEST_F(DownloadTest, TheLoksStreamArrivesInAnEditorOverUdpAndTcp)
{
    // Each unit holds a different loks file, so the content shows which link delivered it.
    FakeCentralUnit tcpUnit;
    udpUnit.setConfigFile(QStringLiteral("loks"), kDownloadedLoks);
    tcpUnit.setConfigFile(QStringLiteral("loks"), kOtherLoks);
    QAction *loks = array("GetDatastreamCS3SubMenuItem")->item(7);
    ASSERT_EQ(loks->text(), QStringLiteral("loks  [CS2, CS3]"));

    loks->trigger();
    // The stream arrives asynchronously, so the test waits for the window instead of checking
    // right after the trigger.
    ASSERT_TRUE(waitFor([] { return editors().size() == 1; }));
    WindowMetaInfos *editor = editors().constFirst();
    EXPECT_EQ(editor->thisFileName, QStringLiteral("loks"));
    EXPECT_EQ(editor->thisFileType, QStringLiteral("lokomotive"));
    EXPECT_EQ(editor->entryModel()->rowCount(), 2);

    // The same name refills the same window.
    connectTcp(tcpUnit);
    loks->trigger();
    ASSERT_TRUE(waitFor([editor] { return editor->entryModel()->rowCount() == 1; }));
    EXPECT_EQ(editors().size(), 1);
    EXPECT_EQ(editor->document().toBytes(), kOtherLoks);
}

TEST_F(DownloadTest, LokinfoGoesToTheFrontEditorOnlyWithASelectedEntry)
{
    // Opens an editor directly through the received-file dispatch with status 200 and kind 6, as a
    // download would.
    app().ResponseToDataAvailable(200, kDownloadedLoks, 6, QStringLiteral("lokomotive.cs2"), nullptr);
    ASSERT_EQ(editors().size(), 1);
    WindowMetaInfos *editor = editors().constFirst();
    // The menu bar takes this editor as the front window; the source is cleared at the end so
    // later tests do not reach it.
    app().menuBar1().setFrontWindowSource([editor] { return editor; });
    QSignalSpy requests(editor, &WindowMetaInfos::commandRequested);
    QAction *lokinfo = array("GetDatastreamCS3SubMenuItem")->item(0);

    // With no entry selected, the item sends no command request.
    lokinfo->trigger();
    EXPECT_EQ(requests.count(), 0);
    editor->ListBox1->selectRow(1);
    // After a row is selected, recomputing the menu state enables the item, and one trigger emits
    // one request carrying the command text.
    app().menuBar1().enableMenuItems(editor);
    EXPECT_TRUE(lokinfo->isEnabled());
    lokinfo->trigger();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toString(), QStringLiteral("Load via data-stream one single loco info from the MS2"));
    app().menuBar1().setFrontWindowSource({});
}

TEST_F(DownloadTest, TheDispatchRoutesByTheBytesAndTheKind)
{
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    const QByteArray index = "<title>Index of /config/gleisbilder/</title><a href=\"s.cs2\">";
    // The cab window has no parent and is deleted when the app object is destroyed.
    auto *cab = new WindowControlLoco;
    QObject::connect(&app(), &QObject::destroyed, cab, [cab] { delete cab; });
    // A loco picture the cab window is sent shows in its picture area.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray loco;
    QBuffer buffer(&loco);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");

    struct Case
    {
        const char *name;
        qint64 status;
        QByteArray data;
        qint64 kind;
        QString source;
        QWidget *window;
        QStringList editorsAfter;
        int viewersAfter;
    };
    // The cases run in order and their effects add up: each expected editor list includes all
    // windows still open, in sorted order, so magnetartikel.cs2 is listed before mfxcs2.cs2
    // although it opened later.
    const Case cases[] = {
        {"an error status", 404, kDownloadedLoks, 6, "/config/a.cs2", nullptr, {}, 0},
        {"a JSON array", 200, "[1, 2]", 6, "/config/b.cs2", nullptr, {}, 1},
        {"the section line alone", 200, "[lokomotive]", 6, "/config/c.cs2", nullptr, {"/config/c.cs2"}, 1},
        {"a trailing error response", 200, kDownloadedLoks + "HTTP/1.0 400 Bad Request\r\n\r\n<html>", 6, "/config/d.cs2",
         nullptr, {"/config/c.cs2", "/config/d.cs2"}, 1},
        {"a byte-order mark before mfxcs2", 200, "\xEF\xBB\xBF[mfxcs2]\nstruct\n .name=x\n", 6, "",
         nullptr, {"/config/c.cs2", "/config/d.cs2", "mfxcs2.cs2"}, 1},
        {"no name", 200, "[magnetartikel]\nartikel\n .id=1\n", 6, "", nullptr,
         {"/config/c.cs2", "/config/d.cs2", "magnetartikel.cs2", "mfxcs2.cs2"}, 1},
        {"a directory page not asked for", 200, index, 6, "/config/gleisbilder/", nullptr,
         {"/config/c.cs2", "/config/d.cs2", "magnetartikel.cs2", "mfxcs2.cs2"}, 1},
        {"a PNG for no cab window", 200, png, 3, "", nullptr,
         {"/config/c.cs2", "/config/d.cs2", "magnetartikel.cs2", "mfxcs2.cs2"}, 1},
        {"a PNG for a cab window", 200, loco, 3, "", cab,
         {"/config/c.cs2", "/config/d.cs2", "magnetartikel.cs2", "mfxcs2.cs2"}, 1},
        {"a device description while the search is hidden", 200, "[geraet]\nversion\n", 14, "", nullptr,
         {"/config/c.cs2", "/config/d.cs2", "magnetartikel.cs2", "mfxcs2.cs2"}, 1},
    };
    for (const Case &c : cases) {
        app().ResponseToDataAvailable(c.status, c.data, c.kind, c.source, c.window);
        EXPECT_EQ(editorNames(), c.editorsAfter) << c.name;
        EXPECT_EQ(jsonViewers().size(), c.viewersAfter) << c.name;
    }
    // Answers of kind 14 while the search is hidden do not create the search window.
    EXPECT_EQ(WindowCS2SuchFenster::existing(), nullptr) << "a hidden search is not made for an answer";
    EXPECT_FALSE(cab->CanvasLokIcon->Backdrop().isNull());
    // The trailing error response was cut off, and the editor holds exactly the file bytes.
    EXPECT_EQ(editorNamed(QStringLiteral("/config/d.cs2"))->document().toBytes(), kDownloadedLoks);
    // With the byte-order mark skipped, the section is still recognised, and the window is named
    // from the kind because no source was given.
    EXPECT_EQ(editorNamed(QStringLiteral("mfxcs2.cs2"))->document().kind(), QStringLiteral("mfxcs2"));
    EXPECT_EQ(captions("DownloadGleisbilderSubMenuItem"), QStringList({"Scan"}));
    EXPECT_TRUE(presenter->messages.isEmpty());

    // The network search takes device descriptions and pictures while it is shown.
    app().windowOrder().bringToFront(WindowCS2SuchFenster::instance());
    app().ResponseToDataAvailable(200, "[geraet]\nversion\n", 14, QString(), nullptr);
    app().ResponseToDataAvailable(200, QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) + "rest", 14, QString(), nullptr);
    ListBox *found = WindowCS2SuchFenster::existing()->Listbox1;
    ASSERT_EQ(found->ListCount(), 2);
    EXPECT_EQ(found->Cell(0, 0), App::GetEthernetRemoteAddr());
    EXPECT_EQ(found->Cell(1, 1), QStringLiteral("ECoS"));

    // The only message in the whole test: every earlier case was either routed somewhere or
    // dropped without a word.
    app().ResponseToDataAvailable(200, "[fremd]\nzeile\n", 6, "/config/fremd.cs2", nullptr);
    EXPECT_EQ(presenter->messages, QStringList({"downloaded file not identified as valid 60213 file."}));
}

} // namespace
