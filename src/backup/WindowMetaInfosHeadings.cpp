// The editor's headings, captions, title and help tags in the user's language.
// Each text is rebuilt from the key the document keeps, never read back from
// what a heading shows, so a run after a language switch replaces or drops the
// meaning and a second run changes nothing. The language switch passes editor
// windows over; each takes the new language when it next comes to the front.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "backup/EditorHeadings.h"
#include "backup/EditorHelpTags.h"
#include "core/Canvas.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// Both table models give a column's bare key under this role.
constexpr int kKeyRole = Qt::UserRole + 1;
static_assert(kKeyRole == BackupEntryTableModel::KeyRole && kKeyRole == BackupSubEntryTableModel::KeyRole);

void decorateHeadings(QAbstractItemModel *model, qint64 language)
{
    const int columns = model->columnCount();
    for (int column = 0; column < columns; ++column) {
        const QString key = model->headerData(column, Qt::Horizontal, kKeyRole).toString();
        const QString heading = EditorHeadings::Decorated(key, language, EditorHeadings::Place::Heading);
        // An unchanged heading is left alone: no repaint of the header.
        if (model->headerData(column, Qt::Horizontal).toString() != heading)
            model->setHeaderData(column, Qt::Horizontal, heading);
    }
}

} // namespace

void WindowMetaInfos::AdjustHeadingsToLanguage()
{
    const qint64 language = app().gLanguage;
    decorateHeadings(m_entryModel, language);

    const QList<BackupBlock> &blocks = m_document->blocks();
    for (int k = 0; k < kSubTables; ++k) {
        // A hidden sub-entry table keeps its headings as they are.
        if (!ListBoxSub[size_t(k)]->isHidden())
            decorateHeadings(m_subModels[size_t(k)], language);
        // A caption without a block of the document holds no key.
        if (k < blocks.size())
            StaticTextSub[size_t(k)]->setText(
                EditorHeadings::Decorated(blocks.at(k).name, language, EditorHeadings::Place::Caption));
    }

    // Before a document is analysed the title names no kind.
    const QString kind = m_document->kind();
    if (kind.isEmpty())
        return;
    const App &a = app();
    setWindowTitle(EditorHeadings::WindowTitle(kind, thisFileName, language,
                                               {a.gMetaFileTypeExtensionCV, a.gMetaFileIDSeiteGleisBild}));
    // The rebuilt title would otherwise hide that the document has changes.
    if (thisChanged)
        App::SetWindowModified(this, true);
}

void WindowMetaInfos::AdjustHelpTagsToLanguage()
{
    const qint64 language = app().gLanguage;
    BevelButtonTasks[3]->setToolTip(App::LanguageStringDeleteRow());
    BevelButtonTasks[4]->setToolTip(App::LanguageStringTextSizeDecrease());
    BevelButtonTasks[5]->setToolTip(App::LanguageStringTextSizeIncrease());
    BevelButtonTasks[6]->setToolTip(App::LanguageStringShowHelpWindow());
    for (int button = 0; button < kTaskButtons; ++button) {
        if (!EditorHelpTags::IsSharedText(button))
            BevelButtonTasks[size_t(button)]->setToolTip(EditorHelpTags::HelpTag(button, language));
    }
    if (CanvasEnableDragReorder)
        CanvasEnableDragReorder->setToolTip(EditorHelpTags::HelpTag(EditorHelpTags::kDragReorderSwitch, language));
}

void WindowMetaInfos::setLayoutHelpTags()
{
    constexpr qint64 kEnglish = 0;
    for (int button = 0; button < kTaskButtons; ++button)
        BevelButtonTasks[size_t(button)]->setToolTip(EditorHelpTags::HelpTag(button, kEnglish));
    if (CanvasEnableDragReorder)
        CanvasEnableDragReorder->setToolTip(EditorHelpTags::HelpTag(EditorHelpTags::kDragReorderSwitch, kEnglish));
}

void WindowMetaInfos::Event_Activate()
{
    AdjustHeadingsToLanguage();
    AdjustHelpTagsToLanguage();
}

bool WindowMetaInfos::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowMetaInfos.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}
