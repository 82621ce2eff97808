/*
 * Tests how the help window's texts are built, in two layers. First, HelpAssembly::run is fed a
 * HelpSources made by FakeSources, whose callbacks count caption reads and record dictionary
 * lookups. Its HelpTexts result is then checked per language code for clean text, pieces joined
 * once, dictionary order, line counts and the news list. The HelpTextsTest fixture then drives the
 * real WindowHelp through App::SetLanguage and the live menu bar. Those tests call window() first,
 * so AdjustToLanguage has captioned the window once in English before any switch or menu edit.
 */
#include "help/HelpTexts.h"
#include "help/WindowHelp.h"

#include "support/AppFixture.h"

#include "core/MenuBar1.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace {

// Carriage return is the line separator of the model texts, so the tests split and count on it.
// Line feed must never appear, as the first test checks.
const QChar kCR(13);

// QString::split keeps empty pieces, so a text ending in one CR yields a trailing empty string,
// and two trailing CRs yield two.
QStringList linesOf(const QString &text)
{
    return text.split(kCR);
}

// Sources with recognisable values; the functions count their calls.
struct FakeSources
{
    // The callbacks below capture this, so even a copy of sources counts into this object. A
    // temporary FakeSources therefore serves only within the one full expression that runs it, as
    // in FakeSources(8).sources.
    HelpSources sources;
    // Shared by editCaption and undoCaption, so a run that joins the live Edit>Undo path adds 2,
    // while a run that uses its own words adds 0.
    int captionReads = 0;
    // Every keyword handed to dictionary, in call order and with duplicates kept, so both order
    // and count can be checked.
    QStringList asked;

    // Each marker string below is distinct, so any of them showing up in an output can be traced
    // to the source field it came from.
    explicit FakeSources(qint64 language)
    {
        sources.language = language;
        sources.appName = QStringLiteral("APPNAME");
        sources.helpMenuCaption = QStringLiteral("Help");
        sources.newsCaption = QStringLiteral("News...");
        sources.uploadWord = QStringLiteral("Upload");
        sources.sendingWord = QStringLiteral("Sending");
        sources.firewallNote = QStringLiteral("Firewall note.");
        sources.editCaption = [this] {
            ++captionReads;
            return QStringLiteral("EDIT");
        };
        sources.undoCaption = [this] {
            ++captionReads;
            return QStringLiteral("UNDO");
        };
        // Returns "w:" plus the keyword, so "seite" comes back as "w:seite" and shows up as
        // "(w:seite)" in the assembled label.
        sources.dictionary = [this](const QString &keyword) {
            asked << keyword;
            return QStringLiteral("w:") + keyword;
        };
        // Carries its own CR, so the console text is two lines.
        sources.consoleHelpText = [] { return QStringLiteral("console") + QChar(13) + QStringLiteral("text"); };
    }
};

// Gathers the labels that are meant to wrap. taskEdit indices 2 and 4 are skipped because the
// assembly leaves those empty so the window keeps its file-name labels.
QStringList allLabels(const HelpTexts &texts)
{
    QStringList labels;
    // Indices 0, 1, 3 and 5 only; the rest of taskEdit is not gathered.
    for (size_t i : {0, 1, 3, 5})
        labels << texts.taskEdit[i];
    for (const QString &label : texts.terrEdit)
        labels << label;
    for (const QString &label : texts.terrUpload)
        labels << label;
    return labels;
}

} // namespace

// Each listed block must fill every gathered text with non-empty, NFC-composed text that has no
// line feed.
TEST(HelpAssemblyTest, EveryBlockFillsEveryTextWithCleanText)
{
    // The block codes the assembly is expected to handle; codes outside this list are covered by
    // the fallback checks further down.
    const qint64 blocks[] = {0, 1, 2, 3, 4, 6, 8};
    for (qint64 language : blocks) {
        SCOPED_TRACE(language);
        FakeSources fake(language);
        const HelpTexts texts = HelpAssembly::run(fake.sources);
        QStringList all = allLabels(texts);
        all << texts.title << texts.repacking << texts.news << texts.captions[0] << texts.captions[1];
        for (const QString &text : all) {
            EXPECT_FALSE(text.isEmpty());
            // A decomposed accent, such as e followed by a combining acute, differs from its
            // composed form and fails this comparison.
            EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C)) << text.toStdString();
            EXPECT_FALSE(text.contains(QChar(10))) << text.toStdString();
        }
        for (const QString &label : allLabels(texts))
            EXPECT_FALSE(label.contains(kCR)) << "labels wrap, they carry no line break";
        // An empty caption means the window keeps its design caption for page 3, which is why
        // "Repacking TGZ" shows in every language.
        EXPECT_TRUE(texts.captions[3].isEmpty()) << "page 3 keeps its caption";
        EXPECT_TRUE(texts.taskEdit[2].isEmpty() && texts.taskEdit[4].isEmpty()) << "the file names stay";

        // The explanations beside the pictures go on from the picture.
        for (size_t i = 2; i <= 5; ++i) {
            // Block 8's label 5 opens with a capital word, "Eliminação", checked after the loop,
            // so it is exempt from the lower-case rule.
            if (language == 8 && i == 5)
                continue;
            EXPECT_TRUE(texts.terrEdit[i].at(0).isLower()) << "page 1 label " << i;
        }
        for (size_t i : {1, 3, 4})
            EXPECT_TRUE(texts.terrUpload[i].at(0).isLower()) << "page 2 label " << i;
        // "Zelm" must appear even though appName here is "APPNAME", so this word is fixed text and
        // is not taken from the sources.
        EXPECT_TRUE(texts.terrUpload[4].contains(QStringLiteral("Zelm"))) << "a fixed word, not the app name";
    }
    EXPECT_TRUE(HelpAssembly::run(FakeSources(8).sources).terrEdit[5].startsWith(QStringLiteral("Eliminação")));
}

TEST(HelpAssemblyTest, UndoPathAndClickPieceAreJoinedOncePerRun)
{
    // One row per language: the expected full label 5 (left empty to skip the exact check), the
    // click piece that must end terrEdit[8], and the caption reads of one run.
    struct Case
    {
        qint64 language;
        QString label5;
        const char *click;
        int captionReads;
    };
    const QString english = QStringLiteral("removing the currently selected row(s). This can be made undone via menubar ");
    const QString german = QStringLiteral(
        "die aktuell gewählte Zeile(n) löschen. Das kann rückgängig gemacht werden über den Menüleistenpunkt ");
    // English reads both callbacks and builds EDIT>UNDO from them, giving 2 reads. German uses its
    // own quoted words and reads neither, giving 0.
    const Case cases[] = {
        {0, english + QStringLiteral("EDIT>UNDO or Cmd-Z."), "Ctrl-mouse click.", 2},
        {2, german + QStringLiteral("\"Bearbeiten>Rückgängig\" oder Cmd-Z."), "Ctrl-Mausklick.", 0},
        {1, QString(), "Ctrl-souris-clic.", 2},
        {6, QString(), "Ctrl-tecleo de ratón.", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        FakeSources fake(c.language);
        const HelpTexts first = HelpAssembly::run(fake.sources);
        EXPECT_EQ(fake.captionReads, c.captionReads);
        if (!c.label5.isEmpty()) {
            EXPECT_EQ(first.terrEdit[5], c.label5);
        }
        // A count of one plus endsWith proves the suffix is added exactly once, at the end.
        EXPECT_EQ(first.terrEdit[5].count(QStringLiteral("Cmd-Z.")), 1);
        EXPECT_TRUE(first.terrEdit[5].endsWith(QStringLiteral("Cmd-Z.")));
        EXPECT_EQ(first.terrEdit[8].count(QString::fromUtf8(c.click)), 1);
        EXPECT_TRUE(first.terrEdit[8].endsWith(QString::fromUtf8(c.click)));
        // A second run on the same sources must give equal texts, so run builds from scratch and
        // never appends onto an earlier result. captionReads is not rechecked after this run.
        const HelpTexts second = HelpAssembly::run(fake.sources);
        EXPECT_EQ(second.terrEdit, first.terrEdit);
        EXPECT_EQ(second.news, first.news);
    }
    // French and Portuguese quote the path.
    EXPECT_TRUE(HelpAssembly::run(FakeSources(1).sources).terrEdit[5].endsWith(QStringLiteral("\"EDIT>UNDO\" ou Cmd-Z.")));
    EXPECT_TRUE(HelpAssembly::run(FakeSources(8).sources).terrEdit[5].endsWith(QStringLiteral("\"EDIT>UNDO\" ou Cmd-Z.")));
}

// English asks the dictionary for exactly four words, in order, and places each gloss in
// parentheses after its word. German asks nothing and lists the bare words joined by "und".
TEST(HelpAssemblyTest, DictionaryWordsAreAskedInOrderByEveryBlockButGerman)
{
    FakeSources english(0);
    const HelpTexts texts = HelpAssembly::run(english.sources);
    EXPECT_EQ(english.asked, QStringList({"seite", "Seiten-ID", "X", "Y"}));
    EXPECT_TRUE(texts.taskEdit[3].contains(QStringLiteral("\"seite\" (w:seite)")));
    EXPECT_TRUE(texts.taskEdit[3].contains(
        QStringLiteral("\"Seiten-ID (w:Seiten-ID)\", \"X (w:X)\" and \"Y (w:Y)\"")));

    FakeSources german(2);
    const HelpTexts germanTexts = HelpAssembly::run(german.sources);
    EXPECT_TRUE(german.asked.isEmpty());
    EXPECT_FALSE(germanTexts.taskEdit[3].contains(QStringLiteral("(w:")));
    EXPECT_TRUE(germanTexts.taskEdit[3].contains(QStringLiteral("\"Seiten-ID\", \"X\" und \"Y\"")));

    // The word each block puts between the last two quoted items. Each of these blocks also asks
    // exactly four words.
    const std::pair<qint64, const char *> joints[] = {{1, "et"}, {3, "e"}, {4, "en"}, {6, "and"}, {8, "e"}};
    for (const auto &[language, joint] : joints) {
        FakeSources fake(language);
        EXPECT_TRUE(HelpAssembly::run(fake.sources)
                        .taskEdit[3]
                        .contains(QStringLiteral("\"X (w:X)\" %1 \"Y (w:Y)\"").arg(QLatin1String(joint))))
            << language;
        EXPECT_EQ(fake.asked.size(), 4) << language;
    }
}

// English and German repacking texts each have 34 lines, which means 33 CRs and none trailing, and
// 13 of those lines are empty. Both carry the same shell script lines at indices 10 and 22.
TEST(HelpAssemblyTest, RepackingTextKeepsItsLinesInEnglishAndGerman)
{
    const QString english = HelpAssembly::run(FakeSources(0).sources).repacking;
    const QString german = HelpAssembly::run(FakeSources(2).sources).repacking;
    for (const QString &text : {english, german}) {
        const QStringList lines = linesOf(text);
        ASSERT_EQ(lines.size(), 34);
        EXPECT_EQ(text.count(kCR), 33);
        EXPECT_EQ(lines.count(QString()), 13);
        EXPECT_FALSE(text.endsWith(kCR));
        EXPECT_FALSE(lines.first().isEmpty());
        EXPECT_EQ(lines[10], QStringLiteral("#!/bin/sh"));
        EXPECT_EQ(lines[22], QStringLiteral("tar -cvzf $f ./*.cs2"));
    }
    EXPECT_EQ(linesOf(english).mid(8, 20), linesOf(german).mid(8, 20)) << "lines 9 to 28";
    EXPECT_TRUE(english.startsWith(QStringLiteral(
        "A suitable way to retrieve the file \"backup.tgz\", modify it and upload it to the 60213 for PC-users is as follows:\r")));
    EXPECT_TRUE(german.endsWith(QStringLiteral(
        "Mac- und Linux-User: als User \"root\" anmelden, falls keine ausreichenden Dateizugriffsrechte vorliegen.")));
    // Every other listed code, including -1, falls back to the English repacking text.
    for (qint64 language : {1, 3, 4, 6, 8, 5, -1})
        EXPECT_EQ(HelpAssembly::run(FakeSources(language).sources).repacking, english) << language;
}

TEST(HelpAssemblyTest, NewsListNewestFirstInTheBlocksLanguage)
{
    const QString english = HelpAssembly::run(FakeSources(0).sources).news;
    // The newest entry comes first, and v0.19 is left out of the list.
    EXPECT_TRUE(english.startsWith(QStringLiteral("v0.22 - 2024-01-02") + kCR));
    EXPECT_FALSE(english.contains(QStringLiteral("v0.19")));
    EXPECT_TRUE(english.endsWith(QStringLiteral("v1.3.0 or newer!") + kCR + kCR));
    const QStringList lines = linesOf(english);
    // There are eleven entries of three lines each (a version header, a text and an empty line).
    // 11 × 3 = 33 lines, and the empty piece after the final CR makes 34.
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[3], QStringLiteral("v0.21 - 2021-10-17"));
    EXPECT_EQ(lines[30], QStringLiteral("v0.11 - 2010-03-17"));
    EXPECT_EQ(english.count(QStringLiteral(" - 20")), 11);

    const QString french = HelpAssembly::run(FakeSources(1).sources).news;
    const QString german = HelpAssembly::run(FakeSources(2).sources).news;
    EXPECT_NE(french, english);
    EXPECT_TRUE(german.contains(QStringLiteral("Neu: ")));
    for (const QString &news : {french, german}) {
        const QStringList other = linesOf(news);
        ASSERT_EQ(other.size(), 34);
        // Indices 0, 3 and so on up to 33: the eleven version headers and the final empty piece
        // must match English in every language.
        for (int i = 0; i < 34; i += 3)
            EXPECT_EQ(other[i], lines[i]) << "the labels are the same in every language";
    }
    // These codes, including 11, get the English news list.
    for (qint64 language : {3, 4, 6, 8, 5, 11})
        EXPECT_EQ(HelpAssembly::run(FakeSources(language).sources).news, english) << language;

    // The tab: the News caption less its last three characters.
    const std::pair<QString, QString> captions[] = {
        {QStringLiteral("News..."), QStringLiteral("News")}, {QStringLiteral("ニュース..."), QStringLiteral("ニュース")},
        {QStringLiteral("Abcd"), QStringLiteral("A")},       {QStringLiteral("Abc"), QString()},
        {QString(), QString()},
    };
    // The cut counts QChar units and stops at zero. "Abcd" keeps "A", "Abc" and "" give an empty
    // tab caption, and "ニュース..." loses only the three dots.
    for (const auto &[caption, tab] : captions) {
        FakeSources fake(0);
        fake.sources.newsCaption = caption;
        EXPECT_EQ(HelpAssembly::run(fake.sources).captions[5], tab) << caption.toStdString();
    }
}

class HelpTextsTest : public AppFixture
{
protected:
    // The window shown with the menus captioned in English, as the program
    // captions them at its start.
    WindowHelp *window()
    {
        // Language 0 is set before showing, so AdjustToLanguage captions the window in English
        // from the live menu captions.
        App::SetLanguage(0);
        WindowHelp *w = WindowHelp::instance();
        w->show();
        w->AdjustToLanguage();
        return w;
    }
    // Looks up a menu bar action by its name, for reading or changing its caption.
    static QAction *item(const char *name) { return app().menuBar1().item(QLatin1String(name)); }
};

// One window is used for every row, and only App::SetLanguage changes between rows, so a language
// switch alone must recaption the window and rebuild texts().
TEST_F(HelpTextsTest, LanguageMatrix)
{
    struct Row
    {
        qint64 language;
        const char *page0;
        const char *title;
        const char *upload;
        const char *sending;
        const char *news;
        // A null seite marks the German row, whose page-0 text has no quoted "seite" followed by a
        // gloss.
        const char *seite; // the words in the gleisbild text
        const char *y;
    };
    // In rows 10 and -1 the expected seite and y values read "()", meaning the page-0 text carries
    // an empty gloss for those codes.
    const Row rows[] = {
        {0, "What to edit", "Zelm Help", "Upload", "Sending", "News", "(Page)", "Y (vertically)"},
        {1, "Ce qui à éditer", "Zelm Aide", "Télécharger", "Transmission", "Actualités", "(Page)", "Y (verticalement)"},
        {2, "Aufgabenstellung", "Zelm Hilfe", "Hochladen", "Senden", "Neues", nullptr, nullptr},
        {5, "What to edit", "Zelm Hjälp", "Ladda upp", "Sända", "Neyheter", "(Blad)", "Y (vertikalt)"},
        {7, "What to edit", "Zelm Hjælp", "Uploade", "Sende", "Nyheder", "(Side)", "Y (lodret)"},
        {9, "What to edit", "Zelm Hjelp", "Laste opp", "Sende", "Nyheter", "(Side)", "Y (loddrett)"},
        {10, "What to edit", "Zelm Help", "Upload", "Sending", "News", "\"seite\" ()", "Y ()"},
        {11, "What to edit", "Zelm ヘルプ", "アップロード", "発送は命じる", "ニュース", "(ページ)", "Y (縦に)"},
        {-1, "What to edit", "Zelm Help", "Upload", "Sending", "News", "\"seite\" ()", "Y ()"},
    };
    WindowHelp *w = window();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.language);
        App::SetLanguage(row.language);
        const HelpTexts &texts = w->texts();
        EXPECT_EQ(w->TabPanelHelp->tabText(0), QString::fromUtf8(row.page0));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.title));
        EXPECT_EQ(w->TabPanelHelp->tabText(2), QString::fromUtf8(row.upload));
        // This tab caption is the same in every row, matching the empty captions[3] of the
        // assembly.
        EXPECT_EQ(w->TabPanelHelp->tabText(3), QStringLiteral("Repacking TGZ"));
        EXPECT_EQ(w->TabPanelHelp->tabText(4), QString::fromUtf8(row.sending));
        EXPECT_EQ(w->TabPanelHelp->tabText(5), QString::fromUtf8(row.news));
        // Upload label 5 always equals App's firewall text for the current language.
        EXPECT_EQ(texts.terrUpload[5], App::LanguageStringCheckFirewallLongText());
        if (row.seite) {
            EXPECT_TRUE(texts.taskEdit[3].contains(QString::fromUtf8(row.seite))) << texts.taskEdit[3].toStdString();
            EXPECT_TRUE(texts.taskEdit[3].contains(QString::fromUtf8(row.y)));
        } else {
            EXPECT_FALSE(texts.taskEdit[3].contains(QStringLiteral("\"seite\" (")));
        }
        // The two file-name labels keep their design text in every language.
        EXPECT_EQ(w->StaticTextTaskEdit[2]->text(), QStringLiteral("gleisbild.cs2"));
        EXPECT_EQ(w->StaticTextTaskEdit[4]->text(), QStringLiteral("prefs.cs2"));
    }
}

TEST_F(HelpTextsTest, AppNameJoinsTheLeadInLineInFourLanguages)
{
    app().gAppName = QStringLiteral("MarkerName");
    WindowHelp *w = window();
    for (qint64 language : {0, 1, 2, 3, 4, 5, 6, 8, 11}) {
        App::SetLanguage(language);
        // Only codes 1, 2, 3 and 8 add the app name to the lead-in line; every code puts it at the
        // start of the title.
        const bool joined = language == 1 || language == 2 || language == 3 || language == 8;
        EXPECT_EQ(w->texts().taskEdit[1].endsWith(QStringLiteral("MarkerName:")), joined) << language;
        EXPECT_EQ(w->texts().taskEdit[1].contains(QStringLiteral("MarkerName")), joined) << language;
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("MarkerName "))) << language;
    }
    // In English the lead-in line stays the fixed sentence without the app name.
    App::SetLanguage(0);
    EXPECT_EQ(w->StaticTextTaskEdit[1]->text(),
              QStringLiteral("Some \".cs2\" files will be treated in a special way by this tool:"));
}

TEST_F(HelpTextsTest, LiveMenuCaptionsShowFromTheNextRun)
{
    WindowHelp *w = window();
    const HelpTexts before = w->texts();
    w->AdjustToLanguage();
    // Running AdjustToLanguage again with unchanged menus gives equal texts.
    EXPECT_EQ(w->texts().terrEdit, before.terrEdit) << "a second run changes nothing";
    EXPECT_EQ(w->texts().news, before.news);
    // The English label quotes whatever the live Edit and Undo captions read at this point, here
    // Bearbeiten and Rückgängig, joined by ">".
    EXPECT_EQ(w->texts().terrEdit[5],
              QStringLiteral("removing the currently selected row(s). This can be made undone via menubar "
                             "Bearbeiten>Rückgängig or Cmd-Z."))
        << "the access key is not shown";

    // "&&" is a literal ampersand in a menu caption, so the title will read "Hulp & Co". A single
    // "&" marks an access key and is dropped, so "&Edit" reads "Edit" and "U&ndo" reads "Undo".
    item("HelpMenu")->setText(QStringLiteral("Hulp && Co"));
    item("HelpMenuGeneralNews")->setText(QStringLiteral("Latest..."));
    item("EditMenu")->setText(QStringLiteral("&Edit"));
    item("EditUndo")->setText(QStringLiteral("U&ndo"));
    // Captions are read only during AdjustToLanguage, so editing the menus alone leaves the window
    // as it was.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelm Help")) << "nothing changes before the next run";
    w->AdjustToLanguage();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelm Hulp & Co"));
    // "Latest..." loses its last three characters.
    EXPECT_EQ(w->TabPanelHelp->tabText(5), QStringLiteral("Latest"));
    EXPECT_TRUE(w->texts().terrEdit[5].endsWith(QStringLiteral("menubar Edit>Undo or Cmd-Z.")));
    EXPECT_EQ(w->StaticTextTerrEdit[5]->text(), w->texts().terrEdit[5]);

    // German ignores the live captions and quotes its own words for the menu path.
    App::SetLanguage(2);
    EXPECT_TRUE(w->texts().terrEdit[5].endsWith(QStringLiteral("\"Bearbeiten>Rückgängig\" oder Cmd-Z.")))
        << "German names its own words";
}
