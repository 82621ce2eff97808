/*
 * Checks MenuCaptions, which builds a list of captions for the menu bar from the language index
 * and the app name, and writes that list into a MenuBar1. Each entry names an item, an element
 * (below zero for a plain item, otherwise a position in an item array) and a caption. captionsIn
 * sets the language and builds the list, captionOf looks up one item's caption, and itemsOf turns
 * a list into "item/element" keys for comparing order. The tests cover set captions per language
 * and the fallback to English, the same items in every language, invariants, how the app name is
 * joined, and that applying changes only texts.
 */
#include "i18n/MenuCaptions.h"

#include "core/MenuBar1.h"
#include "core/MenuItemArray.h"
#include "support/AppFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Languages with a caption block of their own. Hebrew (10) is missing and gets English captions.
const qint64 kLanguagesWithBlock[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

QString captionOf(const QList<MenuCaption> &captions, const QString &item)
{
    // Returns the first entry with that item name, whatever its element.
    for (const MenuCaption &c : captions)
        if (c.item == item)
            return c.caption;
    // Records a failure without stopping the test and returns an empty caption, so the caller's
    // check fails too.
    ADD_FAILURE() << "no caption for " << item.toStdString();
    return {};
}

QStringList itemsOf(const QList<MenuCaption> &captions)
{
    QStringList items;
    // A plain item gives for example "FileQuit/-1", and the first gleisbilder page gives
    // "DownloadGleisbilderSubMenuItem/0".
    for (const MenuCaption &c : captions)
        items.append(c.item + QLatin1Char('/') + QString::number(c.element));
    return items;
}

// The captions follow the language index like every text method does.
QList<MenuCaption> captionsIn(qint64 language, const QString &appName = QStringLiteral("Zelm"))
{
    // captionsFor reads the language from the fixture's app, so the index must be set before it is
    // called.
    app().gLanguage = language;
    return MenuCaptions::captionsFor(appName);
}

} // namespace

using MenuCaptionsTest = AppFixture;

TEST_F(MenuCaptionsTest, AnchorsPerLanguage)
{
    struct Case {
        const char *name;
        qint64 language;
        const char *item;
        QString caption;
    };
    // Spacing is kept as written, and some languages keep English captions for single items.
    // Polish (25) and Hungarian (26) have their own texts for only a few items and English
    // elsewhere.
    const Case cases[] = {
        {"English quit", 0, "FileQuit", QStringLiteral("Quit Zelm")},
        {"English about", 0, "AboutMenuItem", QStringLiteral("About Zelm...")},
        {"English keyboard keeps three blanks", 0, "CommunicateKeyboardMM2", QStringLiteral("Keyboard   MM2...")},
        {"English memory routes keeps two blanks", 0, "CommunicateMemoryRoutes", QStringLiteral("Memory  routes...")},
        {"French about", 1, "AboutMenuItem", QStringLiteral("À propos Zelm...")},
        {"French memory routes", 1, "CommunicateMemoryRoutes", QStringLiteral("Mémoire-itinéraires...")},
        {"German how-to-use has no name", 2, "HelpMenuGeneralHelp", QStringLiteral("Programmbenutzung...")},
        {"German file menu", 2, "FileMenu", QStringLiteral("Ablage")},
        {"German specials", 2, "CommunicateCS2Specials", QStringLiteral("CS2-Spezial: Status...")},
        {"German memory routes", 2, "CommunicateMemoryRoutes", QStringLiteral("Memory  Fahrstrassen...")},
        {"Italian keyboard is English", 3, "CommunicateKeyboardDCC", QStringLiteral("Keyboard   DCC...")},
        {"Dutch name inside how-to-use", 4, "HelpMenuGeneralHelp", QStringLiteral("Hoe te om Zelm te gebruiken...")},
        {"Dutch open is English", 4, "FileOpen", QStringLiteral("Open...")},
        {"Dutch preferences are English", 4, "PreferencesMenuItem", QStringLiteral("Preferences...")},
        {"Swedish news", 5, "HelpMenuGeneralNews", QStringLiteral("Neyheter...")},
        {"Spanish download keeps its trailing blank", 6, "CommunicateDownloadFilesCS2MenuItem",
         QStringLiteral("Descarga un archivo desde el CS2 ")},
        {"Danish help", 7, "HelpMenu", QStringLiteral("Hjælp")},
        {"Portuguese about", 8, "AboutMenuItem", QStringLiteral("À propósitos Zelm...")},
        {"Norwegian quit", 9, "FileQuit", QStringLiteral("Avslutt Zelm")},
        {"Japanese about starts with the name", 11, "AboutMenuItem", QStringLiteral("Zelm について...")},
        {"Japanese memory routes", 11, "CommunicateMemoryRoutes", QStringLiteral("メモリのルート   Memory  routes...")},
        {"Hebrew gets the English block", 10, "FileMenu", QStringLiteral("File")},
        {"Polish gets the English block", 25, "HelpSetLanguage", QStringLiteral("Set language")},
        {"beyond the table", 27, "FileClose", QStringLiteral("Close")},
        {"negative", -1, "FileSaveAs", QStringLiteral("Save as...")},
        {"English copy special", 0, "EditCopySpecial", QStringLiteral("Copy using format \"CV # = ...\"")},
        {"French copy special ends with ellipsis and blank", 1, "EditCopySpecial",
         QStringLiteral("Copier en employant le format \"CV # =… \"")},
        {"German deselect", 2, "EditDeselectAll", QStringLiteral("Auswahl aufheben")},
        {"Norwegian default zoom", 9, "ViewZoomDefault", QStringLiteral("Standard zoom")},
        {"Japanese scan is the first gleisbilder item", 11, "DownloadGleisbilderSubMenuItem", QStringLiteral("検索")},
        {"English stopwatch", 0, "ExtrasStoppuhr", QStringLiteral("Stopwatch...")},
        {"Dutch stopwatch is English", 4, "ExtrasStoppuhr", QStringLiteral("Stopwatch...")},
        {"Polish deselect has its own text", 25, "EditDeselectAll", QStringLiteral("Odznacz wszystkie")},
        {"Hungarian copy special has its own text", 26, "EditCopySpecial",
         QStringLiteral("Másolás formátummal \"CV # = ...\"")},
        {"Polish zoom is English", 25, "ViewZoomIn", QStringLiteral("Zoom in")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(captionOf(captionsIn(c.language), QString::fromLatin1(c.item)),
                  c.caption);
    }
}

TEST_F(MenuCaptionsTest, EveryLanguageCaptionsTheSameItemsInTheSameOrder)
{
    const QStringList english = itemsOf(captionsIn(0));
    // 42 entries, all distinct, so no item is captioned twice.
    EXPECT_EQ(english.size(), 42);
    EXPECT_EQ(QSet<QString>(english.begin(), english.end()).size(), 42);
    EXPECT_TRUE(english.contains(QStringLiteral("DownloadGleisbilderSubMenuItem/0")));
    // Items that keep the captions they were built with.
    for (const char *kept : {"EditMenu", "EditCopy", "CommunicateCS2Hash", "HelpMenuCV29", "HelpLanguageGerman"})
        EXPECT_FALSE(english.contains(QString::fromLatin1(kept) + QStringLiteral("/-1"))) << kept;
    for (const qint64 language : kLanguagesWithBlock) {
        SCOPED_TRACE(language);
        // Every language with a block must give the same keys in the same order as English.
        EXPECT_EQ(itemsOf(captionsIn(language)), english);
    }
}

TEST_F(MenuCaptionsTest, InvariantsOverEveryLanguage)
{
    QSet<QString> fileMenus;
    for (const qint64 language : kLanguagesWithBlock) {
        SCOPED_TRACE(language);
        // The distinct name makes each count of "ZelmName" below a count of how often the name was
        // inserted.
        const QList<MenuCaption> captions = captionsIn(language, QStringLiteral("ZelmName"));
        for (const MenuCaption &c : captions) {
            SCOPED_TRACE(c.item.toStdString());
            EXPECT_FALSE(c.caption.isEmpty());
            EXPECT_EQ(c.caption, c.caption.normalized(QString::NormalizationForm_C));
            EXPECT_FALSE(c.caption.contains(QChar::ReplacementCharacter));
            // No ampersand may appear, because a menu caption would read it as an access key.
            EXPECT_FALSE(c.caption.contains(QLatin1Char('&')));
        }
        EXPECT_TRUE(captionOf(captions, QStringLiteral("FileQuit")).endsWith(QStringLiteral(" ZelmName")));
        EXPECT_TRUE(captionOf(captions, QStringLiteral("AboutMenuItem")).endsWith(QStringLiteral("...")));
        EXPECT_EQ(captionOf(captions, QStringLiteral("AboutMenuItem")).count(QStringLiteral("ZelmName")), 1);
        const QString howTo = captionOf(captions, QStringLiteral("HelpMenuGeneralHelp"));
        EXPECT_TRUE(howTo.endsWith(QStringLiteral("...")));
        // German's how-to-use caption (index 2) leaves the name out; every other language holds it
        // once.
        EXPECT_EQ(howTo.count(QStringLiteral("ZelmName")), language == 2 ? 0 : 1);
        fileMenus.insert(captionOf(captions, QStringLiteral("FileMenu")));
    }
    // Swedish, Danish and Norwegian share "Arkiv"; every other language its own.
    EXPECT_EQ(fileMenus.size(), 9);
}

TEST_F(MenuCaptionsTest, ProductNameIsJoinedAsItStands)
{
    const QList<MenuCaption> empty = captionsIn(0, QString());
    // The empty name is joined as it stands, so "Quit " keeps its trailing blank.
    EXPECT_EQ(captionOf(empty, QStringLiteral("FileQuit")), QStringLiteral("Quit "));
    EXPECT_EQ(captionOf(empty, QStringLiteral("HelpMenuGeneralHelp")), QStringLiteral("How to use ..."));

    // A menu caption would take a lone ampersand as an access key.
    const QList<MenuCaption> ampersand = captionsIn(0, QStringLiteral("R&D"));
    // The ampersand in the name is doubled, so the menu shows it instead of taking it as an access
    // key.
    EXPECT_EQ(captionOf(ampersand, QStringLiteral("FileQuit")), QStringLiteral("Quit R&&D"));
}

TEST_F(MenuCaptionsTest, ApplyChangesOnlyTheTexts)
{
    MenuBar1 &menus = app().menuBar1();
    QAction *quit = menus.item(QStringLiteral("FileQuit"));
    QAction *save = menus.item(QStringLiteral("FileSave"));
    QAction *copy = menus.item(QStringLiteral("EditCopy"));
    ASSERT_TRUE(quit && save && copy);
    // Sets state that applying captions must leave as it is.
    save->setEnabled(false);
    save->setCheckable(true);
    save->setChecked(true);
    save->setData(42);
    const QKeySequence saveShortcut = save->shortcut();
    const QString copyCaption = copy->text();
    MenuItemArray *pages = menus.array(QStringLiteral("DownloadGleisbilderSubMenuItem"));
    ASSERT_TRUE(pages);
    // The bar may start with no gleisbilder pages, so two are added: element 0 gets a caption and
    // element 1 must stay as it is.
    if (pages->count() == 0)
        pages->append(QStringLiteral("scan"));
    while (pages->count() < 2)
        pages->append(QStringLiteral("page"));
    const QString secondPage = pages->item(1)->text();

    app().gAppName = QStringLiteral("Zelm");
    app().gLanguage = 2;
    // Called without a name, so the app name is taken from app().gAppName, set above.
    MenuCaptions::apply(menus);
    EXPECT_EQ(quit->text(), QStringLiteral("Beende Zelm"));
    EXPECT_EQ(save->text(), QStringLiteral("Sichern"));
    EXPECT_EQ(menus.item(QStringLiteral("FileMenu"))->text(), QStringLiteral("Ablage"));
    EXPECT_EQ(pages->item(0)->text(), QStringLiteral("Suche"));
    EXPECT_EQ(pages->item(1)->text(), secondPage);
    // EditCopy is not in the caption list and keeps its caption.
    EXPECT_EQ(copy->text(), copyCaption);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(save->isChecked());
    EXPECT_EQ(save->data().toInt(), 42);
    EXPECT_EQ(save->shortcut(), saveShortcut);

    // Switching on and back ends with the same captions: nothing of a former language stays.
    QStringList germanTexts;
    for (const MenuCaption &c : captionsIn(2))
        germanTexts.append(c.element < 0 ? menus.item(c.item)->text() : pages->item(c.element)->text());
    app().gLanguage = 11;
    MenuCaptions::apply(menus);
    EXPECT_EQ(save->text(), QStringLiteral("保存"));
    app().gLanguage = 2;
    MenuCaptions::apply(menus);
    QStringList again;
    for (const MenuCaption &c : captionsIn(2))
        again.append(c.element < 0 ? menus.item(c.item)->text() : pages->item(c.element)->text());
    // Going through Japanese and back to German must give the German captions again, with nothing
    // left from Japanese.
    EXPECT_EQ(again, germanTexts);
}

TEST_F(MenuCaptionsTest, AbsentItemsAreSkipped)
{
    // A bar without the gleisbilder pages (none fetched yet) still gets the rest.
    MenuBar1 &menus = app().menuBar1();
    MenuItemArray *pages = menus.array(QStringLiteral("DownloadGleisbilderSubMenuItem"));
    ASSERT_TRUE(pages);
    while (pages->count() > 0)
        pages->remove(0);
    app().gLanguage = 1;
    // The other items must still get their French captions when the array entry is missing.
    MenuCaptions::apply(menus, QStringLiteral("Zelm"));
    EXPECT_EQ(menus.item(QStringLiteral("HelpMenu"))->text(), QStringLiteral("Aide"));
    EXPECT_EQ(menus.item(QStringLiteral("CommunicateCS2MfxCVProg"))->text(), QStringLiteral("Programmation M4 CV..."));
}
