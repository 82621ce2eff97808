// The contextual menu of the editor window's tables: the Edit commands that
// apply, judged on the entry table whichever table was clicked, captioned as
// the Edit items are, and the command of the file kind. The chosen caption
// goes to the same dispatcher as the Edit menu, so both run the same code in
// every language.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "core/MenuBar1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace {

bool clipboardHoldsText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

bool sameKind(const QString &kind, const QString &setting)
{
    return !kind.isEmpty() && kind.toUpper() == setting.toUpper();
}

} // namespace

void WindowMetaInfos::connectContextualMenus()
{
    QList<EditorTableView *> tables{ListBox1};
    for (EditorTableView *sub : ListBoxSub)
        tables << sub;
    for (EditorTableView *table : std::as_const(tables)) {
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint &pos) {
            ShowContextualMenu(table, table->viewport()->mapToGlobal(pos));
        });
    }
}

void WindowMetaInfos::PopupMenuListBoxContextual(QMenu *base)
{
    if (!base)
        return;
    const int rows = m_entryModel->rowCount();

    const bool undoShown = thisUndoLine >= 0 || thisUndoLine == -99;
    if (undoShown)
        base->addAction(menuItemCaption("EditUndo"));

    bool editShown = false;
    if (!ListBox1->selectedRowNumbers().isEmpty()) {
        if (undoShown)
            base->addSeparator();
        base->addAction(menuItemCaption("EditCut"));
        base->addAction(menuItemCaption("EditCopy"));
        base->addAction(menuItemCaption("EditClear"));
        editShown = true;
    }

    if (clipboardHoldsText()) {
        if (undoShown && !editShown)
            base->addSeparator();
        base->addAction(menuItemCaption("EditPaste"));
        editShown = true;
    }

    if (rows > 0) {
        if (!base->actions().isEmpty())
            base->addSeparator();
        base->addAction(menuItemCaption("EditSelectAll"));
        base->addAction(menuItemCaption("EditCopyAllWithHeader"));
        if (sameKind(thisFileType, app().gMetaFileIDSeiteGleisBild)) {
            base->addSeparator();
            base->addAction(menuItemCaption("EditRecalcSensorAddr"));
        } else if (sameKind(thisFileType, app().gMetaFileIDLokomotive)) {
            base->addSeparator();
            base->addAction(App::LanguageStringLoadLokinfoFromDataStream());
        }
    }
}

bool WindowMetaInfos::ShowContextualMenu(EditorTableView *list, const QPoint &globalPos)
{
    if (!list)
        return false;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ContextualMenuMetaInfos"));
    PopupMenuListBoxContextual(&menu);
    // A menu without items has nothing to offer: it is not shown.
    if (menu.actions().isEmpty())
        return false;
    const QPointer<EditorTableView> clicked(list);
    const QAction *chosen = app().presenter().popUpMenu(menu, globalPos);
    if (!chosen || !clicked)
        return false;
    return UnifiedCMMAction(chosen->text(), clicked);
}
