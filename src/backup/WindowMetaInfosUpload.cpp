// The upload task: the selected entries of the entry table go to the central
// unit one by one, each as a data stream of its own under the file's section
// line, over the Ethernet link that the interface settings choose at the
// moment of sending. An entry that went out keeps its name as its previous
// name, so that a later rename is announced to the central unit.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "i18n/OwnTexts.h"
#include "link/InterfaceCodes.h"
#include "link/LinkApp.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/WindowEthernetProtocol.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

namespace {

// One upload at a time in the whole program: the UDP link runs the event loop
// while it waits after each frame, and an upload started from there (this
// window or another) would interleave its stream with the running one.
bool s_uploadRunning = false;

class UploadRun
{
public:
    UploadRun() { s_uploadRunning = true; }
    ~UploadRun() { s_uploadRunning = false; }
    UploadRun(const UploadRun &) = delete;
    UploadRun &operator=(const UploadRun &) = delete;
};

// The user is told when an entry could not be sent: its previous name stays,
// so the next upload still carries the rename.
void tellNotSent(const QString &name, const QString &reason)
{
    app().presenter().beep();
    WindowEthernetProtocol::AddLine(OwnTexts::UploadNotSent().arg(name, reason));
}

} // namespace

void WindowMetaInfos::Upload60213Entries(const QString &kind)
{
    if (s_uploadRunning) {
        app().presenter().beep();
        WindowEthernetProtocol::AddLine(OwnTexts::UploadRefusedWhileSending());
        return;
    }
    const UploadRun running;

    // Rows are held as persistent indexes: the waits between frames and the
    // error box let the user edit the table, and an index follows its entry
    // when rows above it come or go (and turns invalid when it is deleted).
    QList<QPersistentModelIndex> rows;
    const QList<int> selected = ListBox1->selectedRowNumbers();
    if (selected.size() <= 1) {
        const int current = ListBox1->lowestSelectedRow();
        if (current >= 0 && current < m_entryModel->rowCount())
            rows << QPersistentModelIndex(m_entryModel->index(current, 0));
    } else {
        for (int row : selected)
            rows << QPersistentModelIndex(m_entryModel->index(row, 0));
    }

    const QPointer<WindowMetaInfos> self(this);
    for (const QPersistentModelIndex &entry : std::as_const(rows)) {
        if (!self)
            return;
        if (entry.isValid())
            uploadEntry(entry, kind);
    }
}

void WindowMetaInfos::uploadEntry(const QPersistentModelIndex &entry, const QString &kind)
{
    const qint64 row = entry.row();
    const QString name = GetActualSelectedName(row);
    if (name.isEmpty()) {
        App::ErrorMsgBox(App::LanguageStringCannotUploadEmptyNames() + QStringLiteral("   (") + QString::number(row)
                         + QLatin1Char(')'));
        return;
    }

    // The link and its syntax code are the dispatch's at this moment, not the
    // code the window was opened with: the user may have switched protocols.
    // The text is rendered only once a link is ready, right before it goes.
    const QPointer<WindowMetaInfos> self(this);
    bool sent = false;
    const bool linkReady = LinkApp::dispatchToActiveLink(
        [&](BroadcastCU &udp, qint64 syntax) {
            sent = udp.EntryUpload(kind, m_document->Save60213Entry(row, false, false), syntax);
        },
        [&](EthernetCU &tcp, qint64 syntax) {
            sent = tcp.EntryUpload(kind, m_document->Save60213Entry(row, false, false), syntax);
        },
        [](SerialCU &) {});

    if (!sent) {
        tellNotSent(name, linkReady && app().gDevice == kEthernetDevice
                              ? OwnTexts::UploadStreamNotSent()
                              : OwnTexts::UploadNoReadyLink());
        return;
    }
    // The name that went out, not the one the cell may hold after the user
    // edited it during the waits: the central unit knows the entry by it.
    if (self && entry.isValid())
        SetActualSelectedVorName(entry.row(), name);
}
