// The editor window's task buttons and its drag-reorder switch: inserting,
// duplicating and deleting rows of the table last pressed in (a deletion is
// kept for undo), the text size of the tables, the help page, the hand-overs
// of the selected entries, and the choice between editing cells in place and
// dragging the entry table's rows.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "core/Canvas.h"
#include "core/Pictures.h"
#include "help/WindowHelp.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

enum Task {
    kInsertAbove = 0,
    kInsertBelow = 1,
    kDuplicate = 2,
    kDelete = 3,
    kSmallerText = 4,
    kLargerText = 5,
    kHelp = 6,
    kShowInCab = 7,
    kShowInMfx = 8,
    kUpload = 9,
};

// The page of the help window on using the editor.
constexpr int kEditorHelpPage = 1;
// Text below one point cannot be read, nor set back by eye.
constexpr qreal kSmallestTextSize = 1.0;

const char *const kTaskPictures[WindowMetaInfos::kTaskButtons] = {
    "greybuttonPlusAbove.png", "greybuttonPlusBelow.png", "greybuttonDuplicate.png", "greybuttonMinus.png",
    "greybuttonASmall.png",    "greybuttonABig.png",      "greybuttonQuestion.png",  "greybuttonLocoLoad.png",
    "greybuttonLocoM4CV.png",  "greybuttonUpload.png"};
const QString kSwitchOn = QStringLiteral("greybuttonDragReorderON.png");
const QString kSwitchOff = QStringLiteral("greybuttonDragReorderOFF.png");

QImage picture(const QString &name)
{
    return Pictures::named(name);
}

// The switch reports its presses; drags and releases after one mean nothing.
class DragReorderSwitch : public Canvas
{
public:
    using Canvas::Canvas;
    std::function<bool(int x, int y)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (onMouseDown)
            onMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
        event->accept();
    }
};

qreal fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? qreal(font.pixelSize()) : font.pointSizeF();
}

void setFontSize(QWidget *list, qreal size)
{
    QFont font = list->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(size));
    else
        font.setPointSizeF(size);
    list->setFont(font);
}

void changeTextSize(QWidget *list, int by)
{
    setFontSize(list, std::max(kSmallestTextSize, fontSize(list->font()) + by));
}

} // namespace

void WindowMetaInfos::connectTasks()
{
    for (int i = 0; i < kTaskButtons; ++i) {
        QToolButton *button = BevelButtonTasks[size_t(i)];
        const QImage face = picture(QString::fromLatin1(kTaskPictures[i]));
        if (!face.isNull()) {
            button->setIcon(QIcon(QPixmap::fromImage(face)));
            button->setIconSize(face.size());
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setText(QString());
        }
        connect(button, &QToolButton::clicked, this, [this, i] { BevelButtonTasks_Action(i); });
    }

    auto *dragSwitch = new DragReorderSwitch(centralWidget() ? centralWidget() : this);
    dragSwitch->setObjectName(QStringLiteral("CanvasEnableDragReorder"));
    dragSwitch->SetBackdrop(picture(ListBox1->dragReorder() ? kSwitchOn : kSwitchOff));
    dragSwitch->onMouseDown = [this](int x, int y) { return CanvasEnableDragReorder_MouseDown(x, y); };
    CanvasEnableDragReorder = dragSwitch;

    connectUndo();
    connectContextualMenus();
}

void WindowMetaInfos::BevelButtonTasks_Action(int button)
{
    ThisBevelButtonTask(button);
}

void WindowMetaInfos::ThisBevelButtonTask(int index)
{
    EditorTableView *list = focusList();
    QAbstractItemModel *model = list ? list->model() : nullptr;
    const int rows = model ? model->rowCount() : 0;
    const int selected = list ? list->lowestSelectedRow() : -1;

    switch (index) {
    case kInsertAbove:
    case kInsertBelow: {
        if (!model)
            return;
        int at = rows;
        if (rows > 0 && selected >= 0) {
            if (index == kInsertAbove)
                at = selected;
            else if (selected < rows - 1)
                at = selected + 1;
        }
        // A table that takes no row (a sub-entry table without an entry, a
        // kind without entries) leaves the document unchanged.
        if (model->insertRows(at, 1))
            MarkChanged(true);
        return;
    }
    case kDuplicate:
        if (selected < 0 || selected >= rows) {
            app().presenter().beep();
            return;
        }
        if (duplicateRow(list, selected))
            MarkChanged(true);
        return;
    case kDelete:
        deleteSelectedRows(list);
        return;
    case kSmallerText:
    case kLargerText: {
        const int by = index == kLargerText ? 1 : -1;
        changeTextSize(ListBox1, by);
        for (EditorTableView *sub : ListBoxSub)
            changeTextSize(sub, by);
        return;
    }
    case kHelp: {
        WindowHelp::ShowMeNow();
        if (QTabWidget *pages = WindowHelp::instance()->TabPanelHelp)
            pages->setCurrentIndex(kEditorHelpPage);
        return;
    }
    case kShowInCab:
    case kShowInMfx: {
        // Rows in ascending order, whatever table has the focus; a hand-over
        // may open windows, so the rows are taken first.
        const QList<int> chosen = ListBox1->selectedRowNumbers();
        for (int row : chosen) {
            if (index == kShowInCab)
                ShowSelectedEntryInControlWindow(row);
            else
                ShowSelectedEntryInM4CVWindow(row);
        }
        return;
    }
    case kUpload:
        if (!ListBox1->selectedRowNumbers().isEmpty())
            Upload60213Entries(thisFileType);
        return;
    default:
        return;
    }
}

bool WindowMetaInfos::duplicateRow(EditorTableView *list, int row)
{
    if (list == ListBox1) {
        // A copy first: the entry's place in the list moves when the copy goes in.
        const BackupEntry copy = m_document->entry(row);
        return m_document->insertEntry(row + 1, copy);
    }
    const BackupSubEntryTableModel *sub = subModelOf(list);
    if (!sub || sub->entryRow() < 0)
        return false;
    const BackupSubEntryRecord &record = m_document->record(sub->entryRow(), sub->block());
    if (row >= record.size())
        return false;
    const QStringList copy = record.at(row);
    return m_document->insertSubEntry(sub->entryRow(), sub->block(), row + 1, copy);
}

void WindowMetaInfos::deleteSelectedRows(EditorTableView *list)
{
    QAbstractItemModel *model = list ? list->model() : nullptr;
    if (!model)
        return;
    const QList<int> selected = list->selectedRowNumbers();
    if (selected.size() >= 2) {
        StoreAllLinesToUndoElement(list);
        App::gmEditClearListBoxAction(list);
        MarkChanged(true);
        return;
    }
    const int row = selected.isEmpty() ? -1 : selected.constFirst();
    if (row < 0 || row >= model->rowCount()) {
        app().presenter().beep();
        return;
    }
    StoreActualLineToUndoElement(list, row);
    if (!model->removeRows(row, 1))
        return;
    MarkChanged(true);
    // The row that took the deleted one's place, or the new last row.
    const int rows = model->rowCount();
    if (rows > 0)
        list->selectOnlyRow(std::min(row, rows - 1));
}

BackupSubEntryTableModel *WindowMetaInfos::subModelOf(const EditorTableView *list) const
{
    for (int i = 0; i < kSubTables; ++i) {
        if (ListBoxSub[size_t(i)] == list)
            return m_subModels[size_t(i)];
    }
    return nullptr;
}

bool WindowMetaInfos::CanvasEnableDragReorder_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    CheckBoxDragReorderAction(!ListBox1->dragReorder());
    return false;
}

void WindowMetaInfos::CheckBoxDragReorderAction(bool on)
{
    ListBox1->setDragReorder(on);
    const bool dragging = ListBox1->dragReorder();
    if (CanvasEnableDragReorder) {
        CanvasEnableDragReorder->SetBackdrop(picture(dragging ? kSwitchOn : kSwitchOff));
        CanvasEnableDragReorder->update();
    }
    AllColumnsEditable(!dragging);
}

void WindowMetaInfos::AllColumnsEditable(bool editable)
{
    ListBox1->setColumnsEditable(editable);
    // A table the document does not use keeps its setting.
    for (EditorTableView *sub : ListBoxSub) {
        if (!sub->isHidden())
            sub->setColumnsEditable(editable);
    }
}

qreal WindowMetaInfos::textSize() const
{
    return fontSize(ListBox1->font());
}
