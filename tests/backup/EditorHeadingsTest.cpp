// The editor's headings, captions, title and help tags in the user's language:
// decorated when a document opens or arrives and at every activation, rebuilt
// from the document's keys, so repeated runs and language switches never stack
// brackets, names or lose the modified mark.
#include "EditorTablesSupport.h"

#include "backup/EditorHeadings.h"
#include "core/Canvas.h"
#include "core/Sonderzeichen.h"
#include "i18n/LanguageIndex.h"

#include <QLabel>
#include <QToolButton>

namespace {

// One locomotive with six keys, the last being a functions block whose sub-entries have the keys
// nr and typ.
const QByteArray kHeadingLoks = "[lokomotive]\nversion\n .minor=3\n"
                         "lokomotive\n .name=BR 86\n .uid=0x4006\n .sid=0x6\n .av=4\n .Velocity=0\n"
                         " .funktionen\n ..nr=0\n ..typ=1\n";

using LanguageIndex::kEnglish;
using LanguageIndex::kGerman;
using LanguageIndex::kJapanese;
using LanguageIndex::kPolish;

} // namespace

class EditorHeadingsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // Prefilling with default or extended columns is off, so the tables hold only the keys the
        // file names, as the heading lists below expect.
        EditorFixture::SetUp();
        app().gLanguage = kEnglish;
        app().gMetaColumnPrefillWithDefaults = false;
        app().gMetaColumnPrefillWithExtDefaults = false;
    }

    static void activate(QWidget *window)
    {
        // The activation event is sent directly, so the headings are redecorated without any real
        // window-manager focus change.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
    }

    // Every heading of a table, hidden columns too.
    static QStringList headings(const QTableView *view)
    {
        QStringList texts;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            texts << view->model()->headerData(c, Qt::Horizontal).toString();
        return texts;
    }

    // The task buttons' tooltips in button order, then the drag-reorder switch's tooltip; the last
    // test's English list follows this order.
    QStringList helpTags() const
    {
        QStringList tags;
        for (QToolButton *button : editor->BevelButtonTasks)
            tags << button->toolTip();
        tags << editor->CanvasEnableDragReorder->toolTip();
        return tags;
    }

    // Everything the two operations write, to compare runs.
    QStringList shownTexts() const
    {
        // Everything the heading and activation passes may write, so two runs can be compared as
        // one list.
        QStringList texts = headings(editor->ListBox1) + headings(editor->ListBoxSub[0]) + helpTags();
        for (QLabel *caption : editor->StaticTextSub)
            texts << caption->text();
        texts << editor->windowTitle();
        return texts;
    }
};

TEST_F(EditorHeadingsTest, AnOpenedFileShowsEachKeyWithItsMeaningAndTheKeysStillFindTheirColumns)
{
    open(QStringLiteral("lokomotive.cs2"), kHeadingLoks);
    // Each heading is the file's key followed by its meaning in brackets.
    EXPECT_EQ(headings(editor->ListBox1),
              QStringList({"name (Name)", "uid (Internal identity)", "sid (SID)", "av (Acceleration delay)",
                           "Velocity (Speed)", "funktionen (Functions)"}));
    EXPECT_EQ(headings(editor->ListBoxSub[0]), QStringList({"nr (Numbering)", "typ (Type)"}));
    EXPECT_EQ(editor->StaticTextSub[0]->text(), QStringLiteral("funktionen (Functions)"));
    // The second caption stays empty because the entry has only one block.
    EXPECT_EQ(editor->StaticTextSub[1]->text(), QString());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive (Vehicle)"));

    // The keys stay where every look-up and the writer read them.
    EXPECT_EQ(column(editor->ListBox1, QStringLiteral("uid")), 1);
    EXPECT_EQ(editor->GetActualSelectedName(0), QStringLiteral("BR 86"));
    EXPECT_EQ(WindowMetaInfos::GetColumnByIdentifierInHeading(editor->ListBoxSub[0], QStringLiteral("typ")), 1);
    EXPECT_EQ(editor->document().toBytes(), kHeadingLoks);
}

TEST_F(EditorHeadingsTest, ALanguageReachesTheWindowAtItsNextActivation)
{
    open(QStringLiteral("lokomotive.cs2"), kHeadingLoks);
    struct Case
    {
        const char *name;
        qint64 language;
        QStringList entryHeadings;
        QStringList subHeadings;
        QString caption, title;
        QString insertAbove, deleteRow, upload;
    };
    const QString englishUpload =
        QStringLiteral("upload the selected entry/entries directly into the CS2 via UDP- or TCP/IP-connection");
    // German explains only some keys, so name, uid, sid, the functions key and the sub-entry keys
    // stay bare. Japanese puts blanks inside the brackets of captions and title but not of
    // headings. Polish has no texts, so it shows bare keys and falls back to English help tags.
    const Case cases[] = {
        {"German explains seven keywords", kGerman,
         {"name", "uid", "sid", "av (Anfahrverzögerung)", "Velocity (Geschwindigkeit)", "funktionen"},
         {"nr", "typ"}, "funktionen", "lokomotive",
         "Zeile oberhalb einfügen", "Zeile löschen", QString()},
        {"Japanese captions and title have blanks inside the brackets", kJapanese,
         {"name (名前)", "uid (内部識別番号)", "sid (SID)", "av (加速遅延)", "Velocity (速度)", "funktionen (機能)"},
         {"nr (番号)", "typ (タイプ)"}, "funktionen ( 機能 )", "lokomotive ( 車両 )",
         "上に行を挿入", "削除ライン", QString()},
        {"a language without texts shows bare keys and English tags", kPolish,
         {"name", "uid", "sid", "av", "Velocity", "funktionen"}, {"nr", "typ"}, "funktionen", "lokomotive",
         "insert row above", "delete row", englishUpload},
        {"back to English", kEnglish,
         {"name (Name)", "uid (Internal identity)", "sid (SID)", "av (Acceleration delay)", "Velocity (Speed)",
          "funktionen (Functions)"},
         {"nr (Numbering)", "typ (Type)"}, "funktionen (Functions)", "lokomotive (Vehicle)",
         "insert row above", "delete row", englishUpload},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        // Changing the language alone changes nothing; the title is still English until the window
        // is activated.
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive (Vehicle)")) << "before the activation";
        activate(editor);
        EXPECT_EQ(headings(editor->ListBox1), c.entryHeadings);
        EXPECT_EQ(headings(editor->ListBoxSub[0]), c.subHeadings);
        EXPECT_EQ(editor->StaticTextSub[0]->text(), c.caption);
        EXPECT_EQ(editor->windowTitle(), c.title);
        EXPECT_EQ(editor->BevelButtonTasks[0]->toolTip(), c.insertAbove);
        EXPECT_EQ(editor->BevelButtonTasks[3]->toolTip(), c.deleteRow);
        // The upload tag is checked only where the case names an expected text.
        if (!c.upload.isEmpty()) {
            EXPECT_EQ(editor->BevelButtonTasks[9]->toolTip(), c.upload);
        }
        // The tags of buttons 8 and 9 must stay distinct in every language.
        EXPECT_NE(editor->BevelButtonTasks[9]->toolTip(), editor->BevelButtonTasks[8]->toolTip());
        EXPECT_FALSE(editor->CanvasEnableDragReorder->toolTip().isEmpty());

        // The previous title goes back before the next case.
        app().gLanguage = kEnglish;
        activate(editor);
    }
}

TEST_F(EditorHeadingsTest, RunningAgainChangesNothingAndTheModifiedMarkStays)
{
    open(QStringLiteral("lokomotive.cs2"), kHeadingLoks);
    editor->ListBox1->selectRow(0);
    activate(editor);
    const QStringList once = shownTexts();
    // A direct call followed by another activation must yield exactly the same texts. Repeated
    // passes rebuild from the keys instead of decorating what is already decorated.
    editor->AdjustHeadingsToLanguage();
    activate(editor);
    EXPECT_EQ(shownTexts(), once);

    editor->MarkChanged(true);
    // The modified mark is a blank and the dot character after the title.
    const QString marked = QStringLiteral("lokomotive (Vehicle) ") + Sonderzeichen::cDot;
    EXPECT_EQ(editor->windowTitle(), marked);
    activate(editor);
    // Two further activations must neither drop the mark nor add a second one.
    activate(editor);
    EXPECT_EQ(editor->windowTitle(), marked);
    EXPECT_TRUE(editor->isWindowModified());

    // A switch while the document is changed takes the mark along.
    app().gLanguage = kGerman;
    activate(editor);
    // German gives the kind no meaning, so the title is the bare key, and the mark is carried over
    // to the new title.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive ") + Sonderzeichen::cDot);
    editor->MarkChanged(false);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive"));
}

TEST_F(EditorHeadingsTest, AHiddenSubEntryTableKeepsItsHeadingsWhileItsCaptionFollows)
{
    open(QStringLiteral("lokomotive.cs2"), kHeadingLoks);
    // A hidden sub-entry table is skipped by the heading pass, so it keeps its English headings
    // while its caption still switches to German.
    editor->ListBoxSub[0]->hide();
    app().gLanguage = kGerman;
    activate(editor);
    EXPECT_EQ(headings(editor->ListBoxSub[0]), QStringList({"nr (Numbering)", "typ (Type)"}));
    EXPECT_EQ(editor->StaticTextSub[0]->text(), QStringLiteral("funktionen"));
}

TEST_F(EditorHeadingsTest, CvAndTrackPageTitlesNameTheirDocumentOnce)
{
    const QByteArray page = "[gleisbildseite]\nversion\n .major=1\nelement\n .id=0x10203\n .typ=gerade\n";
    // A document arriving from outside gets its own window, looked up by the name it arrived
    // under.
    WindowMetaInfos::LoadReceivedDocument(page, QStringLiteral("x/seite1.cs2"));
    WindowMetaInfos *received = App::GetWindowMetaInfos(QStringLiteral("x/seite1.cs2"));
    ASSERT_TRUE(received);
    // Track page titles are the kind, three blanks, and the file name without its directory.
    EXPECT_EQ(received->windowTitle(), QStringLiteral("gleisbildseite   seite1.cs2"));
    activate(received);
    // Repeated activations must not append the file name a second time.
    activate(received);
    EXPECT_EQ(received->windowTitle(), QStringLiteral("gleisbildseite   seite1.cs2"));

    openFixture("werte.cv");
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("cvgruppe   werte.cv"));
    activate(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("cvgruppe   werte.cv"));

    // The rules alone, where the window has no say: the name follows any
    // meaning of the kind, and a title already ending in the extension gets none.
    const EditorHeadings::TitleRules rules{QStringLiteral(".CV"), QStringLiteral("gleisbildseite")};
    struct Case
    {
        const char *kind, *name, *title;
    };
    // A .Cv file keeps its last directory in the name, as with b/Lok.Cv. A .cs2 file of an
    // ordinary kind gets only the meaning. A kind that already ends in the extension gets no name.
    // GleisbildSeite gets the name but no meaning. gleisbild gets its meaning and no name.
    const Case cases[] = {
        {"lokomotive", "a/b/Lok.Cv", "lokomotive (Vehicle)   b/Lok.Cv"},
        {"lokomotive", "Lok.cs2", "lokomotive (Vehicle)"},
        {"kind.cv", "werte.cv", "kind.cv"},
        {"GleisbildSeite", "Seite 2.cs2", "GleisbildSeite   Seite 2.cs2"},
        {"gleisbild", "gleisbild.cs2", "gleisbild (Switchboard)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EditorHeadings::WindowTitle(QString::fromUtf8(c.kind), QString::fromUtf8(c.name), kEnglish, rules),
                  QString::fromUtf8(c.title))
            << c.kind << " " << c.name;
    }
}

TEST_F(EditorHeadingsTest, TheWindowIsLaidOutWithEnglishHelpTagsUntilItsFirstActivation)
{
    app().gLanguage = kGerman;
    // The window is owned here, and editor only borrows it; it is set back to nullptr at the end
    // so the fixture is not left pointing at the destroyed window.
    auto window = std::make_unique<WindowMetaInfos>();
    editor = window.get();
    const QStringList english = {"insert row above",
                                 "insert row below",
                                 "duplicate selected row",
                                 "delete row",
                                 "decrease text size",
                                 "increase text size",
                                 "show help window",
                                 "open vehicle in control window",
                                 "open vehicle in M4-CV-programming window",
                                 "upload the selected entry/entries directly into the CS2 via UDP- or "
                                 "TCP/IP-connection",
                                 "Drag-reorder is only possible when inline-editing is deactivated"};
    // Until the first activation every tag is laid out in English, although the language is
    // already German.
    EXPECT_EQ(helpTags(), english);

    activate(editor);
    const QStringList german = helpTags();
    EXPECT_EQ(german.at(3), App::LanguageStringDeleteRow());
    EXPECT_EQ(german.at(6), App::LanguageStringShowHelpWindow());
    // After activation every tag differs from its English text.
    for (int i = 0; i < english.size(); ++i)
        EXPECT_NE(german.at(i), english.at(i)) << i;
    // A new window names no kind: its title stays as laid out.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Meta infos"));
    editor = nullptr;
}
