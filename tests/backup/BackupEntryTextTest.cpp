/*
 * Checks how BackupDocument::Save60213Entry writes one entry back as text, mainly the " .vorname"
 * line that names a loco's earlier name. The fixture loads a lokomotive file with a version
 * preface and two entries. The tests rename entry 1 through setCell on the name column, or mark a
 * name as sent, and compare the entry text that results.
 */
#include "backup/BackupDocument.h"
#include "support/TextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class BackupEntryTextTest : public ::testing::Test
{
protected:
    // The tests write into the name column, so the fixture stops here if the loaded file gives
    // none.
    void SetUp() override
    {
        document.loadBytes(fileLines({"[lokomotive]", "version", " .minor=3", "lokomotive", " .uid=0x4006",
                                  " .name=BR 01", " .funktionen", " ..nr=0", " ..typ=1", "lokomotive", " .uid=0x7",
                                  " .name=Köf"}));
        name = document.nameColumn();
        ASSERT_GE(name, 0);
    }

    BackupDocument document;
    qsizetype name = -1;
};

} // namespace

// Entry 0 comes out with its block and sub-keys but without the header or the version preface. An
// index past the last entry, or a negative one, gives empty text even when the preface and the
// epilog are asked for.
TEST_F(BackupEntryTextTest, TheEntryAsTheWriterWritesIt)
{
    EXPECT_EQ(document.Save60213Entry(0, false, false),
              QStringLiteral("lokomotive\n .uid=0x4006\n .name=BR 01\n .funktionen\n ..nr=0\n ..typ=1\n"));
    EXPECT_EQ(document.Save60213Entry(2, false, false), QString());
    EXPECT_EQ(document.Save60213Entry(-1, true, true), QString());
}

TEST_F(BackupEntryTextTest, PreviousNameLine)
{
    struct Case
    {
        const char *name;
        QStringList renames;  // the names set one after the other
        const char *expected; // the lines after " .uid=0x7\n"
    };
    const QList<Case> cases{
        {"unchanged", {}, " .name=Köf\n"},
        {"renamed", {"Köf II"}, " .name=Köf II\n .vorname=Köf\n"},
        {"renamed twice names the loaded name", {"Köf II", "Köf III"}, " .name=Köf III\n .vorname=Köf\n"},
        {"only the letter case changed", {"KÖF"}, " .name=KÖF\n"},
        {"an empty name gives neither line", {""}, ""},
    };
    // SetUp runs again for each case, so the renames start from the file as loaded. The vorname
    // line names the loaded name, never an intermediate one. A change of letter case alone, or an
    // empty name, gives no vorname line.
    for (const Case &c : cases) {
        SetUp();
        for (const QString &rename : c.renames)
            document.setCell(1, name, rename);
        EXPECT_EQ(document.Save60213Entry(1, false, false),
                  QStringLiteral("lokomotive\n .uid=0x7\n") + QString::fromUtf8(c.expected))
            << c.name;
    }
}

// setPreviousName records the name as sent, so the entry holds no vorname line until the name
// changes again. After that it names the sent name. The saved file holds no vorname at all.
TEST_F(BackupEntryTextTest, AnUploadRecordsTheSentName)
{
    document.setCell(1, name, QStringLiteral("Köf II"));
    document.setPreviousName(1, QStringLiteral("Köf II"));
    EXPECT_FALSE(document.Save60213Entry(1, false, false).contains(u"vorname"));
    document.setCell(1, name, QStringLiteral("Köf III"));
    EXPECT_TRUE(document.Save60213Entry(1, false, false).contains(u" .vorname=Köf II\n"));
    // The file never holds the previous name.
    EXPECT_FALSE(document.toBytes().contains("vorname"));
}

// An entry inserted by the editor has no previous name and no uid, so only the name line follows
// the keyword.
TEST_F(BackupEntryTextTest, AnEntryMadeByTheEditorHasNoPreviousName)
{
    document.insertEntries(2, 1);
    document.setCell(2, name, QStringLiteral("Neu"));
    EXPECT_FALSE(document.previousName(2).has_value());
    EXPECT_EQ(document.Save60213Entry(2, false, false), QStringLiteral("lokomotive\n .name=Neu\n"));
}

// With both flags set, a file's only entry is the whole file, epilog included. For cvgruppe the
// first flag also decides whether the header and the "gruppe" keyword line are written; without it
// only the block lines remain.
TEST_F(BackupEntryTextTest, WithPrefaceAndEpilogTheOnlyEntryIsTheFile)
{
    BackupDocument single;
    const QByteArray text = fileLines({"[magnetartikel]", "version", " .minor=1", "artikel", " .id=1", " .name=W 1"});
    single.loadBytes(text);
    single.setEpilog({QStringLiteral("ende")});
    const QString entry = single.Save60213Entry(0, true, true);
    EXPECT_EQ(entry.toUtf8(), single.toBytes());
    EXPECT_TRUE(entry.endsWith(u"ende\n"));

    BackupDocument cv;
    cv.loadBytes(fileLines({"[cvgruppe]", "gruppe", " .prg", " ..adresse=1"}));
    EXPECT_EQ(cv.Save60213Entry(0, true, false), QStringLiteral("[cvgruppe]\ngruppe\n .prg\n ..adresse=1\n"));
    EXPECT_EQ(cv.Save60213Entry(0, false, false), QStringLiteral(" .prg\n ..adresse=1\n"));
}
