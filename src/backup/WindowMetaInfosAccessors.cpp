// Reading one value of an entry, or of a locomotive's function, by the key at
// the start of a column's heading; the previous name kept with an entry; and
// the cell pop-ups with the program's pictures.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "backup/CellPopups.h"
#include "core/LeadingNumber.h"

namespace {

// Reads the display text of the cell at row in the first column whose heading begins with key. It
// returns an empty string, with *found left false, when the list has no model, the row is out of
// range or no heading matches. So found tells an empty cell apart from a missing column.
QString cellText(const QAbstractItemView *list, qint64 row, const QString &key, bool *found = nullptr)
{
    if (found)
        *found = false;
    const QAbstractItemModel *model = list ? list->model() : nullptr;
    if (!model || row < 0 || row >= model->rowCount())
        return {};
    const qint64 column = WindowMetaInfos::GetColumnByIdentifierInHeading(list, key);
    if (column < 0 || column >= model->columnCount())
        return {};
    if (found)
        *found = true;
    return model->index(int(row), int(column)).data().toString();
}

} // namespace

// Scans the headings from left to right and returns the first whose text starts with key, letter
// case ignored. Because the match is by prefix, a key also matches any longer heading that begins
// with it. It returns -1 without a model or a match.
qint64 WindowMetaInfos::GetColumnByIdentifierInHeading(const QAbstractItemView *list, const QString &key)
{
    const QAbstractItemModel *model = list ? list->model() : nullptr;
    if (!model)
        return -1;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString().startsWith(key, Qt::CaseInsensitive))
            return column;
    }
    return -1;
}

QString WindowMetaInfos::GetActualSelectedName(qint64 row) const
{
    return cellText(ListBox1, row, app().gMetaKeywordName);
}

QString WindowMetaInfos::GetActualSelectedIcon(qint64 row) const
{
    return cellText(ListBox1, row, app().gMetaKeywordIcon);
}

qint64 WindowMetaInfos::GetActualSelectedSpielModus(qint64 row) const
{
    // An empty cell, or a missing column, gives -1 here rather than going through leadingNumber.
    const QString text = cellText(ListBox1, row, app().gMetaKeywordSpieleweltModus);
    return text.isEmpty() ? -1 : leadingNumber(text);
}

qint64 WindowMetaInfos::GetActualSelectedFuncIcon(qint64 row) const
{
    // This reads the first sub-entry table, so row counts that table's function rows, not the
    // entries of ListBox1.
    return leadingNumber(cellText(ListBoxSub[0], row, app().gMetaEntryTyp));
}

qint64 WindowMetaInfos::GetActualSelectedFuncDauer(qint64 row) const
{
    return leadingNumber(cellText(ListBoxSub[0], row, app().gMetaEntryDauer));
}

qint64 WindowMetaInfos::GetActualSelectedFuncRouteCall(qint64 row) const
{
    return leadingNumber(cellText(ListBoxSub[0], row, app().gMetaEntryFS));
}

QString WindowMetaInfos::GetActualSelectedVorName(qint64 row) const
{
    // The name comes from the document, not from a table cell; a row without one gives an empty
    // string.
    return m_document->previousName(row).value_or(QString());
}

void WindowMetaInfos::SetActualSelectedVorName(qint64 row, const QString &name)
{
    m_document->setPreviousName(row, name);
}

QString WindowMetaInfos::PopupMenuMagnetartikelText(const QString &current)
{
    // The helper is given the program's pictures for the items it offers.
    return CellPopups::PopupMenuMagnetartikelText(current, app().gMagnetIconMini);
}

QString WindowMetaInfos::PopupMenuFunctionIconNumber(const QString &current)
{
    return CellPopups::PopupMenuFunctionIconNumber(current, app().gFuncIconInactive);
}
