// The editor window of one CS2 backup file: its entries in the entry table
// `ListBox1` and the selected entry's sub-entries in up to seven sub-entry
// tables, all views over the window's one BackupDocument. It saves the document
// (File > Save with a ".bak" copy, File > Save as), marks itself modified, and
// only hides when closed, so a hidden window keeps its document.
//
// Editing commands, the task buttons' actions, the headings in the current
// language and the layout handles are not built yet; they come with the
// editor's next stage.
#pragma once

#include "backup/BackupDocument.h"
#include "core/DocumentWindow.h"
#include "core/MenuClient.h"

#include <QMainWindow>
#include <QString>

#include <array>

class BackupEntryTableModel;
class BackupSubEntryTableModel;
class QAbstractItemView;
class QLabel;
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
    // into a new window.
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
    // takes the new path only when the writing succeeded.
    bool SaveAsAktion();

    // Whether the window holds the document of that name (whole names, letter
    // case ignored).
    bool HasThisFileName(const QString &name) const;

    // The editor's command dispatcher of the Edit and contextual menus, by the
    // command's caption. Placeholder: the commands come with the editor's next
    // stage; the "lokinfo" request only announces itself (commandRequested).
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

    QTableView *ListBox1 = nullptr;
    std::array<QTableView *, kSubTables> ListBoxSub{};
    std::array<QLabel *, kSubTables> StaticTextSub{};
    // Placeholders: shown as the document asks, without actions until the
    // editor's next stage (0 insert row above, 1 insert below, 2 duplicate,
    // 3 delete, 4 smaller text, 5 larger text, 6 help, 7 cab window,
    // 8 mfx window, 9 upload).
    std::array<QToolButton *, kTaskButtons> BevelButtonTasks{};

Q_SIGNALS:
    // A command of UnifiedCMMAction that is not built yet was asked for.
    void commandRequested(const QString &command);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Open();
    void applyLayout();
    void hideBlockColumns();
    void showSubEntriesOfCurrentRow();
    // Writes the document to path through a save file; with backup, the file
    // there is first copied to its ".bak" name. Reports what fails.
    bool writeDocumentTo(const QString &path, bool backup);
    void keepBackupCopy(const QString &path);

    BackupDocument *m_document = nullptr;
    BackupEntryTableModel *m_entryModel = nullptr;
    std::array<BackupSubEntryTableModel *, kSubTables> m_subModels{};
};
