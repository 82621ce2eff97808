/*
 * Checks what BackupAnalysis::Analyze60214File derives from small backup texts: the key columns
 * and blocks, how the prefill settings change them, which texts give no kind, the special columns
 * of some kinds, and what happens with more blocks than the tables hold. Each test builds a file
 * from a list of lines with textLines, analyzes it with default or adjusted BackupFormatSettings,
 * and compares fields of the returned BackupLayout. The table-driven cases stream their name into
 * each failing expectation.
 */
#include "backup/BackupAnalysis.h"
#include "support/TextPrinting.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

// Every line, the last one included, gets an LF, so each case reads like a file whose lines are
// all terminated.
QString textLines(const QStringList &list)
{
    return list.join(u'\n') + u'\n';
}

// "block:sub,sub|block:..." for comparing the blocks in one line.
QString blocksOf(const BackupLayout &layout)
{
    QStringList parts;
    for (const BackupBlock &block : layout.blocks)
        parts << block.name + u':' + block.subKeys.join(u',');
    // A layout without blocks gives the empty string, which the cases use for "no blocks"; a block
    // without sub-keys would still show as "name:".
    return parts.join(u'|');
}

// Both prefill switches off, so the key columns come only from the keys the file itself holds.
BackupFormatSettings withoutPrefill()
{
    BackupFormatSettings settings;
    settings.gMetaColumnPrefillWithDefaults = false;
    settings.gMetaColumnPrefillWithExtDefaults = false;
    return settings;
}

} // namespace

// Each case changes fresh default settings through its adjust function, then compares the key
// columns joined with ";" and the blocks in blocksOf form.
TEST(BackupAnalysisTest, ColumnsFollowTheKeysOfTheEntries)
{
    struct Case
    {
        const char *name;
        std::function<void(BackupFormatSettings &)> adjust;
        QStringList text;
        QString keys;   // the key columns joined with ";"
        QString blocks; // see blocksOf
    };
    const auto none = [](BackupFormatSettings &) {};
    // Replaces all the settings with withoutPrefill, not just the two switches, while extended
    // adds its switch on top of the defaults.
    const auto noPrefill = [](BackupFormatSettings &s) { s = withoutPrefill(); };
    const auto extended = [](BackupFormatSettings &s) { s.gMetaColumnPrefillWithExtDefaults = true; };
    // The default lokomotive column list without its last character; the prefill case splices
    // "blocks" in after its first two sections, and the extended case expects the list unchanged.
    const QString lokDefaults = BackupFormatSettings().gMetaColumnDefaults1Lokomotive.chopped(1);
    // Worked example from the first case: entry one gives uid, name, typ; entry two brings adresse
    // after name, its predecessor there, so uid;name;adresse;typ. In the second, a and b come
    // first and c follows a in its own entry, giving a;c;b.
    const QList<Case> cases{
        {"a new key goes after its predecessor", none,
         {"[magnetartikel]", "artikel", " .uid=1", " .name=a", " .typ=x", "artikel", " .uid=2", " .name=b",
          " .adresse=3", " .typ=y"},
         "uid;name;adresse;typ", ""},
        {"a new key follows its predecessor in its own entry", none,
         {"[magnetartikel]", "artikel", " .a=1", " .b=2", "artikel", " .b=3", " .a=4", " .c=5"}, "a;c;b", ""},
        {"a key is matched by its whole name", none,
         {"[magnetartikel]", "artikel", " .uid=1", " .id=2", " .Name=x", " .name=y", " .namen=z"}, "uid;id;Name;namen",
         ""},
        {"preface lines add no column", none,
         {"[magnetartikel]", "version", " .minor=1", "artikel", " .id=1"}, "id", ""},
        {"a key line whose value holds .. is a key", none,
         {"[magnetartikel]", "artikel", " .name=a..b", " .id=1"}, "name;id", ""},
        {"prefill seeds lokomotive files", none,
         {"[lokomotive]", "lokomotive", " .uid=1", " .name=x", " .blocks=3", " .funktionen", " ..nr=0", " ..extra=1"},
         lokDefaults.section(u';', 0, 1) + QStringLiteral(";blocks;") + lokDefaults.section(u';', 2),
         "funktionen:nr,typ,dauer,wert,fs,extra"},
        {"without prefill only the file's keys", noPrefill,
         {"[lokomotive]", "lokomotive", " .uid=1", " .name=x", " .funktionen", " ..nr=0"}, "uid;name",
         "funktionen:nr"},
        {"extended prefill adds traction, prg and reg, gluing no names", extended,
         {"[lokomotive]", "lokomotive", " .uid=1", " .traktion", " ..lokname=a", " ..neu=b"}, lokDefaults,
         "funktionen:nr,typ,dauer,wert,fs|traktion:lok,inv,vfac,lokname,neu|prg:adresse,name,wert,maske|reg:adresse,"
         "name,wert,maske"},
        {"lokliste is not prefilled", none, {"[lokliste]", "lok", " .name=x"}, "name", ""},
        {"mfxcs2 starts with its defaults", noPrefill,
         {"[mfxcs2]", "struct", " .name=a", " .bereich=3"}, "name;bereich;id;editable;required", ""},
        {"Preferences get Page after the keys", none,
         {"[Preferences]", "page", " .nr=1", " .lok", " ..name=a", " ..lokId=b"}, "nr;Page", "lok:name,lokId"},
        {"cvgruppe rows are its records", none,
         {"[cvgruppe]", "gruppe", " .name=g", " .prg", " ..adresse=1", " ..wert=2", " .reg", " ..adresse=3",
          " ..maske=4"},
         "prg/reg;adresse;wert;maske", ""},
        {"gleisbild keeps page and element columns apart", none,
         {"[gleisbild]", "seite", " .id=0", " .name=Seite eins", " .farbe=3", "element", " .id=0x10203",
          " .typ=gerade", " .zustand=1"},
         "id;name;farbe;id;Seiten-ID;Y;X;typ;drehung;artikel;text;zustand", ""},
        {"blocks and sub-keys by whole name, letter case ignored", none,
         {"[fahrstrassen]", "fahrstrasse", " .item", " ..fs=1", " ..fsx=2", " .ITEM", " ..FS=3", " .itemx",
          " ..fs=4"},
         "", "item:fs,fsx|itemx:fs"},
        {"a sub-key belongs to its own block only", none,
         {"[fahrstrassen]", "fahrstrasse", " .a", " ..x=1", " .b", " ..y=2", " .a", " ..y=3"}, "", "a:x,y|b:y"},
        {"sub-key lines before any block add nothing", none,
         {"[fahrstrassen]", "fahrstrasse", " ..x=1", " .id=3"}, "id", ""},
        {"a file without entries", none, {"[magnetartikel]", "version", " .minor=1"}, "", ""},
    };
    // Settings are rebuilt for each case, so one case's adjust never carries over into the next.
    for (const Case &c : cases) {
        BackupFormatSettings settings;
        c.adjust(settings);
        const BackupLayout layout = BackupAnalysis::Analyze60214File(textLines(c.text), settings);
        EXPECT_EQ(layout.keyColumns.join(u';'), c.keys) << c.name;
        EXPECT_EQ(blocksOf(layout), c.blocks) << c.name;
    }
}

// A missing header, a header that is not the first line, an unknown kind or blanks inside the
// brackets all give an empty kind and no columns. A known kind keeps its letter case as written,
// even in a text without a line end.
TEST(BackupAnalysisTest, UnknownTextsGiveNoKind)
{
    const BackupFormatSettings settings;
    for (const char *text : {"", "\n", "[unbekannt]\nartikel\n", "lok\n[lokomotive]\n", "[ lokomotive]\n"}) {
        const BackupLayout layout = BackupAnalysis::Analyze60214File(QString::fromUtf8(text), settings);
        EXPECT_TRUE(layout.kind.isEmpty()) << text;
        EXPECT_TRUE(layout.keyColumns.isEmpty()) << text;
    }
    EXPECT_EQ(BackupAnalysis::Analyze60214File(QStringLiteral("[Lokomotive]"), settings).kind, u"Lokomotive");
}

// Preferences appends the column "Page" after nr and page and marks it as the keyword cell column
// 2. A gleisbild page with only id=1 places the element ID, page ID, Y and X at columns 2 to 5,
// with the name at 1. A lokomotive layout has neither a keyword cell nor an element column, both
// -1.
TEST(BackupAnalysisTest, KindLayouts)
{
    const BackupFormatSettings settings;
    const BackupLayout prefs = BackupAnalysis::Analyze60214File(
        textLines({"[Preferences]", "page", " .nr=1", " .page=2", " .lok", " ..name=a"}), settings);
    EXPECT_EQ(prefs.special, BackupLayout::Special::Preferences);
    EXPECT_EQ(prefs.keyColumns, (QStringList{"nr", "page", "Page"}));
    EXPECT_EQ(prefs.keywordCellColumn, 2);

    const BackupLayout gleisbild = BackupAnalysis::Analyze60214File(textLines({"[gleisbild]", "seite", " .id=1"}), settings);
    EXPECT_EQ(gleisbild.specialColumnsGBSseite, 2);
    EXPECT_EQ(gleisbild.specialColumnGBSelementID, 2);
    EXPECT_EQ(gleisbild.specialColumnGBSseitenID, 3);
    EXPECT_EQ(gleisbild.specialColumnGBSkoordY, 4);
    EXPECT_EQ(gleisbild.specialColumnGBSkoordX, 5);
    EXPECT_EQ(gleisbild.nameColumn, 1);

    const BackupLayout lok = BackupAnalysis::Analyze60214File(textLines({"[lokomotive]", "lok", " .name=x"}), settings);
    EXPECT_EQ(lok.keyColumns.at(lok.nameColumn), u"name");
    EXPECT_EQ(lok.keywordCellColumn, -1);
    EXPECT_EQ(lok.specialColumnGBSelementID, -1);
}

// Without prefill the only key column is id, so columnCount is 1 plus one column per block, for
// example 9 for 8 blocks. Every block is kept, each with its one sub-key; only a count above seven
// sets hasMoreBlocksThanTables. Column 1 belongs to block 0, and the key column 0 belongs to none
// (-1).
TEST(BackupAnalysisTest, SevenBlocksFitTheTablesEightDoNot)
{
    const BackupFormatSettings settings = withoutPrefill();
    for (int count : {7, 8, 12}) {
        QStringList text{"[fahrstrassen]", "fahrstrasse", " .id=1"};
        for (int b = 0; b < count; ++b)
            text << QStringLiteral(" .block%1").arg(b) << QStringLiteral(" ..feld%1=%1").arg(b);
        const BackupLayout layout = BackupAnalysis::Analyze60214File(textLines(text), settings);
        ASSERT_EQ(layout.blocks.size(), count);
        EXPECT_EQ(layout.hasMoreBlocksThanTables(), count > 7) << count;
        EXPECT_EQ(layout.blocks.last().subKeys, QStringList{QStringLiteral("feld%1").arg(count - 1)});
        EXPECT_EQ(layout.columnCount(), 1 + count);
        EXPECT_EQ(layout.blockOfColumn(1), 0);
        EXPECT_EQ(layout.blockOfColumn(0), -1);
    }
}
