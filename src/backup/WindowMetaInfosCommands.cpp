// The editor window's command dispatcher: the Edit menu and the tables'
// contextual menu hand it the caption the user chose, and it runs the command
// whose current caption that is. Comparing with the captions of the moment
// makes the commands work in every language without a table of their own.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/WindowSheetValueRecalc.h"
#include "core/MenuBar1.h"
#include "link/InterfaceCodes.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QAction>

#include <algorithm>

namespace {

enum class Command {
    None,
    SelectAll,
    CopyAllWithHeader,
    Copy,
    Clear,
    Cut,
    Paste,
    Undo,
    RecalcSensorAddr,
    LoadLokinfo,
};

bool matches(const QString &command, const QString &caption)
{
    return !caption.isEmpty() && command.compare(caption, Qt::CaseInsensitive) == 0;
}

// The command a caption names, in the order the captions are compared.
Command commandNamed(const QString &command)
{
    static const std::pair<const char *, Command> items[] = {
        {"EditSelectAll", Command::SelectAll}, {"EditCopyAllWithHeader", Command::CopyAllWithHeader},
        {"EditCopy", Command::Copy},           {"EditClear", Command::Clear},
        {"EditCut", Command::Cut},             {"EditPaste", Command::Paste},
        {"EditUndo", Command::Undo},           {"EditRecalcSensorAddr", Command::RecalcSensorAddr},
    };
    for (const auto &[name, which] : items) {
        const QAction *item = app().menuBar1().item(QString::fromLatin1(name));
        if (item && matches(command, item->text()))
            return which;
    }
    if (matches(command, App::LanguageStringLoadLokinfoFromDataStream()))
        return Command::LoadLokinfo;
    return Command::None;
}

int listRowCount(const QAbstractItemView *list)
{
    return list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
}

} // namespace

bool WindowMetaInfos::isOwnTable(const QAbstractItemView *list) const
{
    if (list && list == ListBox1)
        return true;
    return list && std::find(ListBoxSub.begin(), ListBoxSub.end(), list) != ListBoxSub.end();
}

bool WindowMetaInfos::UnifiedCMMAction(const QString &command, QAbstractItemView *list)
{
    if (command.isEmpty() || !list)
        return false;
    const Command which = commandNamed(command);
    if (which == Command::None)
        return false;
    Q_EMIT commandRequested(command);

    const bool hasRows = listRowCount(list) > 0;
    switch (which) {
    case Command::SelectAll:
        if (hasRows)
            App::gmSelectAllAction(list);
        break;
    case Command::CopyAllWithHeader:
        if (hasRows) {
            App::gmSelectAllWithHeaderAction(list);
            App::gmEditCopyListBoxAction(list);
        }
        break;
    case Command::Copy:
        if (hasRows)
            App::gmEditCopyListBoxAction(list);
        break;
    case Command::Clear:
    case Command::Cut:
        if (hasRows) {
            // The delete task acts on the focus list: make it the list the
            // command names, so a cut removes exactly what it copied.
            if (isOwnTable(list))
                thisListBoxHasFocus = static_cast<EditorTableView *>(list);
            if (which == Command::Cut)
                App::gmEditCopyListBoxAction(list);
            ThisBevelButtonTask(3);
            MarkChanged(true);
        }
        break;
    case Command::Paste:
        App::gmEditPasteListBoxAction(list);
        MarkChanged(true);
        break;
    case Command::Undo:
        if ((thisUndoLine >= 0 || thisUndoLine == -99) && thisUndoListbox)
            RestoreFromUndo();
        break;
    case Command::RecalcSensorAddr: {
        // The sheet is modal: showing it returns once it has closed, so it is
        // set up first.
        WindowSheetValueRecalc *sheet = WindowSheetValueRecalc::instance();
        if (!thisFileType.isEmpty() && thisFileType.toUpper() == app().gMetaFileIDSeiteGleisBild.toUpper()) {
            sheet->InitMe(this, list, GetColumnByIdentifierInHeading(list, app().gMetaEntryTyp),
                          GetColumnByIdentifierInHeading(list, app().gMetaEntryArtikel));
            // The document counts as changed from the moment the sheet opens.
            MarkChanged(true);
        }
        sheet->ShowOver(this);
        break;
    }
    case Command::LoadLokinfo:
        RequestLokinfoOfSelectedEntry();
        break;
    case Command::None:
        break;
    }
    return true;
}

void WindowMetaInfos::RequestLokinfoOfSelectedEntry()
{
    qint64 column = App::IdentifyListBoxColumnByHeadingID(ListBox1, app().gMetaKeywordLokId_new, 0);
    if (column < 0)
        column = App::IdentifyListBoxColumnByHeadingID(ListBox1, app().gMetaKeywordLokId_old, 0);
    if (column < 0 || column >= m_entryModel->columnCount())
        return;
    // Without a selected entry there is no locomotive to ask for.
    const int row = ListBox1->lowestSelectedRow();
    if (row < 0 || row >= m_entryModel->rowCount())
        return;
    const QString name = m_entryModel->index(row, int(column)).data().toString();
    if (name.isEmpty())
        return;
    const qint64 syntax = app().gSyntax;
    App::dispatchToActiveLink(
        [&name, syntax](BroadcastCU &udp, qint64) { udp.GetConfigLokinfoFromDevice(name, syntax); },
        [&name, syntax](EthernetCU &tcp, qint64) { tcp.GetConfigLokinfoFromDevice(name, syntax); },
        [&name, syntax](SerialCU &serial) {
            if (syntax == kSyntaxSerial)
                serial.GetConfigLokinfoFromDeviceCCSchnitte2(name);
        },
        true);
}
