/*
 * Checks that loading a backup text and writing it again keeps its content. Each parameterised
 * fixture must come back byte for byte. Variants with other line ends, extra blanks or no final
 * line end must load as the same document and write the writer's form. Single tests cover key
 * order, Unicode and bytes that are not UTF-8, very long lines, block and sub-entry parsing,
 * keyword lines of new entries, track-diagram id columns, files without entries, failing streams
 * and randomly damaged files. Helpers read fixtures, save through a real temporary file, compare
 * documents field by field and list the lines that differ.
 */
#include "backup/BackupDocument.h"
#include "backup/BackupLoader.h"
#include "backup/BackupWriter.h"
#include "support/CentralUnitLokomotive.h"
#include "support/TextPrinting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QByteArray fixture(const char *name)
{
    // Reads from the folder named by ZELM_TEST_DATA. A failed open is reported with the file name,
    // and the function then returns whatever readAll gives for the unopened file.
    QFile file(QDir(QStringLiteral(ZELM_TEST_DATA)).filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Saves a document into a file of a temporary folder and reads the file back.
QByteArray savedBytes(const BackupDocument &document)
{
    // The temporary folder lives until return, so the file is closed, reopened read-only and read
    // back while the folder still exists. That read sees exactly what Save60213File wrote through
    // the device.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("saved.cs2")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(document.Save60213File(&file));
    file.close();
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A readable comparison: the lines that differ, with their numbers.
std::string lineDiff(const QByteArray &expected, const QByteArray &actual)
{
    // Splitting only on LF keeps any CR at the end of a line, so a difference in line ends shows
    // up as a differing line.
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    std::string out;
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QByteArray left = i < a.size() ? a.at(i) : QByteArray("<none>");
        const QByteArray right = i < b.size() ? b.at(i) : QByteArray("<none>");
        if (left != right)
            out += "line " + std::to_string(i + 1) + ": expected \"" + left.toStdString() + "\", got \""
                + right.toStdString() + "\"\n";
    }
    return out;
}

void expectSameDocument(const BackupDocument &expected, const BackupDocument &actual, const char *name)
{
    const BackupDocumentData &a = expected.data();
    const BackupDocumentData &b = actual.data();
    EXPECT_EQ(a.layout.keyColumns, b.layout.keyColumns) << name;
    // The ASSERT macros here stop only this helper, not the calling test, when block or entry
    // counts differ.
    ASSERT_EQ(a.layout.blocks.size(), b.layout.blocks.size()) << name;
    for (qsizetype i = 0; i < a.layout.blocks.size(); ++i) {
        EXPECT_EQ(a.layout.blocks.at(i).name, b.layout.blocks.at(i).name) << name;
        EXPECT_EQ(a.layout.blocks.at(i).subKeys, b.layout.blocks.at(i).subKeys) << name;
    }
    EXPECT_EQ(a.preface, b.preface) << name;
    EXPECT_EQ(a.groupLines, b.groupLines) << name;
    ASSERT_EQ(expected.entryCount(), actual.entryCount()) << name;
    for (qsizetype row = 0; row < expected.entryCount(); ++row) {
        const BackupEntry &x = expected.entry(row);
        const BackupEntry &y = actual.entry(row);
        // Keyword lines are compared without surrounding blanks, since the blanks variant pads
        // lines.
        EXPECT_EQ(x.keywordLine.trimmed(), y.keywordLine.trimmed()) << name << " row " << row;
        for (qsizetype c = 0; c < expected.columnCount(); ++c)
            EXPECT_EQ(expected.cell(row, c), actual.cell(row, c)) << name << " row " << row << " column " << c;
        for (qsizetype block = 0; block < a.layout.blocks.size(); ++block) {
            const BackupSubEntryRecord &r = expected.record(row, block);
            const BackupSubEntryRecord &s = actual.record(row, block);
            ASSERT_EQ(r.size(), s.size()) << name << " row " << row << " block " << block;
            for (qsizetype k = 0; k < r.size(); ++k) {
                // Sub-fields are compared up to the longer of the two field counts, so extra
                // trailing fields on either side are compared as well.
                for (qsizetype f = 0; f < qMax(r.at(k).size(), s.at(k).size()); ++f)
                    EXPECT_EQ(expected.subField(row, block, k, f), actual.subField(row, block, k, f)) << name;
            }
        }
    }
}

QByteArray withLineEnds(const QByteArray &lf, const char *end)
{
    // Replaces every LF with end. For example, "a\nb\n" with "\r\n" becomes "a\r\nb\r\n".
    QByteArray result = lf;
    return result.replace("\n", end);
}

} // namespace

class BackupRoundTripTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(BackupRoundTripTest, TheWritersFormComesBackByteForByte)
{
    const QByteArray original = fixture(GetParam());
    BackupDocument document;
    const BackupDocument::LoadResult result = document.loadBytes(original);
    // The kind must be recognised, the file loaded with no bytes outside UTF-8, and the save
    // through a file must equal the fixture. So every fixture has to be in the writer's own form.
    ASSERT_FALSE(result.kind.isEmpty());
    EXPECT_TRUE(result.loaded);
    EXPECT_FALSE(result.notUtf8);
    const QByteArray saved = savedBytes(document);
    EXPECT_EQ(saved, original) << lineDiff(original, saved);
}

TEST_P(BackupRoundTripTest, OtherLineEndsAndBlanksReloadEqual)
{
    const QByteArray original = fixture(GetParam());
    BackupDocument reference;
    reference.loadBytes(original);
    struct Variant
    {
        const char *name;
        QByteArray bytes;
    };
    // Blanks before the dots of the entries' lines; preface and group lines
    // are kept verbatim.
    QList<QByteArray> blankLines = original.split('\n');
    // Counts the preface and group lines so the padding starts after them. This assumes each of
    // them is one line of the original.
    const qsizetype verbatim = reference.preface().size() + reference.data().groupLines.size();
    for (qsizetype i = verbatim; i < blankLines.size(); ++i) {
        // Sub-key lines start with " ." too, so they are padded as well. For example, " .id=1"
        // becomes "    .id=1" and " ..nr=0" becomes "    ..nr=0".
        if (blankLines[i].startsWith(" ."))
            blankLines[i].prepend("   ");
    }
    const QByteArray blanks = blankLines.join('\n');
    const QList<Variant> variants{
        {"CR LF", withLineEnds(original, "\r\n")},
        {"CR", withLineEnds(original, "\r")},
        {"LF CR", withLineEnds(original, "\n\r")},
        {"no final line end", original.chopped(1)},
        {"more blanks before the dots", blanks},
    };
    // Each variant must load, equal the reference field by field, and write exactly the original
    // bytes. The writer therefore brings line ends, the final line end and the blanks before the
    // dots back to one form.
    for (const Variant &variant : variants) {
        BackupDocument document;
        EXPECT_TRUE(document.loadBytes(variant.bytes).loaded) << variant.name;
        expectSameDocument(reference, document, variant.name);
        EXPECT_EQ(document.toBytes(), original) << variant.name << "\n" << lineDiff(original, document.toBytes());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BackupRoundTripTest,
                         ::testing::Values("lokomotive.cs2", "magnetartikel.cs2", "gleisbild.cs2", "prefs.cs2",
                                           "werte.cv"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // Names each instance after the part before the first dot, so
                             // "werte.cv" becomes "werte".
                             return QString::fromUtf8(info.param).section(u'.', 0, 0).toStdString();
                         });

TEST(BackupDocumentTest, OtherKeyOrderReloadsEqual)
{
    BackupDocument reference;
    reference.loadBytes(fixture("magnetartikel.cs2"));
    BackupDocument shuffled;
    // The same entries as the fixture, with their keys in another order.
    shuffled.loadBytes(fileLines({"[magnetartikel]", "version", " .minor=1", "artikel", " .id=1", " .name=Einfahrt Süd",
                              " .typ=lichtsignal_HP012", " .stellung=1", " .schaltzeit=200", " .ungerade=1",
                              "artikel", " .dectyp=mm2", " .name=W 2", " .id=2", " .schaltzeit=200",
                              " .typ=linksweiche", " .stellung=0"}));
    ASSERT_EQ(shuffled.entryCount(), reference.entryCount());
    EXPECT_EQ(shuffled.columnCount(), reference.columnCount());
    for (qsizetype row = 0; row < reference.entryCount(); ++row) {
        // Cells are looked up by key name, not by position, because the column order may follow
        // the order in which keys appear.
        for (const QString &key : reference.keyColumns())
            EXPECT_EQ(shuffled.cell(row, shuffled.layout().keyColumn(key)),
                      reference.cell(row, reference.layout().keyColumn(key)))
                << key.toStdString();
    }
    // What it writes is the writer's form, which comes back byte for byte.
    BackupDocument again;
    // Writing the shuffled document and loading that output gives a document that writes the same
    // bytes again.
    again.loadBytes(shuffled.toBytes());
    EXPECT_EQ(again.toBytes(), shuffled.toBytes());
}

TEST(BackupDocumentTest, UnicodeStaysUnicode)
{
    BackupDocument document;
    document.loadBytes(fixture("lokomotive.cs2"));
    // A negative name column would mean the kind has no name column.
    const qsizetype name = document.nameColumn();
    ASSERT_GE(name, 0);
    EXPECT_EQ(document.cell(1, name), QStringLiteral(u"Köf II – Rangierlok 🚂"));
    // The written file must hold the name's characters as UTF-8 bytes.
    EXPECT_TRUE(document.toBytes().contains("K\xC3\xB6" "f II \xE2\x80\x93 Rangierlok \xF0\x9F\x9A\x82"));
}

// One name in UTF-8, one in Latin-1 (E4 for "ä" is no UTF-8): the UTF-8 name
// reads as itself, the stray byte is kept, and both are written back as they
// came, also after another entry was edited.
TEST(BackupDocumentTest, BytesThatAreNoUtf8AreKeptAndUtf8NamesStayAsTheyAre)
{
    const QByteArray mixed = "[magnetartikel]\nartikel\n .id=1\n .name=\xC3\x96" "BB 1044\nartikel\n .id=2\n"
                             " .name=Gep\xE4" "ckwagen\nartikel\n .id=3\n .name=W3\n";
    BackupDocument document;
    const BackupDocument::LoadResult result = document.loadBytes(mixed);
    EXPECT_TRUE(result.loaded);
    EXPECT_TRUE(result.notUtf8);
    EXPECT_TRUE(document.data().hasBytesNotUtf8);
    EXPECT_EQ(document.cell(0, 1), QStringLiteral(u"ÖBB 1044"));
    // The stray byte reads as one character of its own in place of the byte, and the writer turns
    // it back into that byte. The whole text therefore writes back unchanged.
    EXPECT_EQ(document.cell(1, 1), QStringLiteral(u"Gep\xDCE4" "ckwagen"));
    EXPECT_EQ(document.toBytes(), mixed) << lineDiff(mixed, document.toBytes());

    // Editing entry 2 rewrites only its name line; the other entry's stray byte still survives a
    // save through a file.
    ASSERT_TRUE(document.setCell(2, 1, QStringLiteral("W3a")));
    QByteArray edited = mixed;
    edited.replace(" .name=W3\n", " .name=W3a\n");
    EXPECT_EQ(savedBytes(document), edited) << lineDiff(edited, savedBytes(document));
}

// A central unit writes its keys in another order than the writer, so the
// written file differs from the generated one; read back, it is the same
// document, field by field, and writing that gives the same bytes again.
TEST(BackupDocumentTest, ALargeFileOfACentralUnitReloadsAsTheSameDocument)
{
    constexpr int kLocomotives = 1000;
    const QByteArray generated = centralUnitLokomotive(kLocomotives);
    BackupDocument first;
    const BackupDocument::LoadResult result = first.loadBytes(generated);
    ASSERT_TRUE(result.loaded);
    EXPECT_FALSE(result.notUtf8);
    ASSERT_EQ(first.entryCount(), kLocomotives);
    const qsizetype name = first.nameColumn();
    ASSERT_GE(name, 0);
    EXPECT_EQ(first.cell(0, name), QStringLiteral(u"Köf 0"));
    EXPECT_EQ(first.cell(kLocomotives - 1, name), QStringLiteral("BR 999 DB"));
    ASSERT_EQ(first.blocks().size(), 1);
    // The last generated locomotive has 16 sub-entries in the only block.
    EXPECT_EQ(first.record(kLocomotives - 1, 0).size(), 16);

    const QByteArray written = first.toBytes();
    EXPECT_NE(written, generated);
    BackupDocument second;
    ASSERT_TRUE(second.loadBytes(written).loaded);
    expectSameDocument(first, second, "reloaded");
    // Beyond expectSameDocument, the reload must also keep the backup entry id, the epilog, each
    // exact keyword line, extra lines and previous names.
    EXPECT_EQ(first.data().thisBackupEntryId, second.data().thisBackupEntryId);
    EXPECT_EQ(first.data().epilog, second.data().epilog);
    for (qsizetype row = 0; row < first.entryCount(); ++row) {
        // ASSERT stops at the first differing row, so a mismatch does not report all 1000 rows.
        ASSERT_EQ(first.entry(row).keywordLine, second.entry(row).keywordLine) << row;
        ASSERT_EQ(first.entry(row).extraLines, second.entry(row).extraLines) << row;
        ASSERT_EQ(first.previousName(row), second.previousName(row)) << row;
    }
    EXPECT_EQ(second.toBytes(), written);
}

// A line longer than the analysis notes down for the loader is read all the
// same.
TEST(BackupDocumentTest, AVeryLongLineReadsLikeAShortOne)
{
    const QString longName = QString(70000, u'x');
    // The 70000-character text serves as a value, as a block name and as a sub-key.
    const QByteArray text = fileLines({"[magnetartikel]", "artikel", " .id=1", " .name=" + longName, " ." + longName,
                                   " .." + longName + "=1", "artikel", " .id=2"});
    BackupDocument document;
    ASSERT_TRUE(document.loadBytes(text).loaded);
    ASSERT_EQ(document.entryCount(), 2);
    EXPECT_EQ(document.cell(0, document.layout().keyColumn(u"name")), longName);
    ASSERT_EQ(document.blocks().size(), 1);
    EXPECT_EQ(document.blocks().at(0).name, longName);
    EXPECT_EQ(document.subField(0, 0, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(document.toBytes(), text);
}

TEST(BackupDocumentTest, AKeyValueWithTwoDotsIsKept)
{
    BackupDocument document;
    const QByteArray text = fileLines({"[magnetartikel]", "artikel", " .name=Gleis 1..3", " .text=..", " .id=4"});
    document.loadBytes(text);
    // Only the leading dots of a line give its level; dots inside a value stay. The keys keep
    // their order in the file.
    EXPECT_EQ(document.keyColumns(), (QStringList{"name", "text", "id"}));
    EXPECT_EQ(document.cell(0, 0), u"Gleis 1..3");
    EXPECT_EQ(document.toBytes(), text);
}

TEST(BackupDocumentTest, NamesMatchWhole)
{
    BackupDocument document;
    // "fsx" is not taken as "fs", nor "itemx" as "item". The two sub-keys of item fill one
    // sub-entry, and itemx becomes a second block.
    document.loadBytes(fileLines({"[fahrstrassen]", "fahrstrasse", " .uid=1", " .id=2", " .item", " ..fs=a", " ..fsx=b",
                              " .itemx", " ..fs=c"}));
    EXPECT_EQ(document.cell(0, 0), u"1");
    EXPECT_EQ(document.cell(0, 1), u"2");
    EXPECT_EQ(document.record(0, 0), (BackupSubEntryRecord{{"a", "b"}}));
    EXPECT_EQ(document.record(0, 1), (BackupSubEntryRecord{{"c"}}));
}

TEST(BackupDocumentTest, AReturningBlockAddsToItsSubEntries)
{
    BackupDocument document;
    // funktionen returns after the key line vmax. A .funktionen line followed directly by another
    // has no fields.
    const QByteArray text = fileLines({"[lokomotive]", "lokomotive", " .name=a", " .funktionen", " ..nr=0",
                                   " .funktionen", " ..nr=1", " .vmax=3", " .funktionen", " ..nr=2", " .funktionen",
                                   " .funktionen", " ..nr=4"});
    document.loadBytes(text);
    const qsizetype block = document.layout().blockIndex(u"funktionen");
    EXPECT_EQ(document.record(0, block),
              (BackupSubEntryRecord{{"0"}, {"1"}, {"2"}, {}, {"4"}}));
    EXPECT_EQ(document.cell(0, document.layout().keyColumn(u"vmax")), u"3");
    EXPECT_TRUE(document.toBytes().contains(" .funktionen\n .funktionen\n ..nr=4\n"));
}

// Equal sub-entries, also from lines in another order, read as equal; an edit
// of one leaves the others as they were.
TEST(BackupDocumentTest, EqualSubEntriesAreEditedOneByOne)
{
    const QByteArray text = fileLines({"[lokomotive]", "lokomotive", " .name=a", " .funktionen", " ..nr=0", " ..typ=1",
                                       " .funktionen", " ..nr=0", " ..typ=1", "lokomotive", " .name=b", " .funktionen",
                                       " ..typ=1", " ..nr=0"});
    BackupDocument document;
    ASSERT_TRUE(document.loadBytes(text).loaded);
    ASSERT_EQ(document.record(0, 0), (BackupSubEntryRecord{{"0", "1"}, {"0", "1"}}));
    // The second locomotive lists typ before nr, yet its fields are stored in sub-key order, nr
    // then typ.
    ASSERT_EQ(document.record(1, 0), (BackupSubEntryRecord{{"0", "1"}}));

    // Sets entry 0, block 0, sub-entry 1, field 1 (typ) to 7. The equal first sub-entry and the
    // other entry's equal sub-entry stay unchanged, so two typ=1 lines remain.
    ASSERT_TRUE(document.setSubField(0, 0, 1, 1, QStringLiteral("7")));
    EXPECT_EQ(document.record(0, 0), (BackupSubEntryRecord{{"0", "1"}, {"0", "7"}}));
    EXPECT_EQ(document.record(1, 0), (BackupSubEntryRecord{{"0", "1"}}));
    EXPECT_EQ(document.toBytes().count(" ..typ=1\n"), 2);
}

TEST(BackupDocumentTest, BlocksBeyondTheTablesKeepTheirSubEntriesAndNames)
{
    QStringList text{"[fahrstrassen]", "fahrstrasse", " .id=1"};
    // Block b gets sub-keys feld b and zweites. Block 11, for example, holds the record {"11",
    // "z11"}.
    for (int b = 0; b < 12; ++b)
        text << QStringLiteral(" .block%1").arg(b) << QStringLiteral(" ..feld%1=%1").arg(b)
             << QStringLiteral(" ..zweites=z%1").arg(b);
    BackupDocument document;
    const BackupDocument::LoadResult result = document.loadBytes(fileLines(text));
    // The load reports more blocks than tables, yet all 12 blocks, their sub-keys and the exact
    // bytes are kept.
    EXPECT_TRUE(result.moreBlocksThanTables);
    EXPECT_EQ(document.blocks().size(), 12);
    EXPECT_EQ(document.record(0, 11), (BackupSubEntryRecord{{"11", "z11"}}));
    EXPECT_EQ(document.toBytes(), fileLines(text));
}

TEST(BackupDocumentTest, TheTractionDefaultsGlueNoNames)
{
    BackupFormatSettings settings;
    settings.gMetaColumnPrefillWithExtDefaults = true;
    ASSERT_FALSE(settings.gMetaColumnDefaults9Lokomotive.endsWith(u'\\'));
    BackupDocument document(settings);
    document.loadBytes(fileLines({"[lokomotive]", "lokomotive", " .name=a", " .traktion", " ..lok=b", " ..lokname=c"}));
    const qsizetype block = document.layout().blockIndex(u"traktion");
    // With the defaults prefilled, traktion's sub-keys include inv and vfac between the file's lok
    // and lokname, so lokname is field 3.
    EXPECT_EQ(document.blocks().at(block).subKeys, (QStringList{"lok", "inv", "vfac", "lokname"}));
    EXPECT_EQ(document.subField(0, block, 0, 3), u"c");
    // Default sub-keys with no value in the file are not written.
    EXPECT_TRUE(document.toBytes().contains(" .traktion\n ..lok=b\n ..lokname=c\n"));
}

TEST(BackupDocumentTest, EachEntryKeepsItsKeywordLine)
{
    struct Case
    {
        const char *name;
        QStringList text;
    };
    // In each case the keyword line changes from entry to entry, and each is written back as it
    // was read.
    const QList<Case> cases{
        {"Preferences", {"[Preferences]", "page", " .nr=0", "usedLoks", " .lok", " ..name=a", "page", " .nr=1",
                         "lruLoks", " .lok", " ..name=b"}},
        {"cs1", {"[cs1]", "centralstation", " .id=1", "adapter", " .id=2", "cs1", " .id=3"}},
        {"connect6021", {"[connect6021]", "connect", " .id=1", "adapter", " .id=2", "connect", " .id=3"}},
        {"lokomotive", {"[lokomotive]", "lokomotive", " .name=a", "lok", " .name=b", "lokomotive", " .name=c"}},
    };
    for (const Case &c : cases) {
        BackupDocument document;
        document.loadBytes(fileLines(c.text));
        EXPECT_EQ(document.toBytes(), fileLines(c.text)) << c.name;
    }
}

TEST(BackupDocumentTest, NewEntriesTakeTheLineOfTheirPosition)
{
    BackupDocument prefs;
    prefs.loadBytes(fileLines({"[Preferences]", "page", " .nr=0", "lruLoks", " .lok", " ..name=a"}));
    ASSERT_TRUE(prefs.insertEntries(2, 1));
    ASSERT_TRUE(prefs.insertEntries(1, 1));
    // The rows are now page, new, lruLoks, new. The new rows take page (row 1) and lruLoks (row
    // 3), and row 3's keyword cell shows lruLoks with number 3.
    EXPECT_EQ(prefs.data().keywordLineFor(1), u"page");
    EXPECT_EQ(prefs.data().keywordLineFor(3), u"lruLoks");
    EXPECT_EQ(prefs.cell(3, prefs.layout().keywordCellColumn), u"lruLoks  #3");

    BackupDocument mfx;
    mfx.loadBytes(fileLines({"[mfxcs2]", "struct", " .name=a", "block", " .id=2"}));
    mfx.insertEntries(0, 2);
    mfx.setCell(0, 0, QStringLiteral("neu"));
    // After two insertions at 0, the rows are new, new, then the struct and block entries.
    // keywordLineFor gives struct for row 0 and block for rows 1 and 3.
    EXPECT_EQ(mfx.data().keywordLineFor(0), u"struct");
    EXPECT_EQ(mfx.data().keywordLineFor(1), u"block");
    EXPECT_EQ(mfx.data().keywordLineFor(3), u"block");

    BackupDocument artikel;
    artikel.loadBytes(fileLines({"[magnetartikel]", "artikel", " .id=1"}));
    artikel.insertEntries(1, 1);
    artikel.setCell(1, 0, QStringLiteral("2"));
    // A new entry that got a value is written with the artikel keyword line and its id line.
    EXPECT_EQ(artikel.toBytes(), fileLines({"[magnetartikel]", "artikel", " .id=1", "artikel", " .id=2"}));

    // Without an entry to copy the line from, the kind's keyword; a new
    // track-diagram element is no page, a new CV record a prg block.
    BackupDocument empty;
    empty.loadBytes(fileLines({"[fahrstrassen]", "version"}));
    ASSERT_TRUE(empty.insertEntries(0, 1));
    // The new entry has no values, so only its keyword line is written.
    EXPECT_EQ(empty.toBytes(), fileLines({"[fahrstrassen]", "version", "fahrstrasse"}));
    BackupDocument gleisbild;
    gleisbild.loadBytes(fileLines({"[gleisbild]", "seite", " .id=0"}));
    gleisbild.insertEntries(1, 2);
    gleisbild.setCell(2, 0, QStringLiteral("1"));
    EXPECT_EQ(gleisbild.data().keywordLineFor(1), u"element");
    EXPECT_EQ(gleisbild.data().keywordLineFor(2), u"seite");
    BackupDocument cv;
    cv.loadBytes(fileLines({"[cvgruppe]", "gruppe", " .prg", " ..wert=1"}));
    cv.insertEntries(1, 1);
    // The new CV record is written as a .prg line with an empty wert.
    EXPECT_EQ(cv.toBytes(), fileLines({"[cvgruppe]", "gruppe", " .prg", " ..wert=1", " .prg", " ..wert="}));
    BackupDocument automatik;
    automatik.loadBytes(fileLines({"[automatik]", "x"}));
    // An automatik text gets no new entries.
    EXPECT_FALSE(automatik.insertEntries(0, 1));
}

TEST(BackupDocumentTest, PreferencesLeaveOutOnlyTheKeywordCell)
{
    // With no, one and two blocks the keyword cell ("Page") is the only column
    // not written: every key value and every sub-entry reaches the file.
    const QList<QStringList> texts{
        {"[Preferences]", "page", " .nr=0", " .titel=a", "lruLoks", " .nr=1"},
        {"[Preferences]", "page", " .nr=0", " .lok", " ..name=a", "lruLoks", " .lok", " ..lokId=b"},
        {"[Preferences]", "page", " .nr=0", " .page=3", " .lok", " ..name=a", " .gruppe", " ..id=4", "usedLoks",
         " .lok", " ..name=c", "lruLoks", " .lok", " ..name=b"},
    };
    for (const QStringList &text : texts) {
        BackupDocument document;
        document.loadBytes(fileLines(text));
        // The keyword cell column is named "Page" and cannot be set.
        EXPECT_EQ(document.keyColumns().at(document.layout().keywordCellColumn), u"Page");
        EXPECT_EQ(document.toBytes(), fileLines(text)) << text.join(u' ').toStdString();
        EXPECT_FALSE(document.setCell(0, document.layout().keywordCellColumn, QStringLiteral("x")));
    }
}

TEST(BackupDocumentTest, GleisbildEntriesStartOnlyOnLinesOfTheirOwn)
{
    BackupDocument document;
    document.loadBytes(fixture("gleisbild.cs2"));
    ASSERT_EQ(document.entryCount(), 4);
    EXPECT_EQ(document.cell(0, 1), u"Bahnhofseite Nord");
    // The first page's name line also appears as the last preface line.
    EXPECT_EQ(document.preface().last(), u" .name=Bahnhofseite Nord");
    const BackupLayout &layout = document.layout();
    EXPECT_EQ(document.cell(3, layout.keyColumn(u"text")), u"Seitenelement");
    // Element ids give page, row and column.
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSelementID), u"0x10203");
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSseitenID), u"1");
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSkoordY), u"2");
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSkoordX), u"3");
    EXPECT_EQ(document.cell(3, layout.specialColumnGBSseitenID), u"26");
    EXPECT_EQ(document.cell(3, layout.specialColumnGBSkoordY), u"43");
    EXPECT_EQ(document.cell(3, layout.specialColumnGBSkoordX), u"60");
    // Editing the id derives them again.
    EXPECT_TRUE(document.setCell(2, layout.specialColumnGBSelementID, QStringLiteral("zz0a0b")));
    // The id "zz0a0b" expands to the digits 000a0b. That gives page 0, row 10 and column 11, taken
    // from the hex pairs 00, 0a and 0b.
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSseitenID), u"0");
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSkoordX), u"11");
    // A row typed in builds the id from page, row and column.
    EXPECT_TRUE(document.setCell(2, layout.specialColumnGBSkoordY, QStringLiteral("9")));
    // Row 9 with page 0 and column 11 gives the hex pairs 00, 09 and 0b, written as 0x90b without
    // leading zeros.
    EXPECT_EQ(document.cell(2, layout.specialColumnGBSelementID), u"0x90b");
}

TEST(BackupDocumentTest, GleisbildWithoutCoordinatesKeepsTheElementId)
{
    BackupFormatSettings settings;
    settings.gMetaAddGleisBildCoords = false;
    BackupDocument document(settings);
    const QByteArray text = fileLines({"[gleisbild]", "seite", " .id=0", "element", " .id=0x10203", " .typ=gerade"});
    document.loadBytes(text);
    const BackupLayout &layout = document.layout();
    // With coordinates turned off, the element id is still shown, while column 0 and the page
    // column stay empty. The text writes back unchanged.
    EXPECT_EQ(document.cell(1, layout.specialColumnGBSelementID), u"0x10203");
    EXPECT_EQ(document.cell(1, 0), u"");
    EXPECT_EQ(document.cell(1, layout.specialColumnGBSseitenID), u"");
    EXPECT_EQ(document.toBytes(), text);
}

TEST(BackupDocumentTest, ExpandHexToSixDigits)
{
    struct Case
    {
        const char *id;
        const char *digits;
    };
    const QList<Case> cases{{"0x10203", "010203"}, {"1f0a05h", "1f0a05"}, {"&H1a2b3c", "1a2b3c"},
                            {"1234567", "234567"}, {"", "000000"},        {"X12HEX", "000012"},
                            {"h0102x", "000102"}};
    // Results always have six digits. Shorter input is padded with zeros on the left ("" gives
    // 000000), and longer input keeps the last six digits ("1234567" gives 234567).
    for (const Case &c : cases)
        EXPECT_EQ(BackupLoader::ExpandHexToSixDigits(QString::fromUtf8(c.id)), QString::fromUtf8(c.digits)) << c.id;
}

TEST(BackupDocumentTest, CvGroupLinesBeforeTheFirstRecordAreKept)
{
    BackupDocument document;
    document.loadBytes(fixture("werte.cv"));
    // The gruppe lines before the first record are kept as group lines; the fixture's three
    // records have key columns only.
    EXPECT_EQ(document.data().groupLines, (QStringList{"gruppe", " .name=Motor"}));
    ASSERT_EQ(document.entryCount(), 3);
    EXPECT_EQ(document.cell(1, 0), u"reg");
    EXPECT_EQ(document.cell(1, document.layout().keyColumn(u"name")), QStringLiteral(u"Anfahrverzögerung"));
    EXPECT_TRUE(document.blocks().isEmpty());
}

TEST(BackupDocumentTest, LinesWithoutAPlaceAreKept)
{
    BackupDocument document;
    const BackupDocument::LoadResult result = document.loadBytes(
        fileLines({"[magnetartikel]", "artikel", " ..waise=1", " .id=1", "Freitext ohne Punkt", " .id=2", "=a.b", ""}));
    EXPECT_TRUE(result.loaded);
    // A sub-key line before any block, text without a dot, a second id line, a line starting with
    // "=" and an empty line cannot be placed. They are kept in entry 0's extra lines, in order.
    EXPECT_EQ(document.entry(0).extraLines, (QStringList{" ..waise=1", "Freitext ohne Punkt", " .id=2", "=a.b", ""}));
    const QByteArray saved = document.toBytes();
    BackupDocument again;
    again.loadBytes(saved);
    // Whatever form they are written in, loading that output again and writing it gives the same
    // bytes.
    EXPECT_EQ(again.toBytes(), saved);
    EXPECT_EQ(again.entry(0).extraLines, document.entry(0).extraLines);
}

TEST(BackupDocumentTest, FilesWithoutEntries)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        bool loaded;
        qsizetype entries;
    };
    // None of these counts as loaded. An entry line that ends the file still counts as one entry.
    // Written back, each text gains only a final LF when it lacked one.
    const QList<Case> cases{
        {"preface only", "[magnetartikel]\nversion\n .minor=1\n", false, 0},
        {"automatik is all preface", "[automatik]\nartikel\n .x=1\n", false, 0},
        {"entry line as last line", "[magnetartikel]\nversion\nartikel\n", false, 1},
        {"header only", "[magnetartikel]", false, 0},
    };
    for (const Case &c : cases) {
        BackupDocument document;
        const BackupDocument::LoadResult result = document.loadBytes(c.text);
        EXPECT_FALSE(result.kind.isEmpty()) << c.name;
        EXPECT_EQ(result.loaded, c.loaded) << c.name;
        EXPECT_EQ(document.entryCount(), c.entries) << c.name;
        QByteArray expected = c.text;
        if (!expected.endsWith('\n'))
            expected += '\n';
        EXPECT_EQ(document.toBytes(), expected) << c.name;
    }
}

TEST(BackupDocumentTest, AnUnknownTextLeavesTheDocumentAlone)
{
    BackupDocument document;
    document.setName(QStringLiteral("lokomotive.cs2"));
    document.loadBytes(fixture("lokomotive.cs2"));
    const QByteArray before = document.toBytes();
    // An unrecognised header gives an empty kind and leaves the loaded content untouched.
    EXPECT_TRUE(document.loadBytes("[unbekannt]\nlok\n").kind.isEmpty());
    EXPECT_EQ(document.toBytes(), before);
    document.clear();
    EXPECT_TRUE(document.kind().isEmpty());
    EXPECT_EQ(document.entryCount(), 0);
    EXPECT_EQ(document.columnCount(), 0);
    EXPECT_TRUE(document.toBytes().isEmpty());
    // clear empties the kind, the table and the bytes, but keeps the document's name.
    EXPECT_EQ(document.name(), u"lokomotive.cs2");
}

TEST(BackupDocumentTest, AFailingStreamIsReported)
{
    BackupDocument document;
    document.loadBytes(fixture("magnetartikel.cs2"));
    // Save60213File fails both for a null device and for a buffer that was never opened.
    EXPECT_FALSE(document.Save60213File(nullptr));
    QBuffer closed;
    EXPECT_FALSE(document.Save60213File(&closed));
}

TEST(BackupDocumentTest, WriteLineEnds)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BackupWriter::gmWriteLine(buffer, 0, QStringLiteral("abc"));
    BackupWriter::gmWriteLine(buffer, 2, QStringLiteral("abc"));
    BackupWriter::gmWriteLine(buffer, 1, QStringLiteral("abc"));
    BackupWriter::gmWriteLine(buffer, 3, QStringLiteral(u"ä"));
    // The second argument picks the line end: 0 writes LF, 2 writes CR, and 1 and 3 both write CR
    // LF. Non-ASCII text is written as UTF-8.
    EXPECT_EQ(buffer.data(), QByteArray("abc\nabc\rabc\r\n\xC3\xA4\r\n"));
}

TEST(BackupDocumentTest, DamagedFilesLoadAndSettleAfterOneSave)
{
    // Fixtures with bytes replaced, inserted and removed at random (fixed
    // seed): loading never fails hard, and once written the file reads back
    // to the same bytes.
    const QList<QByteArray> sources{fixture("lokomotive.cs2"), fixture("gleisbild.cs2"), fixture("prefs.cs2"),
                                    fixture("werte.cv"), fixture("magnetartikel.cs2")};
    const QByteArray alphabet(" .=\r\n[]lokseitelementprg\xC3\xA4\xF6\x80|;\\");
    // A fixed seed makes every run apply the same edits.
    QRandomGenerator random(13);
    for (int round = 0; round < 400; ++round) {
        // The 400 rounds cycle through the five sources in turn.
        QByteArray bytes = sources.at(round % sources.size());
        const int edits = 1 + random.bounded(6);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            // bounded is exclusive of its limit, so the position always lies inside the bytes. A
            // removal that runs past the end removes only what is there.
            const qsizetype at = random.bounded(int(bytes.size()));
            const char c = alphabet.at(random.bounded(int(alphabet.size())));
            switch (random.bounded(3)) {
            case 0: bytes[at] = c; break;
            case 1: bytes.insert(at, c); break;
            default: bytes.remove(at, 1 + random.bounded(4)); break;
            }
        }
        BackupDocument first;
        // A damaged header can make the kind unrecognised; such rounds are skipped.
        if (first.loadBytes(bytes).kind.isEmpty())
            continue;
        const QByteArray written = first.toBytes();
        BackupDocument second;
        ASSERT_FALSE(second.loadBytes(written).kind.isEmpty()) << round;
        const QByteArray again = second.toBytes();
        BackupDocument third;
        third.loadBytes(again);
        // One save may still change the text. The second written form is the one that must reload
        // to the same bytes.
        EXPECT_EQ(third.toBytes(), again) << "round " << round << "\n" << lineDiff(again, third.toBytes());
    }
}

// Files that once read back different from what was saved: a key line whose
// name begins with a dot (it would be saved as a sub-key line), a track-diagram
// element without an id line (its page, row and column appeared only after
// saving), an entry without a name line (its loaded name appeared only then)
// and an only entry whose values are all empty (saved as its keyword line
// alone, which ended the file and so did not load).
TEST(BackupDocumentTest, WhatIsSavedReadsBackAsLoaded)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const QList<Case> cases{
        {"key name with a dot", fileLines({"[lokomotive]", "lokomotive", " .name=BR 01", ". ..f.id=2", " .uid=0x5"})},
        {"element without id", fileLines({"[gleisbild]", "seite", " .id=0", "element", " .typ=signal"})},
        {"page without name", fileLines({"[gleisbild]", "seite", " .id=0", " .name=Nord", "seite", " .id=1",
                                     " .text=x"})},
        {"only entry with empty values", fileLines({"[Preferences]", "version", " .minor=2", "page", " .nr="})},
        {"only loco with an empty name", fileLines({"[lokomotive]", "lokomotive", " .name="})},
        {"stray LF in a CR file", "[magnetartikel]\rartikel\n .id=1\r .name=W1\rartikel\r .id=2\n .typ=x\r"},
        {"stray CR in a CR LF file", "[lokomotive]\r\nlokomotive\r .name=A\r\n .uid=0x4\r\n"},
    };
    for (const Case &c : cases) {
        BackupDocument first;
        // Each case must load both times. The second load must equal the first field by field and
        // keep extra lines and previous names, which expectSameDocument does not compare.
        ASSERT_TRUE(first.loadBytes(c.bytes).loaded) << c.name;
        BackupDocument second;
        ASSERT_TRUE(second.loadBytes(first.toBytes()).loaded) << c.name;
        expectSameDocument(first, second, c.name);
        for (qsizetype row = 0; row < first.entryCount(); ++row) {
            EXPECT_EQ(first.entry(row).extraLines, second.entry(row).extraLines) << c.name;
            EXPECT_EQ(first.previousName(row), second.previousName(row)) << c.name;
        }
    }
}
