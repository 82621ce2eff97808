// The editor window of one CS2 backup file: its entries in the entry table
// `ListBox1` and the selected entry's sub-entries in up to seven sub-entry
// tables, all views over the window's one BackupDocument. It saves the document
// (File > Save with a ".bak" copy, File > Save as), marks itself modified, and
// only hides when closed, so a hidden window keeps its document.
//
// The tables are edited in place, sorted by value and (with the drag switch
// on) reordered by dragging; every change goes straight into the document. The
// window lays its controls out itself, with split handles between the tables.
// Headings, captions and title give each key's meaning in the current
// language, renewed whenever the window comes to the front.
#pragma once

#include "backup/BackupDocument.h"
#include "backup/EditorControls.h"
#include "backup/WindowMetaInfosLayout.h"
#include "backup/WindowMetaInfosUndo.h"
#include "core/DocumentWindow.h"
#include "core/MenuClient.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>

class BackupEntryTableModel;
class BackupSubEntryTableModel;
class Canvas;
class QAbstractItemView;
class QLabel;
class QMenu;
class QPersistentModelIndex;
class QTableView;
class QToolButton;

class WindowMetaInfos : public QMainWindow, public MenuClient, public DocumentWindow
{
    Q_OBJECT

public:
    static constexpr int kSubTables = 7;
    static constexpr int kTaskButtons = 10;

    // A new, empty editor window, shown at once. It belongs to the current App
    // and goes with it.
    static WindowMetaInfos *create();

    WindowMetaInfos();
    ~WindowMetaInfos() override;

    // Resets the window for a new document: an empty document (no preface,
    // entries, columns, sub-entries or epilog), no path, no kind, the name of
    // a new file, not modified.
    void InitMyValues();

    // Analyses and loads a CS2 text into the window and sets the columns, the
    // sub-entry tables, the task buttons and the title from it. When the text
    // is no CS2 backup file (empty kind) the window is left as it was.
    BackupDocument::LoadResult loadDocument(const QByteArray &bytes);

    // A CS2 text received from the central unit under a name: into the open
    // editor window of exactly that name, reset, unless it holds changes; else
    // into a new window. A text that is no CS2 backup file leaves no window and
    // changes none: the reused one keeps what it showed.
    static void LoadReceivedDocument(const QByteArray &content, const QString &fileName);

    // Sets or clears the modified state and its title mark; marking it also
    // marks the start window and brings this window to the front.
    void MarkChanged(bool modified);

    // File > Save: writes the document to its path, keeping the old file as a
    // ".bak" copy when backups are on; without a usable path it runs Save as.
    // False when nothing was saved (cancelled or failed; the failure is
    // reported and the modified mark stays).
    bool SaveAktion();
    // File > Save as: asks for a path and writes the document there; the window
    // takes the new path only when the writing succeeded. The dialog offers
    // the document's file name (a received one without its web folders) in
    // the document's folder, or else in the folder last used for documents.
    bool SaveAsAktion();

    // Whether the window holds the document of that name (whole names, letter
    // case ignored).
    bool HasThisFileName(const QString &name) const;

    // The editor's command dispatcher of the Edit and contextual menus
    // (WindowMetaInfosCommands.cpp): runs, on list, the command whose current
    // menu caption (or the load-loco-info text) equals command, letter case
    // ignored. False for an empty text, no list or no such command.
    bool UnifiedCMMAction(const QString &command, QAbstractItemView *list);

    // Whether the entry table has a selected row.
    bool hasSelectedEntry() const;
    // The row whose sub-entries the sub-entry tables show, -1 for none.
    qsizetype shownEntryRow() const;

    BackupDocument &document() { return *m_document; }
    const BackupDocument &document() const { return *m_document; }
    BackupEntryTableModel *entryModel() const { return m_entryModel; }
    BackupSubEntryTableModel *subEntryModel(int table) const { return m_subModels.at(table); }

    // MenuClient
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    // DocumentWindow
    bool isModified() const override { return thisChanged; }
    QString documentName() const override { return thisFileName; }
    bool save() override { return SaveAktion(); }

    // The document's name, its native path on disk (empty when it has none) and
    // its file kind.
    QString thisFileName;
    QString thisAbsolutePath;
    QString thisFileType;
    bool thisChanged = false;
    // The syntax code the window's uploads will use: TCP's 51, else UDP's 61.
    qint64 pSyntax = 61;

    EditorTableView *ListBox1 = nullptr;
    std::array<EditorTableView *, kSubTables> ListBoxSub{};
    std::array<QLabel *, kSubTables> StaticTextSub{};
    // The task buttons (0 insert row above, 1 insert below, 2 duplicate,
    // 3 delete, 4 smaller text, 5 larger text, 6 help, 7 cab window,
    // 8 mfx window, 9 upload), shown as the document asks.
    std::array<QToolButton *, kTaskButtons> BevelButtonTasks{};

    // ---- Window state, entry and sub-entry tables, layout and split handles ----

    // The list the mouse was last pressed in (ListBox1 or a ListBoxSub); the
    // row tasks and the Edit commands act on it. focusList() records ListBox1
    // when none is recorded.
    QPointer<EditorTableView> thisListBoxHasFocus;
    EditorTableView *focusList();
    // A sub-entry table was edited; nothing reads it.
    bool thisSubListboxChanged = false;
    // Resize-in-progress flag; cleared by InitMe, read by nothing.
    bool thisWeAreResizingMoving = false;

    void InitMe();
    void MarkSubListBoxChanged(bool changed, int index);
    void ShowMeNow();
    bool EditSelectAllWithHeaderAction();

    // The split handles right of the entry table and of sub-entry tables 0-6,
    // and the task bar.
    SplitHandle *CanvasExpandMain = nullptr;
    std::array<SplitHandle *, kSubTables> CanvasExpandSub{};
    Canvas *CanvasBorder = nullptr;

    // The layout pass: every computed place and size from the content size and
    // the number of shown sub-entry tables (see WindowMetaInfosLayout.h).
    void AdjustControlsToWindowSize();
    void AdjustColumnWidths();
    // The column-width list the list would get ("0" for a hidden column).
    QString AdjustListBoxColumnWidthToListBoxWidth(QTableView *list, int minimum, int margin) const;
    // A drag of a split handle to x in the handle's own coordinates.
    void CanvasExpandMain_MouseDrag(int x);
    void CanvasExpandSub_MouseDrag(int index, int x);

    // Entry table events (the view raises them; tests may call them).
    bool ListBox1_MouseDown(int x, int y);
    bool ListBox1_CellClick(int row, int column, int x, int y);
    void ListBox1_Change();
    void ListBox1_CellAction(int row, int column);
    // The selected rows of the entry table move to stand before newPosition.
    void ListBox1_DragReorderRows(int newPosition);
    // Sub-entry table events; index is the table's.
    bool ListBoxSub_MouseDown(int index, int x, int y);
    bool ListBoxSub_CellClick(int index, int row, int column, int x, int y);
    void ListBoxSub_CellAction(int index, int row, int column);

    // Whether a column of a table opens a cell pop-up at its marker: the "typ"
    // columns of the entry table of accessory files, and of sub-entry table 0
    // of locomotive files, while cells are editable.
    bool isPopUpColumn(const EditorTableView *list, int column) const;

    // ---- Tasks, undo, contextual menu, commands, accessors ----
    // (WindowMetaInfosTasks.cpp, WindowMetaInfosUndo.cpp,
    // WindowMetaInfosContextual.cpp, WindowMetaInfosCommands.cpp,
    // WindowMetaInfosAccessors.cpp)

    // Gives the task buttons their pictures and actions, makes the drag-reorder
    // switch and routes the tables' contextual menus. The constructor calls it
    // once, after connectTables().
    void connectTasks();

    // The drag-reorder switch beside the task buttons; its picture shows
    // whether the entry table's rows can be dragged.
    Canvas *CanvasEnableDragReorder = nullptr;

    // Runs a task (0 insert an empty row above the selected row, 1 below it,
    // 2 duplicate it, 3 delete the selected rows, keeping them for undo,
    // 4 smaller text, 5 larger text, 6 help, 7 and 8 the selected entries in
    // cab or mfx windows, 9 upload them); 0-3 act on the focus list, any other
    // number does nothing.
    void ThisBevelButtonTask(int index);
    void BevelButtonTasks_Action(int button);
    // A press on the switch turns drag reordering of the entry table over; false.
    bool CanvasEnableDragReorder_MouseDown(int x, int y);
    // Drag reordering on (no column editable) or off (all editable).
    void CheckBoxDragReorderAction(bool on);
    // Every column of the entry table and of the shown sub-entry tables
    // editable in place, or none (drag reordering).
    void AllColumnsEditable(bool editable);
    // The entry table's text size, in the layouts' points; the sub-entry
    // tables follow it.
    qreal textSize() const;

    // The hand-overs of one entry row (WindowMetaInfosHandOver.cpp): to the
    // cab window of its UID, opened when none is (UID, SID, name, picture,
    // functions 0-31 of the entry's own first block, and for an mfx UID the
    // fuel handling by "spm"), or to a new mfx programming window for an mfx
    // UID (a beep for any other). A UID cell that holds no hexadecimal number
    // (a number that only begins it included) opens neither window: a beep. A
    // row outside the table does nothing.
    void ShowSelectedEntryInControlWindow(qint64 row);
    void ShowSelectedEntryInM4CVWindow(qint64 row);
    // The row's UID and SID cells read as hexadecimal; -1 when the row or the
    // column is missing.
    qint64 GetActualSelectedUID(qint64 row) const;
    qint64 GetActualSelectedSID(qint64 row) const;

    // Undo, one level: the rows the last deletion removed, with the entry and
    // block they came from (see EditorUndoElement). thisUndoLine is -1 when
    // nothing is kept, the row's index for one row, -99 for several.
    qint64 thisUndoLine = -1;
    QPointer<EditorTableView> thisUndoListbox;
    EditorUndoElement thisUndoElement;
    // Keep one row, or every selected row, of a table before it is deleted.
    void StoreActualLineToUndoElement(EditorTableView *list, qint64 row);
    void StoreAllLinesToUndoElement(EditorTableView *list);
    // Puts the kept rows back where they were and marks the document modified;
    // the element is empty afterwards.
    void RestoreFromUndo();
    void ClearUndo();

    // The tables' contextual menu: the Edit commands that apply, judged on the
    // entry table, and the file kind's own command. ShowContextualMenu builds
    // it, shows it through the presenter and runs the chosen command on list.
    void PopupMenuListBoxContextual(QMenu *base);
    bool ShowContextualMenu(EditorTableView *list, const QPoint &globalPos);

    // Accessors of a row by the key that heads a column: the first column whose
    // heading begins with key (letter case ignored), -1 for none.
    static qint64 GetColumnByIdentifierInHeading(const QAbstractItemView *list, const QString &key);
    QString GetActualSelectedName(qint64 row) const;
    QString GetActualSelectedIcon(qint64 row) const;
    qint64 GetActualSelectedSpielModus(qint64 row) const;
    // Read sub-entry table 0 (the functions of a locomotive), row = function.
    qint64 GetActualSelectedFuncIcon(qint64 row) const;
    qint64 GetActualSelectedFuncDauer(qint64 row) const;
    qint64 GetActualSelectedFuncRouteCall(qint64 row) const;
    // The entry's previous name (the Name cell's tag).
    QString GetActualSelectedVorName(qint64 row) const;
    void SetActualSelectedVorName(qint64 row, const QString &name);
    // The cell pop-ups (see CellPopups.h): the choice, "" for none.
    QString PopupMenuMagnetartikelText(const QString &current);
    QString PopupMenuFunctionIconNumber(const QString &current);

private:
    // (tasks, undo, contextual menu)
    bool duplicateRow(EditorTableView *list, int row);
    void deleteSelectedRows(EditorTableView *list);
    BackupSubEntryTableModel *subModelOf(const EditorTableView *list) const;
    bool isOwnTable(const QAbstractItemView *list) const;
    void connectUndo();
    // A sub-entry table's undo belongs to the entry it was taken from: it goes
    // when the table shows another entry or the entry is gone.
    void dropUndoNoLongerShown();
    void connectContextualMenus();
    // Asks the central unit for the data stream of the selected entry's
    // locomotive through the chosen link.
    void RequestLokinfoOfSelectedEntry();

Q_SIGNALS:
    // UnifiedCMMAction ran a command, by the caption it was asked with.
    void commandRequested(const QString &command);
    // The sub-entry tables show the sub-entries of another entry (-1: none).
    void shownEntryChanged(qsizetype row);

protected:
    void closeEvent(QCloseEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    // What a new document starts without, the document itself aside: changes,
    // undo, the focus list; the link's syntax as it is now.
    void resetEditingState();
    void applyLayout();
    void hideBlockColumns();
    // The tables' handlers and the selection that fills the sub-entry tables.
    void connectTables();
    QList<SplitHandle *> allSplitHandles() const;
    // The current places of the tables and handles, and putting them back.
    WindowMetaInfosLayout::Placement currentPlacement() const;
    void applyPlacement(const WindowMetaInfosLayout::Placement &placement);
    int shownSubTables() const;
    // Writes the document to path through a save file; with backup, the file
    // there is first copied to its ".bak" name. Reports what fails.
    bool writeDocumentTo(const QString &path, bool backup);
    // What Save as offers: the document's file name in its own folder, or in
    // the folder last used when it has no file.
    QString suggestedSavePath() const;
    void keepBackupCopy(const QString &path);

    BackupDocument *m_document = nullptr;
    BackupEntryTableModel *m_entryModel = nullptr;
    std::array<BackupSubEntryTableModel *, kSubTables> m_subModels{};

    // ---- Upload (WindowMetaInfosUpload.cpp) ----
public:
    // Sends the selected entries of the entry table (the current row alone, or
    // every selected row in ascending order) to the central unit, one data
    // stream each under the section kind. An unnamed entry is refused with a
    // box; an entry that went out takes its name as its previous name; one
    // that could not be sent is told with a beep and a traffic-log line and
    // keeps its previous name. Refused (the same way) while another upload is
    // still being sent.
    void Upload60213Entries(const QString &kind);

private:
    void uploadEntry(const QPersistentModelIndex &entry, const QString &kind);

    // ---- Headings and help tags (WindowMetaInfosHeadings.cpp) ----
public:
    // Every heading of the entry table and of the shown sub-entry tables, the
    // captions and the title: the key, then its meaning in app().gLanguage,
    // built from the keys the document keeps. A CV or track-diagram page
    // title also names the document, and a changed document keeps its mark.
    // Running it again gives the same texts.
    void AdjustHeadingsToLanguage();
    // The help tags of the task buttons and the drag-reorder switch in
    // app().gLanguage.
    void AdjustHelpTagsToLanguage();
    // The window came to the front: both of the above, so a language chosen
    // meanwhile reaches it now.
    void Event_Activate();

protected:
    bool event(QEvent *event) override;

private:
    // The English help tags the window is laid out with.
    void setLayoutHelpTags();
};
