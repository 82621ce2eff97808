// The editor's upload task against the fake central unit over loopback: which
// rows go, what each stream carries (checked by the fake's reassembly and
// CRC), the previous name it keeps, and what happens when nothing can be sent
// or an upload is already running.
#include "support/ConnectFixture.h"
#include "support/EditorWindows.h"

#include "backup/BackupDocument.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/WindowMetaInfos.h"
#include "i18n/LanguageApp.h"
#include "link/InterfaceCodes.h"

#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// The upload button's index in BevelButtonTasks.
constexpr int kUploadTask = 9;

// Locomotives "Lok 0" ... "Lok <count-1>".
QByteArray uploadLocomotives(int count)
{
    // Each locomotive gets UID 0x4000 + i and one function, nr 0 of type 1.
    QByteArray text = "[lokomotive]\nversion\n .minor=3\n";
    for (int i = 0; i < count; ++i)
        text += "lokomotive\n .name=Lok " + QByteArray::number(i) + "\n .uid=0x" + QByteArray::number(0x4000 + i, 16)
            + "\n .funktionen\n ..nr=0\n ..typ=1\n";
    return text;
}

} // namespace

class EditorUploadTest : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
    }

    // The new editor is the one missing from the list taken before the open. If none is new,
    // editor keeps its earlier value, which is null on the first call, so the EXPECT_NE fails.
    WindowMetaInfos *openEditor(const QByteArray &bytes)
    {
        const QString path = EditorWindows::writeFile(files.path(), QStringLiteral("loks.cs2"), bytes);
        const QList<WindowMetaInfos *> before = EditorWindows::editors();
        App::OpenFile(path);
        for (WindowMetaInfos *window : EditorWindows::editors()) {
            if (!before.contains(window))
                editor = window;
        }
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    // The rows are selected through the selection model, the same way pick() does it in the task
    // tests.
    void select(const QList<int> &rows)
    {
        editor->ListBox1->clearSelection();
        for (int row : rows)
            editor->ListBox1->selectionModel()->select(editor->entryModel()->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void upload() { editor->BevelButtonTasks[kUploadTask]->click(); }

    // Renames through the document, without the cell editor's line-break handling.
    void rename(int row, const QString &name)
    {
        BackupDocument &document = editor->document();
        ASSERT_TRUE(document.setCell(row, document.nameColumn(), name));
    }

    // The uploads the fake has reassembled once count of them are in.
    QList<FakeCentralUnit::Upload> uploadsAfter(int count)
    {
        // Returns whatever has arrived once count uploads are in or the wait of 3000 runs out.
        // Callers check the size themselves.
        FakeCentralUnit::waitFor([&] { return fake.uploads().size() >= count; }, 3000);
        return fake.uploads();
    }

    // The name line of each upload, in order.
    static QStringList namesOf(const QList<FakeCentralUnit::Upload> &uploads)
    {
        // 7 is the length of " .name=". " .name=Lok 2\n" yields "Lok 2". An upload without a name
        // line yields an empty string.
        QStringList names;
        for (const FakeCentralUnit::Upload &upload : uploads) {
            const QString text = QString::fromUtf8(upload.text);
            const qsizetype at = text.indexOf(QStringLiteral(" .name="));
            names << (at < 0 ? QString() : text.mid(at + 7, text.indexOf(u'\n', at) - at - 7));
        }
        return names;
    }

    // files holds the written document, and fake is the central unit on loopback that reassembles
    // each upload.
    QTemporaryDir files;
    FakeCentralUnit fake;
    WindowMetaInfos *editor = nullptr;
};

// --- over either protocol ---

class EditorUploadProtocolTest : public EditorUploadTest, public ::testing::WithParamInterface<bool>
{
protected:
    void connectChosen()
    {
        // The parameter true connects over UDP and false over TCP. The instantiation below names
        // them "Udp" and "Tcp".
        if (GetParam())
            connectUdp(fake);
        else
            connectTcp(fake);
    }
};

TEST_P(EditorUploadProtocolTest, SelectedRowsGoInOrderAndAnUnnamedOneIsRefusedWithItsRow)
{
    connectChosen();
    openEditor(uploadLocomotives(9));
    // Row 5's name is emptied, so its upload is refused.
    rename(5, QString());
    select({7, 2, 5});
    presenter->messages.clear();
    const int beepsBefore = presenter->beeps;

    upload();

    const QList<FakeCentralUnit::Upload> uploads = uploadsAfter(2);
    ASSERT_EQ(uploads.size(), 2);
    // Rows 7, 2 and 5 go out in row order: 2 and then 7, with 5 skipped. Each stream's CRC matches
    // the fake's reassembly.
    EXPECT_EQ(namesOf(uploads), QStringList({"Lok 2", "Lok 7"}));
    for (const FakeCentralUnit::Upload &upload : uploads)
        EXPECT_TRUE(upload.crcMatches);
    // The first stream is the section header followed by exactly what Save60213Entry writes for
    // row 2.
    EXPECT_EQ(QString::fromUtf8(uploads.at(0).text),
              QStringLiteral("[lokomotive]\n") + editor->document().Save60213Entry(2, false, false));
    EXPECT_TRUE(uploads.at(1).text.startsWith("[lokomotive]\nlokomotive\n"));

    // The refusal names its row in the message: "   (5)". The message box gives the only beep.
    EXPECT_EQ(presenter->messages, QStringList({App::LanguageStringCannotUploadEmptyNames() + "   (5)"}));
    EXPECT_EQ(presenter->beeps, beepsBefore + 1) << "the box's beep only";
    EXPECT_EQ(editor->GetActualSelectedVorName(5), u"Lok 5") << "a refused row keeps its previous name";
}

TEST_P(EditorUploadProtocolTest, ARenameCarriesThePreviousNameOnceItWentOut)
{
    connectChosen();
    openEditor(uploadLocomotives(3));
    rename(1, QStringLiteral("B"));
    select({1});
    const int beepsBefore = presenter->beeps;

    upload();
    ASSERT_EQ(uploadsAfter(1).size(), 1);
    // The first upload of the rename carries the old name as .vorname. After it, the previous name
    // becomes B, so a second upload has no .vorname line.
    EXPECT_TRUE(fake.uploads().at(0).text.contains(" .name=B\n .vorname=Lok 1\n"));
    EXPECT_EQ(editor->GetActualSelectedVorName(1), u"B");

    upload();
    ASSERT_EQ(uploadsAfter(2).size(), 2);
    EXPECT_FALSE(fake.uploads().at(1).text.contains("vorname")) << "nothing renamed since the last upload";
    EXPECT_EQ(presenter->beeps, beepsBefore);
}

INSTANTIATE_TEST_SUITE_P(Links, EditorUploadProtocolTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Udp" : "Tcp"; });

// --- values stay on their lines ---

TEST_F(EditorUploadTest, ALineBreakTypedIntoANameGoesOutAsABlank)
{
    connectUdp(fake);
    openEditor(uploadLocomotives(3));
    const QModelIndex name = editor->entryModel()->index(1, int(editor->document().nameColumn()));
    // Each line break becomes one blank, and CRLF counts as one break: "Neu\r\nName\nx" gives "Neu
    // Name x".
    ASSERT_TRUE(editor->entryModel()->setData(name, QStringLiteral("Neu\r\nName\nx")));
    EXPECT_EQ(name.data().toString(), QStringLiteral("Neu Name x"));
    select({1});

    upload();

    const QList<FakeCentralUnit::Upload> uploads = uploadsAfter(1);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_TRUE(uploads.at(0).text.contains(" .name=Neu Name x\n .vorname=Lok 1\n"))
        << uploads.at(0).text.toStdString();
    BackupDocument sent;
    // Parsing the sent text back, a non-empty kind shows it was read as a document, with one entry
    // and the joined name.
    ASSERT_FALSE(sent.loadBytes(uploads.at(0).text).kind.isEmpty());
    EXPECT_EQ(sent.entryCount(), 1);
    EXPECT_EQ(sent.cell(0, sent.nameColumn()), QStringLiteral("Neu Name x"));
}

// --- the link is chosen when the upload starts ---

TEST_F(EditorUploadTest, AProtocolSwitchAfterOpeningUploadsOverTheNewLink)
{
    app().gEthernetProtocol = kProtocolTcp;
    openEditor(uploadLocomotives(2));
    // The editor is opened while TCP is set, then UDP is connected. The upload still goes out over
    // UDP, because the link is chosen when the upload starts.
    ASSERT_EQ(editor->pSyntax, kSyntaxTcp);
    connectUdp(fake);
    select({0});

    upload();

    ASSERT_EQ(uploadsAfter(1).size(), 1);
    EXPECT_EQ(namesOf(fake.uploads()), QStringList({"Lok 0"}));
    EXPECT_EQ(presenter->beeps, 0);
    EXPECT_FALSE(editor->isModified()) << "an upload changes nothing of the document";
}

// --- nothing could be sent ---

enum class NoStream { Serial, NoProtocol, UdpClosed, TcpClosed, OtherDevice, NoZlib };

struct NoStreamCase
{
    // The test name, the link situation to set up, and the reason expected at the end of the log
    // line.
    const char *name;
    NoStream situation;
    const char *reason;
};

class EditorUploadNotSentTest : public EditorUploadTest, public ::testing::WithParamInterface<NoStreamCase>
{
};

TEST_P(EditorUploadNotSentTest, SendsNothingKeepsThePreviousNameAndTells)
{
    // Serial port; ethernet protocol -1; UDP or TCP chosen but never connected; gDevice 0; and a
    // zlib path pointing at a file that does not exist in the temporary directory.
    switch (GetParam().situation) {
    case NoStream::Serial:
        connectSerial();
        break;
    case NoStream::NoProtocol:
        connectUdp(fake);
        app().gEthernetProtocol = -1;
        break;
    case NoStream::UdpClosed:
        app().gEthernetProtocol = kProtocolUdp;
        break;
    case NoStream::TcpClosed:
        app().gEthernetProtocol = kProtocolTcp;
        break;
    case NoStream::OtherDevice:
        connectUdp(fake);
        app().gDevice = 0;
        break;
    case NoStream::NoZlib:
        connectUdp(fake);
        app().gZLIBexpectedPath = files.filePath(QStringLiteral("no-such-libz.so"));
        break;
    }
    openEditor(uploadLocomotives(3));
    rename(1, QStringLiteral("B"));
    select({1});
    // Clearing what has been received so far, so only this upload's traffic is counted.
    fake.clearReceived();
    if (serialPort)
        serialPort->writes.clear();
    const int beepsBefore = presenter->beeps;

    upload();

    // Nothing arrives within 300. The previous name stays "Lok 1". The last event is a beep, and
    // exactly one log line gives the reason.
    EXPECT_FALSE(fake.waitForReceived(1, 300));
    if (serialPort) {
        EXPECT_TRUE(serialPort->writes.isEmpty());
    }
    EXPECT_EQ(editor->GetActualSelectedVorName(1), u"Lok 1");
    EXPECT_GT(presenter->beeps, beepsBefore);
    EXPECT_EQ(presenter->events.last(), u"beep");
    EXPECT_EQ(logTextsStartingWith(QStringLiteral("Upload of \"B\" not sent: ")),
              QStringList({QStringLiteral("Upload of \"B\" not sent: ") + QString::fromUtf8(GetParam().reason)}));
}

// The five cases without a usable link share this reason; only the zlib case has its own.
constexpr const char *kNoLink = "no ready UDP or TCP link to the central unit";

INSTANTIATE_TEST_SUITE_P(
    Situations, EditorUploadNotSentTest,
    ::testing::Values(NoStreamCase{"SerialInterface", NoStream::Serial, kNoLink},
                      NoStreamCase{"NoProtocol", NoStream::NoProtocol, kNoLink},
                      NoStreamCase{"UdpNotConnected", NoStream::UdpClosed, kNoLink},
                      NoStreamCase{"TcpNotConnected", NoStream::TcpClosed, kNoLink},
                      NoStreamCase{"NoInterface", NoStream::OtherDevice, kNoLink},
                      NoStreamCase{"NoZlib", NoStream::NoZlib, "the data stream could not be sent"}),
    [](const ::testing::TestParamInfo<NoStreamCase> &info) { return std::string(info.param.name); });

// --- while an upload runs (the UDP waits run the event loop) ---

TEST_F(EditorUploadTest, ASecondUploadDuringTheWaitsIsRefusedAndTheStreamStaysWhole)
{
    connectUdp(fake);
    openEditor(uploadLocomotives(3));
    select({1});
    bool fired = false;
    // The timer fires while the UDP upload waits in the event loop. The second upload it starts is
    // refused with a log line and the test's one beep, and the first stream arrives whole with its
    // CRC intact.
    QTimer::singleShot(0, editor, [&] {
        fired = true;
        editor->Upload60213Entries(editor->thisFileType);
    });

    upload();

    ASSERT_TRUE(fired);
    ASSERT_EQ(uploadsAfter(1).size(), 1);
    EXPECT_FALSE(FakeCentralUnit::waitFor([&] { return fake.uploads().size() > 1; }, 300));
    EXPECT_TRUE(fake.uploads().at(0).crcMatches);
    EXPECT_EQ(presenter->beeps, 1);
    EXPECT_TRUE(logTexts().contains(QStringLiteral("Upload refused: another upload is still being sent")));

    upload();
    EXPECT_EQ(uploadsAfter(2).size(), 2) << "the next upload goes once the first is done";
}

TEST_F(EditorUploadTest, AnEntryDeletedDuringTheWaitsIsSkippedAndTheOthersKeepTheirOwnNames)
{
    connectUdp(fake);
    openEditor(uploadLocomotives(4));
    rename(3, QStringLiteral("C"));
    select({1, 2, 3});
    // Removing entry 2 during the waits leaves Lok 1 and C to go out. C keeps its own previous
    // name, Lok 3, and moves to row 2 with previous name C.
    QTimer::singleShot(0, editor, [&] { editor->document().removeEntries(2, 1); });

    upload();

    const QList<FakeCentralUnit::Upload> uploads = uploadsAfter(2);
    EXPECT_EQ(namesOf(uploads), QStringList({"Lok 1", "C"}));
    EXPECT_TRUE(uploads.at(1).text.contains(" .name=C\n .vorname=Lok 3\n"));
    ASSERT_EQ(editor->document().entryCount(), 3);
    EXPECT_EQ(editor->GetActualSelectedVorName(2), u"C");
    EXPECT_EQ(editor->GetActualSelectedVorName(1), u"Lok 1");
    EXPECT_EQ(presenter->beeps, 0);
}
