#include "core/ListEditActions.h"

#include "App.h"
#include "core/ContextualClick.h"
#include "core/ListBox.h"
#include "core/MenuBar1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

const QChar kTab(9);
const QChar kCR(13);

QString rowLine(const ListBox &list, qint64 row)
{
    QStringList cells;
    for (qint64 column = 0; column < list.ColumnCount(); ++column)
        cells << list.Cell(row, column);
    return cells.join(kTab);
}

QString headingLine(const ListBox &list)
{
    QStringList headings;
    for (qint64 column = 0; column < list.ColumnCount(); ++column)
        headings << list.Heading(column);
    return headings.join(kTab);
}

QString severalRowsText(const ListBox &list, bool withHeading)
{
    QString text;
    if (withHeading)
        text += headingLine(list) + kCR;
    for (qint64 row = 0; row < list.ListCount(); ++row) {
        if (list.Selected(row))
            text += rowLine(list, row) + kCR;
    }
    return text;
}

void putOnClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void removeSelectedRowsFromLast(ListBox &list)
{
    for (qint64 row = list.ListCount() - 1; row >= 0; --row) {
        if (list.Selected(row))
            list.RemoveRow(row);
    }
}

void fillRow(ListBox &list, qint64 row, const QString &piece)
{
    const QStringList fields = piece.split(kTab);
    for (qint64 column = 0; column < list.ColumnCount(); ++column)
        list.SetCell(row, column, column < fields.size() ? fields.at(column) : QString());
}

bool startsWithIgnoringCase(const QString &text, const QString &keyword)
{
    return text.toUpper().startsWith(keyword.toUpper());
}

QString menuCaption(const char *name)
{
    const QAction *item = app().menuBar1().item(QString::fromLatin1(name));
    return item ? item->text() : QString();
}

void appendEntry(QMenu &base, const char *name)
{
    base.addAction(menuCaption(name));
}

} // namespace

void ListEditActions::gmSelectAllListboxEntries(ListBox *list, bool selected)
{
    if (!list || list->ListCount() == 0)
        return;
    QItemSelectionModel *selection = list->selectionModel();
    if (!selection)
        return;
    // One range instead of one change per row keeps long lists fast; the
    // result is the same as setting each row's state.
    const QModelIndex first = list->model()->index(0, 0);
    const QModelIndex last = list->model()->index(int(list->ListCount() - 1), 0);
    selection->select(QItemSelection(first, last),
                      (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                          | QItemSelectionModel::Rows);
}

void ListEditActions::gmSelectAllAction(ListBox *list)
{
    if (!list || list->ListCount() == 0)
        return;
    app().gSelectAllIncludesHeader = false;
    gmSelectAllListboxEntries(list, true);
}

void ListEditActions::gmSelectAllWithHeaderAction(ListBox *list)
{
    if (!list || list->ListCount() == 0)
        return;
    app().gSelectAllIncludesHeader = true;
    gmSelectAllListboxEntries(list, true);
}

void ListEditActions::gmDeSelectAllAction(ListBox *list)
{
    if (!list || list->ListCount() == 0 || list->SelCount() == 0)
        return;
    gmSelectAllListboxEntries(list, false);
}

void ListEditActions::gmEditCutCopyClearAction(ListBox *list, bool copy, bool remove)
{
    if (!list || list->ListCount() == 0)
        return;
    const bool withHeading = list->HasHeading() && app().gSelectAllIncludesHeader;
    // A list of a single row, selected after "select all with headings", is
    // copied with its heading line: the command promised headings, and the
    // one-row form has none.
    const bool wholeSingleRowWithHeading = withHeading && list->ListCount() == 1 && list->SelCount() == 1;
    if (list->SelCount() >= 2 || wholeSingleRowWithHeading) {
        if (copy)
            putOnClipboard(severalRowsText(*list, withHeading));
        if (remove)
            removeSelectedRowsFromLast(*list);
        return;
    }
    const qint64 row = list->ListIndex();
    if (row < 0 || row >= list->ListCount())
        return;
    if (copy)
        putOnClipboard(rowLine(*list, row));
    if (remove && list->Selected(row))
        list->RemoveRow(row);
}

void ListEditActions::gmEditCopyListBoxAction(ListBox *list)
{
    gmEditCutCopyClearAction(list, true, false);
}

void ListEditActions::gmEditClearListBoxAction(ListBox *list)
{
    if (!list || list->ListCount() == 0)
        return;
    if (list->SelCount() >= 2) {
        removeSelectedRowsFromLast(*list);
        return;
    }
    const qint64 row = list->ListIndex();
    if (row >= 0 && row < list->ListCount())
        list->RemoveRow(row);
}

void ListEditActions::gmEditPasteListBoxAction(ListBox *list)
{
    if (!list)
        return;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    if (text.isEmpty())
        return;

    const qint64 selectedCount = list->SelCount();
    qint64 k = list->ListIndex();
    if (selectedCount <= 1 && list->ListCount() > 0 && k >= 0) {
        if (k < list->ListCount())
            fillRow(*list, k, text);
        return;
    }

    QStringList lines = text.split(kCR);
    if (lines.last().isEmpty())
        lines.removeLast();

    if (k < 0) {
        for (const QString &line : std::as_const(lines)) {
            list->AddRow(QString());
            const qint64 row = list->ListCount() - 1;
            fillRow(*list, row, line);
            list->SetSelected(row, true);
        }
        return;
    }

    qsizetype next = 0;
    while (k < list->ListCount() && list->Selected(k) && next < lines.size()) {
        fillRow(*list, k, lines.at(next++));
        ++k;
    }
    if (next < lines.size()) {
        for (; next < lines.size(); ++next, ++k) {
            list->InsertRow(k, QString());
            fillRow(*list, k, lines.at(next));
            list->SetSelected(k, true);
        }
        return;
    }
    while (k < list->ListCount() && list->Selected(k))
        list->RemoveRow(k);
}

qint64 ListEditActions::IdentifyListBoxColumnByHeadingID(const ListBox *list, const QString &keyword,
                                                         qint64 firstColumn)
{
    if (!list || !list->HasHeading())
        return -1;
    const qint64 start = firstColumn > 0 && firstColumn < list->ColumnCount() ? firstColumn : 0;
    for (qint64 column = start; column < list->ColumnCount(); ++column) {
        if (startsWithIgnoringCase(list->Heading(column), keyword))
            return column;
    }
    return -1;
}

qint64 ListEditActions::IdentifySubListBoxByHeadingID(const QWidget *window, const QString &keyword)
{
    if (!window || !window->isWindow() || window->objectName() != QLatin1String("WindowMetaInfos"))
        return -1;
    for (int index = 0; index <= 6; ++index) {
        const auto *title = window->findChild<const QLabel *>(QStringLiteral("StaticTextSub_%1").arg(index));
        if (title && startsWithIgnoringCase(title->text(), keyword))
            return index;
    }
    return -1;
}

bool ListEditActions::gmIsContextualClick()
{
    return ContextualClick::current();
}

void ListEditActions::SetupContextualMenuEditCutCopyClearSelect(QMenu *base, const ListBox *list,
                                                                bool withCutAndClear, bool separatorBefore,
                                                                bool separatorAfter)
{
    if (!base || !list || list->ListCount() == 0)
        return;
    const bool anySelected = list->SelCount() > 0;
    if (separatorBefore)
        base->addSeparator();
    if (anySelected) {
        if (withCutAndClear)
            appendEntry(*base, "EditCut");
        appendEntry(*base, "EditCopy");
        if (withCutAndClear)
            appendEntry(*base, "EditClear");
    }
    appendEntry(*base, "EditSelectAll");
    if (anySelected)
        appendEntry(*base, "EditDeselectAll");
    if (separatorAfter)
        base->addSeparator();
}

void ListEditActions::SetupContextualMenuView(QMenu *base)
{
    if (!base)
        return;
    appendEntry(*base, "ViewZoomIn");
    appendEntry(*base, "ViewZoomOut");
    appendEntry(*base, "ViewZoomDefault");
}

bool ListEditActions::DispatchListContextualAction(const QAction *chosen, ListBox *list)
{
    if (!chosen || chosen->isSeparator() || chosen->text().isEmpty())
        return false;
    const QString caption = chosen->text();
    if (caption == menuCaption("EditSelectAll"))
        gmSelectAllAction(list);
    else if (caption == menuCaption("EditCopy"))
        gmEditCutCopyClearAction(list, true, false);
    else if (caption == menuCaption("EditCut"))
        gmEditCutCopyClearAction(list, true, true);
    else if (caption == menuCaption("EditClear"))
        gmEditCutCopyClearAction(list, false, true);
    else if (caption == menuCaption("EditDeselectAll"))
        gmDeSelectAllAction(list);
    else
        return false;
    return true;
}
