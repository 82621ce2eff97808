/*
 * Shows a JSON document as an expandable one-column tree, with a strip of task buttons below it;
 * every control is placed by hand on each resize. FillInJSONdata parses text into JsonTreeModel,
 * which makes a row's children when the row opens and drops them when it closes. The task buttons
 * and the menu bar both lead to ThisBevelButtonTask or UnifiedCMMAction, which act on the list
 * that focusList returns. m_changed, set through MarkChanged, drives the modified mark, the title
 * and whether File Save is enabled. The window deletes itself on close or when the application
 * object is destroyed.
 */
#include "tools/WindowJSONtree.h"

#include "App.h"
#include "backup/BackupFormat.h"
#include "core/Canvas.h"
#include "core/Exceptions.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/WindowPreferences.h"
#include "help/WindowHelp.h"
#include "tools/JsonTreeModel.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

// The content size the window opens with; Event_Open adds the menu bar's height on top of it.
constexpr int kTreeDesignWidth = 426;
constexpr int kTreeDesignHeight = 422;
// The border keeps this fixed width; a narrower window just clips it.
constexpr int kBorderWidth = 1600;
constexpr int kBorderHeight = 35;
constexpr int kTreeButtonWidth = 35;
constexpr int kTreeButtonHeight = 29;
// Left edges of the task buttons, one per button, in the same order as kTreeTaskPictures.
constexpr int kButtonLefts[WindowJSONtree::kTaskButtons] = {12, 52, 87, 122};
constexpr int kColumnMinimum = 100;
constexpr int kColumnMargin = 5;
constexpr qreal kStartTextSize = 12;
// Below one point a font has no size at all.
constexpr qreal kTreeSmallestTextSize = 1;
// Index of the tab the help task selects in the help window.
constexpr int kHelpPageEditor = 1;

const char *const kTreeTaskPictures[WindowJSONtree::kTaskButtons] = {"greybuttonReLoadData", "greybuttonASmall",
                                                                 "greybuttonABig", "greybuttonQuestion"};
const QString kTreeDesignTitle = QStringLiteral("JSON");

// The items handlesMenuItem claims; each reaches menuAction, either by name or, for the rest, by
// caption.
const QStringList kOwnItems = {
    QStringLiteral("EditCopy"),     QStringLiteral("EditSelectAll"), QStringLiteral("FileSave"),
    QStringLiteral("FileSaveAs"),   QStringLiteral("FileClose"),     QStringLiteral("ViewZoomIn"),
    QStringLiteral("ViewZoomOut"),  QStringLiteral("AboutMenuItem"), QStringLiteral("PreferencesMenuItem"),
};

// The item's current caption, or empty when the menu bar has no item of that name;
// UnifiedCMMAction compares against this.
QString treeCaptionOf(const char *item)
{
    const QAction *action = app().menuBar1().item(QString::fromLatin1(item));
    return action ? action->text() : QString();
}

// An item the menu bar does not have is skipped.
void enableTreeItem(MenuBar1 &menus, const char *item, bool on)
{
    if (QAction *action = menus.item(QString::fromLatin1(item)))
        action->setEnabled(on);
}

// The rows the list shows, top to bottom: every row whose parents are all open.
void collectShownRows(const QTreeView &list, const QModelIndex &parent, QModelIndexList &rows)
{
    const QAbstractItemModel *model = list.model();
    const int count = model->rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        rows << index;
        if (list.isExpanded(index))
            collectShownRows(list, index, rows);
    }
}

} // namespace

WindowJSONtree *WindowJSONtree::create()
{
    auto *window = new WindowJSONtree;
    // The window is the connection's context, so if it closes and deletes itself first, the
    // connection is dropped with it.
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    app().windowOrder().bringToFront(window);
    return window;
}

WindowJSONtree::WindowJSONtree()
{
    setObjectName(QStringLiteral("WindowJSONtree"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTreeDesignTitle);

    // Every place and size is computed (AdjustControlsToWindowSize); no layout.
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowJSONtreeContent"));
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);

    m_model = new JsonTreeModel(this);
    ListboxJSONTree = new QTreeView(content);
    ListboxJSONTree->setObjectName(QStringLiteral("ListboxJSONTree"));
    // Starting geometry only; AdjustControlsToWindowSize sets the real size on every resize.
    ListboxJSONTree->setGeometry(0, 0, kTreeDesignWidth, 328);
    ListboxJSONTree->setModel(m_model);
    ListboxJSONTree->setHeaderHidden(true);
    // Column widths come only from AdjustColumnWidths, so the header neither stretches nor resizes
    // them on its own.
    ListboxJSONTree->header()->setStretchLastSection(false);
    ListboxJSONTree->header()->setSectionResizeMode(QHeaderView::Fixed);
    // Whole rows and several at a time can be selected, which is what copySelectedRows and Select
    // All work on.
    ListboxJSONTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListboxJSONTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListboxJSONTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxJSONTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListboxJSONTree->setDragEnabled(false);
    // Every row is one line of the same font, and equal heights keep a level
    // of many thousand rows quick to open.
    ListboxJSONTree->setUniformRowHeights(true);
    ListboxJSONTree->setAnimated(false);
    QFont font = ListboxJSONTree->font();
    // Starts at 12 points; the text size tasks step it by one point.
    font.setPointSizeF(kStartTextSize);
    ListboxJSONTree->setFont(font);
    // Collapsing drops the children; the next expansion makes them anew.
    connect(ListboxJSONTree, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        m_model->expandRow(index);
    });
    connect(ListboxJSONTree, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        m_model->collapseRow(index);
    });

    CanvasBorder = new Canvas(content);
    CanvasBorder->setObjectName(QStringLiteral("CanvasBorder"));
    CanvasBorder->setGeometry(0, 378, kBorderWidth, kBorderHeight);
    CanvasBorder->setFocusPolicy(Qt::NoFocus);
    CanvasBorder->SetBackdrop(Pictures::named(QStringLiteral("greyborder800")));
    // Repeats the backdrop across the strip, starting one image width in, up to the canvas's right
    // edge; with no picture it draws nothing.
    CanvasBorder->setPaintHandler([border = CanvasBorder](QPainter &painter) {
        const QImage &ground = border->Backdrop();
        if (ground.isNull())
            return;
        for (int x = ground.width(); x < border->width(); x += ground.width())
            painter.drawImage(x, 0, ground);
    });

    for (int i = 0; i < kTaskButtons; ++i) {
        auto *button = new QToolButton(content);
        button->setObjectName(QStringLiteral("BevelButtonTasks_%1").arg(i));
        button->setGeometry(kButtonLefts[i], 381, kTreeButtonWidth, kTreeButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const QImage face = Pictures::named(QString::fromLatin1(kTreeTaskPictures[i]));
        if (!face.isNull()) {
            button->setIcon(QIcon(QPixmap::fromImage(face)));
            button->setIconSize(face.size());
        }
        // Raised so each button sits above the border canvas that shares its parent.
        button->raise();
        // The loop index itself is the task number passed to ThisBevelButtonTask, so the button
        // order is the task order.
        connect(button, &QToolButton::clicked, this, [this, i] { ThisBevelButtonTask(i); });
        BevelButtonTasks[size_t(i)] = button;
    }

    // The filter sees every resize of the content and re-places the controls in eventFilter.
    content->installEventFilter(this);
    Event_Open();
}

WindowJSONtree::~WindowJSONtree() = default;

void WindowJSONtree::Event_Open()
{
    // A menu bar made for this window from the shared MenuBar1.
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    InitMyValues();
    AllColumnsEditable(true);
    // Adds the menu bar's height so the content area comes out at the design size of 426 by 422.
    resize(kTreeDesignWidth, kTreeDesignHeight + menuBar()->sizeHint().height());
    // Resizing the content directly lets the controls be placed now, not only once the window's
    // resize arrives.
    centralWidget()->resize(kTreeDesignWidth, kTreeDesignHeight);
    AdjustControlsToWindowSize();
}

void WindowJSONtree::InitMyValues()
{
    thisListBoxHasFocus = ListboxJSONTree;
    m_fileType.clear();
    m_absolutePath.clear();
    // A new window holds an unnamed, unchanged document with no path, so File Save starts
    // disabled.
    m_fileName = App::LanguageStringNewFile();
    m_originalText.clear();
    m_changed = false;
}

void WindowJSONtree::AllColumnsEditable(bool editable)
{
    m_model->setEditable(editable);
    // When editable, a double-click or the platform's edit key starts editing; otherwise nothing
    // does.
    ListboxJSONTree->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                              : QAbstractItemView::NoEditTriggers);
}

bool WindowJSONtree::FillInJSONdata(const QString &text, const QString &source)
{
    // The place name carries the source with .json appended, so a report names the file.
    const QString place = QStringLiteral("WindowJSONtree.FillInJSONdata, file: ") + source + QStringLiteral(".json");
    bool loaded = false;
    // loaded turns true only after every step succeeds; a parse error throws before setDocument,
    // so the tree and the names stay as they were and the result is false.
    guarded(place, [&] {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            throw JSONException(error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset));
        // An array stays an array; any other document goes in as its object.
        m_model->setDocument(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
        m_originalText = text;
        m_fileName = source;
        m_fileType = QStringLiteral("json");
        AdjustHeadingsToLanguage();
        // The model makes the first top row's children before the view opens it, so the document
        // opens one level deep.
        if (m_model->rowCount() > 0) {
            const QModelIndex root = m_model->index(0, 0);
            m_model->expandRow(root);
            ListboxJSONTree->expand(root);
        }
        loaded = true;
    });
    return loaded;
}

void WindowJSONtree::ThisBevelButtonTask(int task)
{
    guarded(QStringLiteral("WindowsJSONtree.ThisBevelButtonTask"), [this, task] {
        QTreeView *list = focusList();
        if (!list)
            return;
        switch (task) {
        case kTaskReload: {
            // Fetches by the current file name; an empty reply or text that fails to parse leaves
            // the tree and the changed mark as they were.
            const QByteArray reply = App::GetFileFromURLCS2(m_fileName);
            // Only a newly loaded text makes the window differ from its file.
            if (!reply.isEmpty() && FillInJSONdata(BackupFormat::decodeFileText(reply), m_fileName))
                MarkChanged(true);
            break;
        }
        case kTaskSmallerText:
            // Steps by one point, for example 12 to 11; changeTextSize keeps the size at 1 or
            // more.
            changeTextSize(list, -1);
            break;
        case kTaskLargerText:
            changeTextSize(list, 1);
            break;
        case kTaskHelp:
            // Brings the help window forward, then shows its editor page when the tab panel
            // exists.
            WindowHelp::ShowMeNow();
            if (QTabWidget *pages = WindowHelp::instance()->TabPanelHelp)
                pages->setCurrentIndex(kHelpPageEditor);
            break;
        default:
            break;
        }
    });
}

void WindowJSONtree::changeTextSize(QTreeView *list, qreal by)
{
    QFont font = list->font();
    // Never below kTreeSmallestTextSize: 1.5 minus 1 gives 1, not 0.5.
    font.setPointSizeF(std::max(kTreeSmallestTextSize, font.pointSizeF() + by));
    list->setFont(font);
}

void WindowJSONtree::MarkChanged(bool changed)
{
    // Setting the state it already has does nothing, so the changed notice comes only when the
    // document goes from unchanged to changed.
    if (changed == m_changed)
        return;
    m_changed = changed;
    App::SetWindowModified(this, changed);
    if (changed)
        App::ShowDocumentChanged(this);
}

// Returns true whenever the caption matches one of its three actions, even when an empty list
// leaves nothing to do, and false otherwise so the caller knows it was not handled.
bool WindowJSONtree::UnifiedCMMAction(const QString &caption, QTreeView *list)
{
    if (caption.isEmpty() || !list)
        return false;
    const bool hasRows = list->model() && list->model()->rowCount() > 0;
    if (caption == treeCaptionOf("EditSelectAll")) {
        if (hasRows) {
            // Clears the app's flag before selecting, since this list has no heading to include.
            app().gSelectAllIncludesHeader = false;
            list->selectAll();
        }
        return true;
    }
    if (caption == treeCaptionOf("EditCopy")) {
        if (hasRows)
            copySelectedRows(list);
        return true;
    }
    if (caption == treeCaptionOf("FileSaveAs")) {
        SaveAsAktion();
        return true;
    }
    return false;
}

// The clipboard text of list rows as every list gives it: one selected row
// alone, several each ended by CR; the one column needs no TAB and the list
// has no heading.
void WindowJSONtree::copySelectedRows(QTreeView *list)
{
    const QItemSelectionModel *selection = list->selectionModel();
    if (!selection)
        return;
    QModelIndexList shown;
    // Walks only opened rows in screen order, so the lines follow what the user sees, and selected
    // rows under a closed parent are left out.
    collectShownRows(*list, QModelIndex(), shown);
    QStringList lines;
    for (const QModelIndex &index : std::as_const(shown)) {
        if (selection->isSelected(index))
            lines << index.data(Qt::DisplayRole).toString();
    }
    if (lines.isEmpty())
        return;
    const QChar cr(13);
    // Two rows "a" and "b" give "a", CR, "b", CR; a single row "a" gives just "a" with no CR.
    const QString text = lines.size() == 1 ? lines.constFirst() : lines.join(cr) + cr;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// Example: content of 426 by 422 gives a list 387 high, the border at y 388 and the buttons at y
// 391, centred by (35 - 29) / 2 = 3.
void WindowJSONtree::AdjustControlsToWindowSize()
{
    const QWidget *content = centralWidget();
    if (!content)
        return;
    ListboxJSONTree->resize(content->width(), content->height() - CanvasBorder->height());
    AdjustColumnWidths();
    CanvasBorder->move(0, ListboxJSONTree->height() + 1);
    for (QToolButton *button : BevelButtonTasks)
        button->move(button->x(), CanvasBorder->y() + (CanvasBorder->height() - button->height()) / 2);
}

void WindowJSONtree::AdjustColumnWidths()
{
    const QStringList widths =
        AdjustListBoxColumnWidthToListBoxWidth(ListboxJSONTree, kColumnMinimum, kColumnMargin).split(QLatin1Char(','));
    for (int column = 0; column < widths.size(); ++column)
        ListboxJSONTree->setColumnWidth(column, widths.at(column).toInt());
}

// Shares the list's width, less the margin, evenly among the visible columns, with at least
// minimum each; a hidden or zero-wide column gets 0. Example: width 426, margin 5 and one visible
// column give "421"; width 150 with two visible columns gives 72 each, raised to 100.
QString WindowJSONtree::AdjustListBoxColumnWidthToListBoxWidth(QTreeView *list, int minimum, int margin)
{
    if (!list || !list->model())
        return {};
    const int columns = list->model()->columnCount();
    QList<bool> hidden;
    int shown = 0;
    for (int column = 0; column < columns; ++column) {
        hidden << (list->isColumnHidden(column) || list->columnWidth(column) <= 0);
        if (!hidden.constLast())
            ++shown;
    }
    // With no visible column the width is 0, but then every entry is "0" anyway.
    const int width = shown > 0 ? (list->width() - margin) / shown : 0;
    const int each = std::max(minimum, width);
    QStringList texts;
    for (int column = 0; column < columns; ++column)
        texts << (hidden.at(column) ? QStringLiteral("0") : QString::number(each));
    return texts.join(QLatin1Char(','));
}

void WindowJSONtree::AdjustHeadingsToLanguage()
{
    // A name without a dot gets the file type appended: "config" with type "json" gives
    // "config.json".
    setWindowTitle(m_fileName.contains(QLatin1Char('.')) ? m_fileName
                                                          : m_fileName + QLatin1Char('.') + m_fileType);
    // The title is made anew from the name, so a modified window gets its mark back.
    if (m_changed)
        App::SetWindowModified(this, true);
}

void WindowJSONtree::AdjustHelpTagsToLanguage()
{
    // Tooltips follow the task order: reload, smaller text, larger text, help.
    const QString tags[kTaskButtons] = {App::LanguageStringReloadJSON(), App::LanguageStringTextSizeDecrease(),
                                        App::LanguageStringTextSizeIncrease(), App::LanguageStringShowHelpWindow()};
    for (int i = 0; i < kTaskButtons; ++i)
        BevelButtonTasks[size_t(i)]->setToolTip(tags[i]);
}

void WindowJSONtree::Event_Activate()
{
    AdjustHeadingsToLanguage();
    AdjustHelpTagsToLanguage();
}

QTreeView *WindowJSONtree::focusList()
{
    // Falls back to the tree whenever the focus pointer is null, so callers always get a list.
    if (!thisListBoxHasFocus)
        thisListBoxHasFocus = ListboxJSONTree;
    return thisListBoxHasFocus;
}

bool WindowJSONtree::handlesMenuItem(const QString &name) const
{
    return kOwnItems.contains(name);
}

void WindowJSONtree::menuAction(const QString &name)
{
    // Save, Close, zoom, About and Preferences go by item name; zooming reuses the text size
    // tasks.
    if (name == QLatin1String("FileSave")) {
        SaveAktion();
    } else if (name == QLatin1String("FileClose")) {
        close();
    } else if (name == QLatin1String("ViewZoomIn")) {
        ThisBevelButtonTask(kTaskLargerText);
    } else if (name == QLatin1String("ViewZoomOut")) {
        ThisBevelButtonTask(kTaskSmallerText);
    } else if (name == QLatin1String("AboutMenuItem")) {
        app().windowOrder().bringToFront(WindowMain::instance());
    } else if (name == QLatin1String("PreferencesMenuItem")) {
        app().windowOrder().bringToFront(WindowPreferences::instance());
    } else if (const QAction *item = app().menuBar1().item(name)) {
        // Select All, Copy and Save As go by their captions, as a contextual
        // menu's entries would.
        UnifiedCMMAction(item->text(), focusList());
    }
}

void WindowJSONtree::enableMenuItems(MenuBar1 &menus)
{
    QTreeView *list = focusList();
    // Select All and Save As need rows, Copy needs a selection, and Save needs both a change and a
    // known path.
    const bool hasRows = list && list->model() && list->model()->rowCount() > 0;
    const bool selected = list && list->selectionModel() && list->selectionModel()->hasSelection();
    enableTreeItem(menus, "EditSelectAll", hasRows);
    enableTreeItem(menus, "EditCopy", selected);
    enableTreeItem(menus, "FileSave", m_changed && !m_absolutePath.isEmpty());
    enableTreeItem(menus, "FileSaveAs", hasRows);
    enableTreeItem(menus, "FileClose", true);
    enableTreeItem(menus, "PreferencesMenuItem", true);
    enableTreeItem(menus, "AboutMenuItem", true);
}

bool WindowJSONtree::event(QEvent *event)
{
    // Titles and tooltips are refreshed on every activation; the event still goes on to the base
    // class.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowJSONtree.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowJSONtree::eventFilter(QObject *watched, QEvent *event)
{
    // Only the content's resize re-places the controls; every event is still passed on to the base
    // class.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        AdjustControlsToWindowSize();
        update();
    }
    return QMainWindow::eventFilter(watched, event);
}
