// The JSON viewer: one window per shown document, the document as a tree that
// opens level by level (ListboxJSONTree over a JsonTreeModel) and a strip of
// task buttons below it (reload from the central unit, smaller and larger
// text, help). It keeps the document's text exactly as it came and saves that
// text, never the rows, which the user may edit for the eye only. Closing
// destroys it without asking; quitting asks nothing either.
#pragma once

#include "core/MenuClient.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>

class Canvas;
class JsonTreeModel;
class QToolButton;
class QTreeView;

class WindowJSONtree : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    static constexpr int kTaskButtons = 4;
    enum Task { kTaskReload = 0, kTaskSmallerText = 1, kTaskLargerText = 2, kTaskHelp = 3 };

    // A new viewer, shown at once; it belongs to the current App and goes with it.
    static WindowJSONtree *create();

    WindowJSONtree();
    ~WindowJSONtree() override;

    // Loads a document into the window: the tree with its first level open, the
    // text kept for saving, the source (a file name or the web path asked for)
    // as its name and title. A text that does not parse is reported and
    // changes nothing; false then.
    bool FillInJSONdata(const QString &text, const QString &source);

    // Runs one task of the button strip (Task); other numbers do nothing.
    void ThisBevelButtonTask(int task);
    // Sets or clears the modified state and its title mark; marking it also
    // marks the start window and brings this window to the front.
    void MarkChanged(bool changed);

    // Save as: asks for a file and writes the kept text there. False when
    // nothing was written (cancelled, or failed and reported).
    bool SaveAsAktion();
    // Save: writes the kept text to the file of the last Save as, keeping the
    // old file as a ".bak" copy when backups are on; Save as when that file
    // can no longer be written.
    bool SaveAktion();

    // The window's dispatcher of list actions by menu caption (Select All,
    // Copy, Save As); false for any other caption, an empty one or no list.
    bool UnifiedCMMAction(const QString &caption, QTreeView *list);

    // Lays the list, the strip and its buttons out for the content's size.
    void AdjustControlsToWindowSize();
    // The list's column widths text for a list as wide as it is now: the
    // larger of minimum and the list's width less margin, for each shown column.
    static QString AdjustListBoxColumnWidthToListBoxWidth(QTreeView *list, int minimum, int margin);
    // The title from the source name and kind; the help tags of the buttons.
    void AdjustHeadingsToLanguage();
    void AdjustHelpTagsToLanguage();

    const QString &thisFileName() const { return m_fileName; }
    const QString &thisFileType() const { return m_fileType; }
    const QString &thisAbsolutePath() const { return m_absolutePath; }
    const QString &documentText() const { return m_originalText; }
    bool thisChanged() const { return m_changed; }
    JsonTreeModel *model() const { return m_model; }

    // MenuClient
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    QTreeView *ListboxJSONTree = nullptr;
    Canvas *CanvasBorder = nullptr;
    std::array<QToolButton *, kTaskButtons> BevelButtonTasks{};

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    void InitMyValues();
    void AllColumnsEditable(bool editable);
    void AdjustColumnWidths();
    void Event_Activate();
    QTreeView *focusList();
    void copySelectedRows(QTreeView *list);
    void changeTextSize(QTreeView *list, qreal by);
    bool writeTo(const QString &path, bool backup);

    JsonTreeModel *m_model = nullptr;
    QPointer<QTreeView> thisListBoxHasFocus;
    QString m_fileName;
    QString m_fileType;
    QString m_absolutePath;
    QString m_originalText;
    bool m_changed = false;
};
