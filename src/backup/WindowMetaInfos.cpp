#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "core/MenuBar1.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "link/InterfaceCodes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDesignTitle = QStringLiteral("Meta infos");
constexpr int kDesignWidth = 500;
constexpr int kDesignHeight = 474;
constexpr int kKeyColumnWidth = 100;
constexpr int kSubKeyColumnWidth = 80;

constexpr int kTaskShowInCab = 7;
constexpr int kTaskShowInMfx = 8;
constexpr int kTaskUpload = 9;

// The task buttons' captions until they get their pictures.
const char *const kTaskCaptions[WindowMetaInfos::kTaskButtons] = {"+\u2191", "+\u2193", "\u29C9", "\u2212",
                                                                   "A\u2212", "A+", "?", "\u25B6", "M4", "\u2191"};

QTableView *makeTable(QWidget *parent, const QString &name, int columnWidth)
{
    auto *table = new QTableView(parent);
    table->setObjectName(name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setDefaultSectionSize(columnWidth);
    table->verticalHeader()->setVisible(false);
    return table;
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
    setWindowTitle(kDesignTitle);
    setMinimumSize(180, 180);
    setMaximumSize(1600, 2048);
    resize(kDesignWidth, kDesignHeight);

    m_document = new BackupDocument(BackupFormatSettings::from(app()), this);
    m_entryModel = new BackupEntryTableModel(m_document, this);
    for (int i = 0; i < kSubTables; ++i)
        m_subModels[i] = new BackupSubEntryTableModel(m_document, i, this);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowMetaInfosContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);

    auto *tables = new QSplitter(Qt::Horizontal, content);
    tables->setObjectName(QStringLiteral("SplitterTables"));
    tables->setChildrenCollapsible(false);
    ListBox1 = makeTable(tables, QStringLiteral("ListBox1"), kKeyColumnWidth);
    ListBox1->setModel(m_entryModel);
    tables->addWidget(ListBox1);
    for (int i = 0; i < kSubTables; ++i) {
        auto *pane = new QWidget(tables);
        pane->setObjectName(QStringLiteral("PaneSub_%1").arg(i));
        auto *paneLayout = new QVBoxLayout(pane);
        paneLayout->setContentsMargins(0, 0, 0, 0);
        StaticTextSub[i] = new QLabel(pane);
        StaticTextSub[i]->setObjectName(QStringLiteral("StaticTextSub_%1").arg(i));
        ListBoxSub[i] = makeTable(pane, QStringLiteral("ListBoxSub_%1").arg(i), kSubKeyColumnWidth);
        ListBoxSub[i]->setModel(m_subModels[i]);
        paneLayout->addWidget(StaticTextSub[i]);
        paneLayout->addWidget(ListBoxSub[i], 1);
        tables->addWidget(pane);
    }
    column->addWidget(tables, 1);

    auto *taskRow = new QHBoxLayout;
    for (int i = 0; i < kTaskButtons; ++i) {
        BevelButtonTasks[i] = new QToolButton(content);
        BevelButtonTasks[i]->setObjectName(QStringLiteral("BevelButtonTasks_%1").arg(i));
        BevelButtonTasks[i]->setText(QString::fromUtf8(kTaskCaptions[i]));
        taskRow->addWidget(BevelButtonTasks[i]);
    }
    taskRow->addStretch(1);
    column->addLayout(taskRow);
    setCentralWidget(content);

    // Block columns carry the sub-entries; the sub-entry tables show them.
    connect(m_entryModel, &QAbstractItemModel::modelReset, this, &WindowMetaInfos::hideBlockColumns);
    connect(m_entryModel, &QAbstractItemModel::columnsInserted, this, &WindowMetaInfos::hideBlockColumns);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &WindowMetaInfos::showSubEntriesOfCurrentRow);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WindowMetaInfos::showSubEntriesOfCurrentRow);
    connect(m_document, &BackupDocument::contentsChanged, this, [this] { MarkChanged(true); });

    Event_Open();
}

WindowMetaInfos::~WindowMetaInfos() = default;

void WindowMetaInfos::Event_Open()
{
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // Dropped documents open as handed-over documents do.
    App::AcceptDocumentDrops(this);
    InitMyValues();
}

void WindowMetaInfos::InitMyValues()
{
    pSyntax = app().gEthernetProtocol == kProtocolTcp ? kSyntaxTcp : kSyntaxUdp;
    // A reused window starts as a new one: nothing of the previous document
    // (preface, epilog, columns, sub-entries) may reach the next save.
    m_document->setSettings(BackupFormatSettings::from(app()));
    m_document->clear();
    MarkChanged(false);
    setWindowTitle(kDesignTitle);
    thisFileType.clear();
    thisAbsolutePath.clear();
    thisFileName = App::LanguageStringNewFile();
    m_document->setName(thisFileName);
    applyLayout();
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
        ListBoxSub[i]->parentWidget()->setVisible(used);
        if (used)
            ListBoxSub[i]->horizontalScrollBar()->setValue(0);
    }
    showSubEntriesOfCurrentRow();
}

void WindowMetaInfos::hideBlockColumns()
{
    for (int column = 0; column < m_entryModel->columnCount(); ++column)
        ListBox1->setColumnHidden(column, m_entryModel->isBlockColumn(column));
}

qsizetype WindowMetaInfos::shownEntryRow() const
{
    const QItemSelectionModel *selection = ListBox1->selectionModel();
    if (!selection)
        return -1;
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), {}))
        return current.row();
    const QModelIndexList rows = selection->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void WindowMetaInfos::showSubEntriesOfCurrentRow()
{
    const qsizetype row = shownEntryRow();
    for (BackupSubEntryTableModel *model : m_subModels) {
        if (model->entryRow() != row)
            model->setEntryRow(row);
    }
}

bool WindowMetaInfos::hasSelectedEntry() const
{
    const QItemSelectionModel *selection = ListBox1->selectionModel();
    return selection && !selection->selectedRows().isEmpty();
}

void WindowMetaInfos::LoadReceivedDocument(const QByteArray &content, const QString &fileName)
{
    WindowMetaInfos *window = App::GetWindowMetaInfos(fileName);
    // Changes the user made are not thrown away by a new download.
    if (window && window->thisChanged)
        window = nullptr;
    if (window) {
        window->InitMyValues();
        app().windowOrder().bringToFront(window);
    } else {
        window = create();
    }

    const BackupDocument::LoadResult result = window->loadDocument(content);
    // A received document has no file on disk.
    window->thisAbsolutePath.clear();
    if (result.kind.isEmpty()) {
        app().presenter().showMessage(QStringLiteral("downloaded file not identified as valid 60213 file."));
        return;
    }
    window->thisFileName = fileName;
    window->m_document->setName(fileName);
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
    if (!modified)
        return;
    WindowMain *start = WindowMain::instance();
    App::SetWindowModified(start, true);
    start->setVisible(app().gWindowMainIsVisible);
    app().windowOrder().bringToFront(this);
}

bool WindowMetaInfos::HasThisFileName(const QString &name) const
{
    // Whole names: the pages "Seite 1.cs2" and "Seite 2.cs2" are two documents.
    return name.compare(thisFileName, Qt::CaseInsensitive) == 0;
}

bool WindowMetaInfos::UnifiedCMMAction(const QString &command, QAbstractItemView *list)
{
    if (command.isEmpty() || !list)
        return false;
    if (command.compare(App::LanguageStringLoadLokinfoFromDataStream(), Qt::CaseInsensitive) != 0)
        return false;
    // Placeholder until the editor's commands are built: the request for one
    // locomotive's data stream is only announced.
    Q_EMIT commandRequested(command);
    return true;
}

bool WindowMetaInfos::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileSave") || name == QLatin1String("FileSaveAs")
        || name == QLatin1String("FileClose");
}

void WindowMetaInfos::menuAction(const QString &name)
{
    if (name == QLatin1String("FileSave"))
        SaveAktion();
    else if (name == QLatin1String("FileSaveAs"))
        SaveAsAktion();
    else if (name == QLatin1String("FileClose"))
        close();
}

void WindowMetaInfos::enableMenuItems(MenuBar1 &menus)
{
    if (QAction *save = menus.item(QStringLiteral("FileSave")))
        save->setEnabled(thisChanged && !thisAbsolutePath.isEmpty());
    if (QAction *close = menus.item(QStringLiteral("FileClose")))
        close->setEnabled(true);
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
