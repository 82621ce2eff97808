#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "backup/WindowMetaInfosLayout.h"
#include "core/AdditionalColorCursors.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/WindowPreferences.h"
#include "link/InterfaceCodes.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace {

const QString kMetaDesignTitle = QStringLiteral("Meta infos");
constexpr int kMetaDesignWidth = 500;
constexpr int kMetaDesignHeight = 474;
constexpr int kKeyColumnWidth = 100;
constexpr int kSubKeyColumnWidth = 80;

constexpr int kTaskSmallerText = 4;
constexpr int kTaskLargerText = 5;
constexpr int kTaskShowInCab = 7;
constexpr int kTaskShowInMfx = 8;
constexpr int kTaskUpload = 9;

// The task buttons' captions, shown where a picture is missing.
const char *const kTaskCaptions[WindowMetaInfos::kTaskButtons] = {"+\u2191", "+\u2193", "\u29C9", "\u2212",
                                                                   "A\u2212", "A+", "?", "\u25B6", "M4", "\u2191"};

// The Edit items that act on the list the mouse was last pressed in, and the
// two that always act on the entry table.
const QStringList kFocusListCommands = {QStringLiteral("EditCut"),       QStringLiteral("EditCopy"),
                                        QStringLiteral("EditPaste"),     QStringLiteral("EditClear"),
                                        QStringLiteral("EditSelectAll"), QStringLiteral("EditCopyAllWithHeader")};
const QStringList kEntryTableCommands = {QStringLiteral("EditUndo"), QStringLiteral("EditRecalcSensorAddr")};
const QStringList kOwnCommands = {QStringLiteral("FileSave"),          QStringLiteral("FileSaveAs"),
                                  QStringLiteral("FileClose"),         QStringLiteral("EditShowInWindow"),
                                  QStringLiteral("EditShowInM4CVWin"), QStringLiteral("ViewZoomIn"),
                                  QStringLiteral("ViewZoomOut"),       QStringLiteral("AboutMenuItem"),
                                  QStringLiteral("PreferencesMenuItem")};

EditorTableView *makeTable(QWidget *parent, int index, const QString &name, int columnWidth)
{
    auto *table = new EditorTableView(index, parent);
    table->setObjectName(name);
    table->horizontalHeader()->setDefaultSectionSize(columnWidth);
    return table;
}

QString captionOf(const QString &item)
{
    const QAction *action = app().menuBar1().item(item);
    return action ? action->text() : QString();
}

void enable(MenuBar1 &menus, const QString &item, bool enabled)
{
    if (QAction *action = menus.item(item))
        action->setEnabled(enabled);
}

} // namespace

WindowMetaInfos *WindowMetaInfos::create()
{
    auto *window = new WindowMetaInfos;
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    app().windowOrder().bringToFront(window);
    return window;
}

WindowMetaInfos::WindowMetaInfos()
{
    setObjectName(QStringLiteral("WindowMetaInfos"));
    setWindowTitle(kMetaDesignTitle);
    setMinimumSize(180, 180);
    setMaximumSize(1600, 2048);
    resize(kMetaDesignWidth, kMetaDesignHeight);

    m_document = new BackupDocument(BackupFormatSettings::from(app()), this);
    m_entryModel = new BackupEntryTableModel(m_document, this);
    for (int i = 0; i < kSubTables; ++i)
        m_subModels[i] = new BackupSubEntryTableModel(m_document, i, this);

    // Every place and size is computed (AdjustControlsToWindowSize); no layout.
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowMetaInfosContent"));
    content->installEventFilter(this);

    CanvasBorder = new Canvas(content);
    CanvasBorder->setObjectName(QStringLiteral("CanvasBorder"));
    CanvasBorder->SetBackdrop(Pictures::named(QStringLiteral("greyborder800")));
    CanvasBorder->setPaintHandler([border = CanvasBorder](QPainter &painter) {
        const QImage &ground = border->Backdrop();
        if (ground.isNull())
            return;
        for (int x = ground.width(); x < border->width(); x += ground.width())
            painter.drawImage(x, 0, ground);
    });

    ListBox1 = makeTable(content, -1, QStringLiteral("ListBox1"), kKeyColumnWidth);
    ListBox1->setModel(m_entryModel);
    for (int i = 0; i < kSubTables; ++i) {
        StaticTextSub[i] = new QLabel(content);
        StaticTextSub[i]->setObjectName(QStringLiteral("StaticTextSub_%1").arg(i));
        StaticTextSub[i]->hide();
        ListBoxSub[i] = makeTable(content, i, QStringLiteral("ListBoxSub_%1").arg(i), kSubKeyColumnWidth);
        ListBoxSub[i]->setModel(m_subModels[i]);
        ListBoxSub[i]->hide();
    }

    CanvasExpandMain = new SplitHandle(content);
    CanvasExpandMain->setObjectName(QStringLiteral("CanvasExpandMain"));
    CanvasExpandMain->onMouseDrag = [this](int x, int) { CanvasExpandMain_MouseDrag(x); };
    for (int i = 0; i < kSubTables; ++i) {
        CanvasExpandSub[i] = new SplitHandle(content);
        CanvasExpandSub[i]->setObjectName(QStringLiteral("CanvasExpandSub_%1").arg(i));
        CanvasExpandSub[i]->onMouseDrag = [this, i](int x, int) { CanvasExpandSub_MouseDrag(i, x); };
    }
    for (SplitHandle *handle : allSplitHandles()) {
        handle->hide();
        handle->resize(WindowMetaInfosLayout::kHandleWidth, WindowMetaInfosLayout::kHandleHeight);
        handle->onMouseEnter = [this] { setCursor(AdditionalColorCursors::SplitterEastWestCursor()); };
        handle->onMouseExit = [this] { setCursor(AdditionalColorCursors::StandardCursor()); };
    }

    for (int i = 0; i < kTaskButtons; ++i) {
        BevelButtonTasks[i] = new QToolButton(content);
        BevelButtonTasks[i]->setObjectName(QStringLiteral("BevelButtonTasks_%1").arg(i));
        BevelButtonTasks[i]->setText(QString::fromUtf8(kTaskCaptions[i]));
        BevelButtonTasks[i]->resize(WindowMetaInfosLayout::kButtonWidth, WindowMetaInfosLayout::kButtonHeight);
        BevelButtonTasks[i]->move(WindowMetaInfosLayout::kButtonLeft[size_t(i)], BevelButtonTasks[i]->y());
    }
    setCentralWidget(content);

    // Block columns carry the sub-entries; the sub-entry tables show them.
    connect(m_entryModel, &QAbstractItemModel::modelReset, this, &WindowMetaInfos::hideBlockColumns);
    connect(m_entryModel, &QAbstractItemModel::columnsInserted, this, &WindowMetaInfos::hideBlockColumns);
    connect(m_document, &BackupDocument::contentsChanged, this, [this] { MarkChanged(true); });
    connectTables();
    connectTasks();
    setLayoutHelpTags();

    Event_Open();
}

WindowMetaInfos::~WindowMetaInfos() = default;

QList<SplitHandle *> WindowMetaInfos::allSplitHandles() const
{
    QList<SplitHandle *> handles{CanvasExpandMain};
    for (SplitHandle *handle : CanvasExpandSub)
        handles << handle;
    return handles;
}

void WindowMetaInfos::Event_Open()
{
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // Dropped documents open as handed-over documents do.
    App::AcceptDocumentDrops(this);
    InitMe();
    InitMyValues();
    AllColumnsEditable(true);
    AdjustControlsToWindowSize();
}

void WindowMetaInfos::InitMe()
{
    thisWeAreResizingMoving = false;
}

void WindowMetaInfos::ShowMeNow()
{
    InitMe();
    app().windowOrder().bringToFront(this);
}

void WindowMetaInfos::InitMyValues()
{
    resetEditingState();
    // A reused window starts as a new one: nothing of the previous document
    // (preface, entry lines, columns, sub-entries, epilog) may reach the next
    // save. The track-diagram columns go with the document's columns.
    m_document->setSettings(BackupFormatSettings::from(app()));
    m_document->clear();
    setWindowTitle(kMetaDesignTitle);
    thisFileType.clear();
    thisAbsolutePath.clear();
    thisFileName = App::LanguageStringNewFile();
    m_document->setName(thisFileName);
    applyLayout();
}

void WindowMetaInfos::resetEditingState()
{
    pSyntax = app().gEthernetProtocol == kProtocolTcp ? kSyntaxTcp : kSyntaxUdp;
    MarkChanged(false);
    thisSubListboxChanged = false;
    ClearUndo();
    thisListBoxHasFocus = ListBox1;
}

EditorTableView *WindowMetaInfos::focusList()
{
    if (!thisListBoxHasFocus)
        thisListBoxHasFocus = ListBox1;
    return thisListBoxHasFocus;
}

void WindowMetaInfos::MarkSubListBoxChanged(bool changed, int index)
{
    Q_UNUSED(index);
    thisSubListboxChanged = changed;
}

bool WindowMetaInfos::EditSelectAllWithHeaderAction()
{
    EditorTableView *list = focusList();
    if (list->model() && list->model()->rowCount() > 0) {
        app().gSelectAllIncludesHeader = true;
        list->selectAll();
    }
    return true;
}

bool WindowMetaInfos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        AdjustControlsToWindowSize();
    return QMainWindow::eventFilter(watched, event);
}

BackupDocument::LoadResult WindowMetaInfos::loadDocument(const QByteArray &bytes)
{
    m_document->setSettings(BackupFormatSettings::from(app()));
    const BackupDocument::LoadResult result = m_document->loadBytes(bytes);
    if (result.kind.isEmpty())
        return result;
    applyLayout();
    setWindowTitle(result.kind);
    if (result.moreBlocksThanTables)
        App::ErrorMsgBox(QStringLiteral("Warning: more sub-entry columns found than this program can handle. Not all "
                                        "data can be displayed. Do not edit this file with this tool!"));
    return result;
}

void WindowMetaInfos::applyLayout()
{
    const QString kind = m_document->kind();
    const BackupFormatSettings &settings = m_document->settings();
    const bool locoKind = !kind.isEmpty() && BackupFormat::IsLocoKind(kind, settings);
    BevelButtonTasks[kTaskShowInCab]->setVisible(locoKind);
    BevelButtonTasks[kTaskShowInMfx]->setVisible(locoKind);
    BevelButtonTasks[kTaskUpload]->setVisible(!kind.isEmpty() && BackupFormat::UploadingIsSupported(kind, settings));

    hideBlockColumns();
    const qsizetype blocks = m_document->blocks().size();
    for (int i = 0; i < kSubTables; ++i) {
        const bool used = i < blocks;
        StaticTextSub[i]->setText(used ? m_document->blocks().at(i).name : QString());
        StaticTextSub[i]->setVisible(used);
        ListBoxSub[i]->setVisible(used);
        if (used)
            ListBoxSub[i]->horizontalScrollBar()->setValue(0);
    }
    AllColumnsEditable(true);
    AdjustControlsToWindowSize();
}

void WindowMetaInfos::hideBlockColumns()
{
    for (int column = 0; column < m_entryModel->columnCount(); ++column)
        ListBox1->setColumnHidden(column, m_entryModel->isBlockColumn(column));
}

qsizetype WindowMetaInfos::shownEntryRow() const
{
    return m_subModels[0]->entryRow();
}

bool WindowMetaInfos::hasSelectedEntry() const
{
    return ListBox1->lowestSelectedRow() >= 0;
}

void WindowMetaInfos::LoadReceivedDocument(const QByteArray &content, const QString &fileName)
{
    WindowMetaInfos *reused = App::GetWindowMetaInfos(fileName);
    // Changes the user made are not thrown away by a new download.
    if (reused && reused->thisChanged)
        reused = nullptr;
    WindowMetaInfos *window = reused ? reused : create();

    // The load replaces the document only when the text is a backup file, so
    // the reused window is reset after it, not before.
    const BackupDocument::LoadResult result = window->loadDocument(content);
    if (result.kind.isEmpty()) {
        // A window made for this text alone holds nothing: it goes before the
        // box, as for a file from disk.
        if (!reused)
            delete window;
        app().presenter().showMessage(QStringLiteral("downloaded file not identified as valid 60213 file."));
        return;
    }
    if (reused) {
        reused->resetEditingState();
        reused->thisFileType.clear();
        app().windowOrder().bringToFront(reused);
    }
    // A received document has no file on disk.
    window->thisAbsolutePath.clear();
    window->thisFileName = fileName;
    window->m_document->setName(fileName);
    window->AdjustHeadingsToLanguage();
    if (result.loaded)
        window->thisFileType = result.kind;
    else if (app().gDebugging)
        app().presenter().showMessage(QStringLiteral("empty file or error when loading file."));
}

void WindowMetaInfos::MarkChanged(bool modified)
{
    if (modified == thisChanged)
        return;
    thisChanged = modified;
    App::SetWindowModified(this, modified);
    if (modified)
        App::ShowDocumentChanged(this);
}

bool WindowMetaInfos::HasThisFileName(const QString &name) const
{
    // Whole names: the pages "Seite 1.cs2" and "Seite 2.cs2" are two documents.
    return name.compare(thisFileName, Qt::CaseInsensitive) == 0;
}

bool WindowMetaInfos::handlesMenuItem(const QString &name) const
{
    return kOwnCommands.contains(name) || kFocusListCommands.contains(name) || kEntryTableCommands.contains(name);
}

void WindowMetaInfos::menuAction(const QString &name)
{
    if (name == QLatin1String("FileSave")) {
        SaveAktion();
    } else if (name == QLatin1String("FileSaveAs")) {
        SaveAsAktion();
    } else if (name == QLatin1String("FileClose")) {
        close();
    } else if (kFocusListCommands.contains(name)) {
        // The command text is the item's caption in the current language, as
        // the contextual menu passes it too.
        UnifiedCMMAction(captionOf(name), focusList());
    } else if (kEntryTableCommands.contains(name)) {
        UnifiedCMMAction(captionOf(name), ListBox1);
    } else if (name == QLatin1String("EditShowInWindow")) {
        ThisBevelButtonTask(kTaskShowInCab);
    } else if (name == QLatin1String("EditShowInM4CVWin")) {
        ThisBevelButtonTask(kTaskShowInMfx);
    } else if (name == QLatin1String("ViewZoomIn")) {
        ThisBevelButtonTask(kTaskLargerText);
    } else if (name == QLatin1String("ViewZoomOut")) {
        ThisBevelButtonTask(kTaskSmallerText);
    } else if (name == QLatin1String("AboutMenuItem")) {
        // The start window as the About window; whether it stays visible
        // later is the start window's own setting, which this leaves alone.
        app().windowOrder().bringToFront(WindowMain::instance());
    } else if (name == QLatin1String("PreferencesMenuItem")) {
        app().windowOrder().bringToFront(WindowPreferences::instance());
    }
}

void WindowMetaInfos::enableMenuItems(MenuBar1 &menus)
{
    EditorTableView *list = focusList();
    const int rows = list->model() ? list->model()->rowCount() : 0;
    const bool selected = list->lowestSelectedRow() >= 0;
    enable(menus, QStringLiteral("EditUndo"), thisUndoLine >= 0 || thisUndoLine == -99);
    enable(menus, QStringLiteral("EditSelectAll"), rows > 0);
    enable(menus, QStringLiteral("EditCopyAllWithHeader"), rows > 0);
    enable(menus, QStringLiteral("EditCopy"), selected);
    enable(menus, QStringLiteral("EditClear"), selected);
    enable(menus, QStringLiteral("EditCut"), selected);
    enable(menus, QStringLiteral("EditRecalcSensorAddr"),
           thisFileType.toUpper() == m_document->settings().gMetaFileIDSeiteGleisBild.toUpper());
    // The hand-over buttons are shown in locomotive files only.
    enable(menus, QStringLiteral("EditShowInWindow"), selected && !BevelButtonTasks[kTaskShowInCab]->isHidden());
    enable(menus, QStringLiteral("EditShowInM4CVWin"), selected && !BevelButtonTasks[kTaskShowInMfx]->isHidden());
    enable(menus, QStringLiteral("FileSave"), thisChanged && !thisAbsolutePath.isEmpty());
    for (const char *item : {"FileClose", "PreferencesMenuItem", "AboutMenuItem", "FileSaveAs", "EditPaste",
                             "ViewZoomIn", "ViewZoomOut"})
        enable(menus, QString::fromLatin1(item), true);
}

void WindowMetaInfos::closeEvent(QCloseEvent *event)
{
    // Closing hides the window with its document; only quitting ends it.
    if (App::exists() && !app().gAppIsQuitting) {
        hide();
        event->ignore();
        return;
    }
    event->accept();
}
